/*
 * Checks what ActivityFrame gives each activity window: geometry copied from the main window, the
 * wallpaper, the content panel's size and centring, the toolbars and status bar panels, the panel
 * colour and its settings record, the right-click options menu, help, menu bar keys and the
 * launcher buttons. MainStandIn gives most tests an 800 by 600 pixel main window that the state
 * records as 12000 by 9000 twips; it must be built before the window under test so the frame can
 * read it. FramedTestWindow is the usual subject, while NamedFrame and CommandFrame build frames
 * directly to check the names they pass in and the menu, side buttons and resize hook they set up.
 * Fake services record message boxes, help calls, web pages and modal windows, and their answers
 * are queued before the action that asks.
 */
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "files/SettingsRecords.h"
#include "platform/Twips.h"
#include "support/FakeServices.h"
#include "support/FramedTestWindow.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;

namespace {
// The main window as an activity window sees it: a plain window of 12000 x 9000 twips.
struct MainStandIn {
    // Sets the context's main window together with MainWidth and MainHeight so the two agree at 15
    // twips per pixel: 800 by 600 pixels is 12000 by 9000 twips.
    explicit MainStandIn(TestContext& tc)
    {
        window.setGeometry(30, 40, 800, 600);
        tc.ctx().mainWindow = &window;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
    }
    QWidget window;
};

// A bare frame under the names a window gives it.
class NamedFrame : public ActivityFrame {
public:
    // Passes the three names straight to ActivityFrame, so empty holder or wallpaper names show
    // which defaults the frame picks.
    NamedFrame(AppContext& ctx, const FrameNames& names) : ActivityFrame(ctx, names) {}
    void activate() override {}

protected:
    // Points the colour at record 67 of the GColor1 settings file, the same slot the colour tests
    // below store to.
    SettingSlot colorSlot() const override { return {SettingsFile::GColor1, 67}; }
};

// A frame made the way windows are made now: its Options menu and Help item from the frame, side
// buttons that stand for commands, a coloured 3-D panel holding a colour of its own from before.
class CommandFrame : public ActivityFrame {
public:
    // The Run action counts its triggers in runs and becomes side button 1, with the help item's
    // button as side button 2. The red panel lets a later setPanelColor show that it replaces a
    // colour set beforehand, and restoresLauncher goes into the flag the resize test depends on.
    CommandFrame(AppContext& ctx, bool restoresLauncher)
        : ActivityFrame(ctx, {QStringLiteral("Form98"), {}, {}})
    {
        QMenu* options = addOptionsMenu();
        runCommand = options->addAction(QStringLiteral("&Run"));
        connect(runCommand, &QAction::triggered, this, [this] { ++runs; });
        addHelpItem();
        panel = new Panel3D(centralWidget());
        panel->setBackColor(Qt::red);
        m_frame.coloredPanels = {panel};
        m_frame.helpContextId = 4044;
        m_frame.restoresLauncherOnResize = restoresLauncher;
        setSideButtons({{QStringLiteral("Run"), QIcon(), {}, runCommand}, helpButton(helpItem())});
    }
    void activate() override {}
    using ActivityFrame::helpItem;

    QAction* runCommand;
    Panel3D* panel;
    int runs = 0;
    // Counts calls to launcherRestoredAfterResize, so the resize test can tell whether the frame
    // made one.
    int restoredAfterResize = 0;

protected:
    void launcherRestoredAfterResize() override { ++restoredAfterResize; }
};

// Returns Panel3D1's top in twips as FramedTestWindow measures it; the centring tests compare it
// with formulas rounded through whole pixels.
double panelTop(const FramedTestWindow& w)
{
    return w.childTopTwips(w.Panel3D1);
}
} // namespace

