#pragma once

// What the Pairquest window's files share: its captions, the tiles' access keys and geometry in
// twips, read and set one edge at a time.

#include <QString>
#include <QWidget>
#include <algorithm>

#include "platform/Twips.h"

namespace korvel::matching::parts {

inline const QString Level1Caption = QStringLiteral("Pairquest - Level 1");
inline const QString Level2Caption = QStringLiteral("Pairquest - Level 2");

// The caption of tile n's button: A..Z, then 1..9 and 0.
inline QString tileKey(int n)
{
    if (n < 26)
        return QStringLiteral("&") + QChar(QLatin1Char('A').unicode() + n);
    return QStringLiteral("&") + QString::number((n - 25) % 10);
}

inline double L(const QWidget* w)
{
    return pxToTwips(w->x());
}
inline double T(const QWidget* w)
{
    return pxToTwips(w->y());
}
inline double W(const QWidget* w)
{
    return pxToTwips(w->width());
}
inline double H(const QWidget* w)
{
    return pxToTwips(w->height());
}
inline void setL(QWidget* w, double v)
{
    w->move(twipsToPx(v), w->y());
}
inline void setT(QWidget* w, double v)
{
    w->move(w->x(), twipsToPx(v));
}
inline void setW(QWidget* w, double v)
{
    w->resize(std::max(0, twipsToPx(v)), w->height());
}
inline void setH(QWidget* w, double v)
{
    w->resize(w->width(), std::max(0, twipsToPx(v)));
}

} // namespace korvel::matching::parts
