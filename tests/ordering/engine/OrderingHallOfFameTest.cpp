#include <QDir>
#include <QTest>

#include "OrderingFixtures.h"
#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

namespace {
HallEntry entry(const QString& name, int accuracy, const QString& time)
{
    return {QStringLiteral("12-13-2026"), name, hallAccuracyText(accuracy), time};
}

// A hall of `filled` entries, names A, B, C ..., all at `accuracy`, times 1:00, 1:10, 1:20 ...
HallEntries hallOf(int filled, int accuracy = 100)
{
    HallEntries hall;
    for (int i = 0; i < filled; ++i)
        hall[std::size_t(i)] =
            entry(QString(QChar('A' + i)), accuracy, quiz::ClockTime{1, 10 * (i % 6)}.text());
    return hall;
}

QString names(const HallEntries& hall)
{
    QString out;
    for (const HallEntry& e : hall)
        out += e.isEmpty() ? QStringLiteral(".") : e.name;
    return out;
}
} // namespace

class OrderingHallOfFameTest : public QObject {
    Q_OBJECT

private slots:
    void insertions_data();
    void insertions();
    void fileByteForByte();
    void eachLineReadAlone();
    void linesThatCannotHoldARoundAreEmptyPlaces();
    void filesInTheProgramFolder();
    void accuracyTexts();
};

void OrderingHallOfFameTest::insertions_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("after");

    // Entries hold 100% at 1:00, 1:10, 1:20, 1:30, 1:40, 1:50, 1:00, ...
    QTest::newRow("beats none of three") << 3 << 100 << "1:30" << 4 << "ABCN......";
    QTest::newRow("beats entry 5 of 10") << 10 << 100 << "1:35" << 5 << "ABCDNEFGHI";
    QTest::newRow("tie with entry 2 takes 3") << 3 << 100 << "1:10" << 3 << "ABNC......";
    QTest::newRow("fastest goes first") << 10 << 100 << "0:59" << 1 << "NABCDEFGHI";
    QTest::newRow("lower than all ten") << 10 << 99 << "0:01" << 0 << "ABCDEFGHIJ";
    QTest::newRow("lower fills an empty place") << 3 << 50 << "9:59" << 4 << "ABCN......";
    QTest::newRow("empty hall") << 0 << 20 << "3:00" << 1 << "N.........";
    QTest::newRow("ten minutes ranks after 9:59") << 1 << 100 << "12:35" << 2 << "AN........";
}

void OrderingHallOfFameTest::insertions()
{
    QFETCH(int, filled);
    QFETCH(int, accuracy);
    QFETCH(QString, time);
    QFETCH(int, position);
    QFETCH(QString, after);
    HallEntries hall = hallOf(filled);
    if (QString(QTest::currentDataTag()).startsWith("ten minutes"))
        hall[0].time = "9:59";
    const quiz::ClockTime t = quiz::ClockTime::parse(time).value();
    QCOMPARE(hallPosition(hall, accuracy, t), position);
    if (position > 0)
        insertHallEntry(hall, position, entry("N", accuracy, time));
    QCOMPARE(names(hall), after);
    if (position > 0)
        QCOMPARE(hall[std::size_t(position - 1)].time, time); // kept whole: "12:35"
}

void OrderingHallOfFameTest::fileByteForByte()
{
    HallEntries hall;
    hall[0] = {"12-13-2026", "ANN", "100%", "2:00"};
    hall[1] = {"01-02-2027", "BOB", "  95%", "12:35"};
    hall[2] = {"01-03-2027", "CY", "    5%", "0:09"};
    QByteArray expected = "\"12-13-2026\",1,\"ANN\",\"100%\",\"2:00\"\r\n"
                          "\"01-02-2027\",2,\"BOB\",\"  95%\",\"12:35\"\r\n"
                          "\"01-03-2027\",3,\"CY\",\"    5%\",\"0:09\"\r\n";
    for (int rank = 4; rank <= 10; ++rank)
        expected += "\"\"," + QByteArray::number(rank) + ",\"\",\"\",\"\"\r\n";
    QCOMPARE(hallOfFameBytes(hall), expected);

    HallEntries back;
    readHallOfFameBytes(expected, back);
    QCOMPARE(back, hall);
    QCOMPARE(hallDateText(QDate(2026, 12, 3)), QString("12-03-2026"));

    // Cleared: ten empty places.
    QByteArray empty;
    for (int rank = 1; rank <= 10; ++rank)
        empty += "\"\"," + QByteArray::number(rank) + ",\"\",\"\",\"\"\r\n";
    QCOMPARE(hallOfFameBytes(HallEntries{}), empty);
    // A quote in a name cannot break its line.
    hall[0].name = "A\"B";
    QVERIFY(hallOfFameBytes(hall).startsWith("\"12-13-2026\",1,\"AB\","));
}