class ActivityFrameTest : public QObject {
    Q_OBJECT

private slots:
    void loadCopiesMainWindowGeometry();
    void wallpaperDecodedAtTheWindowsSize_data();
    void wallpaperDecodedAtTheWindowsSize();
    void frameControlsTakeTheWindowsNames_data();
    void frameControlsTakeTheWindowsNames();
    void contentPanelScalesWithFullScreenWindowOnly_data();
    void contentPanelScalesWithFullScreenWindowOnly();
    void contentPanelCentredWithAndWithoutTopToolbar();
    void statusBarRestoresToolbars();
    void panelColorReadFromItsRecord_data();
    void panelColorReadFromItsRecord();
    void colourOptionCancelAsksNothingAtClose();
    void colourOptionNoStoresDefault();
    void colourOptionDialogColourStoredInDecimal();
    void colourOptionAnsweredNoAtCloseKeepsRecord();
    void popupOnRightButtonReleaseOnly();
    void f1OpensTheModesHelp();
    void menuBarKeepsItsKeys_data();
    void menuBarKeepsItsKeys();
    void launcherButtons_data();
    void launcherButtons();
    void soundSettingsKeepsActivityMode();
    void loadErrorClosesAtActivation();
    void sideButtonsFollowTheirCommands();
    void panelColorReplacesAHeldBackColor();
    void launcherLayoutRestoredAfterResize_data();
    void launcherLayoutRestoredAfterResize();
};

void ActivityFrameTest::loadCopiesMainWindowGeometry()
{
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    // The window takes the main window's frame geometry, and the wallpaper fills its whole client
    // rectangle.
    QCOMPARE(w.geometry(), main.window.frameGeometry());
    QCOMPARE(w.wallpaper()->geometry(), w.rect());
    // After loading, toolbar1 buttons 26, 27 and 23 are disabled while 28 stays enabled, and the
    // random source is reseeded exactly once.
    QVERIFY(!w.toolbar1()->isButtonEnabled(26));
    QVERIFY(!w.toolbar1()->isButtonEnabled(27));
    QVERIFY(!w.toolbar1()->isButtonEnabled(23));
    QVERIFY(w.toolbar1()->isButtonEnabled(28));
    QCOMPARE(tc.random.reseeds, 1);
}

void ActivityFrameTest::wallpaperDecodedAtTheWindowsSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    // Two plain JPEGs, one larger and one smaller than the window, are expected to show; each
    // entry from pictureBombs is expected to leave the wallpaper empty.
    QTest::newRow("a picture larger than the window") << plainPicture({2000, 1500}, "JPG") << true;
    QTest::newRow("a picture smaller than the window") << plainPicture({200, 150}, "JPG") << true;
    for (const PictureBomb& bomb : pictureBombs())
        QTest::newRow(qPrintable(bomb.kind)) << bomb.bytes << false;
}

// A wallpaper is held at the size it covers, never larger than its own; one that claims too much
// leaves the wallpaper empty.
void ActivityFrameTest::wallpaperDecodedAtTheWindowsSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    TestContext tc;
    MainStandIn main(tc);
    tc.writeFile(QStringLiteral("WPChapel.jpg"), bytes);
    // The background setting names the picture without its extension, while the file written above
    // is WPChapel.jpg.
    tc.state().BackgroundSetting = TaggedValue::fromText(QStringLiteral("WPChapel"));
    // The PeakWatch starts before the window is built, so decoding during construction counts
    // towards the growth it checks.
    const PeakWatch peak;
    FramedTestWindow w(tc.ctx());
    QVERIFY(!w.wallpaper()->isHidden());
    const QPixmap held = w.wallpaper()->pixmap();
    QCOMPARE(!held.isNull(), shown);
    if (shown)
        QCOMPARE(held.size(), w.wallpaper()->size().boundedTo(QImage::fromData(bytes).size()));
    QVERIFY(peak.grewLessThan());
}

void ActivityFrameTest::frameControlsTakeTheWindowsNames_data()
{
    QTest::addColumn<QString>("holderName");
    QTest::addColumn<QString>("wallpaperName");
    QTest::addColumn<QString>("expectedHolder");
    QTest::addColumn<QString>("expectedWallpaper");
    QTest::newRow("both named") << "Label1"
                                << "Image4"
                                << "Label1"
                                << "Image4";
    // An empty holder name falls back to DefaultColorHolder and an empty wallpaper name to
    // Wallpaper, each chosen independently of the other.
    QTest::newRow("wallpaper only") << QString() << "Image1"
                                    << "DefaultColorHolder"
                                    << "Image1";
    QTest::newRow("neither") << QString() << QString() << "DefaultColorHolder"
                             << "Wallpaper";
}

