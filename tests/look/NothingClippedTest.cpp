#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include "LookSupport.h"
#include "app/ActivityTable.h"
#include "files/LaunchEntries.h"
#include "files/SettingsRecords.h"
#include "shell/LaunchTable.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::test::look;

namespace {

// Windows, or a window in one state ("Form5 (checked)"), whose captions do not fit yet, with what
// is cut (needed / available pixels). Their captions are still measured and reported; take an
// entry off this list once it is mended.
const QSet<QString> StillToFix{};

// With KORVEL_WINDOW_SHOTS naming a folder, every window the walk measures is saved there as a
// picture at each step, named by display mode, entry and step number: two trees' folders compared
// picture by picture show whether a change moved a pixel of any window.
class WindowShots {
public:
    void take(QWidget* window, const QString& smallerScreen, int entry, const QString& when)
    {
        if (m_folder.isEmpty() || !window)
            return;
        QString name =
            QStringLiteral("%1-%2-%3-%4.png")
                .arg(smallerScreen == QLatin1String("Yes") ? QStringLiteral("smaller")
                                                           : QStringLiteral("full"))
                .arg(entry, 2, 10, QLatin1Char('0'))
                .arg(m_steps[entry]++, 3, 10, QLatin1Char('0'))
                .arg(QString(when).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                           QStringLiteral("_")));
        window->grab().save(QDir(m_folder).filePath(name));
    }

private:
    QString m_folder = qEnvironmentVariable("KORVEL_WINDOW_SHOTS");
    QHash<int, int> m_steps;
};

} // namespace

// Every caption of every window shows whole at the fonts the program uses: each launcher entry is
// opened as the main window opens it, in both display modes, and its labels, buttons, options,
// panels, gauges, calendar and written boxes are measured as it opens and then along its walk
// (in play, answered, finished, review), at every step, wait, sound and message box. The splash,
// the main window and its About and Customize dialogs are measured too.
class NothingClippedTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QString>("smallerScreen");
        QTest::newRow("full screen") << QStringLiteral("No");
        QTest::newRow("smaller screen") << QStringLiteral("Yes");
    }

    void captionsFit()
    {
        QFETCH(QString, smallerScreen);
        TestContext tc;
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        tc.ctx().settings.writeString(records::DisplayModeSlot, smallerScreen);
        registerActivityWindows(tc.ctx().activities);
        QStringList clipped;
        QStringList covered;
        // The splash shows while the program starts, through its pauses.
        tc.clock.onWait = [&](const ScreenShot&) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && qobject_cast<SplashWindow*>(top)) {
                    clipped += clippedCaptions(top, QStringLiteral("starting"));
                    covered += top->objectName();
                }
            }
        };
        auto main = startMainWindow(tc);
        tc.clock.onWait = nullptr;
        clipped += clippedCaptions(main.get());
        covered += main->objectName();
        QStringList stillToFix;
        WindowShots shots;

        // The main window's own dialogs.
        for (void (MainWindow::*open)() :
             {&MainWindow::showAboutBox, &MainWindow::customizeTopToolbar}) {
            bool opened = false;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                clipped += clippedCaptions(window);
                covered += window->objectName().isEmpty()
                               ? QString::fromLatin1(window->metaObject()->className())
                               : window->objectName();
            });
            (main.get()->*open)();
            QVERIFY(opened);
        }

        for (int entry = launch::ArticlesOfFaith; entry <= launch::SoundInformation; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            bool opened = false;
            QPointer<QWidget> shown;
            QString state = QStringLiteral("opened");
            auto measure = [&](const QString& when) {
                shots.take(shown, smallerScreen, entry, when);
                const QStringList found = clippedCaptions(shown, when);
                if (StillToFix.contains(shown->objectName()) ||
                    StillToFix.contains(
                        QStringLiteral("%1 (%2)").arg(shown->objectName(), state))) {
                    stillToFix += found;
                } else {
                    clipped += found;
                    covered += shown->objectName();
                }
            };
            tc.clock.onWait = [&](const ScreenShot&) {
                if (shown)
                    measure(state + QStringLiteral(", waiting"));
            };
            tc.sound.onPlay = [&](const FakeSound::Event&) {
                if (shown)
                    measure(state + QStringLiteral(", sounding"));
            };
            tc.messageBox.onShow = [&](const MessageBoxRequest& box) {
                if (shown)
                    measure(state + QStringLiteral(", box \"") + box.title + QLatin1Char('"'));
            };
            // A box asks at most whether to go on or to keep a change: the walk declines.
            tc.messageBox.defaultAnswer = MessageAnswer::No;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                shown = window;
                measure(state);
                for (const Step& step : walkOf(entry)) {
                    state = step.state;
                    step.act(window);
                    if (QTest::currentTestFailed())
                        return;
                    measure(state);
                }
            });
            main->launchEntry(entry);
            shown = nullptr;
            tc.clock.onWait = nullptr;
            tc.sound.onPlay = nullptr;
            tc.messageBox.onShow = nullptr;
            tc.messageBox.defaultAnswer.reset();
            QVERIFY2(opened, qPrintable(QStringLiteral("entry %1 opened no window").arg(entry)));
            if (QTest::currentTestFailed())
                return;
        }
        clipped.removeDuplicates();
        stillToFix.removeDuplicates();
        covered.removeDuplicates();
        qInfo().noquote() << "measured:" << covered.join(QStringLiteral(", "));
        for (const QString& line : stillToFix)
            qInfo().noquote() << "still to fix:" << line;
        for (const QString& line : clipped)
            qWarning().noquote() << "clipped:" << line;
        QVERIFY2(clipped.isEmpty(),
                 qPrintable(QStringLiteral("%1 captions clipped").arg(clipped.size())));
    }
};

KORVEL_TEST_CLASS(NothingClippedTest)
#include "NothingClippedTest.moc"
