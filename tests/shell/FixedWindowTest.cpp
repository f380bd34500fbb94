#include <QMargins>
#include <QTest>
#include <QWindow>

#include "support/FakeServices.h"
#include "support/FramedTestWindow.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

// Activity windows are fixed over the main window: their outer frame, title bar included, is the
// main window's, and stays there.
class FixedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void frameCoversTheMainWindowsFrame_data();
    void frameCoversTheMainWindowsFrame();
    void moveByTheUserSnapsBack();
};

void FixedWindowTest::frameCoversTheMainWindowsFrame_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::newRow("full-screen display") << QRect(0, 0, 1024, 768);
    QTest::newRow("smaller display, centred") << QRect(112, 84, 800, 600);
}

void FixedWindowTest::frameCoversTheMainWindowsFrame()
{
    QFETCH(QRect, mainFrame);
    TestContext tc;
    QWidget main;
    main.setGeometry(mainFrame);
    tc.ctx().mainWindow = &main;
    FramedTestWindow w(tc.ctx());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.frameGeometry(), mainFrame);
    // The client area is what the decorations leave, and the user cannot resize it.
    const QMargins decorations = w.windowHandle()->frameMargins();
    QCOMPARE(w.geometry(), mainFrame.marginsRemoved(decorations));
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void FixedWindowTest::moveByTheUserSnapsBack()
{
    TestContext tc;
    QWidget main;
    main.setGeometry(60, 50, 800, 600);
    tc.ctx().mainWindow = &main;
    FramedTestWindow w(tc.ctx());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.frameGeometry(), main.frameGeometry());
    // The window manager moves the window as a drag of its title bar would.
    w.windowHandle()->setFramePosition(QPoint(200, 150));
    QTRY_COMPARE(w.frameGeometry(), main.frameGeometry());
}

KORVEL_TEST_CLASS(FixedWindowTest)
#include "FixedWindowTest.moc"
