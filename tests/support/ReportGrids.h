#pragma once

#include <QTableWidget>

namespace korvel::test {

// Whether the columns of a report grid fill its width, so that no bare strip of the header row
// shows beside the last one.
inline bool columnsFillGrid(const QTableWidget* grid)
{
    int total = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        total += grid->columnWidth(c);
    return total == grid->viewport()->width();
}

} // namespace korvel::test