void ActivityFrameTest::frameControlsTakeTheWindowsNames()
{
    QFETCH(QString, holderName);
    QFETCH(QString, wallpaperName);
    QFETCH(QString, expectedHolder);
    QFETCH(QString, expectedWallpaper);
    TestContext tc;
    NamedFrame w(tc.ctx(), {QStringLiteral("Form99"), holderName, wallpaperName});
    QCOMPARE(w.objectName(), QStringLiteral("Form99"));
    QVERIFY(w.colorHolder());
    QCOMPARE(w.findChild<QLabel*>(expectedHolder), w.colorHolder());
    QCOMPARE(w.findChild<QLabel*>(expectedWallpaper), w.wallpaper());
    // The renamed holder still gives the window its "Default" colour.
    QCOMPARE(w.defaultColor(), w.colorHolder()->palette().color(QPalette::Button));
}

void ActivityFrameTest::contentPanelScalesWithFullScreenWindowOnly_data()
{
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<QSize>("mainSize");
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QPoint>("startButtonAt");
    // In display mode 0 the 400 by 300 pixel design panel grows with the main window: at 1600 by
    // 1200 it doubles to 800 by 600 and Command1 moves from (0, 40) to (0, 80). It does not shrink
    // below the design, and display mode 9 keeps the design size even for a large main window.
    QTest::newRow("full screen, twice the design")
        << 0 << QSize(1600, 1200) << QSize(800, 600) << QPoint(0, 80);
    QTest::newRow("full screen, design size")
        << 0 << QSize(800, 600) << QSize(400, 300) << QPoint(0, 40);
    QTest::newRow("full screen, smaller than design")
        << 0 << QSize(640, 480) << QSize(400, 300) << QPoint(0, 40);
    QTest::newRow("smaller display keeps the design")
        << 9 << QSize(1600, 1200) << QSize(400, 300) << QPoint(0, 40);
}

void ActivityFrameTest::contentPanelScalesWithFullScreenWindowOnly()
{
    QFETCH(int, displayMode);
    QFETCH(QSize, mainSize);
    QFETCH(QSize, panelSize);
    QFETCH(QPoint, startButtonAt);
    TestContext tc;
    MainStandIn main(tc);
    main.window.setGeometry(QRect(QPoint(0, 0), mainSize));
    tc.state().DisplayMode = qint16(displayMode);
    FramedTestWindow w(tc.ctx());
    QCOMPARE(w.Panel3D1->size(), panelSize);
    QCOMPARE(w.Command1->pos(), startButtonAt);
}

void ActivityFrameTest::contentPanelCentredWithAndWithoutTopToolbar()
{
    TestContext tc;
    MainStandIn main(tc);
    {
        FramedTestWindow w(tc.ctx());
        w.show();
        w.activate();
        // The panel is 4500 twips high in a 9000 twip window; S and bar are the status bar and top
        // toolbar heights. With both zero, t would be 2250 and the expected top (2250 - 0) / 2 + 0
        // + 100 = 1225 twips.
        const double ph = 4500, S = pxToTwips(w.statusBar1()->sizeHint().height());
        const double bar = pxToTwips(w.toolbar1()->sizeHint().height());
        const double t = ((9000 - ph) - S / 2) / 2;
        // twipsToPx rounds the expected twips to whole pixels and the times 15 turns them back, so
        // the comparison is exact at pixel precision.
        QCOMPARE(panelTop(w), double(twipsToPx((t - bar) / 2 + bar + 100)) * 15);
        // Across, the 6000 twip panel sits 30 twips left of centre: 12000 / 2 - 6000 / 2 - 30 =
        // 2970 twips.
        QCOMPARE(pxToTwips(w.Panel3D1->x()), double(twipsToPx(12000 / 2 - 6000 / 2 - 30)) * 15);
        QVERIFY(!w.Panel3D1->isHidden());
    }
    // With TopToolbarState at 99 the top toolbar is hidden and status panel 2 is shown, and the
    // panel top becomes 9000 / 2 - 4500 / 2 - 400 = 1850 twips.
    tc.state().TopToolbarState = 99;
    FramedTestWindow w(tc.ctx());
    w.show();
    w.activate();
    QVERIFY(w.toolbar1()->isHidden());
    QVERIFY(w.statusBar1()->isPanelVisible(2));
    QCOMPARE(panelTop(w), double(twipsToPx(9000 / 2 - 4500 / 2 - 400)) * 15);
}

