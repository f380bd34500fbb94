/*
 * Drives OrderingRound through deals, placements, checks, clock ticks and endings. A round starts
 * with beginStart and then deal, with startClock between them when the timer is on. place takes
 * 0-based slot indexes, while slotName and shuffledName count from 1. Outcomes carry effects,
 * compared as text through effects::describe, with the round's report row spliced in by reportOf.
 * SeededRandom makes the deals repeatable, and EngineContext's random can be scripted draw by
 * draw. The tests show untimed, countdown and timed-out rounds are no hall-of-fame candidates,
 * while a finished count-up round is one.
 */
#include <QSet>
#include <QTest>

#include "OrderingFixtures.h"
#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "activities/ordering/engine/OrderingRound.h"
#include "activities/quiz/engine/RoundReport.h"
#include "files/EffectText.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

namespace {
// Starts a round of `names` without the timer.
void startRound(OrderingRound& round, const QStringList& names, RandomSource& random,
                const QStringList& notes = {})
{
    // beginStart must come before deal; the tallies below show each call counts an attempt, even
    // when the deal then fails.
    round.beginStart();
    round.deal(listOf(names, notes), random);
}

// The report row's effect as it prints.
QString reportOf(const QStringList& cells)
{
    // Builds the text a report row's effect describes as, so expected effect strings can include a
    // whole row.
    return describe(ReportRow{cells});
}
} // namespace

class OrderingRoundTest : public QObject {
    Q_OBJECT

private slots:
    void thousandDealsLeaveNoNameAtItsPlace_data();
    void thousandDealsLeaveNoNameAtItsPlace();
    void lastNameOnItsOwnIndexDealsAgain();
    void stuckRandomStillDeals();
    void placeSwapAndTakeBack();
    void allNamesDisplayedPicksUpFirst();
    void accuracyByMoves_data();
    void accuracyByMoves();
    void checkMarksAndContinue();
    void allNamesCheckedAtOnceAreWrong();
    void allCorrectEndings_data();
    void allCorrectEndings();
    void clicksOutsideARoundChangeNothing();
    void emptyTimerAnswerStartsNothing();
    void timeOuts_data();
    void timeOuts();
    void countUpRoundIsAHallCandidate();
    void wholeRounds_data();
    void wholeRounds();
};

void OrderingRoundTest::thousandDealsLeaveNoNameAtItsPlace_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("allNames");
    QTest::newRow("15, one at a time") << 15 << false;
    QTest::newRow("16, all names displayed") << 16 << true;
}

// Over 1000 seeded deals, no name may sit at its own index and each name is dealt exactly once; in
// one-at-a-time mode, the held name is the first one handed out.
void OrderingRoundTest::thousandDealsLeaveNoNameAtItsPlace()
{
    QFETCH(int, size);
    QFETCH(bool, allNames);
    // Seeding with the size gives the two rows different but repeatable deal sequences.
    SeededRandom random(size);
    OrderingRound round;
    round.setAllNamesDisplayed(allNames);
    const QStringList names = numberedNames(size);
    QSet<QString> firstHeld;
    for (int deal = 0; deal < 1000; ++deal) {
        startRound(round, names, random);
        QCOMPARE(round.phase(), RoundPhase::Placing);
        QSet<QString> dealt;
        for (int k = 1; k <= size; ++k) {
            const QString name = allNames ? round.slotName(k) : round.shuffledName(k);
            QVERIFY2(name != names.at(k - 1),
                     qPrintable(QString("deal %1 index %2").arg(deal).arg(k)));
            dealt.insert(name);
        }
        QCOMPARE(dealt.size(), size);
        if (allNames)
            QVERIFY(round.heldName().isEmpty());
        else
            firstHeld.insert(round.heldName());
    }
    QCOMPARE(round.attemptNumber(), 1000);
    if (!allNames)
        QCOMPARE(firstHeld.size(), size - 1); // every name but the first comes first
}

