#include "ElasticScaler.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace korvel {

namespace {
struct Factors {
    double sx;
    double sy;
};

Factors factors(const QSize& designSize, const QSize& current)
{
    if (designSize.width() <= 0 || designSize.height() <= 0)
        return {1.0, 1.0};
    return {qMax(1.0, double(current.width()) / designSize.width()),
            qMax(1.0, double(current.height()) / designSize.height())};
}

int roundPx(double v)
{
    return int(std::lround(v));
}
} // namespace

ElasticScaler::ElasticScaler(QWidget* surface) : QObject(surface), m_surface(surface)
{
    surface->installEventFilter(this);
}

QRect ElasticScaler::scaledRect(const QRect& design, const QSize& designSize, const QSize& current)
{
    const Factors f = factors(designSize, current);
    return QRect(roundPx(design.x() * f.sx), roundPx(design.y() * f.sy),
                 roundPx(design.width() * f.sx), roundPx(design.height() * f.sy));
}

qreal ElasticScaler::scaledPointSize(qreal designPoints, const QSize& designSize,
                                     const QSize& current)
{
    const Factors f = factors(designSize, current);
    return designPoints * qMin(f.sx, f.sy);
}

void ElasticScaler::captureDesign()
{
    m_designSize = m_surface->size();
    m_designs.clear();
    captureChildren(m_surface);
}

// The controls placed by the window, not the parts that a list, a combo box or a spin box
// lays out inside itself.
void ElasticScaler::captureChildren(QWidget* parent)
{
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow() || qobject_cast<QMenu*>(child) || qobject_cast<QMenuBar*>(child) ||
            child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        m_designs.insert(child, {child, child->geometry(), child->font().pointSizeF()});
        if (!qobject_cast<QAbstractScrollArea*>(child) && !qobject_cast<QComboBox*>(child) &&
            !qobject_cast<QAbstractSpinBox*>(child))
            captureChildren(child);
    }
}

void ElasticScaler::setDesignGeometry(QWidget* control, const QRect& geometry)
{
    auto it = m_designs.find(control);
    if (it == m_designs.end())
        m_designs.insert(control, {control, geometry, control->font().pointSizeF()});
    else
        it->geometry = geometry;
}

void ElasticScaler::setActive(bool active)
{
    m_active = active;
    if (active)
        apply();
}

void ElasticScaler::apply()
{
    if (!m_active || m_designSize.isEmpty() || m_applying)
        return;
    m_applying = true;
    const QSize current = m_surface->size();
    m_appliedSize = current;
    // Inner controls first: a control whose font is set already ignores its parent's change, so
    // every control hears of a new font once, not once more for each parent above it.
    std::vector<std::pair<int, const Design*>> byDepth;
    byDepth.reserve(std::size_t(m_designs.size()));
    for (const Design& d : std::as_const(m_designs)) {
        if (!d.widget)
            continue;
        int depth = 0;
        for (const QWidget* w = d.widget; w && w != m_surface; w = w->parentWidget())
            ++depth;
        byDepth.emplace_back(depth, &d);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, design] : byDepth) {
        const Design& d = *design;
        d.widget->setGeometry(scaledRect(d.geometry, m_designSize, current));
        if (d.pointSize > 0) {
            QFont f = d.widget->font();
            f.setPointSizeF(scaledPointSize(d.pointSize, m_designSize, current));
            d.widget->setFont(f);
        }
    }
    m_applying = false;
}

bool ElasticScaler::eventFilter(QObject* watched, QEvent* event)
{
    // A resize delivered late (a hidden surface gets it when first shown) to the size already
    // applied must not undo what the window placed since.
    if (watched == m_surface && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->size() != m_appliedSize)
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace korvel
