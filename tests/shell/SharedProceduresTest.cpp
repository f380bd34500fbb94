/*
 * Exercises the procedures shared by every window against fake services held in a TestContext.
 * Each test seeds ProgramState, the fake folder, clock, random source, pointer or message-box
 * answer, calls one procedure through tc.ctx(), and then checks what the fakes recorded. The sound
 * fake's describe() list is the main observable: it holds file names, "beep" or "default". Clock
 * tests steer startSecond, ms and stepMs and read back sleeps and currentSecond(). Data-driven
 * slots pair an _data table with a body that QFETCHes each column.
 */
#include <QTest>
#include <cmath>

#include "shell/SharedProcedures.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::shared;

// Registers PointerShape with the meta-type system so QTest::addColumn<PointerShape> and QFETCH
// can carry it through the rows of wrongAnswerPause_data.
Q_DECLARE_METATYPE(korvel::PointerShape)

namespace {
// Compared character for character with the box text, including the two spaces after each full
// stop, so showLoadingError must produce exactly this string.
const QString kLoadingErrorText = QStringLiteral(
    "The files used by this activity cannot be loaded.  Either the files are missing or "
    "corrupted.  Please re-install the program, if error continues, you may have a bad install "
    "disk(s), please write us and tell us what has occurred and we will send you a new disk(s).");

// The largest double below 1.0, the top of a draw in [0, 1); it checks that the last file is
// chosen and that the index never runs past the file count.
const double kJustBelowOne = std::nextafter(1.0, 0.0);
} // namespace

// The shared procedures every window calls: answer sounds, welcome and exit sounds, the waits on
// the clock's second, the shared boxes and the pause after a wrong answer.
class SharedProceduresTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test function; a slot named X_data supplies rows, and the
    // slot X then runs once per row.
    void answerSounds_data();
    void answerSounds();
    void welcomeAndExitSounds_data();
    void welcomeAndExitSounds();
    void welcomeSoundRunsEventsFirstAndIgnoresFailures();
    void waits_data();
    void waits();
    void waitEndsWhenTheClockSkipsASecond();
    void waitIsCappedWhenTheClockStands();
    void loadingErrorBox();
    void allDisplayedBoxes_data();
    void allDisplayedBoxes();
    void colorConflictBox();
    void wrongAnswerPause_data();
    void wrongAnswerPause();
};

