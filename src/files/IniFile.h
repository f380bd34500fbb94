#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Small files of "key=value" lines under "[General]", the form the platform's user settings
// files take, read and written by the program itself so that every byte is bounded and every save
// goes through the program's own atomic replacement.
namespace korvel::ini {

// One "key=value" line with the section it stands in ("" before any section), the value as
// written (quotes and escapes still in it).
struct Entry {
    QString section;
    QString key;
    QString value;
    bool operator==(const Entry&) const = default;
};
using Entries = QList<Entry>;

// The entries in file order. Nothing when the bytes are not such a file (not UTF-8, a line that is
// neither a section, a key and value, a comment nor blank).
std::optional<Entries> parse(const QByteArray& bytes);

// The text a written value stands for: a quoted text, or a bare one. Nothing for what the settings
// files hold besides texts: lists (a bare value with commas) and typed values ("@...").
std::optional<QString> textOf(const QString& written);
// How `text` is written: bare when it reads back the same, otherwise quoted. Nothing for a text
// with a line break or another control character, which no line can hold.
std::optional<QString> written(const QString& text);

// The value as written of `path`: "<key>" in "[General]" (or before any section), "<section>/<key>"
// in another section; nothing when the entries do not have it.
std::optional<QString> valueOf(const Entries& entries, const QString& path);
// `entries` with `path` set to the written value, in its place or added at the end.
Entries withValue(Entries entries, const QString& path, const QString& writtenValue);

// The file's bytes: the entries in their order, each section's header where it begins.
QByteArray bytesOf(const Entries& entries);

} // namespace korvel::ini
