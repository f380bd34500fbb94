/*
 * Checks the picture pop-up form against fake services in a TestContext. Each test writes a bitmap
 * into the context, fills the shared state that the form reads (picture name, caption, subtitle,
 * style, activity mode), builds a PicturePopup and checks geometry in twips, panel visibility,
 * pointer shapes and the state left behind. Every `_data` function feeds rows to the test of the
 * same name through QFETCH. Enlargement is driven by a right press on Image1 or F2 on Command1,
 * the hint by F1, and closing by keys or left clicks. Modal runs use a scripted queue of callbacks
 * that act on the shown window.
 */
#include <QImage>
#include <QTest>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/PicturePopup.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/Command3D.h"
#include "widgets/ImageBox.h"
#include "widgets/Panel3D.h"

using namespace korvel;
using namespace korvel::test;

// The picture pop-up: its layouts, placement, enlargement, hint and the ways it closes.
class PicturePopupTest : public QObject {
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void placementAndLift_data();
    void placementAndLift();
    void missingOrBrokenPictureClosesAtActivation_data();
    void missingOrBrokenPictureClosesAtActivation();
    void enlargeGrowsTowardsTheScreen();
    void enlargeDoesNothingNearScreenSize();
    void neverLargerThanTheAvailableArea_data();
    void neverLargerThanTheAvailableArea();
    void wideEnoughForItsTitle_data();
    void wideEnoughForItsTitle();
    void hintOnF1();
    void hintWholeInSmallWindows_data();
    void hintWholeInSmallWindows();
    void closingWays_data();
    void closingWays();
};

namespace {
// A picture of 200 x 100 pixels; with its border the image box is 202 x 102 px.
constexpr double kImageW = 202 * 15;
// At 15 twips per pixel the image box is 3030 x 1530 twips; the expected window sizes below add 40
// to the width and 300 to the height of these.
constexpr double kImageH = 102 * 15;

// The colour is arbitrary; only the pixel size matters. The file is saved as BMP under the
// context's file path for the name passed in.
void writePicture(TestContext& tc, const QString& name, QSize size = QSize(200, 100))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(40, 90, 160));
    QVERIFY(img.save(tc.filePath(name), "BMP"));
}

// The form reads these fields when it is constructed, so they must be set before a PicturePopup is
// built. Tests pass the name without its extension. The caption becomes the window title and the
// subtitle appears on Panel3D1 when that panel shows.
void request(TestContext& tc, const QString& name, int style, int activityMode)
{
    tc.state().PictureName = name;
    tc.state().PictureCaption = QStringLiteral("President");
    tc.state().PictureSubtitle = QStringLiteral("Served 1901 - 1918");
    tc.state().PictureStyle = qint16(style);
    tc.state().ActivityMode = qint16(activityMode);
}

Panel3D* panel(PicturePopup& f, const char* name)
{
    return control<Panel3D>(f, name);
}
} // namespace

void PicturePopupTest::layouts_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("activityMode");
    QTest::addColumn<double>("extraWidth");
    QTest::addColumn<double>("extraHeight");
    QTest::addColumn<double>("imageLeft");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<int>("styleAfter");
    QTest::addColumn<int>("modeAfter");

    // Rows give style and mode in, the extra width and height over the plain window, the image's
    // left edge, whether Panel3D1 shows, and PictureStyle and ActivityMode afterwards. Styles 1
    // and 2 add the caption panel only with mode 1, while style 9 adds 1600 twips of width, with
    // the image 800 in from the left, whatever the mode. Only style 9 survives in PictureStyle.
    // Modes 4, 19 and 88 are read back as 0.
    QTest::newRow("plain") << 0 << 1 << 0.0 << 0.0 << 0.0 << false << 0 << 1;
    QTest::newRow("style 1 outside the presidents list")
        << 1 << 2 << 0.0 << 0.0 << 0.0 << false << 0 << 2;
    QTest::newRow("style 1") << 1 << 1 << 0.0 << 760.0 << 0.0 << true << 0 << 1;
    QTest::newRow("style 2") << 2 << 1 << 1600.0 << 760.0 << 800.0 << true << 0 << 1;
    QTest::newRow("style 2 outside the list") << 2 << 3 << 0.0 << 0.0 << 0.0 << false << 0 << 3;
    QTest::newRow("style 9 always") << 9 << 0 << 1600.0 << 0.0 << 800.0 << false << 9 << 0;
    QTest::newRow("style 9 in the list") << 9 << 1 << 1600.0 << 0.0 << 800.0 << false << 9 << 1;
    // Style 5 gives the same layout as style 1: an extra 760 twips of height and no extra width.
    QTest::newRow("other positive style acts as 1")
        << 5 << 1 << 0.0 << 760.0 << 0.0 << true << 0 << 1;
    QTest::newRow("negative style") << -1 << 1 << 0.0 << 0.0 << 0.0 << false << 0 << 1;
    // Mode 19 with a picture that loads still ends up as 0 in ActivityMode.
    QTest::newRow("load error mode cleared") << 0 << 19 << 0.0 << 0.0 << 0.0 << false << 0 << 0;
    QTest::newRow("force mode cleared") << 9 << 88 << 1600.0 << 0.0 << 800.0 << false << 9 << 0;
    QTest::newRow("mode 4 cleared") << 1 << 4 << 0.0 << 0.0 << 0.0 << false << 0 << 0;
}