void SharedProceduresTest::answerSounds_data()
{
    QTest::addColumn<bool>("correct"); // playCorrectSound, else playIncorrectSound
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("force"); // CorrectSoundForce, or ActivityMode for the wrong answer
    // When true, the fake player fails every play request; the rows show that a failed
    // right-answer sound stays silent while a failed wrong-answer sound falls back to the beep.
    QTest::addColumn<bool>("failPlays");
    // Expected tc.sound.describe() after the call, in order of play.
    QTest::addColumn<QStringList>("heard");

    // "default" is what describe() reports when the default sound stands in: a missing file, an
    // empty setting or a name with a path.
    const QStringList beep{"beep"}, none{}, deflt{"default"};
    // Right answers
    QTest::newRow("right: beep") << true << "10"
                                 << "" << 0 << false << beep;
    // A setting of "99" plays nothing and "10" plays the beep, as the rows around this one show.
    QTest::newRow("right: no sound") << true << "99"
                                     << "" << 0 << false << none;
    QTest::newRow("right: file") << true << "Chime.wav"
                                 << "" << 0 << false << QStringList{"Chime.wav"};
    // The file lookup ignores case: a setting of "chime.WAV" plays the folder's "Chime.wav".
    QTest::newRow("right: file in another case") << true << "chime.WAV"
                                                 << "" << 0 << false << QStringList{"Chime.wav"};
    // When both name files, the working choice overrides the stored setting.
    QTest::newRow("right: working choice wins")
        << true << "Chime.wav"
        << "Bells.wav" << 0 << false << QStringList{"Bells.wav"};
    // Without a force, a "10" setting keeps the beep and the choice is ignored.
    QTest::newRow("right: beep setting beats a chosen file") << true << "10"
                                                             << "Bells.wav" << 0 << false << beep;
    // A force of 88 lets the choice win over a beep setting; the next row shows it also wins over
    // silence.
    QTest::newRow("right: force 88 plays the chosen file over the beep")
        << true << "10"
        << "Bells.wav" << 88 << false << QStringList{"Bells.wav"};
    QTest::newRow("right: force 88 plays the chosen file over silence")
        << true << "99"
        << "Bells.wav" << 88 << false << QStringList{"Bells.wav"};
    QTest::newRow("right: choice of silence") << true << "Chime.wav"
                                              << "99" << 0 << false << none;
    QTest::newRow("right: choice of the beep") << true << "Chime.wav"
                                               << "10" << 0 << false << beep;
    // Under force 88 with no choice, "10" is looked up as a file name, is not found, and the
    // default sound plays.
    QTest::newRow("right: force 88 takes 10 as a file name") << true << "10"
                                                             << "" << 88 << false << deflt;
    // A negative force writes 88 into ActivityMode, which is the other procedure's force, so the
    // right-answer sound is still the beep.
    QTest::newRow("right: ActivityMode 88 does not force it")
        << true << "10"
        << "Bells.wav" << -88 << false << beep;
    QTest::newRow("right: missing file") << true << "Gone.wav"
                                         << "" << 0 << false << deflt;
    QTest::newRow("right: empty setting") << true << ""
                                          << "" << 0 << false << deflt;
    // A setting that contains a path is not played as given; the default sound plays instead.
    QTest::newRow("right: name with a path") << true << "../Chime.wav"
                                             << "" << 0 << false << deflt;
    // A failed right-answer file is dropped without a beep in its place.
    QTest::newRow("right: failure ignored") << true << "Chime.wav"
                                            << "" << 0 << true << none;
    // The beep does not go through the failing player, so it is still heard when plays fail.
    QTest::newRow("right: beep with no server") << true << "10"
                                                << "" << 0 << true << beep;

    // Wrong answers
    QTest::newRow("wrong: beep") << false << "10"
                                 << "" << 0 << false << beep;
    QTest::newRow("wrong: no sound") << false << "99"
                                     << "" << 0 << false << none;
    // Wrong-answer files use the .waw extension, as the dialog's second list shows.
    QTest::newRow("wrong: file") << false << "Buzz.waw"
                                 << "" << 0 << false << QStringList{"Buzz.waw"};
    QTest::newRow("wrong: working choice wins")
        << false << "Buzz.waw"
        << "Oops.waw" << 0 << false << QStringList{"Oops.waw"};
    QTest::newRow("wrong: beep setting beats a chosen file") << false << "10"
                                                             << "Oops.waw" << 0 << false << beep;
    // For the wrong answer the force is ActivityMode, so 88 there lets the choice beat the beep
    // setting.
    QTest::newRow("wrong: ActivityMode 88 plays the chosen file")
        << false << "10"
        << "Oops.waw" << 88 << false << QStringList{"Oops.waw"};
    QTest::newRow("wrong: ActivityMode 88 with a file setting")
        << false << "Buzz.waw"
        << "" << 88 << false << QStringList{"Buzz.waw"};
    // Forced, "99" becomes a file name; it is missing, so the default sound plays.
    QTest::newRow("wrong: ActivityMode 88 takes 99 as a file name") << false << "99"
                                                                    << "" << 88 << false << deflt;
    // 88 in CorrectSoundForce does not force the wrong-answer side, so "99" stays silent in spite
    // of the choice.
    QTest::newRow("wrong: CorrectSoundForce 88 does not force it")
        << false << "99"
        << "Oops.waw" << -88 << false << none;
    QTest::newRow("wrong: choice of silence") << false << "Buzz.waw"
                                              << "99" << 0 << false << none;
    QTest::newRow("wrong: missing file") << false << "Gone.waw"
                                         << "" << 0 << false << deflt;
    // A failed wrong-answer file is replaced by the beep.
    QTest::newRow("wrong: play fails, beep instead") << false << "Buzz.waw"
                                                     << "" << 0 << true << beep;
    // The missing file falls to the default sound, which also fails, so the beep plays.
    QTest::newRow("wrong: default sound fails, beep instead") << false << "Gone.waw"
                                                              << "" << 0 << true << beep;
    QTest::newRow("wrong: silence stays silent with no server") << false << "99"
                                                                << "" << 0 << true << none;
}