void ActivityFrameTest::statusBarRestoresToolbars()
{
    TestContext tc;
    MainStandIn main(tc);
    // Both toolbars start hidden through their states and the top toolbar's record holds OFF; each
    // status bar panel then brings one of them back.
    tc.state().TopToolbarState = 99;
    tc.state().SideToolbarState = 88;
    tc.ctx().settings.writeString(records::TopToolbarSlot, "OFF");
    FramedTestWindow w(tc.ctx());
    w.show();
    w.activate();
    QVERIFY(w.toolbar2()->isHidden() && w.toolbar3()->isHidden());
    const double hiddenTop = panelTop(w);

    // Panel 3 shows the side toolbars, writes 0 to both the record and SideToolbarState, and hides
    // itself; with the top toolbar still hidden, the panel top does not move.
    w.statusBar1()->clickPanel(3);
    QCOMPARE(tc.ctx().settings.readInteger(records::SideToolbarSlot), qint16(0));
    QCOMPARE(tc.state().SideToolbarState, qint16(0));
    QVERIFY(!w.toolbar2()->isHidden() && !w.toolbar3()->isHidden());
    QVERIFY(!w.statusBar1()->isPanelVisible(3));
    QCOMPARE(panelTop(w), hiddenTop); // no top toolbar yet: the panel stays

    // Panel 2 clears the top toolbar record to empty text, sets TopToolbarState to 0 and shows
    // toolbar1, so the panel moves to make room.
    w.statusBar1()->clickPanel(2);
    QCOMPARE(tc.ctx().settings.readString(records::TopToolbarSlot), QString());
    QCOMPARE(tc.state().TopToolbarState, qint16(0));
    QVERIFY(!w.toolbar1()->isHidden());
    QVERIFY(!w.statusBar1()->isPanelVisible(2));
    QVERIFY(panelTop(w) != hiddenTop);
    const double shownTop = panelTop(w);
    w.statusBar1()->clickPanel(1); // re-centres the top only, by the same formula
    QCOMPARE(panelTop(w), shownTop);
}

void ActivityFrameTest::panelColorReadFromItsRecord_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("expected"); // invalid = the holder's colour
    // The record is read as decimal text. Empty or non-numeric text gives the 0x80FFFF fallback,
    // Default with trailing blanks gives the holder's colour, and 255 after a leading blank still
    // reads as red, red being the low byte.
    QTest::newRow("empty gives the fallback") << "" << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("Default with blanks") << "Default   " << QColor();
    QTest::newRow("leading blank") << " 255" << QColor(255, 0, 0);
    QTest::newRow("garbage") << "x12" << QColor(0x80, 0xFF, 0xFF);
}

void ActivityFrameTest::panelColorReadFromItsRecord()
{
    QFETCH(QString, stored);
    QFETCH(QColor, expected);
    TestContext tc;
    MainStandIn main(tc);
    tc.ctx().settings.writeString({SettingsFile::GColor1, 67}, stored);
    FramedTestWindow w(tc.ctx());
    QCOMPARE(w.panelColor(), expected.isValid() ? expected : w.defaultColor());
}

void ActivityFrameTest::colourOptionCancelAsksNothingAtClose()
{
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    w.show();
    w.activate();
    // The first Options click is cancelled at the question, and the second says Yes but the colour
    // dialog returns nothing. Both show the Panel Color question, and since neither changed the
    // colour, closing asks nothing more.
    tc.messageBox.answer(MessageAnswer::Cancel);
    w.toolbar2()->clickButton(1);
    tc.messageBox.answer(MessageAnswer::Yes);
    tc.colorDialog.colors.enqueue(std::nullopt);
    w.toolbar2()->clickButton(1);
    QCOMPARE(tc.messageBox.shown.size(), 2);
    QCOMPARE(tc.messageBox.shown.at(0).title, QString("Panel Color"));
    QCOMPARE(tc.messageBox.shown.at(0).text,
             QString("Select New Color or Use System Default Color?\r\rYes = Color Selection "
                     "Panel will appear.\rNo = Current System Default Color will be selected."));
    // After the dialogs the first status panel shows the window's title again.
    QCOMPARE(w.statusBar1()->panelText(1), w.windowTitle());
    w.close();
    QCOMPARE(tc.messageBox.shown.size(), 2); // no "Color Changes" question
}

