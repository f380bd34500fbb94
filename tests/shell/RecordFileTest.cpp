/*
 * Tests the fixed-length record helpers and the path-based writeRecords. recordsOf slices whole
 * records out of bytes by 1-based number, and decodeString and encodeString turn a record into a
 * length-prefixed string and back. readRecords and writeRecords find the file in a ProgramFolder
 * without case, then read it or change it in place. The last test counts the file replacements
 * that CountingLayer sees, showing that a write leaving every byte as it was touches nothing.
 */
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "files/ProgramFolder.h"
#include "files/RecordFile.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
namespace rf = korvel::recordfile;

class RecordFileTest : public QObject {
    Q_OBJECT

private slots:
    void wholeRecordsOnly_data();
    void wholeRecordsOnly();
    void recordStrings_data();
    void recordStrings();
    void readingByNumberAndCase();
    void missingFileReportedOrCreated();
    void writeInPlaceKeepsTheRest();
    void writeThatDoesNotFitChangesNothing();
    void unchangedBytesLeaveTheFileAlone_data();
    void unchangedBytesLeaveTheFileAlone();
};

namespace {
// The standard layer, counting the replacements it starts.
class CountingLayer : public FileLayer {
public:
    // Counts each call and then hands the path to the standard layer, so the write goes on as
    // normal. The counter is mutable because replace is const.
    std::unique_ptr<FileReplacement> replace(const QString& path) const override
    {
        ++replacements;
        return FileLayer::replace(path);
    }
    mutable int replacements = 0;
};
} // namespace

void RecordFileTest::wholeRecordsOnly_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    QTest::newRow("exact") << 60 << 1 << 3 << 3;
    // 59 bytes hold records 1 and 2 whole plus 19 bytes of record 3. Record 3 is dropped rather
    // than returned short.
    QTest::newRow("last record cut short") << 59 << 1 << 3 << 2;
    QTest::newRow("more bytes than asked") << 100 << 1 << 3 << 3;
    QTest::newRow("from record 2") << 60 << 2 << 5 << 2;
    QTest::newRow("past the end") << 60 << 4 << 1 << 0;
    QTest::newRow("empty") << 0 << 1 << 15 << 0;
    // Records are numbered from 1, so first = 0 yields nothing instead of starting at the
    // beginning.
    QTest::newRow("record 0 is no record") << 60 << 0 << 2 << 0;
}

void RecordFileTest::wholeRecordsOnly()
{
    QFETCH(int, size);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, expected);
    QByteArray bytes;
    // Byte i belongs to record i/20 + 1, so record n is 20 copies of 'a' + n - 1, which the check
    // below expects.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i / 20 + 'a'));
    const QList<QByteArray> recs = rf::recordsOf(bytes, 20, first, count);
    QCOMPARE(recs.size(), expected);
    for (int i = 0; i < recs.size(); ++i)
        QCOMPARE(recs.at(i), QByteArray(20, char('a' + first - 1 + i)));
}

void RecordFileTest::recordStrings_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");

    // The first two bytes give the length, low byte first (here 4). The text follows, then zero
    // padding to the record's 20 bytes.
    QTest::newRow("name") << QByteArray("\x04\x00"
                                        "Alma",
                                        6) +
                                 QByteArray(14, '\0')
                          << true << "Alma";
    QTest::newRow("fills the record")
        << QByteArray("\x12\x00", 2) + QByteArray(18, 'x') << true << QString(18, 'x');
    // A length of 19 needs 21 bytes with its prefix, one more than the record holds, so decoding
    // fails.
    QTest::newRow("length past the record")
        << QByteArray("\x13\x00", 2) + QByteArray(18, 'x') << false << "";
    QTest::newRow("huge length") << QByteArray("\xff\xff", 2) + QByteArray(18, 'x') << false << "";
    QTest::newRow("zeros") << QByteArray(20, '\0') << true << "";
    QTest::newRow("one byte") << QByteArray(1, '\x01') << false << "";
    QTest::newRow("code page byte") << QByteArray("\x01\x00\xe9", 3) << true << "\u00e9";
}

void RecordFileTest::recordStrings()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const std::optional<QString> decoded = rf::decodeString(record);
    QCOMPARE(decoded.has_value(), valid);
    if (valid) {
        QCOMPARE(*decoded, text);
        // Encoding the decoded text at the record's own size must give back the record byte for
        // byte, padding included.
        const std::optional<QByteArray> encoded = rf::encodeString(text, int(record.size()));
        QVERIFY(encoded);
        QCOMPARE(*encoded, record);
    }
}

void RecordFileTest::readingByNumberAndCase()
{
    TestContext tc;
    QByteArray bytes;
    for (const char* name : {"one", "two", "three"})
        bytes += *rf::encodeString(QString::fromLatin1(name), 20);
    tc.writeFile("LIST.FIL", bytes);
    // Asks for up to five records from record 2 under a lower-case name. Only records 2 and 3
    // exist, and the file is found as LIST.FIL.
    const rf::ReadResult read = rf::readRecords(tc.ctx().folder, "list.fil", 20, 2, 5);
    QVERIFY(read.ok());
    QCOMPARE(read.records.size(), 2);
    QCOMPARE(rf::decodeString(read.records.at(0)), std::optional<QString>("two"));
    QCOMPARE(rf::decodeString(read.records.at(1)), std::optional<QString>("three"));
    // A name that leaves the folder is reported as Missing, the same as a file that is not there.
    QVERIFY(rf::readRecords(tc.ctx().folder, "../LIST.FIL", 20, 1, 1).status ==
            rf::ReadStatus::Missing);
}