void PicturePopupTest::layouts()
{
    QFETCH(int, style);
    QFETCH(int, activityMode);
    QFETCH(double, extraWidth);
    QFETCH(double, extraHeight);
    QFETCH(double, imageLeft);
    QFETCH(bool, panelShown);
    QFETCH(int, styleAfter);
    QFETCH(int, modeAfter);

    TestContext tc;
    writePicture(tc, "Pres7.bmp");
    request(tc, "Pres7", style, activityMode);
    PicturePopup form(tc.ctx());
    // The load must succeed here, or every size below would describe the failure path.
    QVERIFY(!form.pictureLoadFailed());
    QCOMPARE(form.windowTitle(), QString("President"));
    QCOMPARE(form.windowWidth(), kImageW + 40 + extraWidth);
    QCOMPARE(form.windowHeight(), kImageH + 300 + extraHeight);
    QCOMPARE(form.imageRect(), QRectF(imageLeft, 0, kImageW, kImageH));
    // The widget's own size is the window size less 40 twips wide and 300 high, converted to
    // pixels; other tests repeat this check after the window changes.
    QCOMPARE(form.size(), twipsSize(form.windowWidth() - 40, form.windowHeight() - 300));
    QCOMPARE(control<ImageBox>(form, "Image1")->geometry(),
             twipsRect(imageLeft, 0, kImageW, kImageH));
    QCOMPARE(tc.state().ActivityMode, qint16(modeAfter));

    Panel3D* caption = panel(form, "Panel3D1");
    QCOMPARE(!caption->isHidden(), panelShown);
    QVERIFY(panel(form, "Panel3D2")->isHidden());
    if (panelShown) {
        // The panel sits right under the image, spans the whole window width rather than the
        // client width, and is 730 twips high.
        QCOMPARE(caption->geometry(), twipsRect(0, kImageH, form.windowWidth(), 730));
        QCOMPARE(caption->caption(), QString("Served 1901 - 1918"));
        QCOMPARE(caption->backColor(), colorFromVb(vb::LightYellow));
    }

    // The scripted callback closes the form once the modal run shows it. PictureStyle is read only
    // after showModal returns, so the layout checks above see the value as requested and this one
    // sees what is left after closing.
    tc.modal.script.enqueue([](QWidget* w) { w->close(); });
    showModal(tc.ctx(), &form);
    QCOMPARE(tc.state().PictureStyle, qint16(styleAfter));
}

void PicturePopupTest::placementAndLift_data()
{
    QTest::addColumn<float>("mainHeight");
    QTest::addColumn<double>("expectedTop");
    // With the image's 1530 twips the window is 1830 high, and its top is MainHeight/2 - 915,
    // raised by 20 only when that top is above 0. For 13500: 6750 - 915 - 20 = 5815. For exactly
    // 1830 the top is 0 and stays. For 1834 it is 2 and becomes -18. For 1430 it is -200,
    // unchanged.
    const double h = kImageH + 300;
    QTest::newRow("centred and lifted") << float(13500) << 6750 - h / 2 - 20;
    QTest::newRow("top exactly 0: no lift") << float(h) << 0.0;
    QTest::newRow("top above 0 by 2: lifted") << float(h + 4) << -18.0;
    QTest::newRow("top below 0: no lift") << float(h - 400) << -200.0;
}