void ActivityFrameTest::colourOptionNoStoresDefault()
{
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    // Answering No picks the holder's default colour, and the Yes at close saves it as the text
    // Default.
    tc.messageBox.answer(MessageAnswer::No);
    w.changePanelColor();
    QCOMPARE(w.panelColor(), w.defaultColor());
    tc.messageBox.answer(MessageAnswer::Yes);
    w.close();
    QCOMPARE(tc.messageBox.shown.constLast().title, QString("Color Changes"));
    QCOMPARE(tc.messageBox.shown.constLast().text, QString("Save changes made to Panel Color?"));
    QCOMPARE(tc.ctx().settings.readString({SettingsFile::GColor1, 67}), QString("Default"));
}

void ActivityFrameTest::colourOptionDialogColourStoredInDecimal()
{
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    tc.messageBox.answer(MessageAnswer::Yes);
    // The dialog opens at the current colour, which is the 0x80FFFF fallback because the record is
    // empty. The chosen colour is stored as decimal with blue in the high byte: red 0x80, green
    // 0x40 and blue 0x20 give 0x204080, that is 2113664.
    tc.colorDialog.colors.enqueue(QColor(0x80, 0x40, 0x20));
    w.changePanelColor();
    QCOMPARE(tc.colorDialog.colorStarts, QList<QColor>{QColor(0x80, 0xFF, 0xFF)});
    tc.messageBox.answer(MessageAnswer::Yes);
    w.close();
    QCOMPARE(tc.ctx().settings.readString({SettingsFile::GColor1, 67}), QString::number(0x204080));
}

void ActivityFrameTest::colourOptionAnsweredNoAtCloseKeepsRecord()
{
    TestContext tc;
    MainStandIn main(tc);
    tc.ctx().settings.writeString({SettingsFile::GColor1, 67}, "255");
    FramedTestWindow w(tc.ctx());
    // A No at close discards the change to the default colour, so the record keeps its 255.
    tc.messageBox.answer(MessageAnswer::No);
    w.changePanelColor();
    tc.messageBox.answer(MessageAnswer::No);
    w.close();
    QCOMPARE(tc.ctx().settings.readString({SettingsFile::GColor1, 67}), QString("255"));
}

void ActivityFrameTest::popupOnRightButtonReleaseOnly()
{
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    w.show();
    w.activate();
    QSignalSpy shown(w.optionsMenu(), &QMenu::aboutToShow);
    // The options menu opens on the right button's release, not on its press; a left click opens
    // nothing, and a right click on the central widget opens it as well.
    QTest::mousePress(w.Panel3D1, Qt::RightButton);
    QCOMPARE(shown.count(), 0);
    QTest::mouseRelease(w.Panel3D1, Qt::RightButton);
    QCOMPARE(shown.count(), 1);
    w.optionsMenu()->hide();
    QTest::mouseClick(w.Panel3D1, Qt::LeftButton);
    QCOMPARE(shown.count(), 1);
    QTest::mouseClick(w.centralWidget(), Qt::RightButton);
    QCOMPARE(shown.count(), 2);
    w.optionsMenu()->hide();
}

void ActivityFrameTest::f1OpensTheModesHelp()
{
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    // F1 on a focused button asks help for the window's helpId. Toolbar1 button 30 and toolbar2
    // button 3 each make one more help call, and button 30 also records 30 as PendingActivity.
    w.helpId = 4035;
    w.show();
    w.activate();
    w.Command3->setFocus();
    QTest::keyClick(w.Command3, Qt::Key_F1);
    QCOMPARE(tc.help.calls, (QList<FakeHelp::Call>{{1, 4035}}));
    w.toolbar1()->clickButton(30);
    w.toolbar2()->clickButton(3);
    QCOMPARE(tc.help.calls.size(), 3);
    QCOMPARE(tc.state().PendingActivity, qint16(30));
}

void ActivityFrameTest::menuBarKeepsItsKeys_data()
{
    // Alt alone only gives the menu bar focus; Enter or Down after it, or F10 on its own, drops
    // the first menu, which is the options menu.
    QTest::addColumn<QString>("opening"); // the keys that reach the menu bar
    QTest::addColumn<bool>("menuOpens");  // and drop its first menu down
    QTest::newRow("Alt alone") << "Alt" << false;
    QTest::newRow("Alt alone, then Enter") << "Alt Enter" << true;
    QTest::newRow("Alt alone, then Down") << "Alt Down" << true;
    QTest::newRow("F10") << "F10" << true;
}

