#pragma once

// What the ordering window's files share: its designed measures, captions and placing helpers.

#include <QString>
#include <QWidget>

#include "activities/ordering/engine/OrderingLists.h"
#include "platform/Twips.h"

namespace korvel::ordering::layout {

inline const QChar CR(13);

// The content panel as designed, in twips; the presidents list makes it a little taller.
constexpr double PanelWidth = 10680;
constexpr double PanelHeight = 7150;
constexpr double ColumnTop = 255;
constexpr double ColumnHeight = 5020;
constexpr double SlotPitch = 615;
constexpr double SlotHeight = 610; // two lines of a New Testament name
constexpr double BarTop = 5380;
constexpr double BarHeight = 1600;
constexpr double GroupHeight = 1480;
constexpr double PresidentsGrowth = 300; // the bottom bar and its groups in the presidents list
constexpr double PresidentsShift = 135;

constexpr int SlotFontPoints = 11;
constexpr int HeldNamePoints = 16;
constexpr int InstructionPoints = 10;
constexpr double MinInstructionPoints = 7;
constexpr int ResultPoints = 10;
constexpr int ClockPoints = 14;
constexpr int TimerIntervalMs = 1000;

inline const char* const OrdinalCaptions[MaxListSize] = {
    "&1st", "&2nd", "&3rd",    "&4th",    "&5th",    "&6th",    "&7th",    "&8th",
    "&9th", "1&0",  "11th &Q", "12th &W", "13th &E", "14th &R", "15th &T", "16th &Y"};

inline QString ordinalCaption(int index)
{
    return QString::fromLatin1(OrdinalCaptions[index]);
}

inline void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

inline void moveBy(QWidget* w, double dyTwips)
{
    w->move(w->x(), w->y() + twipsToPx(dyTwips));
}

inline void growBy(QWidget* w, double dhTwips)
{
    w->resize(w->width(), w->height() + twipsToPx(dhTwips));
}

// The list the main window asked for (ActivityMode 1, 2 or 3).
inline OrderingList requestedList(int activityMode)
{
    if (activityMode >= 1 && activityMode <= 3)
        return OrderingList(activityMode);
    return OrderingList::BookOfMormon;
}

inline const QString ReportCaption = QStringLiteral("Performance Report");
inline const QString HallCaption = QStringLiteral("Hall of Fame (Top 10)");
inline const QString ViewHallCaption = QStringLiteral("&View Hall of Fame");
inline const QString ViewReportCaption = QStringLiteral("&View Perf Rept");
inline const QString CheckCaption = QStringLiteral("&Check");
inline const QString ContinueCaption = QStringLiteral("&Continue");

} // namespace korvel::ordering::layout
