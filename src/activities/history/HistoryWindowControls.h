#pragma once

#include <QString>

#include "engine/HistoryRound.h"

class QWidget;

// What the church history window's controls file and its play share.
namespace korvel::history::historyui {

inline const QString StartCaption = QStringLiteral("&Start");
inline const QString NextCaption = QStringLiteral("&Next");
inline const QString CheckCaption = QStringLiteral("&Check");

// The count panels' outcomes, left to right.
inline constexpr YearOutcome CountOutcomes[] = {YearOutcome::Exact, YearOutcome::WithinOne,
                                                YearOutcome::WithinTwo, YearOutcome::Wrong};

void setPoints(QWidget* w, double points, bool bold);

} // namespace korvel::history::historyui
