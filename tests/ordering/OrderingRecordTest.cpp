/*
 * Checks how a finished ordering round is recorded: the report row, the hall-of-fame prompt and
 * placing, the hall file on disk, clearing the hall, and the notice boxes. Each test builds a
 * TestContext whose input and message boxes answer from a script, plays an all-correct round
 * through playRound, and passes the round's end effects to recordRound with a RoundReport and an
 * OrderingHall. The returned offer, the fake services' logs and the files in the context's folder
 * show the outcome. The data-driven test covers the ways a round can fail to qualify.
 */
#include <QTest>

#include "activities/ordering/OrderingRecord.h"
#include "activities/quiz/engine/RoundReport.h"
#include "engine/OrderingFixtures.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

namespace {
// Besides turning the timer on or off, the choice sets the start text handed to startClock: "0"
// when counting up, "300" when counting down.
enum class Timing { Off, CountUp, CountDown };

// An all-correct round of 15 names in 15 + `extraMoves` moves, `seconds` ticks long; the effects
// of the check that ends it.
OrderingEffects playRound(OrderingRound& round, Timing timing, int seconds, int extraMoves = 0)
{
    // A fixed seed makes the deal the same on every run, so the move count depends only on
    // `extraMoves`.
    SeededRandom random(77);
    round.setTimerOn(timing != Timing::Off);
    round.beginStart();
    if (timing != Timing::Off)
        round.startClock(timing == Timing::CountUp ? "0" : "300");
    round.deal(listOf(numberedNames(15)), random);
    // The ticks come after the deal, so they fall inside the round that the final check ends; 45
    // ticks counting up later show as "0:45".
    for (int i = 0; i < seconds; ++i)
        round.tick();
    playToTheEnd(round, extraMoves);
    CheckOutcome outcome = round.checkClick();
    // qFatal stops the whole run instead of failing one test, because every later comparison
    // assumes an all-correct ending.
    if (!outcome.allCorrect)
        qFatal("the round did not end all correct");
    return outcome.effects;
}

HallEntry filledEntry(const QString& name, const QString& accuracy, const QString& time)
{
    // The fixed date string sets these prefilled entries apart from the entry the round itself
    // adds.
    return {"01-01-2026", name, accuracy, time};
}
} // namespace

class OrderingRecordTest : public QObject {
    Q_OBJECT

private slots:
    void qualifyingRoundEntersAndIsWritten();
    void noPromptUnlessTheRoundQualifies_data();
    void noPromptUnlessTheRoundQualifies();
    void emptyAnswerEntersNothing();
    void unwritableFolderKeepsTheEntry();
    void clearingAsksFirst();
    void boxesOfTheRound();
};

void OrderingRecordTest::qualifyingRoundEntersAndIsWritten()
{
    TestContext tc;
    OrderingHall hall{OrderingList::BookOfMormon, {}, false, false};
    hall.entries[0] = filledEntry("ANN", "100%", "0:30");
    hall.entries[1] = filledEntry("BOB", "100%", "0:40");
    hall.entries[2] = filledEntry("CY", "  94%", "0:20");
    OrderingRound round(OrderingList::BookOfMormon);
    quiz::RoundReport report(OrderingReportRows);
    // Counting up for 45 ticks with 15 moves for 15 names gives "100%" and "0:45". That ranks
    // below ANN (0:30) and BOB (0:40) at the same accuracy but above CY's 94%, so the offer is
    // place 3 and the entry goes into entries[2].
    const OrderingEffects ended = playRound(round, Timing::CountUp, 45);
    // The answer is trimmed, upper-cased and cut to six characters: "  dee dee dee" is stored as
    // "DEE DE".
    tc.inputBox.script.enqueue("  dee dee dee");

    const HallOfFameOffer offer = recordRound(tc.ctx(), ended, report, hall);
    QCOMPARE(offer.position, 3);
    QVERIFY(offer.written);
    const QStringList row = {"1", "15", "15", "100%", "0:45"};
    QCOMPARE(report.rows(), QList<QStringList>{row});
    QVERIFY(round.clock().timeText().isEmpty());
    QCOMPARE(tc.inputBox.asked.size(), 1);
    QVERIFY(tc.inputBox.asked.at(0).prompt.contains(hallOfFameSentence()));
    QCOMPARE(hall.entries[2], (HallEntry{"12-13-2026", "DEE DE", "100%", "0:45"}));
    // Entering pushes the lower entries down one place, so CY moves from index 2 to index 3.
    QCOMPARE(hall.entries[3].name, QString("CY"));
    const QByteArray file = tc.readFile("BMhof.Fil");
    // Each line holds the quoted date, the 1-based place, then the quoted name, accuracy and time.
    // An accuracy keeps the leading blanks it was stored with.
    QVERIFY(file.contains("\r\n\"12-13-2026\",3,\"DEE DE\",\"100%\",\"0:45\"\r\n\"01-01-2026\",4,"
                          "\"CY\",\"  94%\",\"0:20\"\r\n"));
    // The file has one CRLF-ended line for each of the ten places, whether or not the place is
    // filled.
    QCOMPARE(file.count("\r\n"), 10);
    QVERIFY(hall.canBeViewed());
}

void OrderingRecordTest::noPromptUnlessTheRoundQualifies_data()
{
    QTest::addColumn<int>("timing");
    QTest::addColumn<int>("extraMoves");
    QTest::addColumn<bool>("fullHall");
    // The timer-off and countdown rows never qualify, even with an empty hall. In the full-hall
    // row, one extra move gives 15 of 16, which falls under 100% and so ranks below all ten
    // entries.
    QTest::newRow("timer off") << int(Timing::Off) << 0 << false;
    QTest::newRow("countdown") << int(Timing::CountDown) << 0 << false;
    QTest::newRow("lower than all ten") << int(Timing::CountUp) << 1 << true;
}