void OrderingRoundTest::lastNameOnItsOwnIndexDealsAgain()
{
    EngineContext tc;
    // Draw d is Int(15 x r) + 1. Names 1..14 go to indexes 2..15; the last name draws 15, its own
    // index, so the deal starts again: names 1..14 to 2..15 once more, then the last draws 1.
    const auto drawing = [](int d) { return (d - 1) / 15.0 + 0.01; };
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = 2; d <= 15; ++d)
            tc.random.script.enqueue(drawing(d));
        tc.random.script.enqueue(drawing(pass == 0 ? 15 : 1));
    }
    OrderingRound round;
    startRound(round, numberedNames(15), tc.random);
    // Two passes through the script mean two reseeds, one for each time the deal starts.
    QCOMPARE(tc.random.reseeds, 2);
    QCOMPARE(round.shuffledName(1), QString("Name 15"));
    for (int k = 2; k <= 15; ++k)
        QCOMPARE(round.shuffledName(k), QString("Name %1").arg(k - 1));
    // The held name is Name 15, whose own place is index 14 counting from zero.
    QCOMPARE(round.heldPosition(), 14);
}

void OrderingRoundTest::stuckRandomStillDeals()
{
    // With every draw at index 1, the deal still has to finish with no name at its own index.
    EngineContext tc; // the fake gives 0.0 for ever: every draw is index 1
    OrderingRound round;
    startRound(round, numberedNames(15), tc.random);
    QCOMPARE(round.phase(), RoundPhase::Placing);
    for (int k = 1; k <= 15; ++k)
        QVERIFY(round.shuffledName(k) != QString("Name %1").arg(k));
}

void OrderingRoundTest::placeSwapAndTakeBack()
{
    SeededRandom random(7);
    OrderingRound round;
    startRound(round, numberedNames(15), random);
    const QString first = round.heldName();
    const QString second = round.shuffledName(2);

    // Slot 0 here is the slot read back as slotName(1).
    PlaceOutcome o = round.place(0);
    QCOMPARE(o.kind, PlaceOutcome::Kind::Placed);
    QVERIFY(o.moveCounted);
    QCOMPARE(round.slotName(1), first);
    QCOMPARE(round.heldName(), second);

    // A filled slot swaps: the slot's name is held and the hand-out does not advance.
    o = round.place(0);
    QCOMPARE(o.kind, PlaceOutcome::Kind::Swapped);
    QCOMPARE(round.slotName(1), second);
    QCOMPARE(round.heldName(), first);
    // Index 2 is the second name handed out; after the swap, the first name is held again, so the
    // hand-out has not moved on.
    QCOMPARE(round.heldIndex(), 2);
    QCOMPARE(round.moveCount(), 2);

    // Hand every name out.
    for (int k = 2; k <= 15; ++k)
        round.place(k - 1);
    // 14 more placements into empty slots 1..14 bring the count from 2 to 16, and heldIndex passes
    // the last of the 15 names.
    QCOMPARE(round.moveCount(), 16);
    QVERIFY(round.heldName().isEmpty());
    QCOMPARE(round.heldIndex(), 16);

    // Nothing held: a filled slot gives its name back without a move...
    const QString inSlot3 = round.slotName(3);
    o = round.place(2);
    QCOMPARE(o.kind, PlaceOutcome::Kind::Swapped);
    QVERIFY(!o.moveCounted);
    QCOMPARE(round.heldName(), inSlot3);
    QVERIFY(round.slotName(3).isEmpty());
    QCOMPARE(round.moveCount(), 16);
    // ...and putting it into an empty slot is a move that leaves nothing held.
    o = round.place(2);
    QVERIFY(o.moveCounted);
    QCOMPARE(round.slotName(3), inSlot3);
    QVERIFY(round.heldName().isEmpty());
    QCOMPARE(round.moveCount(), 17);
    // 15 names in 17 moves: 15/17 ≈ 88.2 percent, reported as 88.
    QCOMPARE(round.accuracy(), 88);

    // The sixteenth slot is not in a 15-name round.
    QCOMPARE(round.place(15).kind, PlaceOutcome::Kind::Ignored);
}

