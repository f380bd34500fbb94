#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include "app/ActivityTable.h"
#include "files/LaunchEntries.h"
#include "platform/HelpFile.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// Windows that the launcher cannot open yet; their topics are written ahead of them.
const QList<int> TopicsOfWindowsToCome{2002, 2011, 4001, 4010, 4015, 4016, 4020, 7000};

HelpFile programHelp()
{
    QFile f(QStringLiteral(KORVEL_SOURCE_DIR "/content/KorvelAct.hlp"));
    if (!f.open(QIODevice::ReadOnly))
        return HelpFile::parse(QByteArray());
    return HelpFile::parse(f.readAll());
}

QStringList allContentFiles()
{
    return QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files);
}

void clickIfEnabled(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button && button->isEnabled())
        button->click();
}

// Asks the window for help in every way it offers: F1 and its Help menu.
void askForHelp(QWidget* window)
{
    QTest::keyClick(window, Qt::Key_F1);
    for (QAction* action : window->findChildren<QAction*>(QStringLiteral("mH")))
        action->trigger();
}

// Some windows change their help topic with what they show: the thoughts window while its print
// panel is open. Opens that state and asks again.
void askInEveryState(QWidget* window)
{
    askForHelp(window);
    if (window->objectName() == QLatin1String("Form10")) {
        clickIfEnabled(window, "Command1"); // Start: a thought is shown
        clickIfEnabled(window, "Command2"); // Print: the print panel opens
        askForHelp(window);
    }
}

} // namespace

// Every help id that a window of the program asks for has its topic in KorvelAct.hlp. The ids are
// taken from the windows themselves: each launcher entry is opened in its mode, as the main window
// opens it, and asked for help while the help service records the requests.
class HelpTopicsTest : public QObject {
    Q_OBJECT
private slots:
    void helpFileReadsWithoutErrors()
    {
        const HelpFile help = programHelp();
        QVERIFY(help.hasContents());
        QVERIFY2(help.errors().isEmpty(), qPrintable(help.errors().join(QLatin1Char('\n'))));
        for (const HelpTopic& topic : help.topics())
            QVERIFY2(!topic.body.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("topic %1 is empty").arg(topic.id)));
    }

    void everyWindowFindsItsTopic()
    {
        TestContext tc;
        tc.copyContent(allContentFiles());
        tc.state().DisplayMode = 9;
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);

        // The main window's own help: the contents and the program overview.
        for (const char* name : {"mHCont", "mHPO"})
            triggerMenuItem(*main, QString::fromLatin1(name));
        QVERIFY(!tc.help.calls.isEmpty());

        QStringList windowsWithoutHelp;
        // Launcher entries of the main window: activities 2..25, then the family names entry and
        // the sound settings (27, the new president entry, has its own check below until it
        // exists).
        for (int entry = launch::ArticlesOfFaith; entry <= launch::SoundInformation; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            const qsizetype before = tc.help.calls.size();
            QString name;
            tc.modal.script.enqueue([&](QWidget* window) {
                name = window->objectName();
                askInEveryState(window);
            });
            main->launchEntry(entry);
            QVERIFY2(!name.isEmpty(),
                     qPrintable(QStringLiteral("entry %1 opened no window").arg(entry)));
            if (tc.help.calls.size() == before)
                windowsWithoutHelp.append(name);
        }
        QVERIFY2(windowsWithoutHelp.isEmpty(),
                 qPrintable(QStringLiteral("no help from ") + windowsWithoutHelp.join(", ")));
        QVERIFY2(tc.messageBox.shown.isEmpty(), qPrintable(tc.messageBox.titles().join(", ")));

        const HelpFile help = programHelp();
        QSet<int> asked;
        QStringList missing;
        for (const FakeHelp::Call& call : tc.help.calls) {
            if (call.command != 1 || asked.contains(call.contextId))
                continue;
            asked.insert(call.contextId);
            if (!help.topic(call.contextId))
                missing.append(QString::number(call.contextId));
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no topic for ") + missing.join(", ")));
        // Scripture sets, discussions, tic-tac-toe, matching, word games, thoughts, print panel,
        // date, family names, sounds, overview: far more than a handful of ids.
        QVERIFY(asked.size() >= 10);
    }

    void windowsToComeHaveTheirTopics()
    {
        const HelpFile help = programHelp();
        const QString contents = help.contentsHtml();
        for (int id : TopicsOfWindowsToCome) {
            QVERIFY2(help.topic(id), qPrintable(QString::number(id)));
            QVERIFY(contents.contains(QStringLiteral("\"topic:%1\"").arg(id)));
        }
    }
};

KORVEL_TEST_CLASS(HelpTopicsTest)
#include "HelpTopicsTest.moc"
