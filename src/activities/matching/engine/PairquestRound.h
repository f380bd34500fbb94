#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "files/Effects.h"

namespace korvel {
class RandomSource;
}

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

// Palette indexes of the message panel and the score boxes.
namespace palette {
constexpr int Black = 0;
constexpr int Blue = 1;
constexpr int Magenta = 5;
constexpr int LightBlue = 9;
constexpr int LightRed = 12;
} // namespace palette

// What a tile click asks of the window besides the common effects, in the order it happens.
namespace pairquest {
// The match picture goes away (when it shows).
struct HideMatchPicture {};
// The message panel's word in a palette colour.
struct Message {
    QString text;
    int color = palette::Blue;
};
// The message keeps its word and takes another colour.
struct MessageColor {
    int color = palette::Black;
};
// The Exit button takes the focus (the second tile of a turn).
struct FocusExit {};
// The tile shows what lies under it: its word, or its picture.
struct Reveal {
    int tile = 0;
    QString caption;
};
// The I-beam while the correct sound plays, when that sound is a file.
struct MatchPointer {};
// The match picture shows over the files frame, the window painted at once; the pair's two
// tiles show their word for good.
struct ShowMatch {
    int tileA = 0;
    int tileB = 0;
    QString word; // empty for pictures
};
// A player's score box.
struct Score {
    int player = 1;
    QString text;
};
// The accuracy bar of a one-player game.
struct Accuracy {
    int percent = 0;
};
// The pause after a miss: two seconds when the wrong-answer sound is the beep or none, else one.
struct MissPause {};
// Two pictures change places.
struct SwapPictures {
    int tileA = 0;
    int iconA = 0;
    int tileB = 0;
    int iconB = 0;
};
// The tile is covered again under its key.
struct Cover {
    int tile = 0;
};
// The players' line over their panels.
struct PlayersLine {
    QString text;
};
// The turn's player: only that player's panel is enabled.
struct Turn {
    int player = 1;
};
// The last pair was found: the window shows the end of the game.
struct GameOver {};
} // namespace pairquest

using ClickEffects =
    Effects<pairquest::HideMatchPicture, pairquest::Message, pairquest::MessageColor,
            pairquest::FocusExit, pairquest::Reveal, pairquest::MatchPointer, pairquest::ShowMatch,
            pairquest::Score, pairquest::Accuracy, pairquest::MissPause, pairquest::SwapPictures,
            pairquest::Cover, pairquest::PlayersLine, pairquest::Turn, pairquest::GameOver>;

// One Pairquest game window's play: the board, the players and their turns, the scores and the
// performance report. The window draws it and carries out the effects of its commands.
class PairquestRound {
public:
    // The marks of a tile while the items are placed, and once its pair was found.
    static constexpr qint16 TilePlaced = 1;
    static constexpr qint16 TileMatched = 9;
    // lastTile() while no tile of the turn is uncovered.
    static constexpr qint16 NoTile = 99;

    explicit PairquestRound(RandomSource& random);

    // 10 pairs at level 1, 18 otherwise.
    void setLevel(int pairquestLevel);
    int level() const { return m_pairCount == 10 ? 1 : 2; }
    int pairCount() const { return m_pairCount; }
    int tileCount() const { return 2 * m_pairCount; }

    // Clears everything the window keeps, the report included.
    void clearAll();

    // The options.
    void choosePlayers(int count);
    void chooseExchange(ExchangeMode mode);
    void chooseSource(WordSource source);
    qint16 playerCount() const { return m_playerCount; }
    qint16 currentPlayer() const { return m_currentPlayer; }
    ExchangeMode exchange() const { return m_exchange; }
    WordSource source() const { return m_source; }

    // Start: a new board (a new attempt of a one-player game), the items drawn from the chosen
    // source (`familyNames` for the family's names) and placed. False while a game is in play.
    bool start(const QStringList& familyNames);
    // A tile click: uncovers it, compares on the second tile, counts scores, covers a missed pair
    // again (exchanging its words as the option says) and passes the turn.
    ClickEffects click(int tile);
    ClickOutcome lastOutcome() const { return m_lastOutcome; }

    const QString& tileWord(int tile) const { return m_tileWord.at(std::size_t(tile)); }
    qint16 tileMark(int tile) const { return m_tileMark.at(std::size_t(tile)); }
    bool inPlay() const { return m_inPlay; }
    bool iconsActive() const { return m_iconsActive; }
    const QString& sourceList() const { return m_sourceList; }
    int turnTile(int step) const { return m_turnTiles.at(std::size_t(step)); }
    qint16 turnStep() const { return m_turnStep; }
    qint16 lastTile() const { return m_lastTile; }
    int pairsFound() const { return m_pairsFound; }
    // Scores are 32-bit: the tries of a long one-player game could pass a 16-bit count.
    qint32 score(int player) const { return m_scores.at(std::size_t(player - 1)); }
    qint16 exchangeDraw() const { return m_exchangeDraw; }
    // The winner text at the game end; empty with one player.
    QString winnerText() const;

    qint16 accuracyPercent() const { return m_accuracyPercent; }
    qint16 attemptNumber() const { return m_attemptNumber; }
    const QString& reportCell(int row, int column) const;
    // The recorded rows in order, up to the first empty one.
    int reportRowCount() const;

    // The steps that start and click take in turn; the table tests drive them one by one.
    void resetBoard();
    QString pickWordList();
    // PairCount distinct icon numbers 1..50 in "*n*n*" form; the tiles show pictures from now on.
    QString drawIcons();
    // Places each item under two random tiles; every tile gets one item. `items` holds PairCount
    // entries (missing ones count as empty).
    void placeItems(const QStringList& items);
    ClickOutcome uncover(int tile);
    int turnIcon(int step) const { return m_turnIcons.at(std::size_t(step)); }
    bool keepTurn() const { return m_keepTurn; }
    bool decideExchange();
    void exchangeTurnTiles();
    void coverTurnTiles();
    bool advanceTurn();
    void updateAccuracy();
    void recordGame(const QString& triesCaption);

private:
    // No play, a tile off the board, one already matched or the one just uncovered.
    bool refuses(int tile) const;
    int drawIndex(int n);
    void countMiss();
    void addAccuracy(ClickEffects& effects);
    void addMatch(ClickEffects& effects);
    void addMiss(ClickEffects& effects);
    void addTurn(ClickEffects& effects);

    RandomSource& m_random;
    int m_pairCount = 18;
    qint16 m_playerCount = 1;
    qint16 m_currentPlayer = 1;
    ExchangeMode m_exchange = ExchangeMode::None;
    WordSource m_source = WordSource::Pictures;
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
    qint16 m_accuracyPercent = 0;
    qint16 m_attemptNumber = 0;
    ClickOutcome m_lastOutcome = ClickOutcome::Refused;
    std::array<std::array<QString, 4>, ReportRowCapacity> m_report;
};

} // namespace korvel::matching
