/*
 * Opens the word scrambler through the main window in both display modes and checks that long
 * texts fit their panels. The first test reads both shipped word files and collects every level's
 * hints plus one "Correct word is: " line per word. Inside the modal script that runs when the
 * scrambler opens, it shows each line through showHelpLine and gathers any cut caption of the help
 * panel. The second test writes its own word file of long entries, plays each word through a wrong
 * and a right attempt, and gathers cut captions of the word panel and the attempt buttons. Cut
 * texts are printed with qWarning before the final check, so a failure lists every one of them.
 */
#include <QDir>
#include <QFile>

#include "LookSupport.h"
#include "activities/wordgames/ScramblerWindow.h"
#include "activities/wordgames/engine/ScrambleWords.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "widgets/Command3D.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::test::look;
using korvel::wordgames::ScramblerWindow;

// Every hint of the word files that come with the program, and every "Correct word is: " line,
// shows whole in the scrambler's help line in both displays: wrapped between words, in smaller
// letters where it must be.
class ScramblerLinesFitTest : public QObject {
    Q_OBJECT
private slots:
    // Each row runs the test with the display-mode setting stored as the given text;
    // longWordsShowWhole reuses these rows.
    void everyHintShowsWhole_data()
    {
        QTest::addColumn<QString>("smallerScreen");
        QTest::newRow("full screen") << QStringLiteral("No");
        QTest::newRow("smaller screen") << QStringLiteral("Yes");
    }

    void everyHintShowsWhole()
    {
        QFETCH(QString, smallerScreen);
        TestContext tc;
        // Copies every file of the source content folder into the test's folder, so the content
        // the window reads is present.
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        // Written before the main window starts, so the window opens in the chosen display.
        tc.ctx().settings.writeString(records::DisplayModeSlot, smallerScreen);
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);
        QStringList lines;
        // Both word files are read from the source tree rather than the copied folder, so the list
        // holds exactly the words that ship.
        for (const char* name : {"Wsctxt.Fil", "WscOtxt.Fil"}) {
            QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/content/") + QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const wordgames::ScrambleLevels levels = wordgames::readScrambleWords(file.readAll());
            // For each level, the hints are added as one batch, and each word gives one line in
            // the same form the help line shows for it.
            for (int level = 0; level < wordgames::ScrambleLevelCount; ++level) {
                lines += levels.hints.at(std::size_t(level));
                for (const QString& word : levels.words.at(std::size_t(level)))
                    lines << QStringLiteral("Correct word is: ") + word;
            }
        }
        // Guards against an empty or wrongly read file: with 100 lines or fewer, the loop below
        // would prove little.
        QVERIFY(lines.size() > 100);