void RecordFileTest::missingFileReportedOrCreated()
{
    TestContext tc;
    const ProgramFolder& folder = tc.ctx().folder;
    QVERIFY(rf::readRecords(folder, "New.Fil", 128, 1, 18).status == rf::ReadStatus::Missing);
    QVERIFY(!QFile::exists(tc.filePath("New.Fil")));
    const rf::ReadResult created =
        rf::readRecords(folder, "New.Fil", 128, 1, 18, rf::WhenMissing::Create);
    QVERIFY(created.ok());
    QVERIFY(created.records.isEmpty());
    QVERIFY(QFile::exists(tc.filePath("New.Fil")));
}

void RecordFileTest::writeInPlaceKeepsTheRest()
{
    TestContext tc;
    tc.writeFile("Names.Fil", QByteArray(100, 'z'));
    // Record 2 starts at byte 20. The two given bytes are zero-padded to the full 20, and no byte
    // outside that span changes, nor does the size.
    QVERIFY(rf::writeRecords(tc.ctx().folder, "NAMES.fil", 20, 2, {QByteArray("ab")}));
    const QByteArray after = tc.readFile("Names.Fil");
    QCOMPARE(after.size(), 100);
    QCOMPARE(after.mid(0, 20), QByteArray(20, 'z'));
    QCOMPARE(after.mid(20, 20), QByteArray("ab") + QByteArray(18, '\0'));
    QCOMPARE(after.mid(40), QByteArray(60, 'z'));

    // A record past the end leaves zeros in the gap.
    QVERIFY(rf::writeRecords(tc.ctx().folder, "Gap.Fil", 10, 3, {QByteArray("x")}));
    // Record 3 of length 10 in a new file starts at byte 20. So the file holds 20 zeros, then x
    // padded to 10 bytes, 30 bytes in all.
    QCOMPARE(tc.readFile("Gap.Fil"), QByteArray(20, '\0') + "x" + QByteArray(9, '\0'));
}

void RecordFileTest::writeThatDoesNotFitChangesNothing()
{
    TestContext tc;
    tc.writeFile("Names.Fil", QByteArray(40, 'z'));
    // The second record is 21 bytes, longer than 20, so the whole call fails and not even the
    // first record is written.
    QVERIFY(!rf::writeRecords(tc.ctx().folder, "Names.Fil", 20, 1,
                              {QByteArray("ok"), QByteArray(21, 'x')}));
    QCOMPARE(tc.readFile("Names.Fil"), QByteArray(40, 'z'));
    QVERIFY(!rf::encodeString(QString(19, 'x'), 20));
    const ProgramFolder gone(tc.filePath("no/such/folder"));
    QVERIFY(!rf::writeRecords(gone, "Names.Fil", 20, 1, {QByteArray("ok")}));
}

void RecordFileTest::unchangedBytesLeaveTheFileAlone_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("replacements");

    const QByteArray file("aaaabb\0\0cccc", 12);
    QTest::newRow("same record") << true << file << 2 << QByteArray("bb") << file << 0;
    QTest::newRow("same record, padded")
        << true << file << 2 << QByteArray("bb\0\0", 4) << file << 0;
    QTest::newRow("one byte differs")
        << true << file << 2 << QByteArray("bc") << QByteArray("aaaabc\0\0cccc", 12) << 1;
    // Bytes are placed as given at (record - 1) × 4, without padding. Record 4 starts at byte 12,
    // the end of the file, so two zeros make it 14 bytes. A longer file counts as a change even
    // though its new bytes are zero.
    QTest::newRow("zeros past the end grow the file")
        << true << file << 4 << QByteArray(2, '\0') << file + QByteArray(2, '\0') << 1;
    QTest::newRow("empty file, empty first record")
        << true << QByteArray() << 1 << QByteArray() << QByteArray() << 0;
    QTest::newRow("missing file is created")
        << false << QByteArray() << 1 << QByteArray() << QByteArray() << 1;
    // Record 2 starts at byte 4, so the new file holds four zero bytes before x.
    QTest::newRow("missing file, a record")
        << false << QByteArray() << 2 << QByteArray("x") << QByteArray("\0\0\0\0x", 5) << 1;
}

void RecordFileTest::unchangedBytesLeaveTheFileAlone()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(int, record);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, after);
    QFETCH(int, replacements);

    TestContext tc;
    const QString path = tc.filePath("GColor3.Fil");
    if (exists)
        tc.writeFile("GColor3.Fil", before);
    // Back-dated, so that a rewrite within the same clock tick still shows.
    const QDateTime oldTime = QDateTime::currentDateTimeUtc().addSecs(-3600);
    if (exists) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(oldTime, QFileDevice::FileModificationTime));
    }

    const CountingLayer layer;
    QVERIFY(writeRecords(path, 4, {{record, bytes}}, layer));
    QCOMPARE(layer.replacements, replacements);
    QVERIFY(QFile::exists(path));
    QCOMPARE(tc.readFile("GColor3.Fil"), after);
    // Untouched files keep their back-dated time, which shows that nothing wrote to them at all.
    if (replacements == 0)
        QCOMPARE(QFileInfo(path).fileTime(QFileDevice::FileModificationTime), oldTime);
}

KORVEL_TEST_CLASS(RecordFileTest)
#include "RecordFileTest.moc"