void PicturePopupTest::placementAndLift()
{
    QFETCH(float, mainHeight);
    QFETCH(double, expectedTop);
    TestContext tc;
    writePicture(tc, "pic.bmp");
    request(tc, "PIC", 0, 0);
    tc.state().MainWidth = 18000;
    tc.state().MainHeight = mainHeight;
    PicturePopup form(tc.ctx());
    // Left is MainWidth/2 less half the window width: 9000 - 3070/2 = 7465, with no lift sideways.
    QCOMPARE(form.windowLeft(), 9000 - (kImageW + 40) / 2);
    QCOMPARE(form.windowTop(), expectedTop);
    QCOMPARE(form.pos(), QPoint(twipsToPx(form.windowLeft()), twipsToPx(expectedTop)));
}

void PicturePopupTest::missingOrBrokenPictureClosesAtActivation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    // A short byte string that is not a decodable bitmap; the "missing" row writes no file at all.
    QTest::newRow("not a picture") << QByteArray("BM\x01\x02garbage", 11);
    // Pictures that claim more pixels than any shown are never decoded.
    for (const PictureBomb& bomb : pictureBombs())
        QTest::newRow(qPrintable(bomb.kind)) << bomb.bytes;
}

void PicturePopupTest::missingOrBrokenPictureClosesAtActivation()
{
    QFETCH(QByteArray, bytes);
    TestContext tc;
    // Only non-empty rows write a file, so the "missing" row leaves Gone.bmp absent.
    if (!bytes.isEmpty())
        tc.writeFile("Gone.bmp", bytes);
    request(tc, "Gone", 2, 1);
    // Starting from the hourglass shows that the failure path sets the pointer back to the arrow.
    tc.pointer.current = PointerShape::Hourglass;
    // Created before the form so that the check after construction covers the decoding attempt,
    // including the oversized pictures from pictureBombs.
    const PeakWatch peak;
    PicturePopup form(tc.ctx());
    QVERIFY(form.pictureLoadFailed());
    QVERIFY(!control<ImageBox>(form, "Image1")->hasPicture());
    QVERIFY(peak.grewLessThan());
    // The failed form is kept off the screen, so nothing flashes before it closes.
    QVERIFY(form.testAttribute(Qt::WA_DontShowOnScreen));
    bool ranCallback = false;
    // Had the modal run waited for input, this callback would have run; it staying false shows
    // that the form closed itself as soon as it was activated.
    tc.modal.script.enqueue([&](QWidget*) { ranCallback = true; });
    showModal(tc.ctx(), &form);
    QVERIFY(!ranCallback); // closed itself at activation
    QVERIFY(!form.isVisible());
    // Unlike a normal close, a failed load does not turn Panel3D1 into the grey closing cover.
    QVERIFY(panel(form, "Panel3D1")->isHidden()); // no closing cover
    QCOMPARE(tc.pointer.current, PointerShape::Arrow);
    QCOMPARE(tc.state().PictureStyle, qint16(0));
    // The failure closes silently, with no message box.
    QVERIFY(tc.messageBox.shown.isEmpty());
}

