#include <QHash>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "HistoryWindowFixture.h"
#include "activities/history/ResultControls.h"
#include "platform/Colors.h"
#include "support/TestMain.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::history;

namespace {

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

// How a text of one colour looks on screen: how many pixels show it, and the colour that most of
// the pixels around its letters have, which is what the text is actually drawn on.
struct TextLook {
    int textPixels = 0;
    QColor behind;
};

TextLook lookOf(const QImage& image, const QColor& text)
{
    constexpr int kTextTolerance = 60;   // anti-aliased letter cores still count as the text
    constexpr int kBehindDistance = 200; // blends of text and surface count as neither
    const QRgb ink = text.rgb();
    QHash<QRgb, int> around;
    TextLook look;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distance(image.pixel(x, y), ink) > kTextTolerance)
                continue;
            ++look.textPixels;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    if (!image.rect().contains(p))
                        continue;
                    const QRgb c = image.pixel(p);
                    if (distance(c, ink) >= kBehindDistance)
                        ++around[c];
                }
            }
        }
    }
    int most = 0;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            look.behind = QColor::fromRgb(it.key());
        }
    return look;
}

// The control as the window shows it, with whatever lies behind it; a button without the
// corners of its frame, where the panel it stands on shows.
QImage shown(QWidget& window, QWidget* control)
{
    const QImage whole = window.grab().toImage();
    QRect r(control->mapTo(&window, QPoint(0, 0)), control->size());
    if (qobject_cast<Command3D*>(control))
        r.adjust(4, 4, -4, -4);
    return whole.copy(r);
}

} // namespace

class HistoryLookTest : public QObject {
    Q_OBJECT
private slots:
    void contrastRatioAsMeasured_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        QTest::newRow("yellow on the face")
            << QColor(Qt::yellow) << QColor(0xef, 0xef, 0xef) << 1.07;
        QTest::newRow("yellow on the plate") << QColor(Qt::yellow) << resultPlateColor() << 13.5;
    }
    void contrastRatioAsMeasured()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(qAbs(contrastRatio(a, b) - ratio) < 0.05);
        QVERIFY(qAbs(contrastRatio(b, a) - ratio) < 0.05);
    }

    // A near answer keeps its yellow, and every place that shows it in yellow reads against
    // what the yellow is actually drawn on, in both display sizes.
    void veryCloseReads_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::newRow("smaller display") << 9;
        QTest::newRow("full screen") << 0;
    }
    void veryCloseReads()
    {
        QFETCH(int, displayMode);
        HistoryWindowFixture f;
        f.tc.state().DisplayMode = qint16(displayMode);
        f.writeTimeline({{QStringLiteral("1845"), QStringLiteral("An event."),
                          QStringLiteral("May 1845*A fact")},
                         {QStringLiteral("1850"), QStringLiteral("Another event."),
                          QStringLiteral("June 1850")}});
        f.scriptOrder(2, {1, 2});
        auto w = f.open();
        control<Command3D>(*w, QStringLiteral("Command1"))->click();
        control<QScrollBar>(*w, QStringLiteral("HScroll1"))->setValue(1846);
        control<Command3D>(*w, QStringLiteral("Command3D6"))->click();
        QCOMPARE(control<Command3D>(*w, QStringLiteral("Command3D6"))->text(),
                 QStringLiteral("Very Close!"));
        const QColor yellow = paletteColor(14);
        for (const char* name : {"Command3D6", "Panel3D1_0", "Panel3D1_1", "Panel3D11", "Label3"}) {
            QWidget* c = control(*w, QString::fromLatin1(name));
            const TextLook look = lookOf(shown(*w, c), yellow);
            QVERIFY2(look.textPixels > 20, name);
            const double ratio = contrastRatio(yellow, look.behind);
            QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("%1: %2 on %3")
                                                               .arg(QString::fromLatin1(name))
                                                               .arg(ratio)
                                                               .arg(look.behind.name())));
        }
        // Text that reads on its surface stands on no plate: the black of the waiting display.
        control<Command3D>(*w, QStringLiteral("Command1"))->click();
        QVERIFY(control<ResultPanel>(*w, QStringLiteral("Panel3D1_0"))->plateRect().isEmpty());
        QVERIFY(control<ResultButton>(*w, QStringLiteral("Command3D6"))->plateRect().isEmpty());
    }
};

KORVEL_TEST_CLASS(HistoryLookTest)
#include "HistoryLookTest.moc"