        QStringList clipped;
        bool opened = false;
        // The script runs when the scrambler opens as a modal window, so every check inside it
        // happens while launchEntry below is still running; `opened` shows afterwards that the
        // script ran at all.
        tc.modal.script.enqueue([&](QWidget* window) {
            auto* scrambler = qobject_cast<ScramblerWindow*>(window);
            QVERIFY(scrambler);
            opened = true;
            // The help line is the panel named Panel3D2, and its point size before any line is
            // shown is taken as the design size.
            auto* helpLine = window->findChild<Panel3D*>(QStringLiteral("Panel3D2"));
            QVERIFY(helpLine);
            const double designSize = helpLine->font().pointSizeF();
            double smallest = designSize;
            for (const QString& line : std::as_const(lines)) {
                scrambler->showHelpLine(line);
                // The text must stay exact; only the font and the wrapping may change to make it
                // fit.
                QCOMPARE(helpLine->caption(), line);
                // Tracks the smallest size any line needed; after the loop, it is held to a floor
                // of 10.
                smallest = std::min(smallest, helpLine->font().pointSizeF());
                // Keeps only the reported cuts whose text names Panel3D2, so cuts elsewhere in the
                // window do not fail this test.
                for (const QString& found : clippedCaptions(window, QStringLiteral("hint")))
                    if (found.contains(QStringLiteral("Panel3D2")))
                        clipped << found;
            }
            // Most lines keep the line's own size; only the longest are made smaller.
            QVERIFY(smallest >= 10);
            // A short line is back at the line's own size (as near as the display scales it).
            scrambler->showHelpLine(QStringLiteral("Help Not Selected"));
            // The size must return to within 0.1 point of the design size after the long lines,
            // which allows for the display's scaling.
            QVERIFY(qAbs(helpLine->font().pointSizeF() - designSize) < 0.1);
        });
        // Returns only after the modal window closes, so `clipped` and `opened` are final from
        // here on.
        main->launchEntry(launch::WordScrambler);
        QVERIFY(opened);
        for (const QString& line : clipped)
            qWarning().noquote() << "clipped:" << line;
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 lines cut").arg(clipped.size())));
    }

    // Words of 14 to 30 characters show whole in the scrambled-word panel, and so do the
    // attempts typed for them, the word itself and as many of the widest letter, in both
    // displays.
    void longWordsShowWhole_data() { everyHintShowsWhole_data(); }
    void longWordsShowWhole()
    {
        QFETCH(QString, smallerScreen);
        // The last entry is 30 of a wide capital, the hardest case for the panel's width.
        const QStringList words{QStringLiteral("SEA OF GALILEE"),
                                QStringLiteral("TEN COMMANDMENTS"),
                                QStringLiteral("HOUSE OF ISRAEL"),
                                QStringLiteral("MOUNT OF TRANSFIGURATION"),
                                QStringLiteral("WOMAN AT THE WELL OF SAMARIA"),
                                QStringLiteral("MWMWMWMWMWMWMWMWMWMWMWMWMWMWMW")};
        // Level 1 gets the six words as quoted word and hint pairs with CRLF line ends; then, for
        // each of levels 2 to 6, one "END" line and one short "WORD" entry are written.
        QByteArray file;
        for (const QString& word : words)
            file += "\"" + word.toLatin1() + "\",\"A hint\"\r\n";
        for (int level = 2; level <= 6; ++level)
            file += "\"END\",\"\"\r\n\"WORD\",\"A hint\"\r\n";
        TestContext tc;
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        // Replaces the copied shipped file, so level 1 offers only the six long words.
        tc.writeFile(QStringLiteral("Wsctxt.Fil"), file);
        tc.ctx().settings.writeString(records::DisplayModeSlot, smallerScreen);
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);

        QStringList clipped;
        QStringList played;
        // Keeps cuts from the scrambled-word panel and from any Command3D; the trailing space
        // after Panel3D1 keeps longer names that start the same way from matching, and `state`
        // tags each report with the word and the step.
        auto look = [&](QWidget* window, const QString& state) {
            for (const QString& found : clippedCaptions(window, state))
                if (found.contains(QStringLiteral("Panel3D1 ")) ||
                    found.contains(QStringLiteral("Command3D")))
                    clipped << found;
        };
        // Types onto the named attempt button with one key click per Latin-1 character, as a
        // player would.
        auto type = [](QWidget* window, const char* button, const QString& text) {
            auto* attempt = window->findChild<Command3D*>(QString::fromLatin1(button));
            QVERIFY(attempt);
            for (QChar c : text)
                QTest::keyClick(attempt, c.toLatin1());
        };
        tc.modal.script.enqueue([&](QWidget* window) {
            auto* scrambler = qobject_cast<ScramblerWindow*>(window);
            QVERIFY(scrambler);
            // Command1 checks an attempt, and Command2 deals the next word.
            auto* check = window->findChild<Command3D*>(QStringLiteral("Command1"));
            auto* next = window->findChild<Command3D*>(QStringLiteral("Command2"));
            for (qsizetype i = 0; i < words.size(); ++i) {
                // The word is read from the round because the test does not fix the order in which
                // words are dealt.
                next->click();
                const QString word = scrambler->round().word();
                played << word;
                look(window, word + QStringLiteral(" scrambled"));
                // A guess as long as the word, made wholly of W, gives the widest text the attempt
                // row must hold; for "SEA OF GALILEE" that is 14 Ws.
                const QString widest(word.size(), QLatin1Char('W'));
                // The first attempt goes to Command3D1 and, after the check, the second attempt
                // goes to Command3D2.
                type(window, "Command3D1", widest);
                QCOMPARE(scrambler->round().typed(), widest);
                look(window, word + QStringLiteral(" first attempt"));
                check->click();
                type(window, "Command3D2", word);
                look(window, word + QStringLiteral(" second attempt"));
                check->click();
                // Each word, first wrong and then right, adds 3 to score 1, so after the word at
                // index i the score stands at 3 × (i + 1): 3, 6 and so on up to 18.
                QCOMPARE(scrambler->round().score(1), 3 * int(i + 1));
                look(window, word + QStringLiteral(" right"));
            }
        });
        main->launchEntry(launch::WordScrambler);
        // Both lists are sorted, so the check needs each word dealt exactly once but not in the
        // list's order.
        played.sort();
        QStringList all = words;
        all.sort();
        QCOMPARE(played, all);
        for (const QString& line : clipped)
            qWarning().noquote() << "clipped:" << line;
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(clipped.size())));
    }
};

KORVEL_TEST_CLASS(ScramblerLinesFitTest)
#include "ScramblerLinesFitTest.moc"