void PicturePopupTest::enlargeGrowsTowardsTheScreen()
{
    TestContext tc;
    writePicture(tc, "pic.bmp");
    request(tc, "pic", 2, 1);
    tc.state().MainWidth = 18000;
    tc.state().MainHeight = 13500;
    // The fake screen is 1280 x 1024 px, that is 19200 x 15360 twips.
    const QSize screen = tc.screen.size; // 19200 x 15360
    PicturePopup form(tc.ctx());
    form.show();
    // Clearing the history leaves only the shapes set during the enlargement itself.
    tc.pointer.history.clear();

    // A right press enlarges; a left press on the picture closes it instead, as closingWays shows.
    QTest::mousePress(control<ImageBox>(form, "Image1"), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(form.isVisible());
    const QRectF img = form.imageRect();
    // The image keeps aspect 3030:1530, so the width side binds here: 19200 - 360 = 18840 twips
    // wide. The matching height, about 9513, stays under its bound of 15360 - 660 = 14700.
    QCOMPARE(img.left(), 0.0);
    // It grows until one side reaches its bound, and no further: the last step of the growth
    // does not carry it past.
    QVERIFY(qFuzzyCompare(img.width(), screen.width() - 360.0) ||
            qFuzzyCompare(img.height(), screen.height() - 660.0));
    QVERIFY(img.width() <= screen.width() - 360 + 1e-6);
    QVERIFY(img.height() <= screen.height() - 660 + 1e-6);
    QVERIFY(qAbs(img.width() / img.height() - kImageW / kImageH) < 1e-9);
    QCOMPARE(form.windowWidth(), img.width() + 40);
    QCOMPARE(form.windowHeight(), img.height() + 300);
    QCOMPARE(form.size(), twipsSize(form.windowWidth() - 40, form.windowHeight() - 300));
    QCOMPARE(control<ImageBox>(form, "Image1")->geometry(),
             twipsRect(0, 0, img.width(), img.height()));
    // The box stretches the picture to its new size rather than showing it at its own size.
    QVERIFY(control<ImageBox>(form, "Image1")->stretch());
    // The caption panel that style 2 with mode 1 showed at load is hidden once the picture is
    // enlarged.
    QVERIFY(panel(form, "Panel3D1")->isHidden());
    QCOMPARE(tc.pointer.history,
             (QList<PointerShape>{PointerShape::Hourglass, PointerShape::Arrow}));

    // The expected left centres on the main window (9000) less 40, falling back to the screen's
    // centre when that runs off the screen. With an 18880-twip window, 9000 - 9440 - 40 = -480, so
    // the fallback gives 9600 - 9440 - 40 = 120.
    double left = 9000 - form.windowWidth() / 2 - 40;
    if (left < 0 || left + form.windowWidth() > screen.width())
        left = screen.width() / 2.0 - form.windowWidth() / 2 - 40;
    QCOMPARE(form.windowLeft(), left);
    // Vertically the window is centred on the screen and raised by 50 twips.
    QCOMPARE(form.windowTop(), screen.height() / 2.0 - form.windowHeight() / 2 - 50);

    // A second enlargement finds the window at the screen's size already.
    const double width = form.windowWidth();
    // F2 on the exit button is the keyboard form of the enlargement; at full size it changes
    // nothing.
    QTest::keyClick(control<Command3D>(form, "Command1"), Qt::Key_F2);
    QCOMPARE(form.windowWidth(), width);
}

void PicturePopupTest::enlargeDoesNothingNearScreenSize()
{
    TestContext tc;
    writePicture(tc, "pic.bmp");
    request(tc, "pic", 0, 0);
    const double w = kImageW + 40;
    const double h = kImageH + 300;
    // The window is 3070 x 1830 twips. Each screen leaves exactly 360 twips more than the window
    // on one side, which is the growth threshold, and is very large on the other. Neither F2 nor a
    // right press may change any size.
    for (const QSize screen : {QSize(int(w + 360), 20000), QSize(20000, int(h + 360))}) {
        tc.screen.size = screen;
        PicturePopup form(tc.ctx());
        form.show();
        QTest::keyClick(control<Command3D>(form, "Command1"), Qt::Key_F2);
        QTest::mousePress(control<ImageBox>(form, "Image1"), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(form.windowWidth(), w);
        QCOMPARE(form.windowHeight(), h);
        QCOMPARE(form.imageRect().width(), kImageW);
    }
    // One twip more room and it grows.
    tc.screen.size = QSize(int(w + 361), 20000);
    PicturePopup form(tc.ctx());
    form.show();
    QTest::keyClick(control<Command3D>(form, "Command1"), Qt::Key_F2);
    QVERIFY(form.windowWidth() > w);
}

// Whatever the picture and the screen, the window and its title bar stay within the part of the
// screen that windows may take, at load and after every enlargement.
void PicturePopupTest::neverLargerThanTheAvailableArea_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("available"); // twips; null for the whole 1280 x 1024 screen
    // A 30-pixel strip is taken off the top: the area starts 450 twips down and is 14910 twips
    // high.
    const QRect underPanel(0, 30 * 15, 1280 * 15, 994 * 15);
    QTest::newRow("portrait, facts layout") << QSize(135, 150) << 2 << QRect();
    QTest::newRow("portrait under a panel") << QSize(135, 150) << 2 << underPanel;
    QTest::newRow("landscape") << QSize(474, 414) << 0 << QRect();
    QTest::newRow("wide and low") << QSize(600, 90) << 9 << underPanel;
    QTest::newRow("larger than the screen") << QSize(3000, 2000) << 2 << QRect();
    QTest::newRow("taller than the screen") << QSize(300, 1400) << 1 << underPanel;
}

void PicturePopupTest::neverLargerThanTheAvailableArea()
{
    QFETCH(QSize, picture);
    QFETCH(int, style);
    QFETCH(QRect, available);
    TestContext tc;
    writePicture(tc, "pic.bmp", picture);
    request(tc, "pic", style, 1);
    tc.state().MainWidth = 19200;
    tc.state().MainHeight = 14000;
    tc.screen.available = available;
    // The bounds below are checked against this available area, not the full screen size.
    const QRect area = tc.screen.availableTwips();
    PicturePopup form(tc.ctx());
    form.show();
    auto within = [&](const char* when) {
        const QString where = QString::fromLatin1(when);
        // The window plus 320 twips across and plus 360 down must fit the area.
        QVERIFY2(form.windowWidth() + 320 <= area.width() + 1e-6, qPrintable(where));
        QVERIFY2(form.windowHeight() + 360 <= area.height() + 1e-6, qPrintable(where));
        const QRectF img = form.imageRect();
        // The image box, border included, keeps the picture's aspect within 1%.
        QVERIFY2(qAbs(img.width() / img.height() -
                      double(picture.width() + 2) / (picture.height() + 2)) < 0.01,
                 qPrintable(where));
        // The image never reaches past the client area, which is the window less 40 by 300 twips.
        QVERIFY2(img.right() <= form.windowWidth() - 40 + 1e-6, qPrintable(where));
        QVERIFY2(img.bottom() <= form.windowHeight() - 300 + 1e-6, qPrintable(where));
    };
    within("at load");
    // Decoded at the size it is shown, smaller than its own when it was fitted.
    auto* image = control<ImageBox>(form, "Image1");
    // The decoded picture is exactly the box's size less its 2-pixel border, so a large source is
    // scaled down when it is fitted.
    QCOMPARE(image->picture().size(), image->size() - QSize(2, 2));
    const double loadWidth = form.windowWidth();
    auto* exitButton = control<Command3D>(form, "Command1");
    QTest::keyClick(exitButton, Qt::Key_F2);
    within("enlarged");
    // Placement is checked only when F2 actually grew the window; an already fitted window may
    // stay as it was.
    if (form.windowWidth() != loadWidth) {
        // The enlarged window is placed on the screen, its title bar too.
        QVERIFY(form.windowTop() >= area.top());
        QVERIFY(form.windowLeft() >= area.left());
        QVERIFY(form.windowLeft() + form.windowWidth() <= area.right() + 1);
    }
    const QRectF enlarged(form.windowLeft(), form.windowTop(), form.windowWidth(),
                          form.windowHeight());
    // A second F2 must not move or resize an enlarged window.
    QTest::keyClick(exitButton, Qt::Key_F2);
    QCOMPARE(QRectF(form.windowLeft(), form.windowTop(), form.windowWidth(), form.windowHeight()),
             enlarged);
}

// The window is wide enough for its title; only a title too long for the screen is shortened,
// at its end.
void PicturePopupTest::wideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short") << QStringLiteral("President") << 2 << false;
    QTest::newRow("a full name") << QStringLiteral("Gordon Bitner Hinckley") << 2 << false;
    QTest::newRow("an intro caption")
        << QStringLiteral("Gordon B. Hinckley, 15th President of the Church") << 9 << false;
    QTest::newRow("a scripture reference")
        << QStringLiteral("Lehi finds the Liahona (1 Nephi 16:10)") << 0 << false;
    QTest::newRow("longer than the screen") << QString(400, QLatin1Char('W')) << 0 << true;
}