void OrderingRoundTest::allNamesDisplayedPicksUpFirst()
{
    SeededRandom random(3);
    OrderingRound round;
    // setAllNamesDisplayed returns true only when the setting changes, so setting it twice returns
    // false the second time.
    QVERIFY(round.setAllNamesDisplayed(true));
    QVERIFY(!round.setAllNamesDisplayed(true));
    startRound(round, numberedNames(15), random);
    const QString inSlot5 = round.slotName(5);
    // With every name already in a slot, the first click picks a name up; that is not a move, so
    // accuracy stays 0.
    PlaceOutcome o = round.place(4);
    QVERIFY(!o.moveCounted);
    QCOMPARE(round.heldName(), inSlot5);
    QVERIFY(round.slotName(5).isEmpty());
    QCOMPARE(round.accuracy(), 0);
    const QString inSlot1 = round.slotName(1);
    o = round.place(0);
    QVERIFY(o.moveCounted);
    QCOMPARE(round.slotName(1), inSlot5);
    QCOMPARE(round.heldName(), inSlot1);
    QCOMPARE(round.accuracy(), 7); // 1 move of 15 names counts 1/15
}

// Each misplaced name costs one extra move: 15 names in 16 moves gives 15/16 ≈ 93.8, which becomes
// 94, and 16 names in 18 moves gives about 88.9, which becomes 89.
void OrderingRoundTest::accuracyByMoves_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("misplaced");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("accuracy");
    QTest::newRow("15 moves") << 15 << 0 << 15 << 100;
    QTest::newRow("16 moves") << 15 << 1 << 16 << 94;
    QTest::newRow("17 moves") << 15 << 2 << 17 << 88;
    QTest::newRow("16 names, 18 moves") << 16 << 2 << 18 << 89;
}

void OrderingRoundTest::accuracyByMoves()
{
    QFETCH(int, size);
    QFETCH(int, misplaced);
    QFETCH(int, moves);
    QFETCH(int, accuracy);
    SeededRandom random(size * 10 + misplaced);
    OrderingRound round;
    startRound(round, numberedNames(size), random);
    playToTheEnd(round, misplaced);
    QCOMPARE(round.moveCount(), moves);
    QCOMPARE(round.accuracy(), accuracy);
    // A check that finds everything correct leaves the accuracy as it was.
    const CheckOutcome o = round.checkClick();
    QVERIFY(o.allCorrect);
    QCOMPARE(round.accuracy(), accuracy);
}

void OrderingRoundTest::checkMarksAndContinue()
{
    SeededRandom random(11);
    OrderingRound round;
    startRound(round, numberedNames(15), random);

    // Nothing placed: every position BLANK, no sound.
    CheckOutcome o = round.checkClick();
    QVERIFY(o.marked);
    QVERIFY(!o.allCorrect);
    QCOMPARE(int(o.positions.size()), 15);
    for (const PositionMark& p : o.positions)
        QCOMPARE(p.mark, Mark::Blank);
    QVERIFY(o.effects.empty());
    QCOMPARE(round.phase(), RoundPhase::Marked);
    QCOMPARE(round.correctLine(), QString("Correct = 0"));
    QCOMPARE(round.wrongLine(), QString("Wrong = 0"));
    QCOMPARE(round.blankLine(), QString("Blank = 15"));

    // Marks shown: clicks bring the warning and change nothing.
    QCOMPARE(round.place(0).kind, PlaceOutcome::Kind::WarnContinue);
    QCOMPARE(round.moveCount(), 0);

    // While marks are shown, a second check click acts as Continue and returns the round to
    // Placing.
    o = round.checkClick(); // Continue
    QVERIFY(!o.marked);
    QCOMPARE(round.phase(), RoundPhase::Placing);

    // Five right, one wrong.
    for (int i = 0; i < 5; ++i)
        round.place(homeOfHeld(round));
    // Searches forward from the slot after the held name's home for an empty slot, so this name
    // goes in wrong.
    int wrong = (homeOfHeld(round) + 1) % 15;
    while (!round.slotName(wrong + 1).isEmpty())
        wrong = (wrong + 1) % 15;
    const QString misplacedName = round.heldName();
    round.place(wrong);
    o = round.checkClick();
    // Five right, one wrong and nine empty slots add up to the 15 positions.
    QCOMPARE(round.correctLine(), QString("Correct = 5"));
    QCOMPARE(round.wrongLine(), QString("Wrong = 1"));
    QCOMPARE(round.blankLine(), QString("Blank = 9"));
    QCOMPARE(effects::describe(o.effects), QString("incorrect"));
    const PositionMark& w = o.positions.at(std::size_t(wrong));
    QCOMPARE(w.mark, Mark::Wrong);
    QCOMPARE(w.slotText, misplacedName);
    QVERIFY(round.buttonsMarked());
    QCOMPARE(markText(Mark::Correct), QString("CORRECT"));
    QCOMPARE(markText(Mark::Wrong), QString("WRONG"));
    QCOMPARE(markText(Mark::Blank), QString("BLANK"));
    QCOMPARE(markPalette(Mark::Correct), 9);
    QCOMPARE(markPalette(Mark::Wrong), 12);
    QCOMPARE(markPalette(Mark::Blank), 13);

    // Continue keeps the correct count; the next placement turns the marks' colour back.
    round.checkClick();
    // Continue keeps the correct tally but clears the wrong one.
    QCOMPARE(round.correctCount(), 5);
    QCOMPARE(round.wrongCount(), 0);
    // Placing into the wrong slot again is the first placement after Continue, and that is what
    // resets the marked buttons.
    const PlaceOutcome p = round.place(wrong);
    QVERIFY(p.buttonsReset);
    QVERIFY(!round.buttonsMarked());
}