// The menu bar, reached by Alt or F10, takes the keys it is given (the window's Enter and Esc do
// not run), and Esc gives the focus back to the control that had it, the window still open.
void ActivityFrameTest::menuBarKeepsItsKeys()
{
    QFETCH(QString, opening);
    QFETCH(bool, menuOpens);
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    w.show();
    w.activate();
    w.activateWindow();
    // The test waits for the window to become active before sending keys to the focused widget.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Command3->setFocus();
    QSignalSpy started(w.Command3, &QPushButton::clicked);
    const QHash<QString, Qt::Key> keys{{QStringLiteral("Alt"), Qt::Key_Alt},
                                       {QStringLiteral("Enter"), Qt::Key_Return},
                                       {QStringLiteral("Down"), Qt::Key_Down},
                                       {QStringLiteral("F10"), Qt::Key_F10}};
    for (const QString& name : opening.split(QLatin1Char(' ')))
        QTest::keyClick(QApplication::focusWidget(), keys.value(name));
    if (menuOpens) {
        QTRY_COMPARE(QApplication::activePopupWidget(), w.optionsMenu());
        QTest::keyClick(w.optionsMenu(), Qt::Key_Escape);
    } else {
        QCOMPARE(QApplication::focusWidget(), w.menuBar());
        QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    }
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), w.Command3);
    QVERIFY(w.isVisible());
    // Command3 never fires, so Enter went to the menu bar and not to the window's button.
    QCOMPARE(started.count(), 0);
}

void ActivityFrameTest::launcherButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("status");
    // Every launcher button records its number as PendingActivity. Buttons 1, 5 and 25 close the
    // window with Loading in the status bar, and 31 closes it too. Button 29 opens the web site
    // once and leaves the window open, with its title back in the status bar.
    QTest::newRow("1 main menu") << 1 << true << "Loading";
    QTest::newRow("5") << 5 << true << "Loading";
    QTest::newRow("25") << 25 << true << "Loading";
    QTest::newRow("29 web site") << 29 << false << "";
    QTest::newRow("31 exit") << 31 << true << "";
}

void ActivityFrameTest::launcherButtons()
{
    QFETCH(int, button);
    QFETCH(bool, closes);
    QFETCH(QString, status);
    TestContext tc;
    MainStandIn main(tc);
    FramedTestWindow w(tc.ctx());
    w.setWindowTitle("Test Window");
    w.show();
    w.activate();
    w.toolbar1()->clickButton(button);
    QCOMPARE(tc.state().PendingActivity, qint16(button));
    QCOMPARE(w.isVisible(), !closes);
    if (!status.isEmpty())
        QCOMPARE(w.statusBar1()->panelText(1), status);
    if (button == 29) {
        QCOMPARE(tc.webPage.opened.size(), 1);
        QCOMPARE(w.statusBar1()->panelText(1), QString("Test Window"));
    }
}

void ActivityFrameTest::soundSettingsKeepsActivityMode()
{
    TestContext tc;
    MainStandIn main(tc);
    qint16 seen = -1;
    // Activity 28 is replaced by a factory that records the ActivityMode it sees, resets the mode
    // to 0 as the dialog does, and returns a dialog named Form2.
    tc.ctx().activities.registerEntry(28, [&seen](AppContext& ctx) -> std::unique_ptr<QWidget> {
        seen = ctx.state.ActivityMode;
        ctx.state.ActivityMode = 0; // the dialog leaves 0 when it closes
        auto d = std::make_unique<QDialog>();
        d->setObjectName("Form2");
        return d;
    });
    FramedTestWindow w(tc.ctx());
    w.show();
    w.activate();
    tc.state().ActivityMode = 5;
    // Toolbar2 button 2 opens the dialog with ActivityMode 0 and puts 5 back afterwards, then
    // activates the window again, which makes two activations.
    w.toolbar2()->clickButton(2);
    QCOMPARE(seen, qint16(0));
    QCOMPARE(tc.state().ActivityMode, qint16(5));
    QCOMPARE(w.activations, 2);
    // Launcher button 28 does not keep the mode
    tc.state().ActivityMode = 5;
    // Launcher button 28 opens the same dialog with the mode still 5, leaves the mode at 0 and
    // records 28 as PendingActivity.
    w.toolbar1()->clickButton(28);
    QCOMPARE(seen, qint16(5));
    QCOMPARE(tc.state().ActivityMode, qint16(0));
    QCOMPARE(tc.modal.shownNames, (QStringList{"Form2", "Form2"}));
    QCOMPARE(tc.state().PendingActivity, qint16(28));
}

