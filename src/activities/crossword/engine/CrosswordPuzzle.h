#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace korvel::crossword {

enum class CrosswordLevel { Level1 = 0, Level2 = 1 };

constexpr int GridRows = 8;
constexpr int MaxGridCells = 144;
// The Down table holds the pattern in element 0, up to 29 entries and their terminator; the
// Across table leaves element 0 empty and holds up to 20 entries.
constexpr int DownTableSize = 31;
constexpr int AcrossTableSize = 21;
constexpr int MaxDownEntries = 29;
constexpr int MaxAcrossEntries = 20;
// Each subject offers twenty puzzles per level.
constexpr int PuzzlesPerLevel = 20;
// The longest clue the window shows whole: in the top strip beside the widest answer box, and in
// two lines of a clue list, at the designed fonts (about 7.5 pixels a capital letter). The
// content's clues keep to 36 characters.
constexpr int MaxClueLength = 40;

constexpr int gridColumns(CrosswordLevel level)
{
    return level == CrosswordLevel::Level1 ? 13 : 18;
}
constexpr int gridCellCount(CrosswordLevel level)
{
    return gridColumns(level) * GridRows;
}
constexpr int lastCellIndex(CrosswordLevel level)
{
    return gridCellCount(level) - 1;
}
QString levelName(CrosswordLevel level);

enum class CrosswordDirection { None = 0, Across = 1, Down = 2 };
QString directionName(CrosswordDirection direction);

// The pattern's characters: a numbered letter cell, a letter cell, a blocked cell.
constexpr QChar NumberedCellMark = QLatin1Char('1');
constexpr QChar LetterCellMark = QLatin1Char(' ');
constexpr QChar BlockedCellMark = QLatin1Char('*');

// Any character but "*", and every cell past the end of a short pattern, is a letter cell.
bool isBlockedCell(const QString& pattern, int cell);
bool isNumberedCell(const QString& pattern, int cell);

// A number read the way the clue lists and cells are read: leading blanks skipped, then the
// digits that follow; 0 when there are none.
int leadingNumber(const QString& text);

// One clue: four texts as the sources write them.
struct CrosswordEntry {
    QString numberText; // "  1" .. "  9", "10" ...
    QString answer;
    QString clue;
    QString startCell; // decimal text

    int number() const { return leadingNumber(numberText); }
    int start() const { return leadingNumber(startCell); }
    bool isEmpty() const
    {
        return numberText.isEmpty() && answer.isEmpty() && clue.isEmpty() && startCell.isEmpty();
    }
    // The clue list's item: number text, " - ", clue text.
    QString listItem() const;
    bool operator==(const CrosswordEntry&) const = default;
};

// "  1" for 1 to 9, plain digits from 10 on.
QString crosswordNumberText(int number);

// What numberGridCells writes into one cell: its clue number (0 = none) and whether it is blocked.
struct GridCellMark {
    int number = 0;
    bool blocked = false;
    bool operator==(const GridCellMark&) const = default;
};

// The puzzle in use: the two entry tables as the sources fill them and the counts taken from them.
struct CrosswordPuzzle {
    std::array<CrosswordEntry, DownTableSize> down;
    std::array<CrosswordEntry, AcrossTableSize> across;
    int downCount = 0;
    int acrossCount = 0;

    // Every draw starts from empty tables.
    void clear();
    QString pattern() const { return down[0].numberText; }
    int wordTotal() const { return downCount + acrossCount; }
    bool operator==(const CrosswordPuzzle&) const = default;

    // Entry `index` (1 to the count) of a direction; an empty entry outside that range.
    const CrosswordEntry& entry(CrosswordDirection direction, int index) const;
    int count(CrosswordDirection direction) const;
    // The first entry (1 to the count) whose number text reads as `number`; 0 when there is none.
    int findEntry(CrosswordDirection direction, int number) const;

    // Letter k of an Across word lies in start + k, of a Down word in start + k x columns.
    QList<int> wordCells(CrosswordDirection direction, int index, int columns) const;
    static QList<int> wordCells(const CrosswordEntry& entry, CrosswordDirection direction,
                                int columns);

    // Clue numbers and blocked cells for cells 0 to `lastCell`, from the pattern.
    QList<GridCellMark> numberGridCells(int lastCell) const;
    // Items of the Across list (List1) and the Down list (List2), in table order.
    QStringList acrossListItems() const;
    QStringList downListItems() const;
};

} // namespace korvel::crossword