// After an all-names deal, no name is at its own place, so checking at once marks all 16 as WRONG.
void OrderingRoundTest::allNamesCheckedAtOnceAreWrong()
{
    SeededRandom random(5);
    OrderingRound round;
    round.setAllNamesDisplayed(true);
    startRound(round, numberedNames(16), random);
    const CheckOutcome o = round.checkClick();
    for (const PositionMark& p : o.positions)
        QCOMPARE(p.mark, Mark::Wrong);
    QCOMPARE(round.wrongCount(), 16);
    QCOMPARE(effects::describe(o.effects), QString("incorrect"));
}

void OrderingRoundTest::allCorrectEndings_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notes");
    QTest::newRow("presidents") << int(OrderingList::Presidents) << "ALL CORRECT\rWell Done"
                                << true;
    QTest::newRow("Book of Mormon")
        << int(OrderingList::BookOfMormon) << "ALL CORRECT\rWay To Go" << false;
    QTest::newRow("New Testament")
        << int(OrderingList::NewTestament) << "ALL CORRECT\rCarry On" << false;
}

void OrderingRoundTest::allCorrectEndings()
{
    QFETCH(int, list);
    QFETCH(QString, text);
    QFETCH(bool, notes);
    SeededRandom random(list);
    OrderingRound round{OrderingList(list)};
    // The New Testament list has 16 names, and the other lists here have 15.
    const int size = list == int(OrderingList::NewTestament) ? 16 : 15;
    startRound(round, numberedNames(size), random,
               notes ? numberedNames(size, "Note") : QStringList{});
    // One misplaced name gives size + 1 moves: 15/16 and 16/17 both round to 94, so every row's
    // report shows "  94%".
    playToTheEnd(round, 1);
    const CheckOutcome o = round.checkClick();
    QVERIFY(o.allCorrect);
    QCOMPARE(OrderingRound::allCorrectText(OrderingList(list)), text);
    QCOMPARE(round.heldNameColor(), HeldNameColorAllCorrect);
    QCOMPARE(round.phase(), RoundPhase::None);
    // Report row cells: attempt number, list size, moves, accuracy text and time text.
    const QStringList row{"1", QString::number(size), QString::number(size + 1), "  94%",
                          "Timer Not Used"};
    QCOMPARE(effects::describe(o.effects), "correct " + reportOf(row));
    QCOMPARE(round.notesShown(), notes);
    // At the end, a Presidents slot shows its note under the name; the other lists show the name
    // alone.
    QCOMPARE(o.positions.at(2).slotText, notes ? QString("Name 3\rNote 3") : QString("Name 3"));
    QVERIFY(round.roundRecorded());
    QCOMPARE(round.reportRow(), row);
    // Without a timer, the round cannot enter the hall of fame.
    QVERIFY(!round.hallOfFameCandidate());
    // The round's arrays are cleared; a click changes nothing now.
    QVERIFY(round.slotName(1).isEmpty());
    QCOMPARE(round.place(0).kind, PlaceOutcome::Kind::Ignored);
}

