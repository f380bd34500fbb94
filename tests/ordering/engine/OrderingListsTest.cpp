/*
 * Tests that readOrderingList and the byte-level readers turn the list files in a scratch program
 * folder into names, notes or a ListReadError. The Book of Mormon and New Testament lists are
 * fixed-length records of 20 and 40 bytes, built with recordListBytes. The Presidents list is
 * quoted "name","note" lines, and Nametxt.Fil can add a sixteenth president to it. Each test
 * writes its files through EngineContext, reads them back, and checks the names and notes, or the
 * error's kind and its 1-based entry number.
 */
#include <QTest>

#include "OrderingFixtures.h"
#include "activities/ordering/engine/OrderingLists.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

class OrderingListsTest : public QObject {
    Q_OBJECT

private slots:
    void goodListsRead();
    void newTestamentLineBreaks();
    void badListsAreErrors_data();
    void badListsAreErrors();
    void sixteenthPresidentFromNametxt_data();
    void sixteenthPresidentFromNametxt();
    void unreadableNametxtKeepsTheLastRecord();
};

// The files are written as BOFMRND.FIL and ntrnd.fil, and both still read, so the reader finds a
// list file whatever its case.
void OrderingListsTest::goodListsRead()
{
    EngineContext tc;
    tc.writeFile("BOFMRND.FIL", recordListBytes(numberedNames(15), 20));
    tc.writeFile("ntrnd.fil", recordListBytes(numberedNames(16), 40));
    tc.writeFile("Prestxt.Fil", presidentsBytes(15));
    const OrderingListData bom = readOrderingList(tc.folder(), OrderingList::BookOfMormon);
    QVERIFY(bom.ok());
    QCOMPARE(bom.names, numberedNames(15));
    // Record lists carry no notes; only the Presidents lines have a second field.
    QVERIFY(bom.notes.isEmpty());
    const OrderingListData nt = readOrderingList(tc.folder(), OrderingList::NewTestament);
    QVERIFY(nt.ok());
    QCOMPARE(nt.names, numberedNames(16));
    const OrderingListData pres = readOrderingList(tc.folder(), OrderingList::Presidents);
    QVERIFY(pres.ok());
    QCOMPARE(pres.names.size(), 15);
    QCOMPARE(pres.names.at(14), QString("President 15"));
    QCOMPARE(pres.notes.at(0), QString("Note 1"));
}

void OrderingListsTest::newTestamentLineBreaks()
{
    QStringList names = numberedNames(16);
    names[6] = "1 Corinthians#2 Corinthians";
    names[7] = "a#b#c";
    const OrderingListData nt = readNewTestamentBytes(recordListBytes(names, 40));
    QVERIFY(nt.ok());
    QCOMPARE(nt.names.at(6), QString("1 Corinthians\r2 Corinthians"));
    // Only the first "#" in a New Testament name becomes a line break: "a#b#c" reads as "a", then
    // "b#c" on the next line.
    QCOMPARE(nt.names.at(7), QString("a\rb#c"));
    // The Book of Mormon list keeps a "#" as it is.
    QStringList bom = numberedNames(15);
    bom[0] = "x#y";
    QCOMPARE(readBookOfMormonBytes(recordListBytes(bom, 20)).names.at(0), QString("x#y"));
}

// Each row gives a list, the file's bytes, the expected error kind and the 1-based entry; a kind
// of -1 checks only that the read fails.
void OrderingListsTest::badListsAreErrors_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QByteArray>("bytes"); // "MISSING" writes no file
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entry");

    const int bom = int(OrderingList::BookOfMormon);
    const int nt = int(OrderingList::NewTestament);
    const int pres = int(OrderingList::Presidents);
    using K = ListReadError::Kind;
    // The garbage is 700 fixed bytes from a formula, so every run feeds the same input; each list
    // reads it differently, so its rows give no kind.
    QByteArray garbage;
    for (int i = 0; i < 700; ++i)
        garbage.append(char((i * 73 + 41) & 0xff));
    QByteArray emptyMiddle = recordListBytes(numberedNames(15), 20);
    // Offset 7 * 20 starts the eighth 20-byte record, which is why EmptyName points at entry 8.
    emptyMiddle.replace(7 * 20, 20, QByteArray(20, '\0'));
    QByteArray pastRecord = recordListBytes(numberedNames(16), 40);
    // Offset 3 * 40 is the first byte of the fourth 40-byte record, hence BadRecord at entry 4.
    pastRecord[3 * 40] = char(39); // a length of 39 in a record of 40

    for (int l : {bom, nt, pres}) {
        const QString name = listFileName(OrderingList(l));
        QTest::addRow("%s missing", qPrintable(name))
            << l << QByteArray("MISSING") << int(K::MissingFile) << 0;
        QTest::addRow("%s empty", qPrintable(name))
            << l << QByteArray() << int(K::MissingEntry) << 1;
        QTest::addRow("%s garbage", qPrintable(name)) << l << garbage << -1 << -1;
    }
    QTest::newRow("14 Book of Mormon names")
        << bom << recordListBytes(numberedNames(14), 20) << int(K::MissingEntry) << 15;
    QTest::newRow("last record cut short")
        << bom << recordListBytes(numberedNames(15), 20).chopped(1) << int(K::MissingEntry) << 15;
    QTest::newRow("15 New Testament records")
        << nt << recordListBytes(numberedNames(15), 40) << int(K::MissingEntry) << 16;
    QTest::newRow("14 presidents") << pres << presidentsBytes(14) << int(K::MissingEntry) << 15;
    QTest::newRow("empty name in the middle") << bom << emptyMiddle << int(K::EmptyName) << 8;
    QTest::newRow("length past the record") << nt << pastRecord << int(K::BadRecord) << 4;
    QTest::newRow("empty president name")
        << pres << QByteArray("\"\",\"x\"\r\n") + presidentsBytes(14) << int(K::EmptyName) << 1;
    QTest::newRow("unclosed quote")
        << pres << presidentsBytes(3) + "\"President 4,\"Note\r\n" + presidentsBytes(11) << -1
        << -1;
}

