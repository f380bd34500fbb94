/*
 * Exercises a comma-separated field format from three sides: TextFieldReader reads quoted or bare
 * fields one at a time as text or integers, or as whole records; readSectionedText splits a file
 * into sections closed by records starting with END, with an optional per-section record limit;
 * and TextFieldWriter builds quoted, CRLF-ended output. The encoding of a whole file is chosen
 * once, by detectTextEncoding and the reader alike, as UTF-8 or Windows-1252. Each data-driven
 * slot takes its rows from the matching _data table.
 */
#include <QTest>

#include "files/TextFieldFile.h"
#include "support/TestMain.h"

using namespace korvel;

class TextFieldFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsFields_data();
    void readsFields();
    void integers();
    void truncatedRecords_data();
    void truncatedRecords();
    void sections_data();
    void sections();
    void writerOutputReadsBackEqual();
    void writerRefusesWhatCannotRoundTrip();
    void encodings_data();
    void encodings();
};

void TextFieldFileTest::readsFields_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("quoted text with commas")
        << QByteArray("\"a, b, c\",\"d\"\r\n") << QStringList{"a, b, c", "d"};
    QTest::newRow("unquoted with blanks")
        << QByteArray("  left  ,  right side \r\n") << QStringList{"left", "right side"};
    QTest::newRow("empty fields") << QByteArray("\"\",,\"x\"\r\n") << QStringList{"", "", "x"};
    // A comma just before a line end still closes an empty field, so this input yields three
    // fields, not two.
    QTest::newRow("comma before line end")
        << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    // Line ends only separate fields; nothing ties a record to one line.
    QTest::newRow("record spread over lines")
        << QByteArray("\"q\"\r\n\"*A*B*C*D*\"\r\n") << QStringList{"q", "*A*B*C*D*"};
    QTest::newRow("numbers") << QByteArray("12, -3 ,\"7\"\n") << QStringList{"12", "-3", "7"};
    QTest::newRow("LF only") << QByteArray("\"a\",\"b\"\n\"c\",\"d\"\n")
                             << QStringList{"a", "b", "c", "d"};
    // A lone CR ends a line, and the last field needs no line end at all.
    QTest::newRow("CR only") << QByteArray("\"a\",\"b\"\r\"c\"") << QStringList{"a", "b", "c"};
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF\"a\",b\r\n") << QStringList{"a", "b"};
    QTest::newRow("blank lines skipped")
        << QByteArray("\"a\"\r\n\r\n  \r\n\"b\"\r\n") << QStringList{"a", "b"};
    // Text between a closing quote and the next comma is discarded, not joined to the field.
    QTest::newRow("junk after closing quote dropped")
        << QByteArray("\"a\" x,\"b\"") << QStringList{"a", "b"};
    QTest::newRow("quoted line end kept")
        << QByteArray("\"a\r\nb\",c") << QStringList{"a\r\nb", "c"};
    // These bytes are not valid UTF-8, so they are read as Windows-1252: E9 is é, and 93 and 94
    // are the curly quotes.
    QTest::newRow("single-byte text")
        << QByteArray("\"caf\xE9 \x93q\x94\"") << QStringList{QString::fromUtf8("café “q”")};
}

void TextFieldFileTest::readsFields()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, fields);
    TextFieldReader reader(input);
    QStringList read;
    while (!reader.atEnd()) {
        const auto field = reader.readText();
        QVERIFY(field.has_value());
        read.append(*field);
    }
    QCOMPARE(read, fields);
    // One read past the end must fail rather than return an empty field.
    QVERIFY(!reader.readText().has_value());
}

void TextFieldFileTest::integers()
{
    TextFieldReader reader("1912, -4,abc,\"33\"\r\n");
    QCOMPARE(reader.readInteger(), std::optional<qint32>(1912));
    QCOMPARE(reader.readInteger(), std::optional<qint32>(-4));
    // A field that is not a number fails this read but is still consumed, because the next read
    // gets 33.
    QCOMPARE(reader.readInteger(), std::nullopt);
    QCOMPARE(reader.readInteger(), std::optional<qint32>(33));
    // The input holds only four fields, so this fifth read fails.
    QCOMPARE(reader.readInteger(), std::nullopt);
}

void TextFieldFileTest::truncatedRecords_data()
{
    QTest::addColumn<QByteArray>("input");
    // Each row counts how many readRecord(2) calls succeed before one fails.
    QTest::addColumn<int>("complete"); // complete two-field records before the failure

    // A record cut to one field fails outright instead of coming back short.
    QTest::newRow("last record one field short") << QByteArray("\"a\",\"b\"\r\n\"c\"\r\n") << 1;
    QTest::newRow("unclosed quote") << QByteArray("\"a\",\"b\"\r\n\"c\",\"d") << 1;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << 0;
}

