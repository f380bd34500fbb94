#include "TextFieldFile.h"

#include "platform/Cp1252.h"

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

TextFieldReader::TextFieldReader(const QByteArray& bytes) : m_bytes(bytes)
{
    if (m_bytes.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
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
        value = cp1252::decode(m_bytes.constData() + m_pos + 1, close - m_pos - 1);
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
        value = cp1252::decode(m_bytes.constData() + start, end - start);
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
                                      int sectionCount)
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
        }
        result.sections.append(section);
    }
    return result;
}

} // namespace korvel
