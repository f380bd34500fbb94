#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace korvel {

// Keeps a window's controls in their designed proportions when the window is larger than it was
// designed (the full-screen display). Switched off, the controls keep their designed places (the
// smaller-screen display).
//
// The rule: captureDesign() records the surface's size (W0 x H0) and, for every control on it,
// its geometry and font size. At a surface size of W x H the factors are
//     sx = max(1, W / W0),  sy = max(1, H / H0),
// and every control is placed at (x * sx, y * sy) with the size (w * sx, h * sy), each rounded
// to the nearest pixel, its font at (points * min(sx, sy)). A surface smaller than designed does
// not shrink the controls. Nested controls scale with the same factors inside their parents.
// Menus, windows of their own and the inner parts of lists, combo boxes and spin boxes are left
// alone.
class ElasticScaler : public QObject {
    Q_OBJECT

public:
    // `surface` is the widget whose children are laid out by hand (a window's client area).
    explicit ElasticScaler(QWidget* surface);

    // Records the current geometry of every control as its design.
    void captureDesign();
    // A control placed anew by the window after captureDesign() keeps that place as its design.
    void setDesignGeometry(QWidget* control, const QRect& geometry);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    QSize designSize() const { return m_designSize; }

    // Places every control for the surface's current size (when active).
    void apply();

    static QRect scaledRect(const QRect& design, const QSize& designSize, const QSize& current);
    static qreal scaledPointSize(qreal designPoints, const QSize& designSize, const QSize& current);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void captureChildren(QWidget* parent);

    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        qreal pointSize = -1;
    };

    QWidget* m_surface;
    QSize m_designSize;
    QSize m_appliedSize;
    QHash<QWidget*, Design> m_designs;
    bool m_active = false;
    bool m_applying = false;
};

} // namespace korvel