void OrderingListsTest::badListsAreErrors()
{
    QFETCH(int, list);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, entry);
    EngineContext tc;
    if (bytes != "MISSING")
        tc.writeFile(listFileName(OrderingList(list)), bytes);
    const OrderingListData data = readOrderingList(tc.folder(), OrderingList(list));
    QVERIFY(!data.ok());
    // Every error, whatever its kind, must describe itself in non-empty text.
    QVERIFY(!data.error->describe().isEmpty());
    if (kind >= 0) {
        QCOMPARE(int(data.error->kind), kind);
        QCOMPARE(data.error->entry, entry);
    }
}

void OrderingListsTest::sixteenthPresidentFromNametxt_data()
{
    QTest::addColumn<QByteArray>("nametxt"); // "MISSING" writes no file
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("sixteenth");

    // Nametxt.Fil holds one "name","details" record; only a name with non-blank text adds a
    // sixteenth president, and an empty, blank or absent record leaves 15.
    QTest::newRow("new president")
        << QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n") << 16
        << "THOMAS S. MONSON";
    QTest::newRow("empty record") << QByteArray("\"\",\"\"\r\n") << 15 << "";
    QTest::newRow("single blank") << QByteArray("\" \",\"\"\r\n") << 15 << "";
    QTest::newRow("blanks only") << QByteArray("\"   \",\"x\"\r\n") << 15 << "";
    QTest::newRow("no file") << QByteArray("MISSING") << 15 << "";
    // The record at the longest name and details the constants allow still reads, and the name
    // comes back whole.
    QTest::newRow("the longest the dialog saves")
        << QByteArray("\"" + QByteArray(NewPresidentNameLength, 'N') + "\",\"" +
                      QByteArray(NewPresidentDetailsLength, 'D') + "\"\r\n")
        << 16 << QString(NewPresidentNameLength, QLatin1Char('N'));
}

void OrderingListsTest::sixteenthPresidentFromNametxt()
{
    QFETCH(QByteArray, nametxt);
    QFETCH(int, size);
    QFETCH(QString, sixteenth);
    EngineContext tc;
    tc.writeFile("Prestxt.Fil", presidentsBytes(15));
    if (nametxt != "MISSING")
        tc.writeFile("NAMETXT.FIL", nametxt);
    const OrderingListData data = readOrderingList(tc.folder(), OrderingList::Presidents);
    QVERIFY(data.ok());
    QCOMPARE(data.names.size(), size);
    // Notes stay in step with the names, so a sixteenth name always brings a sixteenth note.
    QCOMPARE(data.notes.size(), size);
    if (size == 16)
        QCOMPARE(data.names.at(15), sixteenth);
}

void OrderingListsTest::unreadableNametxtKeepsTheLastRecord()
{
    EngineContext tc;
    tc.writeFile("Prestxt.Fil", presidentsBytes(15));
    NewPresidentRecord last{"LAST ONE", "JAN. 1 2030   AGE - 70"};
    tc.writeFile("Nametxt.Fil", "\"BROKEN");
    // When Nametxt.Fil cannot be read, the record passed in through `last` supplies the sixteenth
    // president instead.
    OrderingListData data = readOrderingList(tc.folder(), OrderingList::Presidents, &last);
    QCOMPARE(data.names.size(), 16);
    QCOMPARE(data.names.at(15), QString("LAST ONE"));

    // A readable record replaces the one last read.
    tc.writeFile("Nametxt.Fil", "\"\",\"\"\r\n");
    // An empty record that reads correctly overwrites `last` with an empty record and drops the
    // list back to 15 names.
    data = readOrderingList(tc.folder(), OrderingList::Presidents, &last);
    QCOMPARE(data.names.size(), 15);
    QCOMPARE(last, NewPresidentRecord{});

    QCOMPARE(readNewPresidentFile(tc.folder()).status, NewPresidentRead::Status::Ok);
    // A line with only one field yields no record.
    QVERIFY(!readNewPresidentBytes("\"only one field\""));
}

KORVEL_TEST_CLASS(OrderingListsTest)
#include "OrderingListsTest.moc"
