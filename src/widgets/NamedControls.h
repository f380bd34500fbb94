#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <tuple>
#include <utility>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

// Controls made under their designer names, as every activity window builds them.
namespace korvel {

// A text that must stay readable inside a frame that is disabled while it changes (a running
// clock in a Timer frame): it keeps its enabled colour when its parent is disabled.
inline void keepEnabledTextColor(QWidget* w)
{
    QPalette colors = w->palette();
    colors.setColor(QPalette::Disabled, QPalette::WindowText,
                    colors.color(QPalette::Active, QPalette::WindowText));
    w->setPalette(colors);
}

// The running clock of a timed round on its gauge: centred, bold 13.5 point, and readable while
// its Timer frame is disabled.
inline QLabel* makeClockLabel(QWidget* gauge, const QString& name)
{
    auto* clock = new QLabel(gauge);
    clock->setObjectName(name);
    clock->setAlignment(Qt::AlignCenter);
    QFont font = clock->font();
    font.setPointSizeF(13.5);
    font.setBold(true);
    clock->setFont(font);
    keepEnabledTextColor(clock);
    return clock;
}

// The gauge a timed round's clock stands on, filling from the left without a percentage: in a
// light colour, so that the black clock reads on the full bar as on the empty one.
inline Panel3D* makeClockGauge(QWidget* parent, const QString& name)
{
    auto* gauge = new Panel3D(parent);
    gauge->setObjectName(name);
    gauge->setFloodType(Panel3D::Flood::LeftToRight);
    gauge->setFloodShowPercent(false);
    gauge->setFloodColor(paletteColor(Palette::Aqua));
    return gauge;
}

// The object name of one element of a control array: "Option3D1_2".
inline QString indexedName(const char* stem, int index)
{
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(index);
}

// Places a control in its parent, in design twips.
inline void setTwipsGeometry(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

inline Panel3D* makePanel(QWidget* parent, const QString& name)
{
    auto* p = new Panel3D(parent);
    p->setObjectName(name);
    return p;
}

// The content of an activity window: a panel hidden until the window's activation and a panel
// filling it, both of the design size in twips.
inline std::pair<Panel3D*, Panel3D*> makeContentPanels(QWidget* window, const QString& outerName,
                                                       const QString& innerName, double width,
                                                       double height)
{
    Panel3D* outer = makePanel(window, outerName);
    setTwipsGeometry(outer, 0, 0, width, height);
    outer->hide();
    Panel3D* inner = makePanel(outer, innerName);
    setTwipsGeometry(inner, 0, 0, width, height);
    return {outer, inner};
}

inline Frame3D* makeFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = new Frame3D(caption, parent);
    f->setObjectName(name);
    return f;
}

inline OptionButton* makeOption(QWidget* parent, const char* stem, int index,
                                const QString& caption)
{
    auto* o = new OptionButton(caption, parent);
    o->setObjectName(indexedName(stem, index));
    o->setIndex(index);
    return o;
}

inline Command3D* makeCommand(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new Command3D(caption, parent);
    c->setObjectName(name);
    return c;
}

} // namespace korvel