// place and checkClick do nothing with no round dealt, or once a round has ended; the move count
// and accuracy stay frozen.
void OrderingRoundTest::clicksOutsideARoundChangeNothing()
{
    OrderingRound round;
    for (int i = 0; i < 16; ++i)
        QCOMPARE(round.place(i).kind, PlaceOutcome::Kind::Ignored);
    QCOMPARE(round.moveCount(), 0);
    QVERIFY(round.checkClick().effects.empty());

    SeededRandom random(1);
    startRound(round, numberedNames(15), random);
    playToTheEnd(round, 2);
    round.checkClick();
    const int accuracy = round.accuracy();
    QCOMPARE(round.place(3).kind, PlaceOutcome::Kind::Ignored);
    QCOMPARE(round.moveCount(), 17);
    QCOMPARE(round.accuracy(), accuracy);

    // A list that is not there deals nothing.
    round.beginStart();
    OrderingListData bad;
    bad.error = ListReadError{};
    // A list carrying an error deals nothing and leaves the round with no phase, though the
    // attempt was still counted.
    round.deal(bad, random);
    QCOMPARE(round.phase(), RoundPhase::None);
    QCOMPARE(round.place(0).kind, PlaceOutcome::Kind::Ignored);
    QCOMPARE(round.attemptNumber(), 2);
}

void OrderingRoundTest::emptyTimerAnswerStartsNothing()
{
    OrderingRound round;
    round.setAllNamesDisplayed(true);
    round.setTimerOn(true);
    round.beginStart();
    // An empty answer to the timer prompt gives NoTimer; cancelStart then turns the timer off and
    // starts no round.
    QCOMPARE(round.startClock(QString()), quiz::RoundClock::Setup::NoTimer);
    round.cancelStart();
    QVERIFY(!round.timerOn());
    QCOMPARE(round.phase(), RoundPhase::None);
    QCOMPARE(round.attemptNumber(), 1);
    QCOMPARE(round.place(0).kind, PlaceOutcome::Kind::Ignored);
}

void OrderingRoundTest::timeOuts_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("events"); // "report" stands for the round's report row
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("accuracy");

    // Event strings list the effects in order, and "report" is replaced by the row's text: a
    // misplaced name adds an incorrect sound before the time-out's own.
    QTest::newRow("placing, wrong names") << "wrong"
                                          << "incorrect incorrect report"
                                          << "Timed Out" << 0;
    QTest::newRow("placing, only blanks") << "blank"
                                          << "incorrect report"
                                          << "Timed Out" << 0;
    QTest::newRow("marks shown") << "marked"
                                 << "incorrect report"
                                 << "Timed Out" << 0;
    // A round placed fully but never checked still ends on the time-out, with 100 percent, "0:00
    // Remaining", and the report before the correct sound.
    QTest::newRow("all correct") << "correct"
                                 << "report correct"
                                 << "0:00 Remaining" << 100;
}

void OrderingRoundTest::timeOuts()
{
    QFETCH(QString, situation);
    QFETCH(QString, events);
    QFETCH(QString, time);
    QFETCH(int, accuracy);
    SeededRandom random(21);
    OrderingRound round;
    round.setTimerOn(true);
    round.beginStart();
    QCOMPARE(round.startClock("10"), quiz::RoundClock::Setup::CountDown);
    round.deal(listOf(numberedNames(15)), random);
    if (situation == "wrong") {
        round.place((homeOfHeld(round) + 1) % 15);
    } else if (situation == "marked") {
        round.place(homeOfHeld(round));
        round.checkClick();
    } else if (situation == "correct") {
        playToTheEnd(round, 0);
    }
    TickOutcome t;
    for (int i = 0; i <= 10; ++i) {
        t = round.tick();
        // A 10-second countdown times out on the eleventh tick, at i == 10, and not before.
        QCOMPARE(t.tick.timedOut, i == 10);
    }
    // Moves per situation: fifteen placements, none, or the one placement made.
    const int moves = situation == "correct" ? 15 : situation == "blank" ? 0 : 1;
    const QStringList row{"1", "15", QString::number(moves), quiz::reportAccuracyText(accuracy),
                          time};
    QCOMPARE(effects::describe(t.timeOut.effects),
             QString(events).replace("report", reportOf(row)));
    QVERIFY(round.timedOut());
    QCOMPARE(round.phase(), RoundPhase::None);
    // A timed-out round with unfinished names scores 0 percent, whatever moves it made.
    QCOMPARE(round.accuracy(), accuracy);
    QCOMPARE(round.reportTimeText(), time);
    QCOMPARE(round.reportRow().at(3), quiz::reportAccuracyText(accuracy));
    QVERIFY(!round.hallOfFameCandidate());
    // The clock stops with the round.
    QCOMPARE(round.tick().tick.label, QString());
    QCOMPARE(round.place(0).kind, PlaceOutcome::Kind::Ignored);
}