void TextFieldFileTest::truncatedRecords()
{
    QFETCH(QByteArray, input);
    QFETCH(int, complete);
    TextFieldReader reader(input);
    for (int i = 0; i < complete; ++i)
        QVERIFY(reader.readRecord(2).has_value());
    QVERIFY(!reader.readRecord(2).has_value());
}

void TextFieldFileTest::sections_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<int>>("counts");
    // The codes are compared against the integer values of the error kind.
    QTest::addColumn<int>("error"); // -1 none, 0 truncated, 1 missing END, 2 too many records
    QTest::addColumn<int>("errorSection");
    // The most records each section may hold, or empty for no limit.
    QTest::addColumn<QList<int>>("mostRecords");

    // Only the first field has to be END to close a section, as END,x shows; the last section,
    // d,4, runs to the end of the file.
    QTest::newRow("three sections")
        << QByteArray("a,1\r\nb,2\r\nEND,END\r\nc,3\r\nEND,x\r\nd,4\r\n") << QList<int>{2, 1, 1}
        << -1 << 0 << QList<int>{};
    // Here END,"" closes the first section, and in the last section END,END is an ordinary record
    // because that section is closed only by the end of the file.
    QTest::newRow("END in the last section is a record")
        << QByteArray("a,1\r\nEND,\"\"\r\nEND,END\r\n") << QList<int>{1, 1} << -1 << 0
        << QList<int>{};
    QTest::newRow("empty section")
        << QByteArray("END,END\r\nx,y\r\n") << QList<int>{0, 1} << -1 << 0 << QList<int>{};
    QTest::newRow("end is case-sensitive") << QByteArray("a,1\r\nend,1\r\nEND,1\r\nb,2\r\n")
                                           << QList<int>{2, 1} << -1 << 0 << QList<int>{};
    QTest::newRow("missing END") << QByteArray("a,1\r\nb,2\r\n") << QList<int>{2} << 1 << 0
                                 << QList<int>{};
    // The lone b is an incomplete record, so section 1 reports truncation and holds no records.
    QTest::newRow("truncated in the last section")
        << QByteArray("a,1\r\nEND,END\r\nb") << QList<int>{1, 0} << 0 << 1 << QList<int>{};
    QTest::newRow("empty last section")
        << QByteArray("a,1\r\nEND,END\r\n") << QList<int>{1, 0} << -1 << 0 << QList<int>{};

    // A section is read no further than the record after its room, whatever follows.
    QTest::newRow("exactly the room") << QByteArray("a,1\r\nb,1\r\nEND,END\r\nc,1\r\n")
                                      << QList<int>{2, 1} << -1 << 0 << QList<int>{2, 1};
    // With room for 2, the first section stops after its third record and reports too many, so the
    // unclosed quote later in the file is never reached.
    QTest::newRow("past the room of the first section")
        << QByteArray("a,1\r\nb,1\r\nc,1\r\nEND,END\r\nd,1\r\n\"open") << QList<int>{3} << 2 << 0
        << QList<int>{2, 5};
    // The last section has room for 2 but finds b, c and d, so the error falls in section 1 after
    // 3 records.
    QTest::newRow("past the room of the last section")
        << QByteArray("a,1\r\nEND,END\r\nb,1\r\nc,1\r\nd,1\r\n") << QList<int>{1, 3} << 2 << 1
        << QList<int>{5, 2};
    // Every comma ends an empty field: 200,000 of them would be 100,000 records.
    QTest::newRow("a file of commas")
        << QByteArray(200000, ',') << QList<int>{4} << 2 << 0 << QList<int>{3, 3};
}

void TextFieldFileTest::sections()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<int>, counts);
    QFETCH(int, error);
    QFETCH(int, errorSection);
    QFETCH(QList<int>, mostRecords);

    // Without limits the section count is 3 only for the one row that expects three; rows with
    // limits always ask for 2.
    const int sectionCount = mostRecords.isEmpty() ? 2 + (counts.size() == 3) : 2;
    const SectionedReadResult result = readSectionedText(input, 2, sectionCount, mostRecords);
    QList<int> read;
    for (const TextSection& s : result.sections)
        read.append(int(s.records.size()));
    QCOMPARE(read, counts);
    if (error < 0) {
        QVERIFY(result.ok());
        // A successful read leaves the last section with no END record, since the end of the file
        // closes it.
        QVERIFY(!result.sections.constLast().endRecord.has_value());
    } else {
        QVERIFY(!result.ok());
        QCOMPARE(int(result.error->kind), error);
        QCOMPARE(result.error->section, errorSection);
    }
}

