#include "TextFieldFile.h"

#include "files/Cp1252.h"

namespace korvel {

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

bool isPlainText(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            return false;
    }
    return true;
}

QString RecordProblem::place(const QString& fileName) const
{
    return record > 0 ? QStringLiteral("%1, record %2").arg(fileName).arg(record) : fileName;
}

namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const QByteArray& bytes, bool& anyHigh)
{
    anyHigh = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        anyHigh = true;
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (n - i - 1 < more)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += more + 1;
    }
    return true;
}
} // namespace

TextEncoding detectTextEncoding(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8;
    bool anyHigh = false;
    return isValidUtf8(bytes, anyHigh) && anyHigh ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString textEncodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                          : QStringLiteral("Windows-1252");
}

TextFieldReader::TextFieldReader(const QByteArray& bytes, std::optional<TextEncoding> encoding)
    : m_bytes(bytes), m_encoding(encoding ? *encoding : detectTextEncoding(bytes))
{
    if (m_bytes.startsWith(kUtf8Bom))
        m_pos = 3;
}

QString TextFieldReader::decode(qsizetype start, qsizetype size) const
{
    const char* data = m_bytes.constData() + start;
    return m_encoding == TextEncoding::Utf8 ? QString::fromUtf8(data, size)
                                            : cp1252::decode(data, size);
}

bool TextFieldReader::atEnd() const
{
    for (qsizetype i = m_pos; i < m_bytes.size(); ++i) {
        const char c = m_bytes.at(i);
        if (!isBlank(c) && !isLineEnd(c))
            return false;
    }
    return true;
}

void TextFieldReader::skipBlanks()
{
    while (m_pos < m_bytes.size() && isBlank(m_bytes.at(m_pos)))
        ++m_pos;
}

bool TextFieldReader::atLineEnd() const
{
    return m_pos < m_bytes.size() && isLineEnd(m_bytes.at(m_pos));
}

void TextFieldReader::skipLineEnd()
{
    if (m_pos < m_bytes.size() && m_bytes.at(m_pos) == '\r')
        ++m_pos;
    if (m_pos < m_bytes.size() && m_bytes.at(m_pos) == '\n')
        ++m_pos;
}

std::optional<QString> TextFieldReader::readText()
{
    skipBlanks();
    if (!m_afterComma) {
        // Blank lines between fields are not fields.
        while (atLineEnd()) {
            skipLineEnd();
            skipBlanks();
        }
    }
    if (m_pos >= m_bytes.size()) {
        if (!m_afterComma)
            return std::nullopt;
        m_afterComma = false; // "a," at the very end: one empty field
        return QString();
    }

    QString value;
    if (m_bytes.at(m_pos) == '"') {
        const qsizetype close = m_bytes.indexOf('"', m_pos + 1);
        if (close < 0)
            return std::nullopt; // the data ends inside the quotes
        value = decode(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        // Anything between the closing quote and the delimiter is dropped.
        while (m_pos < m_bytes.size() && m_bytes.at(m_pos) != ',' && !isLineEnd(m_bytes.at(m_pos)))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_bytes.size() && m_bytes.at(m_pos) != ',' && !isLineEnd(m_bytes.at(m_pos)))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_bytes.at(end - 1)))
            --end;
        value = decode(start, end - start);
    }

    m_afterComma = false;
    if (m_pos < m_bytes.size()) {
        if (m_bytes.at(m_pos) == ',') {
            ++m_pos;
            m_afterComma = true;
        } else {
            skipLineEnd();
        }
    }
    return value;
}

std::optional<qint32> TextFieldReader::readInteger()
{
    const std::optional<QString> field = readText();
    if (!field)
        return std::nullopt;
    bool ok = false;
    const qint32 value = field->trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QStringList> TextFieldReader::readRecord(int count)
{
    QStringList fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::optional<QString> field = readText();
        if (!field)
            return std::nullopt;
        fields.append(*field);
    }
    return fields;
}

void TextFieldWriter::separate()
{
    if (m_fieldsInRecord)
        m_bytes.append(',');
    m_fieldsInRecord = true;
}

void TextFieldWriter::text(const QString& value)
{
    separate();
    bool lossless = true;
    const QByteArray encoded = cp1252::encode(value, &lossless);
    if (!lossless || encoded.contains('"') || encoded.contains('\r') || encoded.contains('\n'))
        m_ok = false;
    m_bytes.append('"');
    m_bytes.append(encoded);
    m_bytes.append('"');
}

void TextFieldWriter::integer(qint64 value)
{
    separate();
    m_bytes.append(QByteArray::number(value));
}

void TextFieldWriter::endRecord()
{
    m_bytes.append("\r\n");
    m_fieldsInRecord = false;
}

void TextFieldWriter::record(const QStringList& texts)
{
    for (const QString& t : texts)
        text(t);
    endRecord();
}

SectionedReadResult readSectionedText(const QByteArray& bytes, int fieldsPerRecord,
                                      int sectionCount, const QList<int>& mostRecords)
{
    SectionedReadResult result;
    TextFieldReader reader(bytes);
    for (int s = 0; s < sectionCount; ++s) {
        TextSection section;
        const bool last = s == sectionCount - 1;
        while (true) {
            if (reader.atEnd()) {
                if (!last) {
                    result.sections.append(section);
                    result.error = SectionedReadError{SectionedReadError::Kind::MissingEnd, s};
                    return result;
                }
                break;
            }
            std::optional<QStringList> record = reader.readRecord(fieldsPerRecord);
            if (!record) {
                result.sections.append(section);
                result.error = SectionedReadError{SectionedReadError::Kind::TruncatedRecord, s};
                return result;
            }
            if (!last && record->constFirst() == QLatin1String("END")) {
                section.endRecord = *record;
                break;
            }
            section.records.append(*record);
            if (s < mostRecords.size() && section.records.size() > mostRecords.at(s)) {
                result.sections.append(section);
                result.error = SectionedReadError{SectionedReadError::Kind::TooManyRecords, s};
                return result;
            }
        }
        result.sections.append(section);
    }
    return result;
}

QString fieldTextOf(QString text)
{
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace korvel
