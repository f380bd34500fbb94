/*
 * Reads and writes the program's settings files as a flat list of entries in file order. parse
 * turns bytes into entries, valueOf and withValue look up or set one entry by a "section/key"
 * path, and bytesOf writes the list back out. Values are kept as written, and textOf and written
 * convert between that form and the text it stands for. So a caller reads with
 * textOf(valueOf(...)) and saves with withValue(..., written(text)). One malformed line fails the
 * whole parse rather than being skipped.
 */
#include "IniFile.h"

#include <QStringDecoder>

namespace korvel::ini {

namespace {
// A path with no slash answers to entries with no section as well as to those under this section
// (see isAt), and withValue adds a new slash-less key here.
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
    // A leading '@' marks a typed value in these files, and blanks at the ends would be lost to
    // the trimming in parse.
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
    // A byte-order mark stays a character: these files never start with one.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    Entries entries;
    QString section;
    for (QStringView line : QStringView(text).tokenize(QLatin1Char('\n'))) {
        // Trimming also drops the '\r' of a CRLF line end.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ Audio ]" gives the section "Audio"; "[]" fails the whole parse.
            section = line.mid(1, line.size() - 2).trimmed().toString();
            if (section.isEmpty())
                return std::nullopt;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // This refuses a line with no '=' (-1) as well as a line that begins with one (0).
        if (equals <= 0)
            return std::nullopt;
        const QStringView key = line.left(equals).trimmed();
        if (key.isEmpty())
            return std::nullopt;
        // The split is at the first '=', so "a=b=c" gives the key "a" and the value "b=c".
        entries.append({section, key.toString(), line.mid(equals + 1).trimmed().toString()});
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
        // A backslash takes the next character as it is, so the written "a\"b" in quotes gives the
        // text a"b. A backslash as the last inner character fails.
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
    // Control characters are refused before the bare check, so a tab is refused even in a text
    // that would otherwise read back bare.
    for (QChar c : text) {
        if (isControl(c))
            return std::nullopt;
    }
    if (readsBackBare(text))
        return text;
    // For example, "a,b" has a comma and so is written as "a,b" in quotes.
    QString quoted(QLatin1Char('"'));
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted.append(QLatin1Char('\\'));
        quoted.append(c);
    }
    quoted.append(QLatin1Char('"'));
    return quoted;
}

namespace {
// Whether the entry stands at `path` (see valueOf).
bool isAt(const Entry& entry, QStringView path)
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return entry.key == path && (entry.section.isEmpty() || entry.section == kGeneral);
    return entry.section == path.left(slash) && entry.key == path.mid(slash + 1);
}
} // namespace

std::optional<QString> valueOf(const Entries& entries, const QString& path)
{
    for (const Entry& entry : entries) {
        if (isAt(entry, path))
            return entry.value;
    }
    return std::nullopt;
}

Entries withValue(Entries entries, const QString& path, const QString& writtenValue)
{
    for (Entry& entry : entries) {
        if (isAt(entry, path)) {
            entry.value = writtenValue;
            return entries;
        }
    }
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    // With no slash, slash is -1 and mid(0) makes the whole path the key.
    entries.append({slash < 0 ? kGeneral : path.left(slash), path.mid(slash + 1), writtenValue});
    return entries;
}

QByteArray bytesOf(const Entries& entries)
{
    QString text;
    const QString* section = nullptr;
    for (const Entry& entry : entries) {
        // A header is written only where the section differs from the previous entry's. Entries
        // before any section get none, and a section split across the list gets its header again.
        if (!section || *section != entry.section) {
            if (!entry.section.isEmpty())
                text += (section ? QStringLiteral("\n[") : QStringLiteral("[")) + entry.section +
                        QStringLiteral("]\n");
            section = &entry.section;
        }
        text += entry.key + QLatin1Char('=') + entry.value + QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace korvel::ini
