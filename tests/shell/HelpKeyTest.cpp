#include <QApplication>
#include <QDir>
#include <QTest>

#include "app/ActivityTable.h"
#include "files/LaunchEntries.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// F1 as the user presses it: on the control that has the focus, else on the window.
void pressF1(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
}

} // namespace

// F1 opens a help topic in every window and dialog of the program: each launcher entry opened as
// the main window opens it (the family names entry, the new president entry and the sound
// settings among them), and the main window's About and Customize dialogs.
class HelpKeyTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensATopicEverywhere()
    {
        TestContext tc;
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        tc.state().DisplayMode = 9;
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);
        QStringList withoutHelp;
        auto tryF1 = [&](QWidget* window) {
            const qsizetype before = tc.help.calls.size();
            pressF1(window);
            const bool topic = tc.help.calls.size() > before && tc.help.calls.last().command == 1;
            if (!topic)
                withoutHelp << (window->objectName().isEmpty()
                                    ? QString::fromLatin1(window->metaObject()->className())
                                    : window->objectName());
        };
        for (void (MainWindow::*open)() :
             {&MainWindow::showAboutBox, &MainWindow::customizeTopToolbar}) {
            tc.modal.script.enqueue(tryF1);
            (main.get()->*open)();
        }
        int opened = 0;
        for (int entry = launch::ArticlesOfFaith; entry <= launch::SoundInformation; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            tc.modal.script.enqueue([&](QWidget* window) {
                ++opened;
                tryF1(window);
            });
            main->launchEntry(entry);
        }
        QVERIFY(opened >= 20);
        QVERIFY2(withoutHelp.isEmpty(),
                 qPrintable(QStringLiteral("F1 opens nothing in ") + withoutHelp.join(", ")));
        QVERIFY2(tc.messageBox.shown.isEmpty(), qPrintable(tc.messageBox.titles().join(", ")));
    }
};

KORVEL_TEST_CLASS(HelpKeyTest)
#include "HelpKeyTest.moc"