void OrderingRecordTest::noPromptUnlessTheRoundQualifies()
{
    QFETCH(int, timing);
    QFETCH(int, extraMoves);
    QFETCH(bool, fullHall);
    TestContext tc;
    OrderingHall hall{OrderingList::NewTestament, {}, false, false};
    if (fullHall)
        hall.entries.fill(filledEntry("X", "100%", "9:00"));
    OrderingRound round(OrderingList::NewTestament);
    quiz::RoundReport report(OrderingReportRows);
    const OrderingEffects ended = playRound(round, Timing(timing), 5, extraMoves);
    const HallOfFameOffer offer = recordRound(tc.ctx(), ended, report, hall);
    QCOMPARE(offer.position, 0);
    QVERIFY(tc.inputBox.asked.isEmpty());
    // A round that does not qualify plays no sound, shows no prompt and writes no file, but the
    // report still gets its row.
    QVERIFY(tc.sound.events.isEmpty());
    QVERIFY(tc.readFile("NThof.Fil").isEmpty());
    QCOMPARE(report.rowCount(), 1);
}

void OrderingRecordTest::emptyAnswerEntersNothing()
{
    TestContext tc;
    OrderingHall hall{OrderingList::Presidents, {}, false, false};
    OrderingRound round(OrderingList::Presidents);
    quiz::RoundReport report(OrderingReportRows);
    const OrderingEffects ended = playRound(round, Timing::CountUp, 3);
    // An answer made only of blanks trims to nothing, so nothing is entered, the place is 0, the
    // hall stays unviewable and no file is written.
    tc.inputBox.script.enqueue("    ");
    QCOMPARE(recordRound(tc.ctx(), ended, report, hall).position, 0);
    QVERIFY(hall.entries[0].isEmpty());
    QVERIFY(!hall.canBeViewed());
    QVERIFY(tc.readFile("Preshof.Fil").isEmpty());
}

void OrderingRecordTest::unwritableFolderKeepsTheEntry()
{
    TestContext tc;
    AppContext& ctx = tc.ctx();
    const ProgramFolder writable = ctx.folder;
    // Pointing the folder at a path that does not exist makes the hall file write fail; the entry
    // still stays in memory with place 1.
    ctx.folder = ProgramFolder(tc.filePath("no/such/folder"));
    OrderingHall hall{OrderingList::BookOfMormon, {}, false, false};
    OrderingRound round(OrderingList::BookOfMormon);
    quiz::RoundReport report(OrderingReportRows);
    const OrderingEffects ended = playRound(round, Timing::CountUp, 8);
    tc.inputBox.script.enqueue("ann");
    tc.messageBox.answer(MessageAnswer::Ok);
    const HallOfFameOffer offer = recordRound(ctx, ended, report, hall);
    QCOMPARE(offer.position, 1);
    QVERIFY(!offer.written);
    // The write failure is reported in exactly one message box, which names the hall file.
    QCOMPARE(tc.messageBox.shown.size(), 1);
    QVERIFY(tc.messageBox.shown.at(0).text.contains("BMhof.Fil could not be written"));
    // Reading the file again at the next activation keeps the entry for this opening.
    ctx.folder = writable;
    tc.writeFile("BMhof.Fil", hallOfFameBytes(HallEntries{}));
    hall.reload(ctx.folder);
    QCOMPARE(hall.entries[0].name, QString("ANN"));
}

void OrderingRecordTest::clearingAsksFirst()
{
    TestContext tc;
    HallEntries three;
    for (int i = 0; i < 3; ++i)
        three[std::size_t(i)] = filledEntry(QString(QChar('A' + i)), "100%", "1:00");
    tc.writeFile("NThof.Fil", hallOfFameBytes(three));
    OrderingHall hall{OrderingList::NewTestament, {}, false, false};
    hall.reload(tc.ctx().folder);
    QCOMPARE(hall.entries, three);

    // The scripted answer replies to the confirmation that clearHallOfFame shows before it changes
    // anything. With No, both the hall in memory and the file stay as they were.
    tc.messageBox.answer(MessageAnswer::No);
    QVERIFY(!clearHallOfFame(tc.ctx(), hall));
    QCOMPARE(hall.entries, three);
    QCOMPARE(tc.readFile("NThof.Fil"), hallOfFameBytes(three));

    tc.messageBox.answer(MessageAnswer::Yes);
    // With Yes, the hall is emptied in memory and an empty hall is written to the file. Both
    // questions carry the same title.
    QVERIFY(clearHallOfFame(tc.ctx(), hall));
    QCOMPARE(hall.entries, HallEntries{});
    QCOMPARE(tc.readFile("NThof.Fil"), hallOfFameBytes(HallEntries{}));
    QCOMPARE(tc.messageBox.titles(), QStringList({"Hall of Fame Entries", "Hall of Fame Entries"}));
}

void OrderingRecordTest::boxesOfTheRound()
{
    // A beep, then the box with the exclamation icon.
    const effects::Notice box = continueWarning();
    QVERIFY(box.beepFirst);
    QCOMPARE(box.title, QString("Activity Directions"));
    QCOMPARE(box.text, QString("Please Click Continue to Resume Activity"));
    QVERIFY(box.warning);
    // The instructions are three lines joined by carriage returns.
    QCOMPARE(orderingInstructions().split('\r'),
             QStringList({"A name will appear in this Panel.",
                          "Select correct location by Button or Panel to move",
                          "Name(s) to that location"}));
}

KORVEL_TEST_CLASS(OrderingRecordTest)
#include "OrderingRecordTest.moc"