void SharedProceduresTest::answerSounds()
{
    QFETCH(bool, correct);
    QFETCH(QString, setting);
    QFETCH(QString, choice);
    QFETCH(int, force);
    QFETCH(bool, failPlays);

    // A fresh TestContext per row, so no state or file carries over between rows.
    TestContext tc;
    // These files exist in the folder; any "Gone" name does not, which is how the missing-file
    // rows get their default sound.
    for (const char* name : {"Chime.wav", "Bells.wav", "Buzz.waw", "Oops.waw"})
        tc.writeFile(name, "RIFF");
    ProgramState& s = tc.state();
    // A negative force sets the other procedure's force variable, which must not count.
    const bool ownForce = force >= 0;
    // For example, the row with force -88 on a right answer writes 88 to ActivityMode and leaves
    // CorrectSoundForce at 0.
    if (correct) {
        s.CorrectSound = setting;
        s.CorrectSoundChoice = choice;
        (ownForce ? s.CorrectSoundForce : s.ActivityMode) = qint16(std::abs(force));
    } else {
        s.IncorrectSound = setting;
        s.IncorrectSoundChoice = choice;
        (ownForce ? s.ActivityMode : s.CorrectSoundForce) = qint16(std::abs(force));
    }
    tc.sound.failPlays = failPlays;

    correct ? playCorrectSound(tc.ctx()) : playIncorrectSound(tc.ctx());
    QTEST(tc.sound.describe(), "heard");
    // No row, including the failing ones, raises a message box.
    QVERIFY(tc.messageBox.shown.isEmpty());
}

void SharedProceduresTest::welcomeAndExitSounds_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("file");

    // The file number is floor(r × count) + 1. For example, r = 0.5 gives floor(4) + 1 = 5, so
    // Start5.wa1 plays.
    QTest::newRow("welcome r=0") << true << 0.0 << "Start1.wa1";
    QTest::newRow("welcome r=0.5") << true << 0.5 << "Start5.wa1";
    QTest::newRow("welcome r just below 1") << true << kJustBelowOne << "Start8.wa1";
    // Each draw is the middle of slot n. For example, n = 3 gives 2.5 / 8 = 0.3125, and 0.3125 × 8
    // = 2.5 floors to 2, so Start3.wa1 plays.
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("welcome slot %d", n)
            << true << (n - 0.5) / 8 << QStringLiteral("Start%1.wa1").arg(n);
    QTest::newRow("exit r=0") << false << 0.0 << "GEnd1.wa1";
    // There are 11 exit files: 0.5 × 11 = 5.5 floors to 5, so GEnd6.wa1 plays.
    QTest::newRow("exit r=0.5") << false << 0.5 << "GEnd6.wa1";
    QTest::newRow("exit r just below 1") << false << kJustBelowOne << "GEnd11.wa1";
    for (int n = 1; n <= 11; ++n)
        QTest::addRow("exit slot %d", n)
            << false << (n - 0.5) / 11 << QStringLiteral("GEnd%1.wa1").arg(n);
}

void SharedProceduresTest::welcomeAndExitSounds()
{
    QFETCH(bool, welcome);
    QFETCH(double, r);
    QFETCH(QString, file);

    TestContext tc;
    // Every welcome and exit file exists, so only the draw decides which one plays.
    for (int n = 1; n <= 11; ++n) {
        tc.writeFile(QStringLiteral("GEnd%1.wa1").arg(n), "RIFF");
        if (n <= 8)
            tc.writeFile(QStringLiteral("Start%1.wa1").arg(n), "RIFF");
    }
    // The answer settings play no part.
    tc.state().CorrectSound = QStringLiteral("10");
    tc.state().IncorrectSound = QStringLiteral("99");
    // The scripted random source returns r on its next draw.
    tc.random.script.enqueue(r);
    welcome ? playWelcomeSound(tc.ctx()) : playExitSound(tc.ctx());
    // Each call reseeds once and draws exactly once.
    QCOMPARE(tc.random.reseeds, 1);
    QCOMPARE(tc.random.draws, 1);
    QCOMPARE(tc.sound.describe(), QStringList{file});
}

