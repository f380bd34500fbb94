/*
 * Tests the settings store, which maps each slot to a file and a fixed-size record in it. Records
 * in the GColor and Quillon2 files are 20 bytes long and those in HINV3 are 10. A string is stored
 * as a two-byte little-endian length followed by its bytes, an integer as two bytes, and a tagged
 * value as a two-byte code followed by its payload. Each test builds its own TestContext, so it
 * starts with an empty folder. tc.ctx().settings is the store being tested, and a new
 * SettingsStore over the same folder shows only what actually reached the disk.
 */
#include <QFile>
#include <QTest>

#include "files/ProgramFolder.h"
#include "files/SettingsRecords.h"
#include "support/FakeServices.h"
#include "support/FileFaults.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void recordFormsAtTheirOffsets_data();
    void recordFormsAtTheirOffsets();
    void textThatDoesNotFitKeepsOldBytes();
    void gapBeforeWrittenRecordIsZero();
    void readCreatesMissingFile();
    void fileUnderAnotherCaseIsUsed();
    void unwrittenAndZeroRecordsReadEmpty();
    void readOnlyFolderGivesEmptyValues();
    void everyByteRoundTrips();
    void malformedRecordsNeverReadPastTheRecord();
    void unsavedSettingsHoldForTheRun();
    void oversizedFileIsKeptAndWrittenAnew();
};

// Each offset is (record − 1) × record size: GColor1 record 85 is at 84 × 20 = 1680, and HINV3
// record 10 is at 9 × 10 = 90. The column "which" picks the matching write in the test's switch.
void SettingsStoreTest::recordFormsAtTheirOffsets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("which"); // which write below

    // Three characters after a length of 3, so the expected bytes are "\x03\x00OFF".
    QTest::newRow("GColor1 r85 OFF") << "GColor1.Fil" << 1680 << QByteArray("\x03\x00OFF", 5) << 0;
    QTest::newRow("GColor3 r35 Yes") << "GColor3.Fil" << 680 << QByteArray("\x03\x00Yes", 5) << 1;
    QTest::newRow("Quillon2 r3") << "Quillon2.BMP" << 40
                                 << QByteArray("\x06\x00"
                                               "a1.wav",
                                               8)
                                 << 2;
    QTest::newRow("Quillon2 r4") << "Quillon2.BMP" << 60
                                 << QByteArray("\x02\x00"
                                               "10",
                                               4)
                                 << 3;
    QTest::newRow("Quillon2 r6") << "Quillon2.BMP" << 100 << QByteArray("\x03\x00Yes", 5) << 4;
    // Code 3 is followed by the integer in four little-endian bytes, so 0xFF00 becomes 00 FF 00
    // 00.
    QTest::newRow("HINV3 r3 colour")
        << "HINV3.Fil" << 20 << QByteArray("\x03\x00\x00\xFF\x00\x00", 6) << 5;
    // Code 8, then a text length of 3, then "Def", which gives a four-byte header before the
    // characters.
    QTest::newRow("HINV3 r3 Def") << "HINV3.Fil" << 20
                                  << QByteArray("\x08\x00\x03\x00"
                                                "Def",
                                                7)
                                  << 6;
    // A plain integer record has no length prefix: 88 is 0x58, written in two little-endian bytes.
    QTest::newRow("HINV3 r10 88") << "HINV3.Fil" << 90 << QByteArray("\x58\x00", 2) << 7;
}

void SettingsStoreTest::recordFormsAtTheirOffsets()
{
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    QFETCH(int, which);

    TestContext tc;
    const SettingsStore& s = tc.ctx().settings;
    switch (which) {
    case 0:
        QVERIFY(s.writeString(records::TopToolbarSlot, "OFF"));
        break;
    case 1:
        QVERIFY(s.writeString(records::DisplayModeSlot, "Yes"));
        break;
    case 2:
        QVERIFY(s.writeString(records::CorrectSoundSlot, "a1.wav"));
        break;
    case 3:
        QVERIFY(s.writeString(records::IncorrectSoundSlot, "10"));
        break;
    case 4:
        QVERIFY(s.writeString(records::WelcomeExitSoundsSlot, "Yes"));
        break;
    case 5:
        QVERIFY(s.writeTagged(records::BackgroundSlot, TaggedValue::fromInteger(0xFF00)));
        break;
    case 6:
        QVERIFY(s.writeTagged(records::BackgroundSlot, TaggedValue::fromText("Def")));
        break;
    case 7:
        QVERIFY(s.writeInteger(records::SideToolbarSlot, 88));
        break;
    }
    const QByteArray bytes = tc.readFile(file);
    // The file ends exactly where the written bytes end, not at the end of the full record. For
    // example, 1680 + 5 = 1685 bytes.
    QCOMPARE(bytes.size(), offset + expected.size());
    QCOMPARE(bytes.mid(offset, expected.size()), expected);

    // and each reads back as written
    switch (which) {
    case 0:
        QCOMPARE(s.readString(records::TopToolbarSlot), QString("OFF"));
        break;
    case 5:
        QCOMPARE(s.readTagged(records::BackgroundSlot), TaggedValue::fromInteger(0xFF00));
        break;
    case 6:
        QCOMPARE(s.readTagged(records::BackgroundSlot), TaggedValue::fromText("Def"));
        break;
    case 7:
        QCOMPARE(s.readInteger(records::SideToolbarSlot), qint16(88));
        break;
    default:
        break;
    }
}

