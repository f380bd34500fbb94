/*
 * Provides the basic reading of a puzzle. Pattern cells are classified by their character, and
 * number and start-cell texts are read as their leading digits. The two fixed-size tables are
 * reached only through count, which bounds every index loop, and entry, which hands back an empty
 * entry outside that range. Word cells, grid numbers and list items are derived from these on
 * demand and never stored.
 */
#include "CrosswordPuzzle.h"

namespace korvel::crossword {

QString levelName(CrosswordLevel level)
{
    return level == CrosswordLevel::Level1 ? QStringLiteral("Level 1") : QStringLiteral("Level 2");
}

QString directionName(CrosswordDirection direction)
{
    switch (direction) {
    case CrosswordDirection::Across:
        return QStringLiteral("Across");
    case CrosswordDirection::Down:
        return QStringLiteral("Down");
    case CrosswordDirection::None:
        break;
    }
    // None, and any value outside the enum, give an empty name.
    return QString();
}

bool isBlockedCell(const QString& pattern, int cell)
{
    return cell >= 0 && cell < pattern.size() && pattern.at(cell) == BlockedCellMark;
}

bool isNumberedCell(const QString& pattern, int cell)
{
    return cell >= 0 && cell < pattern.size() && pattern.at(cell) == NumberedCellMark;
}

int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    // Only spaces are skipped: "  7" reads as 7, "12a" as 12, and text starting with any other
    // character reads as 0.
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    int value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        // Nothing in a puzzle comes near this; the cap only keeps a stray long digit run from
        // overflowing.
        if (value > 100000)
            return value;
        value = value * 10 + (text.at(i).unicode() - '0');
    }
    return value;
}

QString CrosswordEntry::listItem() const
{
    return numberText + QStringLiteral(" - ") + clue;
}

QString crosswordNumberText(int number)
{
    // 7 gives "  7" with two spaces in front, and 12 gives "12"; number() reads both back through
    // leadingNumber.
    return number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
}

void CrosswordPuzzle::clear()
{
    *this = CrosswordPuzzle();
}

const CrosswordEntry& CrosswordPuzzle::entry(CrosswordDirection direction, int index) const
{
    // Returned for any index outside 1 to the count, so callers get empty texts, number 0 and no
    // word cells instead of an out-of-range access.
    static const CrosswordEntry none;
    if (index < 1 || index > count(direction))
        return none;
    return direction == CrosswordDirection::Across ? across.at(std::size_t(index))
                                                   : down.at(std::size_t(index));
}

int CrosswordPuzzle::count(CrosswordDirection direction) const
{
    switch (direction) {
    case CrosswordDirection::Across:
        // Clamped to each table's last usable index (20 Across, 30 Down), so loops from 1 to the
        // count stay inside the arrays whatever the stored counts hold.
        return qBound(0, acrossCount, MaxAcrossEntries);
    case CrosswordDirection::Down:
        return qBound(0, downCount, DownTableSize - 1);
    case CrosswordDirection::None:
        break;
    }
    return 0;
}

int CrosswordPuzzle::findEntry(CrosswordDirection direction, int number) const
{
    for (int i = 1; i <= count(direction); ++i) {
        if (entry(direction, i).number() == number)
            return i;
    }
    return 0;
}

QList<int> CrosswordPuzzle::wordCells(CrosswordDirection direction, int index, int columns) const
{
    return wordCells(entry(direction, index), direction, columns);
}

QList<int> CrosswordPuzzle::wordCells(const CrosswordEntry& entry, CrosswordDirection direction,
                                      int columns)
{
    const int step = direction == CrosswordDirection::Down ? columns : 1;
    QList<int> cells;
    const int start = entry.start();
    // The cells are not bounded. A 3-letter Across word starting at cell 14 gives 14, 15, 16, and
    // a Down word with 13 columns gives 14, 27, 40, even past a row's or the grid's end. Callers
    // filter the cells themselves.
    for (int k = 0; k < entry.answer.size(); ++k)
        cells.append(start + k * step);
    return cells;
}

QList<GridCellMark> CrosswordPuzzle::numberGridCells(int lastCell) const
{
    const QString p = pattern();
    QList<GridCellMark> marks(qMax(0, lastCell + 1));
    int counter = 0;
    for (int i = 0; i < marks.size(); ++i) {
        // Numbered cells get 1, 2, 3 in reading order. Cells past the end of a short pattern are
        // neither numbered nor blocked.
        if (isNumberedCell(p, i))
            marks[i].number = ++counter;
        else if (isBlockedCell(p, i))
            marks[i].blocked = true;
    }
    return marks;
}

QStringList CrosswordPuzzle::acrossListItems() const
{
    QStringList items;
    for (int i = 1; i <= count(CrosswordDirection::Across); ++i)
        items.append(across.at(std::size_t(i)).listItem());
    return items;
}

QStringList CrosswordPuzzle::downListItems() const
{
    QStringList items;
    for (int i = 1; i <= count(CrosswordDirection::Down); ++i)
        items.append(down.at(std::size_t(i)).listItem());
    return items;
}

} // namespace korvel::crossword