void SharedProceduresTest::welcomeSoundRunsEventsFirstAndIgnoresFailures()
{
    TestContext tc;
    bool queuedRan = false;
    bool ranBeforeSound = false;
    // The queued lambda runs only when the event loop processes pending events, so onPlay records
    // whether the procedure processed events before its first play.
    QMetaObject::invokeMethod(
        qApp, [&] { queuedRan = true; }, Qt::QueuedConnection);
    tc.sound.onPlay = [&](const FakeSound::Event&) { ranBeforeSound = queuedRan; };
    // No welcome files in the folder: the default sound stands in.
    playWelcomeSound(tc.ctx());
    QVERIFY(ranBeforeSound);
    QCOMPARE(tc.sound.describe(), QStringList{"default"});

    // Cleared so that only the failing calls below are counted.
    tc.sound.events.clear();
    tc.sound.failPlays = true;
    playExitSound(tc.ctx());
    playWelcomeSound(tc.ctx());
    QVERIFY(tc.sound.events.isEmpty()); // no beep in place of a failed welcome or exit sound
    QVERIFY(tc.messageBox.shown.isEmpty());
}

void SharedProceduresTest::waits_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("startSecond");
    QTest::addColumn<int>("startMs"); // how far into the start second the wait begins
    QTest::addColumn<int>("endSecond");

    // Seconds wrap modulo 60: a one-second wait from 59 ends at 0.
    QTest::newRow("one from 59") << 1 << 59 << 0 << 0;
    QTest::newRow("one from 30") << 1 << 30 << 0 << 31;
    QTest::newRow("one from 58") << 1 << 58 << 0 << 59;
    QTest::newRow("one from 0") << 1 << 0 << 0 << 1;
    // Starting 990 ms into second 30, the wait ends 10 ms later, when ms reaches 1000 and the
    // second turns to 31. The wait follows the clock's second, not a full elapsed second.
    QTest::newRow("one late in the second") << 1 << 30 << 990 << 31;
    // A two-second wait from 58 passes 59 and wraps to 0.
    QTest::newRow("two from 58") << 2 << 58 << 0 << 0;
    QTest::newRow("two from 59") << 2 << 59 << 0 << 1;
    QTest::newRow("two from 10") << 2 << 10 << 0 << 12;
    QTest::newRow("two from 57") << 2 << 57 << 0 << 59;
    // Starting 500 ms into second 10, the wait ends when ms reaches 2000, at second 12.
    QTest::newRow("two late in the second") << 2 << 10 << 500 << 12;
}

void SharedProceduresTest::waits()
{
    QFETCH(int, seconds);
    QFETCH(int, startSecond);
    QFETCH(int, startMs);
    QFETCH(int, endSecond);

    TestContext tc;
    tc.clock.startSecond = startSecond;
    tc.clock.ms = startMs;
    seconds == 1 ? waitOneSecond(tc.ctx()) : waitTwoSeconds(tc.ctx());
    QCOMPARE(tc.clock.currentSecond(), endSecond);
    // It ends at the first moment the second has moved on: within one sleep of the change.
    QCOMPARE(tc.clock.ms, qint64(seconds) * 1000);
    // The wait sleeps between readings of the clock rather than spinning.
    QVERIFY(tc.clock.sleeps > 0);
}

void SharedProceduresTest::waitEndsWhenTheClockSkipsASecond()
{
    // A stalled machine may see the second jump by two; the wait must not then run on until the
    // second comes round again a minute later.
    TestContext tc;
    tc.clock.startSecond = 30;
    // Each sleep advances the clock 2000 ms, so one sleep takes the second from 30 straight to 32;
    // the wait must accept any second past its target.
    tc.clock.stepMs = 2000;
    waitOneSecond(tc.ctx());
    QCOMPARE(tc.clock.sleeps, 1);
    QCOMPARE(tc.clock.currentSecond(), 32);

    // The clock is reset for the two-second case.
    tc.clock.startSecond = 58;
    tc.clock.ms = 0;
    tc.clock.sleeps = 0;
    // A 3000 ms step jumps 58 to 1, past the target 0 across the wrap, and the wait still ends
    // after a single sleep.
    tc.clock.stepMs = 3000;
    waitTwoSeconds(tc.ctx());
    QCOMPARE(tc.clock.sleeps, 1);
}

