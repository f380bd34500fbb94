#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "files/FileBounds.h"
#include "platform/HelpViewer.h"
#include "support/FileFaults.h"
#include "support/TestMain.h"

#include <optional>
#include <sys/stat.h>

using namespace korvel;

namespace {

const QString kProgramHelp = QStringLiteral(KORVEL_SOURCE_DIR "/content/KorvelAct.hlp");

// A program window as the launcher shows one: a window-modal dialog of `owner`.
void showAsModalOf(QMainWindow& window, QMainWindow& owner)
{
    window.setWindowFlags(Qt::Dialog);
    window.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
    window.setWindowModality(Qt::WindowModal);
    window.setGeometry(owner.geometry());
    window.show();
    QApplication::setActiveWindow(&window);
}

// Records whose dialog a window is at each showing, and whether modality ever blocks it.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(QWidget* window) : m_window(window->windowHandle())
    {
        m_window->installEventFilter(this);
    }
    QList<QWindow*> ownersAtShow;
    int blocked = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ownersAtShow.append(m_window->transientParent());
        if (event->type() == QEvent::WindowBlocked)
            ++blocked;
        return false;
    }

private:
    QWindow* m_window;
};

bool closedByEsc(HelpViewer* viewer)
{
    // Through the window system, as a real key press comes: a blocked window never sees it.
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    return !viewer->isVisible();
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QFile::copy(kProgramHelp, m_folder.filePath(QStringLiteral("KorvelAct.hlp"))));
    }

    // Centred over the main window and inside it, in the smaller display and full screen.
    void opensCentredInsideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("mainWindow");
        QTest::newRow("smaller display") << QRect(240, 212, 800, 600);
        QTest::newRow("full screen") << QRect(0, 0, 1280, 1000);
        QTest::newRow("a small screen") << QRect(10, 20, 600, 450);
    }
    void opensCentredInsideTheMainWindow()
    {
        QFETCH(QRect, mainWindow);
        QMainWindow main;
        main.setGeometry(mainWindow);
        main.show();
        QApplication::setActiveWindow(&main);
        QtHelp help(m_folder.path());
        help.showTopic(4015);
        HelpViewer* viewer = help.viewer();
        QVERIFY(viewer->isVisible());
        const QRect shown = viewer->frameGeometry();
        QVERIFY2(main.frameGeometry().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(shown.x())
                                                                      .arg(shown.y())
                                                                      .arg(shown.width())
                                                                      .arg(shown.height())));
        QVERIFY((shown.center() - main.frameGeometry().center()).manhattanLength() <= 2);
        QVERIFY(viewer->width() <= HelpViewer::kPreferredWidth);
        QVERIFY(viewer->height() <= HelpViewer::kPreferredHeight);
        QVERIFY(viewer->width() >= qMin(HelpViewer::kPreferredWidth, mainWindow.width() * 8 / 10));
        // Kept above the main window by the window manager, yet no child of it.
        QVERIFY(!viewer->parentWidget());
        QCOMPARE(viewer->owner(), &main);

        // Moved by the user, it stays where it was put while it is open; closed and asked for
        // again, it opens in the middle once more.
        viewer->move(shown.topLeft() + QPoint(30, 30));
        help.showContents();
        QCOMPARE(viewer->frameGeometry().topLeft(), shown.topLeft() + QPoint(30, 30));
        QVERIFY(closedByEsc(viewer));
        ShowWatcher watcher(viewer);
        help.showTopic(4016);
        QCOMPARE(viewer->frameGeometry(), shown);
        // The window manager is told whose dialog it is as it shows.
        QCOMPARE(watcher.ownersAtShow, QList<QWindow*>{main.windowHandle()});
    }

    // Asked for from an activity window, which holds the main window modally: help is tied to
    // the activity window, over the main window, and answers its keys.
    void answersOverAnActivityWindow()
    {
        QMainWindow main;
        main.setGeometry(240, 212, 800, 600);
        main.show();
        QMainWindow activity;
        showAsModalOf(activity, main);
        QtHelp help(m_folder.path());
        help.showTopic(4020);
        HelpViewer* viewer = help.viewer();
        QCOMPARE(viewer->owner(), &activity);
        QVERIFY(main.frameGeometry().contains(viewer->frameGeometry()));
        QVERIFY(closedByEsc(viewer));
    }

    // Help left open over the main window while an activity opens stays usable, and the next
    // request from the activity makes it the activity's dialog where it stands.
    void staysUsableWhenAModalWindowOpensLater()
    {
        QMainWindow main;
        main.setGeometry(0, 0, 1000, 800);
        main.show();
        QApplication::setActiveWindow(&main);
        QtHelp help(m_folder.path());
        help.showContents();
        HelpViewer* viewer = help.viewer();
        QCOMPARE(viewer->owner(), &main);
        ShowWatcher watcher(viewer);
        QMainWindow activity;
        showAsModalOf(activity, main);
        QCOMPARE(watcher.blocked, 0);
        viewer->move(viewer->pos() + QPoint(20, 10));
        const QPoint moved = viewer->pos();
        help.showTopic(4015);
        QCOMPARE(viewer->owner(), &activity);
        QCOMPARE(watcher.ownersAtShow, QList<QWindow*>{activity.windowHandle()});
        QCOMPARE(viewer->pos(), moved);
        QCOMPARE(watcher.blocked, 0);
        QVERIFY(closedByEsc(viewer));
    }

    // A help file that does not read is never called missing unless it is: the viewer says what
    // became of it, and finds it once it is put back.
    void saysWhatBecameOfAHelpFileThatDoesNotRead_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        const QString notRead = QStringLiteral("in the program folder could not be read");
        QTest::newRow("missing") << "missing"
                                 << QStringLiteral("was not found in the program folder.");
        QTest::newRow("too large") << "too large"
                                   << notRead + QStringLiteral(": it is larger than a help file "
                                                               "can be.");
        QTest::newRow("a FIFO") << "fifo" << notRead + QStringLiteral(": it is not a plain file.");
        QTest::newRow("a folder") << "folder"
                                  << notRead + QStringLiteral(": it is not a plain file.");
        QTest::newRow("no read permission") << "unreadable" << notRead + QLatin1Char('.');
    }
    void saysWhatBecameOfAHelpFileThatDoesNotRead()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("KorvelAct.hlp"));
        std::optional<test::WithoutReadPermission> unreadable;
        if (damage == QLatin1String("too large")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(readBound(FileKind::HelpFile).bytes + 1));
        } else if (damage == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("korvelact.HLP")));
        } else if (damage == QLatin1String("unreadable")) {
            QVERIFY(QFile::copy(kProgramHelp, path));
            unreadable.emplace(path);
            if (!unreadable->active())
                QSKIP("this user reads every file");
        }
        QtHelp help(folder.path());
        help.showTopic(1000);
        HelpViewer* viewer = help.viewer();
        QCOMPARE(viewer->currentPage(), HelpViewer::kNotFoundPage);
        QVERIFY2(
            viewer->currentText().contains(QStringLiteral("The help file KorvelAct.hlp ") + said),
            qPrintable(viewer->currentText()));
        viewer->close();
        if (damage != QLatin1String("missing"))
            return;
        // Put back while the program runs: the next request finds it.
        QVERIFY(QFile::copy(kProgramHelp, path));
        help.showTopic(1000);
        QCOMPARE(viewer->currentPage(), 1000);
        viewer->close();
    }

private:
    QTemporaryDir m_folder;
};

KORVEL_TEST_CLASS(HelpViewerTest)
#include "HelpViewerTest.moc"
