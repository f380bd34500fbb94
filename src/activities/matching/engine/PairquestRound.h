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

// One tile as the window shows it.
struct TileView {
    bool covered = true;    // its key button shows
    QString caption;        // while uncovered: its word, or a blank over its picture
    bool foundWord = false; // a found word: light blue, and written on the board beneath
    int picture = 0;        // the picture under it in a picture game, else 0
};

// What the window shows of a round, drawn in one step: texts, colours, what is shown, enabled and
// checked.
struct PairquestView {
    std::array<TileView, MaxTiles> tiles{};
    bool tilesEnabled = false; // from the first Start on
    bool picturesShown = false;
    QString message;
    int messageColor = palette::Black;
    bool messageEmphasis = false;
    QString playersLine; // the turn or the winner
    int playersLineColor = palette::Black;
    QString firstPlayerCaption;
    std::array<bool, 4> playerShown{};
    std::array<bool, 4> playerEnabled{};
    std::array<QString, 4> scores;
    std::array<bool, 4> scoreShown{};
    bool accuracyShown = false;
    int accuracyPercent = 0;
    bool matchPictureShown = false;
    QString exitCaption;
    // Start, and the exchange, files and players options with their menus.
    bool startEnabled = true;
    bool optionsEnabled = true;
    // The panel colour, the family names entry and the sound settings.
    bool settingsEnabled = true;
    bool reportEnabled = false;
    bool reportOpen = false;
    bool familyNamesOffered = false;
    int players = 1;
    ExchangeMode exchange = ExchangeMode::None;
    WordSource source = WordSource::Pictures;
};

// What a tile click asks of the window besides the common effects and the drawing of the round
// at its end, in the order it happens.
namespace pairquest {
// The round as it stood at this point of the click, drawn before a sound or a wait shows the
// screen; `paintNow` paints the window at once.
struct Draw {
    PairquestView view;
    bool paintNow = false;
};
// The keyboard focus moves: to Exit with the second tile of a turn, to Start when a game ends.
struct Focus {
    enum Target { Exit, Start } target = Exit;
};
// The I-beam while the correct sound plays, when that sound is a file.
struct MatchPointer {};
// The pause after a miss: two whole seconds when the wrong-answer sound is the beep or none, else
// one.
struct MissPause {};

QString describe(const Draw& e);
QString describe(const Focus& e);
QString describe(const MatchPointer&);
QString describe(const MissPause&);
} // namespace pairquest

using ClickEffects =
    Effects<pairquest::Draw, pairquest::Focus, pairquest::MatchPointer, pairquest::MissPause>;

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

    // What the window shows now.
    PairquestView view() const;

    // The options. Choosing the players hides the scores and empties the accuracy bar.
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
    // The performance report on screen; Start closes it.
    void openReport() { m_reportOpen = true; }
    void closeReport() { m_reportOpen = false; }
    bool reportOpen() const { return m_reportOpen; }
    // The Family Names source, once the file holds a name; it stays offered while the window is
    // open.
    void offerFamilyNames() { m_familyNamesOffered = true; }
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
    // The tries, the accuracy and the performance report belong to a one-player game only.
    bool soloGame() const { return m_playerCount == 1; }
    // No play, a tile off the board, one already matched or the one just uncovered.
    bool refuses(int tile) const;
    int drawIndex(int n);
    void countMiss();
    void setMessage(const QString& text, int color);
    void showScore(int player, const QString& text);
    void showAccuracy();
    // The round as it stands is drawn, then `effect` (a sound or a wait) shows it.
    template <typename E> void drawThen(ClickEffects& effects, E effect);
    void addMatch(ClickEffects& effects);
    void addGameEnd(ClickEffects& effects);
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

    // What the window shows beyond the board's facts, changed in the order a click shows it.
    std::array<bool, MaxTiles> m_tileOpen{};
    std::array<bool, MaxTiles> m_tileFound{};
    bool m_dealt = false;
    QString m_message;
    int m_messageColor = palette::Black;
    bool m_messageEmphasis = false;
    QString m_playersLine;
    int m_playersLineColor = palette::Black;
    std::array<bool, 4> m_playerEnabled{true, true, true, true};
    std::array<QString, 4> m_scoreText;
    std::array<bool, 4> m_scoreShown{};
    int m_gaugePercent = 0;
    bool m_matchShown = false;
    bool m_reportOpen = false;
    bool m_familyNamesOffered = false;
};

} // namespace korvel::matching