void PicturePopupTest::wideEnoughForItsTitle()
{
    QFETCH(QString, title);
    QFETCH(int, style);
    QFETCH(bool, shortened);
    TestContext tc;
    writePicture(tc, "pic.bmp", QSize(135, 150));
    request(tc, "pic", style, 1);
    tc.state().PictureCaption = title;
    PicturePopup form(tc.ctx());
    const int widthPx = twipsToPx(form.windowWidth());
    // titleWidthNeededPx is static, so it measures the title as the form shows it without needing
    // the form itself.
    QVERIFY(PicturePopup::titleWidthNeededPx(form.windowTitle()) <= widthPx);
    QVERIFY(form.windowWidth() + 320 <= tc.screen.availableTwips().width());
    if (shortened) {
        // A shortened title ends in the ellipsis character U+2026.
        QVERIFY(form.windowTitle().endsWith(QChar(0x2026)));
        // Removing the ellipsis leaves a prefix of the requested title, so shortening cuts only at
        // the end.
        QVERIFY(title.startsWith(form.windowTitle().chopped(1)));
    } else {
        QCOMPARE(form.windowTitle(), title);
    }
    // A window widened for its title keeps the picture in its middle, and the caption panel
    // across it.
    const double plain = 137 * 15 + 40 + (style == 2 || style == 9 ? 1600 : 0);
    if (form.windowWidth() > plain) {
        const QRectF img = form.imageRect();
        // A window widened for its title keeps the image centre within 40 twips of the client
        // area's middle.
        QVERIFY(qAbs(img.center().x() - (form.windowWidth() - 40) / 2) <= 40);
    }
    // With style 2 and mode 1 the caption panel shows and spans the window's full width.
    if (style == 2)
        QCOMPARE(panel(form, "Panel3D1")->width(), twipsToPx(form.windowWidth()));
}

