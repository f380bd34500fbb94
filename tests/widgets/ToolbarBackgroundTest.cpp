#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>

#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"

using namespace korvel;

namespace {
// The toolbar painted by the style straight onto its surface every time.
class DirectToolbar : public ButtonToolbar {
public:
    using ButtonToolbar::ButtonToolbar;

protected:
    void paintEvent(QPaintEvent* event) override { QToolBar::paintEvent(event); }
};

// A style whose toolbar background changes along the toolbar, not only across it.
class ShadedAlongStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_ToolBar) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        QLinearGradient shade(r.topLeft(), r.bottomRight());
        shade.setColorAt(0, Qt::darkGreen);
        shade.setColorAt(1, Qt::yellow);
        painter->fillRect(r, shade);
    }
};

QList<ToolbarButton> someButtons()
{
    QList<ToolbarButton> buttons;
    for (int i = 1; i <= 4; ++i)
        buttons.append({i, QStringLiteral("Button %1").arg(i), QIcon()});
    return buttons;
}
} // namespace

// Toolbars keep their background picture; they must look as the style draws them.
class ToolbarBackgroundTest : public QObject {
    Q_OBJECT

private slots:
    void keptBackgroundLooksAsDrawnDirectly_data();
    void keptBackgroundLooksAsDrawnDirectly();
    void backgroundChangingAlongTheToolbarIsKeptWhole();
};

void ToolbarBackgroundTest::keptBackgroundLooksAsDrawnDirectly_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("top") << int(Qt::TopToolBarArea);
    QTest::newRow("left") << int(Qt::LeftToolBarArea);
    QTest::newRow("right") << int(Qt::RightToolBarArea);
    QTest::newRow("bottom") << int(Qt::BottomToolBarArea);
}

void ToolbarBackgroundTest::keptBackgroundLooksAsDrawnDirectly()
{
    QFETCH(int, area);
    const Qt::Orientation orientation =
        (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea) ? Qt::Vertical
                                                                      : Qt::Horizontal;
    QMainWindow keptWindow;
    QMainWindow directWindow;
    auto* kept = new ButtonToolbar(QStringLiteral("Kept"), orientation, &keptWindow);
    auto* direct = new DirectToolbar(QStringLiteral("Kept"), orientation, &directWindow);
    for (auto [window, bar] : {std::pair<QMainWindow*, ButtonToolbar*>{&keptWindow, kept},
                               std::pair<QMainWindow*, ButtonToolbar*>{&directWindow, direct}}) {
        bar->setButtons(someButtons());
        window->addToolBar(Qt::ToolBarArea(area), bar);
        window->resize(400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QCOMPARE(kept->size(), direct->size());
    const QImage first = kept->grab().toImage();
    QCOMPARE(first, direct->grab().toImage());
    QCOMPARE(kept->grab().toImage(), first); // now from the kept picture

    // Another window colour and another size each give their own picture.
    for (QMainWindow* window : {&keptWindow, &directWindow}) {
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, QColor(200, 120, 40));
        window->setPalette(pal);
    }
    const QImage recoloured = kept->grab().toImage();
    QVERIFY(recoloured != first);
    QCOMPARE(recoloured, direct->grab().toImage());
    keptWindow.resize(520, 380);
    directWindow.resize(520, 380);
    QCoreApplication::processEvents();
    QCOMPARE(kept->size(), direct->size());
    QCOMPARE(kept->grab().toImage(), direct->grab().toImage());
}

void ToolbarBackgroundTest::backgroundChangingAlongTheToolbarIsKeptWhole()
{
    // The pictures kept by the other cases were drawn by another style under the same name.
    QPixmapCache::clear();
    ShadedAlongStyle style;
    for (Qt::ToolBarArea area : {Qt::TopToolBarArea, Qt::LeftToolBarArea}) {
        const Qt::Orientation orientation =
            area == Qt::TopToolBarArea ? Qt::Horizontal : Qt::Vertical;
        QMainWindow keptWindow;
        QMainWindow directWindow;
        auto* kept = new ButtonToolbar(QStringLiteral("Kept"), orientation, &keptWindow);
        auto* direct = new DirectToolbar(QStringLiteral("Kept"), orientation, &directWindow);
        for (auto [window, bar] :
             {std::pair<QMainWindow*, ButtonToolbar*>{&keptWindow, kept},
              std::pair<QMainWindow*, ButtonToolbar*>{&directWindow, direct}}) {
            bar->setStyle(&style);
            window->addToolBar(area, bar);
            window->resize(400, 300);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        const QImage first = kept->grab().toImage();
        QCOMPARE(first, direct->grab().toImage());
        QCOMPARE(kept->grab().toImage(), first); // now from the kept picture
    }
    QPixmapCache::clear();
}

KORVEL_TEST_CLASS(ToolbarBackgroundTest)
#include "ToolbarBackgroundTest.moc"