void OrderingRoundTest::countUpRoundIsAHallCandidate()
{
    SeededRandom random(9);
    OrderingRound round;
    round.setTimerOn(true);
    round.beginStart();
    // An answer of "0" makes the clock count up, so 12 ticks read as 0:12.
    round.startClock("0");
    round.deal(listOf(numberedNames(15)), random);
    for (int i = 0; i < 12; ++i)
        round.tick();
    playToTheEnd(round, 0);
    QVERIFY(round.checkClick().allCorrect);
    QCOMPARE(round.reportTimeText(), QString("0:12"));
    QVERIFY(round.hallOfFameCandidate());
    QCOMPARE(round.reportRow(), QStringList({"1", "15", "15", "100%", "0:12"}));

    // A countdown round finished early is listed with what remained, and is no candidate.
    round.beginStart();
    round.startClock("30");
    round.deal(listOf(numberedNames(15)), random);
    for (int i = 0; i < 19; ++i)
        round.tick();
    playToTheEnd(round, 0);
    round.checkClick();
    // A countdown shows one second more than its ticks suggest: 30 seconds less 19 ticks leaves
    // 0:12, just as 120 seconds less 30 ticks leaves 1:31 below.
    QCOMPARE(round.reportTimeText(), QString("0:12 Remaining"));
    QVERIFY(!round.hallOfFameCandidate());
}

// The chance column is appended to the expected effects as " hallChance(accuracy|time)", and it is
// empty for rounds that are not candidates.
void OrderingRoundTest::wholeRounds_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("timer"); // "", or the timer prompt's answer
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("misplaced");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("chance"); // the hall-of-fame chance, if any
    const int presidents = int(OrderingList::Presidents);
    const int bookOfMormon = int(OrderingList::BookOfMormon);
    const int newTestament = int(OrderingList::NewTestament);
    QTest::newRow("presidents, no timer")
        << presidents << 15 << "" << 0 << 1
        << QStringList{"1", "15", "16", "  94%", "Timer Not Used"} << "";
    QTest::newRow("presidents, counting up")
        << presidents << 16 << "0" << 40 << 0 << QStringList{"1", "16", "16", "100%", "0:40"}
        << " hallChance(100|0:40)";
    // Two misplaced names of 15 give 17 moves and 15/17, which becomes 88; 75 ticks counting up
    // read as 1:15.
    QTest::newRow("Book of Mormon, counting up, two misplaced")
        << bookOfMormon << 15 << "0" << 75 << 2 << QStringList{"1", "15", "17", "  88%", "1:15"}
        << " hallChance(88|1:15)";
    QTest::newRow("Book of Mormon, counting down")
        << bookOfMormon << 15 << "120" << 30 << 0
        << QStringList{"1", "15", "15", "100%", "1:31 Remaining"} << "";
    QTest::newRow("New Testament, no timer")
        << newTestament << 16 << "" << 0 << 3
        << QStringList{"1", "16", "19", "  84%", "Timer Not Used"} << "";
    QTest::newRow("New Testament, counting up")
        << newTestament << 16 << "0" << 9 << 1 << QStringList{"1", "16", "17", "  94%", "0:09"}
        << " hallChance(94|0:09)";
}