void TextFieldFileTest::writerOutputReadsBackEqual()
{
    TextFieldWriter writer;
    const QStringList first{"Who led the people, and why?", "*Moses*Aaron*Joshua*Caleb*"};
    // record() writes a whole record; text(), integer() and endRecord() then build a second record
    // field by field.
    writer.record(first);
    // An empty string is written as a field and reads back as an empty string, not as a missing
    // field.
    writer.text(QString());
    writer.integer(1830);
    writer.text(QString::fromUtf8("naïve – “quoted”"));
    writer.endRecord();
    QVERIFY(writer.ok());
    // Text fields are quoted and separated by a bare comma.
    QCOMPARE(writer.bytes().left(32), QByteArray("\"Who led the people, and why?\",\""));
    QVERIFY(writer.bytes().endsWith("\r\n"));

    TextFieldReader reader(writer.bytes());
    QCOMPARE(reader.readRecord(2), std::optional<QStringList>(first));
    QCOMPARE(reader.readText(), std::optional<QString>(QString()));
    QCOMPARE(reader.readInteger(), std::optional<qint32>(1830));
    QCOMPARE(reader.readText(), std::optional<QString>(QString::fromUtf8("naïve – “quoted”")));
    QVERIFY(reader.atEnd());
}

void TextFieldFileTest::writerRefusesWhatCannotRoundTrip()
{
    // An embedded quote, a line break, and characters outside Windows-1252 cannot be written and
    // read back, so the writer marks itself failed.
    for (const QString& bad :
         {QString("say \"hi\""), QString("two\r\nlines"), QString::fromUtf8("日本")}) {
        TextFieldWriter writer;
        writer.text(bad);
        QVERIFY2(!writer.ok(), qPrintable(bad));
    }
}

void TextFieldFileTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("field");
    const int cp = int(TextEncoding::Windows1252);
    const int utf8 = int(TextEncoding::Utf8);
    QTest::newRow("plain ASCII") << QByteArray("\"fire\"") << cp << "fire";
    QTest::newRow("Windows-1252") << QByteArray("\"fir\xE9\"") << cp << "fir\u00E9";
    QTest::newRow("UTF-8") << QByteArray("\"fir\xC3\xA9\"") << utf8 << "fir\u00E9";
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF\"fir\xC3\xA9\"") << utf8 << "fir\u00E9";
    QTest::newRow("BOM, ASCII") << QByteArray("\xEF\xBB\xBF\"fire\"") << utf8 << "fire";
    QTest::newRow("UTF-8 curly quote") << QByteArray("\"it\xE2\x80\x99s\"") << utf8 << "it\u2019s";
    QTest::newRow("Windows-1252 curly quote") << QByteArray("\"it\x92s\"") << cp << "it\u2019s";
    // Looks like UTF-8 in the first field, but a later byte is not: the whole file is 1252.
    QTest::newRow("mixed") << QByteArray("\"\xC3\xA9\",\"\xE9\"") << cp << "\u00C3\u00A9";
    // Overlong forms, surrogates, cut sequences and code points above U+10FFFF each count as
    // invalid UTF-8 and force 1252 for the whole file.
    QTest::newRow("overlong") << QByteArray("\"\xC0\xAF\"") << cp << "\u00C0\u00AF";
    QTest::newRow("surrogate") << QByteArray("\"\xED\xA0\x80\"") << cp << "\u00ED\u00A0\u20AC";
    // Only the first field is read, so the cut sequence in the second field affects only the
    // encoding chosen.
    QTest::newRow("cut sequence") << QByteArray("\"a\",\"\xE2\x80\"") << cp << "a";
    // A valid four-byte sequence keeps the file UTF-8 and decodes to a character outside the
    // 16-bit range.
    QTest::newRow("four bytes") << QByteArray("\"\xF0\x9F\x98\x80\"") << utf8 << "\U0001F600";
    QTest::newRow("above U+10FFFF")
        << QByteArray("\"\xF4\x90\x80\x80\"") << cp << "\u00F4\u0090\u20AC\u20AC";
}

void TextFieldFileTest::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, field);
    // Detection on the raw bytes and the reader's own choice must agree.
    QCOMPARE(int(detectTextEncoding(bytes)), encoding);
    TextFieldReader reader(bytes);
    QCOMPARE(int(reader.encoding()), encoding);
    QCOMPARE(reader.readText(), std::optional<QString>(field));
    // What the program writes stays single-byte.
    TextFieldWriter writer;
    // Writer output is always Windows-1252, whatever encoding the input used, so é becomes the
    // single byte E9.
    writer.text(QStringLiteral("fir\u00E9"));
    QCOMPARE(writer.bytes(), QByteArray("\"fir\xE9\""));
}

KORVEL_TEST_CLASS(TextFieldFileTest)
#include "TextFieldFileTest.moc"
