#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

#include "platform/Twips.h"
#include "shell/SplashWindow.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/ImageBox.h"

using namespace korvel;
using namespace korvel::test;

class SplashWindowTest : public QObject {
    Q_OBJECT

private slots:
    void laidOutAndCentredOnTheScreen();
    void closesItselfAfterTwoWaits();
    void startsWhenShownAndEventsRun();
    void missingPictureOrWallpaperSettingStillLoads();
    void artDrawnAheadLooksAsDrawnInPlace();
    void pictureClaimingTooMuchIsNotDecoded_data();
    void pictureClaimingTooMuchIsNotDecoded();
};

namespace {
// The label as it shows over a white ground.
QImage rendered(QWidget* label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    label->render(&image);
    return image;
}

// A plain label with the splash caption's text and look.
std::unique_ptr<QLabel> plainTwin(const QLabel* caption)
{
    auto twin = std::make_unique<QLabel>(caption->text());
    twin->setFont(caption->font());
    twin->setPalette(caption->palette());
    twin->setAlignment(caption->alignment());
    twin->setAttribute(Qt::WA_TranslucentBackground);
    twin->resize(caption->size());
    return twin;
}
} // namespace

void SplashWindowTest::laidOutAndCentredOnTheScreen()
{
    TestContext tc;
    tc.copyContent({SplashWindow::kPictureName});
    tc.screen.size = QSize(19200, 14400);
    SplashWindow splash(tc.ctx());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.size(), twipsSize(7185, 5535));
    QCOMPARE(splash.pos(), QPoint(twipsToPx(9600 - 7185 / 2.0), twipsToPx(7200 - 5535 / 2.0)));

    auto* label = control<QLabel>(splash, "Label1");
    QCOMPARE(label->text(), QString("Korvel Activities Version 7.0"));
    QCOMPARE(label->font().family(), QString("Times New Roman"));
    QCOMPARE(label->font().pointSize(), 24);
    QVERIFY(label->font().bold());
    QVERIFY(label->font().italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));

    auto* image = control<ImageBox>(splash, "Image1");
    QVERIFY(image->hasPicture());
    QVERIFY(image->stretch());
    QVERIFY(image->hasBorder());
}

void SplashWindowTest::closesItselfAfterTwoWaits()
{
    TestContext tc;
    tc.clock.startSecond = 58; // the waits run across the minute
    SplashWindow splash(tc.ctx());
    splash.show();
    splash.pauseThenClose();
    QVERIFY(!splash.isVisible());
    // two waits of two clock seconds each: from 58 to 0, then to 2
    QCOMPARE(tc.clock.currentSecond(), 2);

    splash.pauseThenClose(); // once only
    QCOMPARE(tc.clock.currentSecond(), 2);

    TestContext tc2;
    SplashWindow::present(tc2.ctx());
    // Its picture is on the screen through both pauses.
    QCOMPARE(tc2.clock.screens.size(), 2);
    for (const ScreenShot& shot : tc2.clock.screens) {
        QVERIFY(shot.complete);
        const QImage shown = shot.windows.value(QStringLiteral("Splash1"));
        QVERIFY(!shown.isNull());
        QVERIFY(shown.pixel(0, 0) != shown.pixel(shown.width() / 2, shown.height() / 2));
    }
    QVERIFY(tc2.clock.ms >= 3000);
    QVERIFY(tc2.clock.ms <= 4000 + 2 * tc2.clock.stepMs);
}

void SplashWindowTest::startsWhenShownAndEventsRun()
{
    // As the main window's load does it: show the splash, let events run, go on.
    TestContext tc;
    auto* splash = new SplashWindow(tc.ctx());
    QPointer<SplashWindow> guard(splash);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QCoreApplication::processEvents();
    QVERIFY(tc.clock.ms >= 3000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void SplashWindowTest::missingPictureOrWallpaperSettingStillLoads()
{
    TestContext tc;
    tc.state().BackgroundSetting = TaggedValue::fromText("wpChapel");
    tc.writeFile("wpChapel.jpg", "not a picture");
    SplashWindow splash(tc.ctx());
    QVERIFY(!control<ImageBox>(splash, "Image1")->hasPicture());
    QCOMPARE(splash.size(), twipsSize(7185, 5535));
    splash.show();
    splash.pauseThenClose();
    QVERIFY(!splash.isVisible());
}

void SplashWindowTest::artDrawnAheadLooksAsDrawnInPlace()
{
    // The program draws the picture and caption on other threads at start; a splash built without
    // that draws them itself. Either way they show as the plain widgets would show them.
    for (const bool ahead : {true, false}) {
        TestContext tc;
        tc.copyContent({SplashWindow::kPictureName});
        // A wait far past any decode of the real picture, so that a busy machine does not matter.
        if (ahead)
            SplashWindow::prepare(tc.ctx(), std::chrono::minutes(1));
        SplashWindow splash(tc.ctx());

        auto* image = control<ImageBox>(splash, "Image1");
        QVERIFY(image->hasPicture());
        // Decoded at the size shown inside the border, so painting never scales it.
        QCOMPARE(image->picture().size(), image->size() - QSize(2, 2));

        auto* caption = control<QLabel>(splash, "Label1");
        const std::unique_ptr<QLabel> twin = plainTwin(caption);
        QCOMPARE(rendered(caption), rendered(twin.get()));

        // A caption that no longer fits what was drawn is drawn in place again.
        caption->resize(caption->width() - 40, caption->height());
        twin->resize(caption->size());
        QCOMPARE(rendered(caption), rendered(twin.get()));
    }
}

void SplashWindowTest::pictureClaimingTooMuchIsNotDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ahead");
    for (const PictureBomb& bomb : pictureBombs()) {
        QTest::newRow(qPrintable(bomb.kind + QStringLiteral(", drawn ahead")))
            << bomb.bytes << true;
        QTest::newRow(qPrintable(bomb.kind + QStringLiteral(", drawn in place")))
            << bomb.bytes << false;
    }
}

void SplashWindowTest::pictureClaimingTooMuchIsNotDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ahead);
    TestContext tc;
    tc.writeFile(SplashWindow::kPictureName, bytes);
    const PeakWatch peak;
    if (ahead)
        SplashWindow::prepare(tc.ctx());
    SplashWindow splash(tc.ctx());
    // The splash shows without its picture: the empty box and the caption.
    QVERIFY(!control<ImageBox>(splash, "Image1")->hasPicture());
    QCOMPARE(control<QLabel>(splash, "Label1")->text(), QString("Korvel Activities Version 7.0"));
    splash.show();
    splash.pauseThenClose();
    QVERIFY(!splash.isVisible());
    // Decoded whole, the smallest of them holds 30 MB and the JPEG more than 3 GB.
    QVERIFY(peak.grewLessThan());
}

KORVEL_TEST_CLASS(SplashWindowTest)
#include "SplashWindowTest.moc"