void PicturePopupTest::hintOnF1()
{
    TestContext tc;
    writePicture(tc, "pic.bmp");
    request(tc, "pic", 0, 0);
    PicturePopup form(tc.ctx());
    form.show();
    Panel3D* hint = panel(form, "Panel3D2");
    QCOMPARE(hint->caption(), QString("To Remove Photo, click anywhere on this photo or press the "
                                      "Esc, Enter or Space Bar Key."));
    // F1 goes to the focused exit button and shows the hint panel.
    QTest::keyClick(control<Command3D>(form, "Command1"), Qt::Key_F1);
    QVERIFY(!hint->isHidden());
    // Centred, a little above the middle, but never over the window's edge.
    const double hintW = pxToTwips(hint->width());
    const double hintH = pxToTwips(hint->height());
    // The expected position is centred, cut to a whole twip and clamped into the client area. The
    // top is also raised by 160 twips before clamping.
    const double left = std::clamp<double>(int(form.windowWidth() / 2 - hintW / 2), 0,
                                           form.windowWidth() - 40 - hintW);
    const double top = std::clamp<double>(int(form.windowHeight() / 2 - hintH / 2) - 160, 0,
                                          form.windowHeight() - 300 - hintH);
    QCOMPARE(hint->pos(), QPoint(twipsToPx(left), twipsToPx(top)));
    auto* close = control<Command3D>(form, "Command2");
    QCOMPARE(close->text(), QString("&Close"));
    // Showing the hint moves focus onto its Close button.
    QCOMPARE(form.focusWidget(), close);
    close->click();
    // Closing the hint hides only the hint; the form stays open.
    QVERIFY(hint->isHidden());
    QVERIFY(form.isVisible());
}

// The hint shows whole, inside the window, however small the picture: the text wraps within
// the hint and the hint within the window, which grows when it must.
void PicturePopupTest::hintWholeInSmallWindows_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("style");
    QTest::newRow("a president's picture") << QSize(135, 150) << 2;
    QTest::newRow("narrow, plain") << QSize(135, 150) << 0;
    QTest::newRow("tiny") << QSize(16, 12) << 0;
    QTest::newRow("wide and low") << QSize(500, 40) << 0;
}