// A sound record is 20 bytes. Two go to the length, so 18 characters is the most it can hold.
void SettingsStoreTest::textThatDoesNotFitKeepsOldBytes()
{
    TestContext tc;
    const SettingsStore& s = tc.ctx().settings;
    const QString eighteen(18, QLatin1Char('x'));
    QVERIFY(s.writeString(records::CorrectSoundSlot, eighteen));
    QCOMPARE(s.readString(records::CorrectSoundSlot), eighteen);
    const QByteArray before = tc.readFile("Quillon2.BMP");

    // Text that is too long fails outright and is not kept. The file stays as it was, and reads
    // still return the 18 x's.
    QVERIFY(!s.writeString(records::CorrectSoundSlot, QString(19, QLatin1Char('y'))));
    QCOMPARE(tc.readFile("Quillon2.BMP"), before);
    QCOMPARE(s.readString(records::CorrectSoundSlot), eighteen);

    // A tagged text has four bytes of header: 6 characters fit a 10-byte record, 7 do not.
    QVERIFY(s.writeTagged(records::BackgroundSlot, TaggedValue::fromText("abcdef")));
    QVERIFY(!s.writeTagged(records::BackgroundSlot, TaggedValue::fromText("abcdefg")));
    QCOMPARE(s.readTagged(records::BackgroundSlot).text, QString("abcdef"));
}

// TopToolbarSlot is GColor1 record 85 at 1680. An empty string writes only its zero length, so the
// file is 1682 bytes long and every one of them is zero, including the gap.
void SettingsStoreTest::gapBeforeWrittenRecordIsZero()
{
    TestContext tc;
    QVERIFY(tc.ctx().settings.writeString(records::TopToolbarSlot, QString()));
    const QByteArray bytes = tc.readFile("GColor1.Fil");
    QCOMPARE(bytes.size(), 1682);
    QCOMPARE(bytes, QByteArray(1682, '\0'));

    // Writing an earlier record afterwards changes nothing after it: no truncation.
    QVERIFY(tc.ctx().settings.writeString({SettingsFile::GColor1, 2}, "Default"));
    QCOMPARE(tc.readFile("GColor1.Fil").size(), 1682);
}

// Reading a slot whose file does not exist creates that file with no bytes and returns an empty
// value.
void SettingsStoreTest::readCreatesMissingFile()
{
    TestContext tc;
    QVERIFY(!QFile::exists(tc.filePath("HINV3.Fil")));
    QVERIFY(tc.ctx().settings.readTagged(records::BackgroundSlot).isEmpty());
    QVERIFY(QFile::exists(tc.filePath("HINV3.Fil")));
    QCOMPARE(tc.readFile("HINV3.Fil").size(), 0);
}

// The store finds the file under a name that differs only in case. It reads from that file and
// writes back into it rather than creating the canonical name.
void SettingsStoreTest::fileUnderAnotherCaseIsUsed()
{
    TestContext tc;
    QByteArray bytes(100, '\0');
    bytes.replace(40, 5,
                  QByteArray("\x03\x00"
                             "abc",
                             5));
    tc.writeFile("QUILLON2.bmp", bytes);
    QCOMPARE(tc.ctx().settings.readString(records::CorrectSoundSlot), QString("abc"));
    QVERIFY(tc.ctx().settings.writeString(records::IncorrectSoundSlot, "99"));
    QVERIFY(!QFile::exists(tc.filePath("Quillon2.BMP")));
    QCOMPARE(tc.readFile("QUILLON2.bmp").mid(60, 4), QByteArray("\x02\x00"
                                                                "99",
                                                                4));
}