void ActivityFrameTest::loadErrorClosesAtActivation()
{
    TestContext tc;
    MainStandIn main(tc);
    tc.messageBox.answer(MessageAnswer::Ok);
    // Built with the colour slot and true, the window shows one Loading Error box and sets
    // ActivityMode to 19. The next activate closes it, resets the mode to 0 and leaves the panel
    // hidden.
    FramedTestWindow w(tc.ctx(), {SettingsFile::GColor1, 67}, true);
    QCOMPARE(tc.state().ActivityMode, qint16(19));
    QCOMPARE(tc.messageBox.titles(), QStringList{"Loading Error"});
    w.show();
    w.activate();
    QVERIFY(!w.isVisible());
    QCOMPARE(tc.state().ActivityMode, qint16(0));
    QVERIFY(w.Panel3D1->isHidden());
}

void ActivityFrameTest::sideButtonsFollowTheirCommands()
{
    TestContext tc;
    CommandFrame w(tc.ctx(), false);
    // The frame's options menu and help item carry the object names mO and mH.
    QCOMPARE(w.optionsMenu(), w.findChild<QMenu*>(QStringLiteral("mO")));
    QCOMPARE(w.helpItem(), w.findChild<QAction*>(QStringLiteral("mH")));
    QVERIFY(w.toolbar2()->isButtonEnabled(1));
    w.toolbar2()->clickButton(1);
    QCOMPARE(w.runs, 1);
    // One enabled state: the button rests exactly while its command does.
    w.runCommand->setEnabled(false);
    QVERIFY(!w.toolbar2()->isButtonEnabled(1));
    w.toolbar2()->clickButton(1);
    QCOMPARE(w.runs, 1);
    w.runCommand->setEnabled(true);
    QVERIFY(w.toolbar2()->isButtonEnabled(1));
    // Side button 2, made by helpButton, and the help item itself each call help with the frame's
    // helpContextId of 4044.
    w.toolbar2()->clickButton(2);
    w.helpItem()->trigger();
    QCOMPARE(tc.help.calls, (QList<FakeHelp::Call>{{1, 4044}, {1, 4044}}));
}

void ActivityFrameTest::panelColorReplacesAHeldBackColor()
{
    TestContext tc;
    CommandFrame w(tc.ctx(), false);
    // setPanelColor replaces the red back colour the panel was given in the constructor, and
    // panelColor reads the new colour back.
    w.setPanelColor(Qt::blue);
    QCOMPARE(w.panel->backColor(), QColor(Qt::blue));
    QCOMPARE(w.panelColor(), QColor(Qt::blue));
}

void ActivityFrameTest::launcherLayoutRestoredAfterResize_data()
{
    QTest::addColumn<bool>("restores");
    QTest::newRow("restores") << true;
    QTest::newRow("leaves it") << false;
}

void ActivityFrameTest::launcherLayoutRestoredAfterResize()
{
    QFETCH(bool, restores);
    TestContext tc;
    CommandFrame w(tc.ctx(), restores);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QList<int> design = w.toolbar1()->layoutIndexes();
    // The toolbar layout fake gets a saved layout for Toolbar1 only after the window is shown, so
    // only the resize can apply it.
    tc.toolbarLayout.values.insert(QStringLiteral("KorvelAct68/User1/Toolbar1"),
                                   QStringLiteral("1,8,31"));
    const int before = w.restoredAfterResize;
    const QSize size = w.size() + QSize(40, 30);
    w.resize(size);
    QTRY_COMPARE(w.size(), size);
    QCOMPARE(w.toolbar1()->layoutIndexes(), (restores ? QList<int>{1, 8, 31} : design));
    // The hook counter rises exactly when restoresLauncherOnResize is set, which ties the new
    // layout to that flag.
    QCOMPARE(w.restoredAfterResize > before, restores);
}

KORVEL_TEST_CLASS(ActivityFrameTest)
#include "ActivityFrameTest.moc"
