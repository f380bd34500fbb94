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
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        tc.ctx().settings.writeString(records::DisplayModeSlot, smallerScreen);
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);
        QStringList lines;
        for (const char* name : {"Wsctxt.Fil", "WscOtxt.Fil"}) {
            QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/content/") + QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const wordgames::ScrambleLevels levels = wordgames::readScrambleWords(file.readAll());
            for (int level = 0; level < wordgames::ScrambleLevelCount; ++level) {
                lines += levels.hints.at(std::size_t(level));
                for (const QString& word : levels.words.at(std::size_t(level)))
                    lines << QStringLiteral("Correct word is: ") + word;
            }
        }
        QVERIFY(lines.size() > 100);

        QStringList clipped;
        bool opened = false;
        tc.modal.script.enqueue([&](QWidget* window) {
            auto* scrambler = qobject_cast<ScramblerWindow*>(window);
            QVERIFY(scrambler);
            opened = true;
            auto* helpLine = window->findChild<Panel3D*>(QStringLiteral("Panel3D2"));
            QVERIFY(helpLine);
            const double designSize = helpLine->font().pointSizeF();
            double smallest = designSize;
            for (const QString& line : std::as_const(lines)) {
                scrambler->showHelpLine(line);
                QCOMPARE(helpLine->caption(), line);
                smallest = std::min(smallest, helpLine->font().pointSizeF());
                for (const QString& found : clippedCaptions(window, QStringLiteral("hint")))
                    if (found.contains(QStringLiteral("Panel3D2")))
                        clipped << found;
            }
            // Most lines keep the line's own size; only the longest are made smaller.
            QVERIFY(smallest >= 10);
            // A short line is back at the line's own size (as near as the display scales it).
            scrambler->showHelpLine(QStringLiteral("Help Not Selected"));
            QVERIFY(qAbs(helpLine->font().pointSizeF() - designSize) < 0.1);
        });
        main->launchEntry(launch::WordScrambler);
        QVERIFY(opened);
        for (const QString& line : clipped)
            qWarning().noquote() << "clipped:" << line;
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 lines cut").arg(clipped.size())));
    }
};

KORVEL_TEST_CLASS(ScramblerLinesFitTest)
#include "ScramblerLinesFitTest.moc"