// A round from Start to the hall of fame: the held-name panel, a check that finds the misplaced
// names, Continue, the finish, and what the ending asks of the window, in order.
void OrderingRoundTest::wholeRounds()
{
    QFETCH(int, list);
    QFETCH(int, size);
    QFETCH(QString, timer);
    QFETCH(int, seconds);
    QFETCH(int, misplaced);
    QFETCH(QStringList, row);
    QFETCH(QString, chance);
    EngineContext tc;
    // The seed depends on the row, so each row deals differently but repeatably.
    SeededRandom random(quint32(list * 100 + size + misplaced));
    OrderingRound round{OrderingList(list)};
    // Before any start, the held-name panel shows the instructions; once a timed start begins, it
    // is empty until the deal.
    QCOMPARE(round.heldPanel(), HeldPanel::Instructions);
    QCOMPARE(round.heldPanelText(), orderingInstructions());

    round.setTimerOn(!timer.isEmpty());
    round.beginStart();
    if (!timer.isEmpty()) {
        QCOMPARE(round.heldPanel(), HeldPanel::Empty);
        QVERIFY(round.startClock(timer) != quiz::RoundClock::Setup::NoTimer);
    }
    const QStringList names = numberedNames(size);
    round.deal(listOf(names, numberedNames(size, "Note")), random);
    QCOMPARE(round.heldPanel(), HeldPanel::Name);
    QCOMPARE(round.heldPanelText(), round.heldName());
    for (int i = 0; i < seconds; ++i)
        QVERIFY(!round.tick().tick.timedOut);

    // The misplaced names first, each into a wrong empty slot, then a check: a WRONG mark each,
    // the rest BLANK, and the incorrect sound. Clicks wait for Continue.
    if (misplaced > 0) {
        // This is the misplaced loop from playToTheEnd, with a check that each click lands as a
        // plain placement.
        for (int i = 0; i < misplaced; ++i) {
            const int home = homeOfHeld(round);
            int wrong = (home + 1) % size;
            while (!round.slotName(wrong + 1).isEmpty() || wrong == home)
                wrong = (wrong + 1) % size;
            QCOMPARE(round.place(wrong).kind, PlaceOutcome::Kind::Placed);
        }
        const CheckOutcome marks = round.checkClick();
        QVERIFY(marks.marked);
        QCOMPARE(round.wrongLine(), QString("Wrong = %1").arg(misplaced));
        QCOMPARE(round.blankLine(), QString("Blank = %1").arg(size - misplaced));
        QCOMPARE(effects::describe(marks.effects), QString("incorrect"));
        // While marks are shown, a click returns the same effects as continueWarning.
        const PlaceOutcome waiting = round.place(0);
        QCOMPARE(waiting.kind, PlaceOutcome::Kind::WarnContinue);
        QCOMPARE(effects::describe(waiting.effects), effects::describe(continueWarning()));
        QVERIFY(!round.checkClick().marked); // Continue
        QCOMPARE(round.heldPanel(), HeldPanel::Name);
    }
    // Then every name home; a misplaced name costs one move more.
    playToTheEnd(round, 0);
    // Once every name is home, nothing is held, so the panel text is empty.
    QVERIFY(round.heldPanelText().isEmpty());
    QCOMPARE(round.moveCount(), size + misplaced);

    const CheckOutcome ending = round.checkClick();
    QVERIFY(ending.allCorrect);
    QCOMPARE(round.heldPanel(), HeldPanel::AllCorrect);
    QCOMPARE(round.heldPanelText(), OrderingRound::allCorrectText(OrderingList(list)));
    QCOMPARE(effects::describe(ending.effects), "correct " + reportOf(row) + chance);
    // The clock's text is cleared once the round ends.
    QVERIFY(round.clock().timeText().isEmpty());
    if (chance.isEmpty())
        return;

    // The chance enters an empty hall at the top, and the file holds it.
    const auto& entered = std::get<HallOfFameChance>(ending.effects.at(2));
    // A hall with no entries takes any chance at position 1.
    OrderingHall hall{OrderingList(list), {}, false, false};
    const int position = hallPosition(hall.entries, entered.accuracy, entered.time);
    QCOMPARE(position, 1);
    QVERIFY(
        !hall.enter(tc.folder(), position,
                    {"12-13-2026", "ANN", hallAccuracyText(entered.accuracy), entered.time.text()})
             .fault);
    QVERIFY(hall.canBeViewed());
    OrderingHall reread{OrderingList(list), {}, false, false};
    reread.reload(tc.folder());
    QCOMPARE(reread.entries, hall.entries);
    // The hall stores the accuracy in the same text as the report row's accuracy cell, for example
    // "  88%".
    QCOMPARE(reread.entries[0].accuracy, row.at(3));
}

KORVEL_TEST_CLASS(OrderingRoundTest)
#include "OrderingRoundTest.moc"