// The file is 60 bytes long. Record 2 (offset 20) lies inside it and holds a zero length. Record
// 35 (offset 680) lies past the end. HINV3 does not exist, so the integer reads as 0 and the
// tagged value reads as empty.
void SettingsStoreTest::unwrittenAndZeroRecordsReadEmpty()
{
    TestContext tc;
    tc.writeFile("GColor3.Fil", QByteArray(60, '\0'));
    const SettingsStore& s = tc.ctx().settings;
    QCOMPARE(s.readString({SettingsFile::GColor3, 2}), QString()); // zero bytes
    QCOMPARE(s.readString(records::DisplayModeSlot), QString());   // beyond the end
    QCOMPARE(s.readInteger(records::SideToolbarSlot), qint16(0));
    QVERIFY(s.readTagged(records::BackgroundSlot).isEmpty());
}

void SettingsStoreTest::readOnlyFolderGivesEmptyValues()
{
    TestContext tc;
    tc.writeFile("GColor3.Fil", QByteArray("\x03\x00Yes", 5));
    QFile::setPermissions(tc.filePath("GColor3.Fil"), QFile::ReadOwner);
    QFile::setPermissions(tc.folderPath(), QFile::ReadOwner | QFile::ExeOwner);
    const SettingsStore& s = tc.ctx().settings;
    // Root can write anywhere; the check only means something for other users.
    const bool writable = QFile(tc.filePath("probe")).open(QIODevice::WriteOnly);
    if (!writable) {
        // A read-only file can still be read. GColor1 cannot be created, so its record reads
        // empty.
        QCOMPARE(s.readString(records::DisplayModeSlot), QString("Yes"));
        QCOMPARE(s.readString(records::TopToolbarSlot), QString());
        QVERIFY(!s.writeString(records::TopToolbarSlot, "OFF"));
        QVERIFY(!s.writeString(records::DisplayModeSlot, "No"));
        // The file keeps its value; the run goes on with the new one.
        QCOMPARE(SettingsStore(tc.ctx().folder).readString(records::DisplayModeSlot),
                 QString("Yes"));
        // The same store returns the value that failed to save. The new store in the check above
        // shows only the file's old value.
        QCOMPARE(s.readString(records::DisplayModeSlot), QString("No"));
    }
    QFile::setPermissions(tc.folderPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(tc.filePath("probe"));

    // A folder where no file can be created at all behaves the same, for any user.
    const ProgramFolder gone(tc.filePath("no/such/folder"));
    const SettingsStore store(gone);
    QCOMPARE(store.readString(records::DisplayModeSlot), QString());
    QVERIFY(store.readTagged(records::BackgroundSlot).isEmpty());
    // Three records were requested, so three empty strings come back.
    QCOMPARE(store.readStrings(SettingsFile::Quillon2, {3, 4, 6}), QList<QString>(3));
    QVERIFY(!store.writeString(records::TopToolbarSlot, "OFF"));
    // The failed write still holds in memory for this store.
    QCOMPARE(store.readString(records::TopToolbarSlot), QString("OFF"));
}

void SettingsStoreTest::unsavedSettingsHoldForTheRun()
{
    TestContext tc;
    const SettingsStore& s = tc.ctx().settings;
    QVERIFY(s.writeString(records::PreviewGuideLinesSlot, "0"));
    const QByteArray before = tc.readFile("GColor3.Fil");
    {
        // The layer is cleared inside the block, while full still exists.
        const FullDiskLayer full;
        tc.ctx().settings.setFileLayer(&full);
        QVERIFY(!s.writeString(records::DisplayModeSlot, "Yes"));
        QVERIFY(!s.writeTagged(records::BackgroundSlot, TaggedValue::fromText("Def")));
        QVERIFY(!s.writeString(records::DisplayModeSlot, "No"));
        // Of the repeated failed writes to one slot, the last one wins.
        QVERIFY(!s.writeString(records::DisplayModeSlot, "Yes"));
        tc.ctx().settings.setFileLayer(nullptr);
    }
    QCOMPARE(tc.readFile("GColor3.Fil"), before);
    QCOMPARE(s.readString(records::DisplayModeSlot), QString("Yes"));
    // readStrings combines record 10 from disk with record 35, which is still waiting in memory.
    QCOMPARE(s.readStrings(SettingsFile::GColor3, {10, 35}), (QList<QString>{"0", "Yes"}));
    QCOMPARE(s.readTagged(records::BackgroundSlot).text, QString("Def"));

    // A save of another file leaves them waiting; the next save of their own file stores them.
    QVERIFY(s.writeString(records::TopToolbarSlot, "OFF"));
    QCOMPARE(tc.readFile("GColor3.Fil"), before);
    // This successful GColor3 save also stores the waiting record 35. A fresh store then sees
    // both.
    QVERIFY(s.writeString(records::PreviewGuideLinesSlot, "1"));
    const SettingsStore fresh(tc.ctx().folder);
    QCOMPARE(fresh.readStrings(SettingsFile::GColor3, {10, 35}), (QList<QString>{"1", "Yes"}));
    // The background value belongs to HINV3 and is still waiting. Saving SideToolbarSlot, which is
    // HINV3 record 10, stores it.
    QVERIFY(fresh.readTagged(records::BackgroundSlot).isEmpty());
    QVERIFY(s.writeInteger(records::SideToolbarSlot, 0));
    QCOMPARE(fresh.readTagged(records::BackgroundSlot).text, QString("Def"));
}

// A settings file larger than any settings file (5 MB) is read to its records only; it never
// stops a save: it is kept whole as "<name>.bak", and the new file holds its records with the new
// one.
void SettingsStoreTest::oversizedFileIsKeptAndWrittenAnew()
{
    TestContext tc;
    QByteArray big(5 * 1024 * 1024, 'x');
    // Record 10 is at 9 × 20 = 180 and holds "1". Record 35 is at 680 and holds "No". All the
    // other bytes are 'x'.
    big.replace(9 * 20, 3,
                QByteArray("\x01\x00"
                           "1",
                           3));
    big.replace(34 * 20, 4, QByteArray("\x02\x00No", 4));
    tc.writeFile("GColor3.Fil", big);
    const SettingsStore& s = tc.ctx().settings;
    QCOMPARE(s.readString(records::DisplayModeSlot), QString("No"));
    QVERIFY(s.writeString(records::DisplayModeSlot, "Yes"));
    QCOMPARE(tc.readFile("GColor3.Fil.bak"), big);
    const QByteArray now = tc.readFile("GColor3.Fil");
    // The rewritten file is cut to the read bound for settings files. Only the records that fall
    // inside that bound are carried over.
    QCOMPARE(now.size(), qsizetype(readBound(FileKind::Settings).bytes));
    // Everything before record 35 is copied unchanged from the big file.
    QCOMPARE(now.left(34 * 20), big.left(34 * 20));
    const SettingsStore fresh(tc.ctx().folder);
    QCOMPARE(fresh.readStrings(SettingsFile::GColor3, {10, 35}), (QList<QString>{"1", "Yes"}));
    QVERIFY(s.writeString(records::DisplayModeSlot, "No"));
    // The second save finds a file within the bound, so the .bak still holds the original 5 MB.
    QCOMPARE(tc.readFile("GColor3.Fil.bak"), big);
}

void SettingsStoreTest::everyByteRoundTrips()
{
    TestContext tc;
    const SettingsStore& s = tc.ctx().settings;
    // Chunks of 18 bytes, the most a 20-byte record holds: starts 0, 18, … 252. The last chunk has
    // four bytes, 252 to 255.
    for (int start = 0; start < 256; start += 18) {
        QByteArray raw;
        for (int b = start; b < qMin(256, start + 18); ++b)
            raw.append(char(b));
        // The length is below 256, so its high byte stays zero.
        QByteArray record("\x00\x00", 2);
        record[0] = char(raw.size());
        record.append(raw);
        tc.writeFile("GColor2.Fil", record);
        const QString text = s.readString({SettingsFile::GColor2, 1});
        QVERIFY(s.writeString({SettingsFile::GColor2, 1}, text));
        // Reading the bytes as text and writing that text back must give the same bytes for every
        // value from 0 to 255.
        QCOMPARE(tc.readFile("GColor2.Fil").left(record.size()), record);
    }
}

void SettingsStoreTest::malformedRecordsNeverReadPastTheRecord()
{
    // A length larger than the record, a tagged value with an unknown code or cut short.
    QCOMPARE(record::decodeString(QByteArray("\xFF\xFF"
                                             "abc",
                                             5)),
             QString("abc"));
    // Code 7 is not a known code, so the value reads as empty.
    QVERIFY(record::decodeTagged(QByteArray("\x07\x00", 2)).isEmpty());
    // Code 3 needs a four-byte integer, but only one byte follows, so the value reads as empty.
    QVERIFY(record::decodeTagged(QByteArray("\x03\x00\x01", 3)).isEmpty());
    // The text claims nine characters, but only "ab" remains, so only those two are returned.
    QCOMPARE(record::decodeTagged(QByteArray("\x08\x00\x09\x00"
                                             "ab",
                                             6))
                 .text,
             QString("ab"));
    // An integer needs two bytes, so a single byte decodes to 0.
    QCOMPARE(record::decodeInteger(QByteArray("\x01", 1)), qint16(0));
}

KORVEL_TEST_CLASS(SettingsStoreTest)
#include "SettingsStoreTest.moc"