void OrderingHallOfFameTest::eachLineReadAlone()
{
    HallEntries hall = hallOf(4);
    const HallEntries before = hall;
    const QByteArray bytes = "\xEF\xBB\xBF\"01-01-2027\",1,\"NEW\",\"  90%\",\"3:00\"\n"
                             "garbage without fields\r\n"
                             "\"01-01-2027\",3,\"BAD\",\"100%\",\"soon\"\r\n"
                             "\"\",4,\"\",\"\",\"\"\r\n";
    readHallOfFameBytes(bytes, hall);
    QCOMPARE(hall[0].name, QString("NEW"));
    QCOMPARE(hall[1], before[1]); // a line without five fields keeps its entry
    QVERIFY(hall[2].isEmpty());   // one whose time is not a time is an empty place
    QVERIFY(hall[3].isEmpty());   // an empty place read as such
    QCOMPARE(hall[4], before[4]); // lines the file does not hold keep theirs
    // An old m:ss line reads as before.
    readHallOfFameBytes("\"06-01-2001\",1,\"OLD\",\"100%\",\"2:35\"\r\n", hall);
    QCOMPARE(quiz::ClockTime::parse(hall[0].time)->totalSeconds(), 155);

    // One encoding for the whole file: a line whose bytes alone would pass for UTF-8 still reads
    // as the single-byte text the rest of the file is.
    readHallOfFameBytes("\"01-01-2027\",1,\"\xC9LISE\",\"100%\",\"1:00\"\r\n"
                        "\"01-01-2027\",2,\"\xC3\xA9\",\"100%\",\"1:00\"\r\n",
                        hall);
    QCOMPARE(hall[0].name, QString::fromUtf8("\xC3\x89LISE"));
    QCOMPARE(hall[1].name, QString::fromUtf8("\xC3\x83\xC2\xA9"));
}

// An accuracy outside 0 to 100 percent or a time that is not a time makes an empty place, and the
// entries after it close up: such a line keeps no real round out of the hall.
void OrderingHallOfFameTest::linesThatCannotHoldARoundAreEmptyPlaces()
{
    const QByteArray bytes = "\"01-01-2027\",1,\"ZED\",\"999%\",\"0:01\"\r\n"
                             "\"01-01-2027\",2,\"ANN\",\"100%\",\"1:00\"\r\n"
                             "\"01-01-2027\",3,\"NEG\",\"-99%\",\"1:00\"\r\n"
                             "\"01-01-2027\",4,\"BAD\",\"100%\",\"9:99\"\r\n"
                             "\"01-01-2027\",5,\"BEN\",\"  95%\",\"1:00\"\r\n"
                             "\"01-01-2027\",6,\"NOP\",\"100\",\"1:00\"\r\n"
                             "\"01-01-2027\",7,\"BIG\",\" 1e3%\",\"1:00\"\r\n"
                             "\"\",8,\"\",\"\",\"\"\r\n"
                             "\"\",9,\"\",\"\",\"\"\r\n"
                             "\"\",10,\"\",\"\",\"\"\r\n";
    HallEntries hall;
    readHallOfFameBytes(bytes, hall);
    QCOMPARE(names(hall), QString("ANNBEN........"));
    QVERIFY(!holdsHallOfFame(bytes));
    QCOMPARE(hallPosition(hall, 100, {0, 30}), 1);
    QCOMPARE(hallPosition(hall, 90, {9, 0}), 3);
    // Read again, the hall stays as it is.
    const HallEntries first = hall;
    readHallOfFameBytes(bytes, hall);
    QCOMPARE(hall, first);

    // A file that does not read whole is not closed up: ANN stays in the second place, the cut
    // fifth line keeps what its place held (nothing), and reading again finds every entry where
    // it was.
    const QByteArray cut = bytes.left(bytes.indexOf("\"BEN\"")) + "cut\r\n" +
                           bytes.mid(bytes.indexOf("\"01-01-2027\",6"));
    readHallOfFameBytes(cut, hall);
    QCOMPARE(names(hall), QString(".ANN........"));
    const HallEntries again = hall;
    readHallOfFameBytes(cut, hall);
    QCOMPARE(hall, again);

    // A hall written whole by the program is its own; one with more than ten lines is not.
    QVERIFY(holdsHallOfFame(hallOfFameBytes(hallOf(3))));
    QVERIFY(holdsHallOfFame(QByteArray()));
    QVERIFY(!holdsHallOfFame(hallOfFameBytes(hallOf(10)) + hallOfFameBytes(hallOf(1))));
}

void OrderingHallOfFameTest::filesInTheProgramFolder()
{
    EngineContext tc;
    const ProgramFolder& folder = tc.folder();
    HallEntries hall;
    QCOMPARE(readHallOfFameFile(folder, OrderingList::NewTestament, hall), HallFileStatus::Missing);
    QVERIFY(hall[0].isEmpty());

    hall = hallOf(2);
    QVERIFY(writeHallOfFameFile(folder, OrderingList::NewTestament, hall));
    QCOMPARE(tc.readFile("NThof.Fil"), hallOfFameBytes(hall));
    HallEntries back;
    QCOMPARE(readHallOfFameFile(folder, OrderingList::NewTestament, back), HallFileStatus::Ok);
    QCOMPARE(back, hall);

    // An existing file under another case is the one rewritten.
    tc.writeFile("PRESHOF.FIL", hallOfFameBytes(hallOf(1)));
    QVERIFY(writeHallOfFameFile(folder, OrderingList::Presidents, hallOf(3)));
    QCOMPARE(QDir(tc.folderPath()).entryList({"*hof*"}, QDir::Files, QDir::Name).size(), 2);
    QCOMPARE(tc.readFile("PRESHOF.FIL"), hallOfFameBytes(hallOf(3)));

    // Nowhere to write: false, and what was there stays.
    const ProgramFolder gone(tc.filePath("no/such/folder"));
    QVERIFY(!writeHallOfFameFile(gone, OrderingList::BookOfMormon, hall));
    QCOMPARE(hallOfFameFileName(OrderingList::BookOfMormon), QString("BMhof.Fil"));
}

void OrderingHallOfFameTest::accuracyTexts()
{
    QCOMPARE(hallAccuracyText(100), QString("100%"));
    QCOMPARE(hallAccuracyText(95), QString("  95%"));
    QCOMPARE(hallAccuracyText(5), QString("    5%"));
}

KORVEL_TEST_CLASS(OrderingHallOfFameTest)
#include "OrderingHallOfFameTest.moc"
