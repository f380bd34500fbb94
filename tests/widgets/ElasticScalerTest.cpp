#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "support/TestMain.h"
#include "widgets/ElasticScaler.h"

using namespace korvel;

class ElasticScalerTest : public QObject {
    Q_OBJECT

private slots:
    void scalesRectAndFont_data();
    void scalesRectAndFont();
    void followsTheSurface();
    void lateResizeKeepsLaterPlacements();
};

void ElasticScalerTest::scalesRectAndFont_data()
{
    QTest::addColumn<QSize>("current");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<qreal>("points");
    // design control (40, 30, 100, 20), font 10 pt, surface 400 x 300
    QTest::newRow("as designed") << QSize(400, 300) << QRect(40, 30, 100, 20) << 10.0;
    QTest::newRow("twice") << QSize(800, 600) << QRect(80, 60, 200, 40) << 20.0;
    QTest::newRow("wider only") << QSize(800, 300) << QRect(80, 30, 200, 20) << 10.0;
    QTest::newRow("taller only") << QSize(400, 450) << QRect(40, 45, 100, 30) << 10.0;
    QTest::newRow("uneven") << QSize(600, 450) << QRect(60, 45, 150, 30) << 15.0;
    QTest::newRow("smaller keeps design") << QSize(200, 150) << QRect(40, 30, 100, 20) << 10.0;
    QTest::newRow("narrower but taller") << QSize(300, 600) << QRect(40, 60, 100, 40) << 10.0;
}

void ElasticScalerTest::scalesRectAndFont()
{
    QFETCH(QSize, current);
    QFETCH(QRect, expected);
    QFETCH(qreal, points);
    const QSize design(400, 300);
    QCOMPARE(ElasticScaler::scaledRect(QRect(40, 30, 100, 20), design, current), expected);
    QCOMPARE(ElasticScaler::scaledPointSize(10.0, design, current), points);
}

void ElasticScalerTest::followsTheSurface()
{
    QWidget surface;
    surface.resize(400, 300);
    auto* label = new QLabel(QStringLiteral("x"), &surface);
    QFont f = label->font();
    f.setPointSizeF(10);
    label->setFont(f);
    label->setGeometry(40, 30, 100, 20);
    auto* nested = new QLabel(label);
    nested->setGeometry(10, 10, 20, 5);
    auto* small = new QLabel(label);
    QFont smallFont = small->font();
    smallFont.setPointSizeF(6);
    small->setFont(smallFont);

    auto* list = new QListWidget(&surface);
    list->setGeometry(100, 100, 100, 50);
    for (int i = 0; i < 20; ++i)
        list->addItem(QString::number(i));

    ElasticScaler scaler(&surface);
    scaler.captureDesign();
    surface.show(); // a hidden widget hears of its resizes only when shown
    surface.resize(800, 600);
    QCOMPARE(label->geometry(), QRect(40, 30, 100, 20)); // not active yet

    scaler.setActive(true);
    QCOMPARE(label->geometry(), QRect(80, 60, 200, 40));
    QCOMPARE(label->font().pointSizeF(), 20.0);
    QCOMPARE(nested->geometry(), QRect(20, 20, 40, 10));
    QCOMPARE(nested->font().pointSizeF(), 20.0);
    QCOMPARE(small->font().pointSizeF(), 12.0);
    // The list is scaled as a whole and lays out its own viewport.
    QCOMPARE(list->geometry(), QRect(200, 200, 200, 100));
    QVERIFY(list->viewport()->width() > 150);

    surface.resize(400, 300);
    QCOMPARE(label->geometry(), QRect(40, 30, 100, 20));
    QCOMPARE(label->font().pointSizeF(), 10.0);
    QCOMPARE(nested->font().pointSizeF(), 10.0);
    QCOMPARE(small->font().pointSizeF(), 6.0);

    scaler.setDesignGeometry(label, QRect(0, 0, 50, 50));
    surface.resize(800, 300);
    QCOMPARE(label->geometry(), QRect(0, 0, 100, 50));
}

void ElasticScalerTest::lateResizeKeepsLaterPlacements()
{
    // A hidden surface resized and scaled, then a control placed by the window, then the first
    // show, which delivers the pending resize of the same size: the placement stays.
    QWidget surface;
    surface.resize(400, 300);
    auto* control = new QWidget(&surface);
    control->setGeometry(40, 30, 100, 20);
    ElasticScaler scaler(&surface);
    scaler.captureDesign();
    scaler.setActive(true);
    surface.resize(800, 600);
    scaler.apply();
    QCOMPARE(control->geometry(), QRect(80, 60, 200, 40));
    control->move(5, 5);
    surface.show();
    QCoreApplication::processEvents();
    QCOMPARE(control->pos(), QPoint(5, 5));
    surface.resize(400, 300);
    QCOMPARE(control->geometry(), QRect(40, 30, 100, 20));
}

KORVEL_TEST_CLASS(ElasticScalerTest)
#include "ElasticScalerTest.moc"
