#pragma once

// The content rules for the ordering window's lists, beyond what its readers need: each file
// holds its list exactly (no short or extra records), every line of a name or note fits its slot,
// a New Testament name breaks into at most two lines, and every president's note gives his years.

#include <QByteArray>
#include <QStringList>

#include "activities/ordering/engine/OrderingLists.h"

namespace korvel::test {

// The longest line a slot shows in full.
inline constexpr int MaxOrderingLineLength = 21;

// Every problem found in one list file, one line each; empty when the file is fine.
QStringList CheckOrderingListFile(ordering::OrderingList list, const QByteArray& bytes);

} // namespace korvel::test