void SharedProceduresTest::waitIsCappedWhenTheClockStands()
{
    TestContext tc;
    // The second never changes, so only a cap ends the wait: after about 2000 ms for one second,
    // within one step of the fake clock.
    tc.clock.frozen = true;
    tc.clock.startSecond = 20;
    waitOneSecond(tc.ctx());
    QVERIFY2(tc.clock.ms >= 2000 && tc.clock.ms <= 2000 + tc.clock.stepMs,
             qPrintable(QString::number(tc.clock.ms)));

    // The two-second wait is capped at about 3000 ms.
    tc.clock.ms = 0;
    waitTwoSeconds(tc.ctx());
    QVERIFY2(tc.clock.ms >= 3000 && tc.clock.ms <= 3000 + tc.clock.stepMs,
             qPrintable(QString::number(tc.clock.ms)));
}

void SharedProceduresTest::loadingErrorBox()
{
    TestContext tc;
    tc.pointer.current = PointerShape::Hourglass;
    // Queues the answer the fake box returns, so the box does not block.
    tc.messageBox.answer(MessageAnswer::Ok);
    QStringList heardBeforeBox;
    PointerShape pointerAtBox = PointerShape::Hourglass;
    // Runs at the moment the box appears, recording what had been heard and the pointer shape
    // then: the beep comes first and the pointer is already the arrow.
    tc.messageBox.onShow = [&](const MessageBoxRequest&) {
        heardBeforeBox = tc.sound.describe();
        pointerAtBox = tc.pointer.current;
    };
    showLoadingError(tc.ctx());

    QCOMPARE(tc.messageBox.shown.size(), 1);
    const MessageBoxRequest& box = tc.messageBox.shown.first();
    QCOMPARE(box.title, QStringLiteral("Loading Error"));
    QCOMPARE(box.text, kLoadingErrorText);
    QCOMPARE(box.icon, MessageIcon::Critical);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(heardBeforeBox, QStringList{"beep"});
    QCOMPARE(pointerAtBox, PointerShape::Arrow);
    QCOMPARE(tc.state().ActivityMode, qint16(0)); // the caller sets 19

    tc.messageBox.answer(MessageAnswer::Ok);
    // loadErrorProtocol shows the same box again and then sets ActivityMode to 19; titles()
    // collects both boxes.
    loadErrorProtocol(tc.ctx());
    QCOMPARE(tc.state().ActivityMode, qint16(19));
    QCOMPARE(tc.messageBox.titles(), (QStringList{"Loading Error", "Loading Error"}));
}

void SharedProceduresTest::allDisplayedBoxes_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("text");

    // The text is "All " + items + " have been displayed!" followed by two more lines, joined with
    // carriage returns only.
    QTest::newRow("with beep")
        << false << "Questions with a 10 point value"
        << "All Questions with a 10 point value have been displayed!\rProgram will begin randomly "
           "selecting \rfrom all Questions with a 10 point value again.";
    QTest::newRow("quiet") << true << "Gospel Questions"
                           << "All Gospel Questions have been displayed!\rProgram will begin "
                              "randomly selecting \rfrom all Gospel Questions again.";
    // Empty items are not special-cased, which leaves double spaces in the text.
    QTest::newRow("empty items")
        << false << ""
        << "All  have been displayed!\rProgram will begin randomly selecting \rfrom all  again.";
    // Items are inserted verbatim, with no trimming or escaping.
    QTest::newRow("items kept as given") << true << "  Events \"1830\"  "
                                         << "All   Events \"1830\"   have been displayed!\rProgram "
                                            "will begin randomly selecting \rfrom all   Events "
                                            "\"1830\"   again.";
}

