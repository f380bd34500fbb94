#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace korvel::matching {

constexpr int MaxTiles = 36;
constexpr int IconCount = 50;
constexpr int WordListCount = 9;
constexpr int ReportRowCapacity = 61;
// Recording stops here so that the report never runs past row 49.
constexpr int ReportRecordLimit = 50;

enum class WordSource : qint16 { FamilyNames = 1, ComputerSelected = 2, Pictures = 3 };
enum class ExchangeMode : qint16 { None = 1, SomeTimes = 2, AllTheTime = 3 };

// The nine built-in word lists, each "*WORD*WORD*...*" with eighteen words.
const std::array<QString, WordListCount>& pairquestWordLists();
// The items between the stars of a source list, the first `count` of them (fewer when the list
// holds fewer).
QStringList sourceItems(const QString& sourceList, int count);

// The live accuracy: rises as t / P below P tries, 100 at P, falls as P / t beyond.
int accuracyFor(int pairCount, int tries);
// The report's accuracy text: "   83%" below 100, " 100%" at 100.
QString accuracyText(int percent);

// What a tile click did.
enum class ClickOutcome { Refused, FirstTile, Match, Miss, GameEnd };

// The board, turns, scores and report of one Pairquest window. The window draws it and adds
// texts, sounds and pauses.
class PairquestGame {
public:
    // The marks of a tile while the items are placed, and once its pair was found.
    static constexpr qint16 TilePlaced = 1;
    static constexpr qint16 TileMatched = 9;
    // lastTile() while no tile of the turn is uncovered.
    static constexpr qint16 NoTile = 99;

    using Random = std::function<double()>;

    explicit PairquestGame(Random random);

    // 10 pairs at level 1, 18 otherwise.
    void setLevel(int pairquestLevel);
    int pairCount() const { return m_pairCount; }
    int tileCount() const { return 2 * m_pairCount; }

    // Clears everything the window keeps, the report included.
    void clearAll();

    qint16 PlayerCount = 1;
    qint16 CurrentPlayer = 1;
    ExchangeMode Exchange = ExchangeMode::None;
    WordSource Source = WordSource::Pictures;

    // Start: the reset's part of the model (attempt count, turn, scores, tile marks and words).
    void resetBoard();
    // One of the nine lists, drawn at random.
    QString pickWordList();
    // PairCount distinct icon numbers 1..50 in "*n*n*" form.
    QString drawIcons();
    // Places each item under two random tiles; every tile gets one item. `items` holds PairCount
    // entries (missing ones count as empty).
    void placeItems(const QStringList& items);
    bool iconsActive() const { return m_iconsActive; }
    void setIconsActive(bool active) { m_iconsActive = active; }
    const QString& sourceList() const { return m_sourceList; }
    void setSourceList(const QString& list) { m_sourceList = list; }

    const QString& tileWord(int tile) const { return m_tileWord.at(std::size_t(tile)); }
    void setTileWord(int tile, const QString& word) { m_tileWord.at(std::size_t(tile)) = word; }
    qint16 tileMark(int tile) const { return m_tileMark.at(std::size_t(tile)); }
    bool inPlay() const { return m_inPlay; }

    // A tile click: uncovers it, compares on the second tile and counts scores.
    ClickOutcome click(int tile);
    int turnTile(int step) const { return m_turnTiles.at(std::size_t(step)); }
    int turnIcon(int step) const { return m_turnIcons.at(std::size_t(step)); }
    qint16 turnStep() const { return m_turnStep; }
    qint16 lastTile() const { return m_lastTile; }
    bool keepTurn() const { return m_keepTurn; }
    int pairsFound() const { return m_pairsFound; }
    // Scores are 32-bit: the tries of a long one-player game could pass a 16-bit count.
    qint32 score(int player) const { return m_scores.at(std::size_t(player - 1)); }

    // After a miss: whether the two words change places (SomeTimes draws 1..4, 2 exchanges).
    bool decideExchange();
    qint16 exchangeDraw() const { return m_exchangeDraw; }
    // Swaps the two words (and icon numbers) of the turn.
    void exchangeTurnTiles();
    // Covers the turn's tiles again: turn selection and their revealed copies cleared.
    void coverTurnTiles();
    // The next player unless a match kept the turn. Returns whether the player changed.
    bool advanceTurn();

    // The winner text at the game end; empty with one player.
    QString winnerText() const;

    // One-player accuracy, recomputed after every try.
    void updateAccuracy();
    qint16 AccuracyPercent = 0;
    qint16 AttemptNumber = 0;
    // The game end of a one-player game: the final accuracy and a report row.
    void recordGame(const QString& triesCaption);
    const QString& reportCell(int row, int column) const;
    // The recorded rows in order, up to the first empty one.
    int reportRowCount() const;

private:
    int drawIndex(int n);
    void countMiss();

    Random m_random;
    int m_pairCount = 18;
    std::array<QString, MaxTiles> m_tileWord;
    std::array<QString, MaxTiles> m_revealed;
    std::array<qint16, MaxTiles> m_tileMark{};
    std::array<int, 2> m_turnTiles{};
    std::array<int, 2> m_turnIcons{};
    qint16 m_turnStep = 0;
    qint16 m_lastTile = NoTile;
    bool m_keepTurn = false;
    int m_pairsFound = 0;
    std::array<qint32, 4> m_scores{};
    qint16 m_exchangeDraw = 0;
    bool m_iconsActive = false;
    bool m_inPlay = false;
    QString m_sourceList;
    std::array<std::array<QString, 4>, ReportRowCapacity> m_report;
};

} // namespace korvel::matching
