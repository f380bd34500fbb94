#include <QIcon>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "support/Pictures.h"
#include "support/TestMain.h"
#include "widgets/ToolbarIcons.h"

using namespace korvel;

// The drawn toolbar pictures are drawn size by size when first shown; whatever size and look a
// button asks for must come out as from an icon holding all four drawn sizes.
class ToolbarIconsTest : public QObject {
    Q_OBJECT
private slots:
    void servesEverySizeAsAFullIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mode");
        for (int size : {16, 20, 24, 30, 32, 40, 48, 64}) {
            for (int mode : {int(QIcon::Normal), int(QIcon::Disabled), int(QIcon::Active)}) {
                QTest::addRow("%d px, mode %d", size, mode) << size << mode;
            }
        }
    }
    void servesEverySizeAsAFullIcon()
    {
        QFETCH(int, size);
        QFETCH(int, mode);
        const QIcon drawn = drawnToolbarIcon(QStringLiteral("?"), QColor(0x00838f));
        QIcon full;
        for (int s : {16, 24, 32, 48})
            full.addPixmap(drawToolbarTile(QStringLiteral("?"), QColor(0x00838f), s));
        const QSize wanted(size, size);
        const auto m = QIcon::Mode(mode);
        QCOMPARE(drawn.actualSize(wanted, m), full.actualSize(wanted, m));
        QCOMPARE(drawn.pixmap(wanted, m).toImage(), full.pixmap(wanted, m).toImage());
        QCOMPARE(drawn.availableSizes(), full.availableSizes());
        QVERIFY(!drawn.isNull());
    }

    void onePicturePerGlyphAndColour()
    {
        const QIcon a = drawnToolbarIcon(QStringLiteral("?"), QColor(0x00838f));
        QCOMPARE(drawnToolbarIcon(QStringLiteral("?"), QColor(0x00838f)).cacheKey(), a.cacheKey());
        QVERIFY(drawnToolbarIcon(QStringLiteral("?"), QColor(0xb71c1c)).cacheKey() != a.cacheKey());
        QVERIFY(drawnToolbarIcon(QStringLiteral("!"), QColor(0x00838f)).cacheKey() != a.cacheKey());
        const QImage help = a.pixmap(24).toImage();
        QVERIFY(help !=
                drawnToolbarIcon(QStringLiteral("!"), QColor(0x00838f)).pixmap(24).toImage());
    }

    // Every glyph the windows put on a tile shows as white ink, whole and near the tile's middle,
    // whether it is a drawn symbol or letters of the captions' face.
    void everyGlyphIsInkedNearTheMiddle_data()
    {
        QTest::addColumn<QString>("glyph");
        for (const char* glyph :
             {"\u2302", "\u271a", "\u2691", "\u263a", "\u266a", "\u2715", "\u25a7",
              "\u25a3", "\u21f2", "\u2630", "\u21c5", "\u21d4", "\u2713", "?",
              "!",      "#",      "H",      "AF",     "31",     "BoM",    "www"})
            QTest::newRow(glyph) << QString::fromUtf8(glyph);
    }
    void everyGlyphIsInkedNearTheMiddle()
    {
        QFETCH(QString, glyph);
        const QColor tile(0x2e7d32);
        const int size = 48;
        const QImage drawn = drawToolbarTile(glyph, tile, size).toImage();
        const QImage bare = drawToolbarTile(QStringLiteral(" "), tile, size).toImage();
        int inked = 0;
        qreal sumX = 0, sumY = 0;
        QRect ink;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200 &&
                    c != bare.pixelColor(x, y)) {
                    ++inked;
                    sumX += x;
                    sumY += y;
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(inked > size, qPrintable(QStringLiteral("%1 pixels inked").arg(inked)));
        QVERIFY(qAbs(sumX / inked - size / 2.0) < size / 8.0);
        QVERIFY(qAbs(sumY / inked - size / 2.0) < size / 8.0);
        // Inside the tile's border, clear of its edge.
        QVERIFY2(QRect(4, 4, size - 8, size - 8).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        // The corners outside the rounded tile stay clear.
        QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(drawn.pixelColor(size - 1, size - 1).alpha(), 0);
    }

    // The toolbars' extension pictures and the arrows are read once and come out as the style's
    // own; every other standard picture is the style's own as it stands.
    void styleReadsExtensionPicturesOnce_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("kept");
        QTest::newRow("horizontal extension")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("vertical extension")
            << int(QStyle::SP_ToolBarVerticalExtensionButton) << true;
        QTest::newRow("arrow left") << int(QStyle::SP_ArrowLeft) << true;
        QTest::newRow("arrow right") << int(QStyle::SP_ArrowRight) << true;
        QTest::newRow("message box question") << int(QStyle::SP_MessageBoxQuestion) << false;
    }
    void styleReadsExtensionPicturesOnce()
    {
        QFETCH(int, picture);
        QFETCH(bool, kept);
        const auto sp = QStyle::StandardPixmap(picture);
        ToolbarPictureStyle style;
        const QIcon first = style.standardIcon(sp);
        QCOMPARE(style.standardIcon(sp).cacheKey() == first.cacheKey(), kept);
        const QIcon own = style.baseStyle()->standardIcon(sp);
        QCOMPARE(first.pixmap(16).toImage(), own.pixmap(16).toImage());
    }

    // Button faces are drawn with one kept palette per set of colours. A button must still come
    // out in its own colours, in every state, after buttons of other colours were drawn.
    void buttonsComeOutInTheirOwnColours_data()
    {
        QTest::addColumn<QColor>("button");
        QTest::addColumn<QColor>("disabledButton");
        QTest::addColumn<bool>("enabled");
        const QColor grey(0xd4d0c8), teal(0x008080), red(0xb71c1c);
        QTest::newRow("the same colours") << grey << grey << true;
        QTest::newRow("another face") << teal << grey << true;
        QTest::newRow("disabled, its disabled face apart") << grey << red << false;
        QTest::newRow("enabled, its disabled face apart") << grey << red << true;
    }
    void buttonsComeOutInTheirOwnColours()
    {
        QFETCH(QColor, button);
        QFETCH(QColor, disabledButton);
        QFETCH(bool, enabled);
        QPixmapCache::clear();
        ToolbarPictureStyle kept;
        const std::unique_ptr<QStyle> direct(QStyleFactory::create(kept.baseStyle()->name()));
        const auto drawn = [](QStyle* style, QColor face, QColor disabledFace, bool on) {
            QWidget window;
            QPalette pal = window.palette();
            pal.setColor(QPalette::Button, face);
            pal.setColor(QPalette::Disabled, QPalette::Button, disabledFace);
            window.setPalette(pal);
            window.resize(140, 40);
            QPushButton b(QStringLiteral("&Start"), &window);
            b.setStyle(style);
            b.setGeometry(0, 0, 120, 30);
            b.setEnabled(on);
            return b.grab().toImage();
        };
        // Buttons of the grey palette, both states, drawn first in another window.
        const QColor grey(0xd4d0c8);
        drawn(&kept, grey, grey, true);
        drawn(&kept, grey, grey, false);
        QCOMPARE(drawn(&kept, button, disabledButton, enabled),
                 drawn(direct.get(), button, disabledButton, enabled));
    }

    // Boxes' outlines are drawn once per look and copied after; a copy must look as the style
    // draws the box, focused or not, enabled or not, in any colours, after boxes of other looks.
    void boxesLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("window");
        const QColor grey(0xefefef), teal(0x008080);
        QTest::newRow("plain") << false << true << grey;
        QTest::newRow("focused") << true << true << grey;
        QTest::newRow("disabled") << false << false << grey;
        QTest::newRow("another window colour") << false << true << teal;
    }
    void boxesLookAsTheStyleDrawsThem()
    {
        QFETCH(bool, focused);
        QFETCH(bool, enabled);
        QFETCH(QColor, window);
        QPixmapCache::clear();
        ToolbarPictureStyle kept;
        const std::unique_ptr<QStyle> direct(QStyleFactory::create(kept.baseStyle()->name()));
        const auto drawn = [](QStyle* style, QColor back, bool focus, bool on) {
            QWidget frame;
            QPalette pal = frame.palette();
            pal.setColor(QPalette::Window, back);
            frame.setPalette(pal);
            frame.resize(200, 40);
            QLineEdit box(QStringLiteral("Abraham"), &frame);
            box.setStyle(style);
            box.setGeometry(0, 0, 180, 26);
            box.setEnabled(on);
            if (focus) {
                frame.show();
                frame.activateWindow();
                box.setFocus();
                QCoreApplication::processEvents();
            }
            return box.grab().toImage();
        };
        // Boxes of the other looks drawn first.
        drawn(&kept, QColor(0xefefef), !focused, enabled);
        drawn(&kept, QColor(0xefefef), focused, !enabled);
        const QImage a = drawn(&kept, window, focused, enabled);
        const QImage b = drawn(direct.get(), window, focused, enabled);
        QCOMPARE(a.size(), b.size());
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest =
                    std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
            }
        }
        QVERIFY2(largest <= 3, qPrintable(QString::number(largest)));
    }
};

KORVEL_TEST_CLASS(ToolbarIconsTest)
#include "ToolbarIconsTest.moc"