void SharedProceduresTest::allDisplayedBoxes()
{
    QFETCH(bool, quiet);
    QFETCH(QString, items);
    QFETCH(QString, text);

    TestContext tc;
    // Starts as NoDrop to show that the box resets the pointer to the arrow.
    tc.pointer.current = PointerShape::NoDrop;
    tc.messageBox.answer(MessageAnswer::Ok);
    quiet ? showAllDisplayedQuiet(tc.ctx(), items) : showAllDisplayed(tc.ctx(), items);

    QCOMPARE(tc.messageBox.shown.size(), 1);
    const MessageBoxRequest& box = tc.messageBox.shown.first();
    QCOMPARE(box.title, QStringLiteral("Activity Information"));
    QCOMPARE(box.text, text);
    // Exactly two CR characters (13) and no LF (10) separate the three lines.
    QCOMPARE(box.text.count(QChar(13)), 2);
    QVERIFY(!box.text.contains(QChar(10)));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // The quiet variant differs only in skipping the beep.
    QCOMPARE(tc.sound.describe(), quiet ? QStringList{} : QStringList{"beep"});
    QCOMPARE(tc.pointer.current, PointerShape::Arrow);
}

void SharedProceduresTest::colorConflictBox()
{
    TestContext tc;
    tc.pointer.current = PointerShape::Hourglass;
    tc.messageBox.answer(MessageAnswer::Ok);
    showColorConflict(tc.ctx());
    QCOMPARE(tc.messageBox.shown.size(), 1);
    const MessageBoxRequest& box = tc.messageBox.shown.first();
    QCOMPARE(box.title, QStringLiteral("Color Conflict"));
    QCOMPARE(
        box.text,
        QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"));
    QCOMPARE(box.icon, MessageIcon::Critical);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // Unlike the other boxes, this one plays no sound.
    QVERIFY(tc.sound.events.isEmpty());
    // The pointer is never set, so it stays an hourglass and its history stays empty.
    QVERIFY(tc.pointer.history.isEmpty());
}

void SharedProceduresTest::wrongAnswerPause_data()
{
    QTest::addColumn<PointerShape>("pointer");
    QTest::addColumn<QString>("incorrectSound");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("waits");

    // The pause waits only when the pointer is NoDrop and the stored IncorrectSound is "10" or
    // "99", meaning no file plays.
    QTest::newRow("no-drop, beep") << PointerShape::NoDrop << "10"
                                   << "" << true;
    QTest::newRow("no-drop, no sound") << PointerShape::NoDrop << "99"
                                       << "" << true;
    QTest::newRow("no-drop, a file plays") << PointerShape::NoDrop << "Buzz.waw"
                                           << "" << false;
    // Only the stored setting counts: a choice of "99" does not bring the wait back when the
    // setting names a file.
    QTest::newRow("no-drop, only the setting counts") << PointerShape::NoDrop << "Buzz.waw"
                                                      << "99" << false;
    // If the pointer is no longer NoDrop, there is no wait.
    QTest::newRow("pointer reset meanwhile") << PointerShape::Arrow << "10"
                                             << "" << false;
    QTest::newRow("hourglass") << PointerShape::Hourglass << "99"
                               << "" << false;
}

void SharedProceduresTest::wrongAnswerPause()
{
    QFETCH(PointerShape, pointer);
    QFETCH(QString, incorrectSound);
    QFETCH(QString, choice);
    QFETCH(bool, waits);

    TestContext tc;
    // Starting at second 12, a pause that waits ends at second 13.
    tc.clock.startSecond = 12;
    tc.pointer.current = pointer;
    tc.state().IncorrectSound = incorrectSound;
    tc.state().IncorrectSoundChoice = choice;
    pauseAfterWrongAnswer(tc.ctx());
    QCOMPARE(tc.clock.sleeps > 0, waits);
    if (waits)
        QCOMPARE(tc.clock.currentSecond(), 13);
    // The pointer is left as the arrow in every row.
    QCOMPARE(tc.pointer.current, PointerShape::Arrow);
    // The pause itself plays nothing.
    QVERIFY(tc.sound.events.isEmpty());
}

KORVEL_TEST_CLASS(SharedProceduresTest)
#include "SharedProceduresTest.moc"
