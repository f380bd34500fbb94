#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel {

// Text without a control character (C0, DEL or C1): what every field of a content file holds.
// Random bytes and text of another encoding (UTF-16 holds zero bytes) do not.
bool isPlainText(QStringView text);

// Why a content file does not load: the record (from 1) that does not read, 0 for the file as a
// whole, and what is wrong with it.
struct RecordProblem {
    int record = 0;
    QString what;
    // Where it lies, as the "Loading Error" box names it: "Tln10.Fil, record 46", or the file.
    QString place(const QString& fileName) const;
};

// How the texts of a data file are stored. Files a family edits today are often saved as UTF-8;
// the program writes Windows-1252.
enum class TextEncoding { Windows1252, Utf8 };

// UTF-8 when the bytes start with a UTF-8 byte-order mark, or are valid UTF-8 holding bytes above
// 127; otherwise Windows-1252, which every byte sequence is.
TextEncoding detectTextEncoding(const QByteArray& bytes);
QString textEncodingName(TextEncoding encoding);

// The record syntax of every sequential data file. Fields are separated by commas or line ends
// (CRLF, LF or CR); a text field is either in double quotes (it may hold commas and runs to the
// next quote) or unquoted up to the next comma or line end with surrounding blanks dropped; numbers
// are unquoted. Records are only a count of fields: fields run on across line ends. Blank lines
// between fields are skipped, but a comma right before a line end leaves an empty field. A UTF-8
// byte-order mark at the start is skipped. Texts are single-byte Windows-1252, unless the file is
// UTF-8 (see detectTextEncoding).
class TextFieldReader {
public:
    // The encoding is detected from the bytes unless it is given.
    explicit TextFieldReader(const QByteArray& bytes,
                             std::optional<TextEncoding> encoding = std::nullopt);

    TextEncoding encoding() const { return m_encoding; }

    // True when only blanks and line ends are left.
    bool atEnd() const;
    // The next field, or nullopt at the end of the data or inside an unclosed quote.
    std::optional<QString> readText();
    // The next field as a whole number; nullopt at the end or when the field is not a number.
    std::optional<qint32> readInteger();
    // `count` text fields; nullopt when the data ends before the record is complete.
    std::optional<QStringList> readRecord(int count);

    qsizetype position() const { return m_pos; }

private:
    void skipBlanks();
    bool atLineEnd() const;
    void skipLineEnd();
    QString decode(qsizetype start, qsizetype size) const;

    QByteArray m_bytes;
    TextEncoding m_encoding;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};

// The text without the double quotes and line ends that a quoted field cannot hold.
QString fieldTextOf(QString text);

// Writes records: every text quoted, numbers bare, fields separated by commas, one record per line,
// each line ended by CRLF.
class TextFieldWriter {
public:
    void text(const QString& value);
    void integer(qint64 value);
    void endRecord();
    void record(const QStringList& texts);

    // False once a text held a double quote, a line end or a character outside the code page: such
    // a text cannot be read back the same.
    bool ok() const { return m_ok; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    void separate();

    QByteArray m_bytes;
    bool m_fieldsInRecord = false;
    bool m_ok = true;
};

// A file of records in sections: every section but the last ends with a record whose first field
// is exactly "END" (with the full number of fields); the last section runs to the end of the data,
// where "END" is an ordinary record.
struct TextSection {
    QList<QStringList> records;
    std::optional<QStringList> endRecord; // absent in the last section
};

struct SectionedReadError {
    // TooManyRecords: a section went past its most records; the reading stopped at the first
    // record too many.
    enum class Kind { TruncatedRecord, MissingEnd, TooManyRecords };
    Kind kind;
    int section; // 0-based
};

struct SectionedReadResult {
    QList<TextSection> sections;
    std::optional<SectionedReadError> error;
    bool ok() const { return !error.has_value(); }
};

// `mostRecords`, when given, holds the most records each section may hold (END records not
// counted): what lies past the record after them is never read, so the memory a reading takes is
// bounded by the sections' room and not by the bytes (a file of commas is that many records).
SectionedReadResult readSectionedText(const QByteArray& bytes, int fieldsPerRecord,
                                      int sectionCount, const QList<int>& mostRecords = {});

} // namespace korvel