void PicturePopupTest::hintWholeInSmallWindows()
{
    QFETCH(QSize, picture);
    QFETCH(int, style);
    TestContext tc;
    writePicture(tc, "pic.bmp", picture);
    request(tc, "pic", style, 1);
    PicturePopup form(tc.ctx());
    form.show();
    QTest::keyClick(control<Command3D>(form, "Command1"), Qt::Key_F1);
    Panel3D* hint = panel(form, "Panel3D2");
    QVERIFY(!hint->isHidden());
    // The hint, which wraps and may make the window grow, must lie wholly inside the form.
    QVERIFY(form.rect().contains(hint->geometry()));
    // If the window grew for the hint, its widget size must still match the window size less 40 by
    // 300 twips.
    QCOMPARE(form.size(), twipsSize(form.windowWidth() - 40, form.windowHeight() - 300));
    auto* close = control<Command3D>(form, "Command2");
    QVERIFY(hint->rect().contains(close->geometry()));
    // The caption's room: inside the bevels and margins, above the button.
    const QRect text =
        hint->innerRect().marginsRemoved(hint->contentsMargins()).adjusted(2, 0, -2, 0);
    const QRect room(text.left(), text.top(), text.width(), close->y() - text.top());
    const QFontMetrics fm(hint->font());
    // A very tall bounding rectangle lets word wrap decide the height freely, so the height
    // measured is what the wrapped caption needs.
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                       int(Qt::AlignHCenter | Qt::TextWordWrap), hint->caption());
    QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
             qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                            .arg(need.width())
                            .arg(need.height())
                            .arg(room.width())
                            .arg(room.height())));
    // Every single word must fit the width, since wrapping alone cannot split a word.
    for (const QString& word : hint->caption().split(QLatin1Char(' ')))
        QVERIFY(fm.horizontalAdvance(word) <= room.width());
}

void PicturePopupTest::closingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Space on the hidden button") << "space";
    QTest::newRow("click on the window") << "window";
    QTest::newRow("click on the caption panel") << "panel";
    QTest::newRow("left button on the picture") << "picture";
}

void PicturePopupTest::closingWays()
{
    QFETCH(QString, way);
    TestContext tc;
    writePicture(tc, "pic.bmp");
    // Style 1 with mode 1 shows the caption panel, which the "panel" row clicks on.
    request(tc, "pic", 1, 1);
    PicturePopup form(tc.ctx());
    form.show();
    auto* exitButton = control<Command3D>(form, "Command1");
    QCOMPARE(exitButton->text(), QString("E&xit"));
    // The exit button lies outside the form's area, so it is never seen, yet it holds focus and so
    // receives the Esc, Enter and Space keys.
    QVERIFY(!form.rect().intersects(exitButton->geometry()));
    QCOMPARE(form.focusWidget(), exitButton);

    if (way == "esc")
        QTest::keyClick(exitButton, Qt::Key_Escape);
    else if (way == "enter")
        QTest::keyClick(exitButton, Qt::Key_Return);
    else if (way == "space")
        QTest::keyClick(exitButton, Qt::Key_Space);
    else if (way == "window")
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 2, form.height() - 2));
    else if (way == "panel")
        QTest::mouseClick(panel(form, "Panel3D1"), Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::mousePress(control<ImageBox>(form, "Image1"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!form.isVisible());

    // The caption panel became the closing cover; in the presidents list the pointer stays busy
    // for the caller.
    Panel3D* cover = panel(form, "Panel3D1");
    // Closing reuses Panel3D1 as a grey cover over the whole window; it still shows after the form
    // is hidden.
    QVERIFY(!cover->isHidden());
    // The cover caption ends with a carriage return (character 13).
    QCOMPARE(cover->caption(), QStringLiteral("UNLOADING PICTURE") + QChar(13));
    QCOMPARE(cover->backColor(), colorFromVb(vb::LightGrey));
    // The cover spans the full window size in twips, not just the client area.
    QCOMPARE(cover->geometry(), twipsRect(0, 0, form.windowWidth(), form.windowHeight()));
    QVERIFY(!control<ImageBox>(form, "Image1")->hasPicture());
    // With mode 1 the pointer is left as the hourglass for the caller.
    QCOMPARE(tc.pointer.current, PointerShape::Hourglass);
    QCOMPARE(tc.state().PictureStyle, qint16(0));
}

// The moc output included below supplies the meta-object code for the Q_OBJECT class declared in
// this source file.
KORVEL_TEST_CLASS(PicturePopupTest)
#include "PicturePopupTest.moc"
