#include "IniFile.h"

#include <QStringDecoder>

namespace korvel::ini {

namespace {
const QString kGeneral = QStringLiteral("General");

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// A bare value that reads back as the same text: no list separator, quote, escape or comment
// mark, no blanks at its ends (they are trimmed), not a typed value.
bool readsBackBare(const QString& text)
{
    if (text.isEmpty())
        return true;
    if (text.front().isSpace() || text.back().isSpace() || text.front() == QLatin1Char('@'))
        return false;
    for (QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\\') ||
            c == QLatin1Char(';') || c == QLatin1Char('#') || c == QLatin1Char('='))
            return false;
    }
    return true;
}
} // namespace

std::optional<Entries> parse(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    Entries entries;
    QString prefix;
    for (QStringView line : QStringView(text).tokenize(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString section = line.mid(1, line.size() - 2).trimmed().toString();
            if (section.isEmpty())
                return std::nullopt;
            prefix = section == kGeneral ? QString() : section + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return std::nullopt;
        const QStringView key = line.left(equals).trimmed();
        if (key.isEmpty())
            return std::nullopt;
        entries.append({prefix + key.toString(), line.mid(equals + 1).trimmed().toString()});
    }
    return entries;
}

std::optional<QString> textOf(const QString& written)
{
    if (!written.startsWith(QLatin1Char('"')))
        return readsBackBare(written) ? std::optional<QString>(written) : std::nullopt;
    if (written.size() < 2 || !written.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString text;
    const QStringView inner = QStringView(written).mid(1, written.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar c = inner.at(i);
        if (c == QLatin1Char('\\')) {
            if (++i == inner.size())
                return std::nullopt;
            c = inner.at(i);
        } else if (c == QLatin1Char('"')) {
            return std::nullopt;
        }
        text.append(c);
    }
    return text;
}

std::optional<QString> written(const QString& text)
{
    for (QChar c : text) {
        if (isControl(c))
            return std::nullopt;
    }
    if (readsBackBare(text))
        return text;
    QString quoted(QLatin1Char('"'));
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted.append(QLatin1Char('\\'));
        quoted.append(c);
    }
    quoted.append(QLatin1Char('"'));
    return quoted;
}

std::optional<QString> valueOf(const Entries& entries, const QString& key)
{
    for (const Entry& entry : entries) {
        if (entry.first == key)
            return entry.second;
    }
    return std::nullopt;
}

Entries withValue(Entries entries, const QString& key, const QString& writtenValue)
{
    for (Entry& entry : entries) {
        if (entry.first == key) {
            entry.second = writtenValue;
            return entries;
        }
    }
    entries.append({key, writtenValue});
    return entries;
}

QByteArray bytesOf(const Entries& entries)
{
    // Sections in the order they first appear, "[General]" first.
    QList<QString> sections{QString()};
    for (const Entry& entry : entries) {
        const qsizetype slash = entry.first.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : entry.first.left(slash);
        if (!sections.contains(section))
            sections.append(section);
    }
    QString text;
    for (const QString& section : sections) {
        QString lines;
        for (const Entry& entry : entries) {
            const qsizetype slash = entry.first.indexOf(QLatin1Char('/'));
            if ((slash < 0 ? QString() : entry.first.left(slash)) == section)
                lines += entry.first.mid(slash + 1) + QLatin1Char('=') + entry.second +
                         QLatin1Char('\n');
        }
        if (lines.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + (section.isEmpty() ? kGeneral : section) +
                QStringLiteral("]\n") + lines;
    }
    return text.toUtf8();
}

} // namespace korvel::ini
