/*
 * Runs one game of matching pairs and turns each tile click into a list of effects for the window
 * to carry out in order. start() clears the board, fills m_sourceList from a random word list,
 * from drawn picture numbers or from the given family names, and places each item on two random
 * tiles. click() uncovers a tile, keeps scores and turns, and queues draws, sounds, pointer
 * shapes, focus moves and pauses around each change of state. view() copies the current state into
 * a PairquestView. A solo game counts its tries, shows an accuracy gauge and records each finished
 * game in a report table.
 */
#include "PairquestRound.h"

#include "files/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace korvel::matching {

namespace {
// Every random re-draw gives up after this many draws and takes the next free slot instead.
constexpr int kMaxRedraws = 10000;
} // namespace

// Each list begins and ends with a star and separates its words with stars, the form sourceItems
// splits.
const std::array<QString, WordListCount>& pairquestWordLists()
{
    static const std::array<QString, WordListCount> lists = {
        QStringLiteral("*HELLO*HAPPY*SMILE*SUNNY*MAN*WOMAN*HIM*HER*EAST*WEST*NORTH*SOUTH*LEFT*"
                       "RIGHT*UP*DOWN*HERE*THERE*"),
        QStringLiteral("*HOLLY*HAPPY*HOME*LIVE*LOVE*LEARN*LIGHT*FAITH*FAMILY*ELDER*ETERNAL*JOY*"
                       "LIFE*ENDURE*ENSIGN*HUMBLE*HOPE*JOYFUL*"),
        QStringLiteral("*ADAM*EVE*NOAH*ISAAC*MOSES*JACOB*JOSEPH*AARON*SARAH*DAVID*SAMUEL*CALEB*"
                       "ELIJAH*DANIEL*JONAH*RUTH*EDEN*ESTHER*"),
        QStringLiteral("*MOUNTAIN*VALLEY*HILL*LAKE*RIVER*POND*TRIAL*TRAIL*LAWN*GRASS*GREEN*RED*"
                       "YELLOW*HOUSE*HOME*CABIN*ROAD*ROADWAY*"),
        QStringLiteral("*BELIEVE*BEGIN*PEACE*HOME*HONOR*HOPE*HAPPY*WARN*WISE*MODEST*MODERN*"
                       "CHILDREN*CHAPTER*FINAL*TEST*TENT*CHILD*FINISH*"),
        QStringLiteral("*HOME*HEAVEN*HAPPY*JOY*JESUS*LOVE*SMILE*PRAY*PRAYER*LEARN*LORD*SAVIOR*"
                       "GOOD*GOSPEL*FAMILY*FAITH*EARTH*WORLD*"),
        QStringLiteral("*PICTURE*BASKET*BASEBALL*SOCCER*TENNIS*POLO*GOLF*GOLFER*BOWL*BOWLER*"
                       "PITCHER*SWIMMER*SWIM*CENTER*GUARD*FORWARD*GOALIE*SCORE*"),
        QStringLiteral("*GREEN*YELLOW*WHITE*WHITER*PURPLE*BLUE*PINK*PINKISH*ORANGE*LEMON*TAN*"
                       "TANNER*BROWN*BLACK*MAUVE*SILVER*GOLD*TEAL*"),
        QStringLiteral("*IDAHO*MONTANA*INDIANA*ILLINOIS*KANSAS*ARKANSAS*OREGON*OKLAHOMA*TEXAS*"
                       "ARIZONA*ALABAMA*MICHIGAN*MARYLAND*HAWAII*ALASKA*GEORGIA*OHIO*MAINE*"),
    };
    return lists;
}

// For "*SUN*MOON*STAR*" and count 2 the split gives "", SUN, MOON, STAR, ""; dropping the ends and
// taking two leaves SUN, MOON. A count past the list's end yields just the items there are.
QStringList sourceItems(const QString& sourceList, int count)
{
    QStringList parts = sourceList.split(QLatin1Char('*'));
    // The text before the first star and after the last one are no items.
    if (!parts.isEmpty())
        parts.removeFirst();
    if (!parts.isEmpty())
        parts.removeLast();
    return parts.mid(0, count);
}

// Tries below the pairs, which happens mid-game, would give over 100, so the ratio is turned over:
// 10 pairs after 4 tries gives floor(250.5) = 250, so floor((0.4 + 0.005) * 100) = 40. 10 pairs in
// 12 tries gives floor(83.83) = 83.
int accuracyFor(int pairCount, int tries)
{
    if (tries <= 0 || pairCount <= 0)
        return 0;
    const double p = pairCount;
    const double t = tries;
    int a = int(std::floor((p / t + 0.005) * 100));
    if (a > 100)
        a = int(std::floor((t / p + 0.005) * 100));
    return a;
}

// Two extra spaces below 100 line up the column: 83 gives "   83%", 100 gives " 100%".
QString accuracyText(int percent)
{
    const QString pad = percent < 100 ? QStringLiteral("  ") : QString();
    return pad + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

PairquestRound::PairquestRound(RandomSource& random) : m_random(random) {}

void PairquestRound::setLevel(int pairquestLevel)
{
    // Level 1 plays 10 pairs; any other level plays 18.
    m_pairCount = pairquestLevel == 1 ? 10 : 18;
}

// Unlike resetBoard, this also resets the players, exchange mode, word source, attempt count and
// report.
void PairquestRound::clearAll()
{
    m_tileWord.fill(QString());
    m_revealed.fill(QString());
    m_tileMark.fill(0);
    m_turnTiles = {};
    m_turnIcons = {};
    m_turnStep = 0;
    m_lastTile = NoTile;
    m_keepTurn = false;
    m_pairsFound = 0;
    m_scores = {};
    m_exchangeDraw = 0;
    m_iconsActive = false;
    m_inPlay = false;
    m_sourceList.clear();
    for (auto& row : m_report)
        row.fill(QString());
    m_playerCount = 1;
    m_currentPlayer = 1;
    m_exchange = ExchangeMode::None;
    m_source = WordSource::Pictures;
    m_accuracyPercent = 0;
    m_attemptNumber = 0;
    m_tileOpen.fill(false);
    m_tileFound.fill(false);
    m_dealt = false;
    m_message.clear();
    m_messageColor = palette::Black;
    m_messageEmphasis = false;
    m_playersLine.clear();
    m_playersLineColor = palette::Black;
    m_playerEnabled.fill(true);
    m_scoreText.fill(QString());
    m_scoreShown.fill(false);
    m_gaugePercent = 0;
    m_matchShown = false;
    m_reportOpen = false;
    m_familyNamesOffered = false;
}

// A tile's caption is set only while it is open; in picture games it is a space and the picture
// number comes from the tile's item.
PairquestView PairquestRound::view() const
{
    PairquestView v;
    for (int t = 0; t < tileCount(); ++t) {
        TileView& tile = v.tiles.at(std::size_t(t));
        const bool open = m_tileOpen.at(std::size_t(t));
        tile.covered = !open;
        if (open)
            tile.caption = m_iconsActive ? QStringLiteral(" ") : tileWord(t);
        tile.foundWord = m_tileFound.at(std::size_t(t)) && !m_iconsActive;
        tile.picture = m_iconsActive ? tileWord(t).toInt() : 0;
    }
    v.tilesEnabled = m_dealt;
    v.picturesShown = m_iconsActive;
    v.message = m_message;
    v.messageColor = m_messageColor;
    v.messageEmphasis = m_messageEmphasis;
    v.playersLine = m_playersLine;
    v.playersLineColor = m_playersLineColor;
    v.firstPlayerCaption = soloGame() ? QStringLiteral("No. of Tries") : QStringLiteral("Player 1");
    for (int p = 0; p < 4; ++p)
        v.playerShown.at(std::size_t(p)) = p < m_playerCount;
    v.playerEnabled = m_playerEnabled;
    v.scores = m_scoreText;
    v.scoreShown = m_scoreShown;
    v.accuracyShown = soloGame();
    v.accuracyPercent = m_gaugePercent;
    v.matchPictureShown = m_matchShown;
    // A game in play cannot be left but by closing the window: no access key on Exit meanwhile.
    v.exitCaption = m_inPlay ? QStringLiteral("Exit") : QStringLiteral("E&xit");
    v.startEnabled = !m_inPlay;
    v.optionsEnabled = !m_inPlay;
    v.settingsEnabled = !m_inPlay;
    v.reportEnabled = soloGame() && !m_inPlay;
    v.reportOpen = m_reportOpen;
    v.familyNamesOffered = m_familyNamesOffered;
    v.players = m_playerCount;
    v.exchange = m_exchange;
    v.source = m_source;
    return v;
}

void PairquestRound::choosePlayers(int count)
{
    // Only player 1's button stays enabled; the others are enabled when their turn comes.
    m_playerCount = qint16(std::clamp(count, 1, 4));
    m_gaugePercent = 0;
    m_scoreShown.fill(false);
    for (int p = 1; p < 4; ++p)
        m_playerEnabled.at(std::size_t(p)) = false;
    m_playersLine = m_playerCount > 1 ? QStringLiteral("Player 1 Starts") : QString();
}

void PairquestRound::chooseExchange(ExchangeMode mode)
{
    m_exchange = mode;
}

void PairquestRound::chooseSource(WordSource source)
{
    m_source = source;
}

// The random value is held below 1 so floor(r * n) stays below n: with r = 0.73 and n = 9 the
// index is 6. n must be at least 1.
int PairquestRound::drawIndex(int n)
{
    const double r = std::clamp(m_random.next(), 0.0, std::nextafter(1.0, 0.0));
    return std::clamp(int(std::floor(r * n)), 0, n - 1);
}

// Refused while a game is in play. Sources other than computer-selected words, pictures and family
// names keep the m_sourceList already set. Family names are used whole; placeItems reads only the
// first m_pairCount.
bool PairquestRound::start(const QStringList& familyNames)
{
    if (m_inPlay)
        return false;
    m_random.reseed();
    resetBoard();
    if (m_source == WordSource::ComputerSelected)
        pickWordList();
    m_iconsActive = false;
    if (m_source == WordSource::Pictures)
        drawIcons();
    const QStringList items =
        m_source == WordSource::FamilyNames ? familyNames : sourceItems(m_sourceList, m_pairCount);
    // Reseeded again so placing the tiles does not follow straight on from the draws used to
    // choose the items.
    m_random.reseed();
    placeItems(items);
    return true;
}

void PairquestRound::resetBoard()
{
    if (soloGame())
        ++m_attemptNumber;
    m_tileOpen.fill(false);
    m_tileFound.fill(false);
    m_matchShown = false;
    m_reportOpen = false;
    setMessage(QStringLiteral("Start"), palette::Blue);
    m_messageEmphasis = false;
    m_playersLine = m_playerCount > 1 ? QStringLiteral("Player 1 Starts") : QString();
    m_playersLineColor = palette::Black;
    m_playerEnabled = {true, false, false, false};
    m_scoreText.fill(QString());
    m_gaugePercent = 0;
    m_lastTile = NoTile;
    m_keepTurn = false;
    m_pairsFound = 0;
    m_tileMark.fill(0);
    m_scores = {};
    m_tileWord.fill(QString());
    m_revealed.fill(QString());
    m_turnTiles = {};
    m_turnIcons = {};
    m_turnStep = 0;
    m_currentPlayer = 1;
    m_inPlay = false;
}

QString PairquestRound::pickWordList()
{
    m_sourceList = pairquestWordLists().at(std::size_t(drawIndex(WordListCount)));
    return m_sourceList;
}

// Draws m_pairCount distinct picture numbers from 1..IconCount into a starred list such as
// "*7*3*12*"; index 0 of taken is never used.
QString PairquestRound::drawIcons()
{
    std::array<bool, IconCount + 1> taken{};
    QString list = QStringLiteral("*");
    for (int p = 0; p < m_pairCount; ++p) {
        int n = drawIndex(IconCount) + 1;
        for (int tries = 0; taken.at(std::size_t(n)) && tries < kMaxRedraws; ++tries)
            n = drawIndex(IconCount) + 1;
        // After the re-draws give up, walks to the next free number, wrapping IconCount round to
        // 1; this needs IconCount to be at least m_pairCount.
        while (taken.at(std::size_t(n)))
            n = n % IconCount + 1;
        taken.at(std::size_t(n)) = true;
        list += QString::number(n) + QLatin1Char('*');
    }
    m_sourceList = list;
    m_iconsActive = true;
    return list;
}

// Puts each item on two tiles; a missing item places as an empty string.
void PairquestRound::placeItems(const QStringList& items)
{
    const int tiles = tileCount();
    m_tileMark.fill(0);
    for (int p = 0; p < m_pairCount; ++p) {
        const QString item = items.value(p);
        for (int copy = 0; copy < 2; ++copy) {
            int t = drawIndex(tiles);
            for (int tries = 0; m_tileMark.at(std::size_t(t)) == TilePlaced && tries < kMaxRedraws;
                 ++tries)
                t = drawIndex(tiles);
            // Walks forward, wrapping to tile 0, to the next free tile; this needs tileCount() to
            // be at least twice m_pairCount.
            while (m_tileMark.at(std::size_t(t)) == TilePlaced)
                t = (t + 1) % tiles;
            m_tileMark.at(std::size_t(t)) = TilePlaced;
            m_tileWord.at(std::size_t(t)) = item;
        }
    }
    // TilePlaced is only needed while dealing; clearing the marks leaves them free to record
    // matched tiles.
    m_tileMark.fill(0);
    m_turnStep = 0;
    m_lastTile = NoTile;
    m_currentPlayer = 1;
    m_inPlay = true;
    m_dealt = true;
}

void PairquestRound::setMessage(const QString& text, int color)
{
    m_message = text;
    m_messageColor = color;
}

void PairquestRound::showScore(int player, const QString& text)
{
    m_scoreText.at(std::size_t(player - 1)) = text;
    m_scoreShown.at(std::size_t(player - 1)) = true;
}

// Nothing is shown before the first try, when the accuracy has no value.
void PairquestRound::showAccuracy()
{
    if (!soloGame() || m_scores[0] <= 0)
        return;
    updateAccuracy();
    m_gaugePercent = m_accuracyPercent;
}

// The view is taken before the effect is queued, so the window shows the state as it stands when
// the effect happens.
template <typename E> void PairquestRound::drawThen(ClickEffects& effects, E effect)
{
    effects.push_back(pairquest::Draw{view()});
    effects.push_back(std::move(effect));
}

// A refused click beeps and asks for a selection without changing the board.
ClickEffects PairquestRound::click(int tile)
{
    using namespace pairquest;
    using korvel::effects::Pointer;
    ClickEffects effects;
    m_matchShown = false;
    if (refuses(tile)) {
        m_lastOutcome = ClickOutcome::Refused;
        drawThen(effects, korvel::effects::Beep{});
        setMessage(QStringLiteral("Select"), palette::Blue);
        showAccuracy();
        effects.push_back(Pointer{});
        return effects;
    }
    // A tile already uncovered this turn means this click is the second of the pair.
    if (m_lastTile != NoTile)
        effects.push_back(Focus{Focus::Exit});
    // The first tile of a turn shows "Again", prompting for the second.
    if (m_turnStep == 0)
        setMessage(QStringLiteral("Again"), palette::Magenta);
    m_lastOutcome = uncover(tile);
    switch (m_lastOutcome) {
    case ClickOutcome::Match:
        addMatch(effects);
        if (m_playerCount > 1)
            m_playersLine = QStringLiteral("Player %1 Select Again").arg(m_currentPlayer);
        addTurn(effects);
        break;
    // The game end queues its own pointer and draw, so the common tail below is skipped.
    case ClickOutcome::GameEnd:
        addMatch(effects);
        addGameEnd(effects);
        return effects;
    case ClickOutcome::Miss:
        addMiss(effects);
        break;
    // A first tile needs nothing more than the accuracy and pointer below.
    default:
        break;
    }
    showAccuracy();
    effects.push_back(Pointer{});
    return effects;
}

void PairquestRound::addMatch(ClickEffects& effects)
{
    using namespace pairquest;
    effects.push_back(MatchPointer{});
    setMessage(QStringLiteral("A Match"), palette::Blue);
    // The window is painted with the pair uncovered before the match picture shows.
    effects.push_back(Draw{view(), true});
    m_matchShown = true;
    m_tileFound.at(std::size_t(m_turnTiles[0])) = true;
    m_tileFound.at(std::size_t(m_turnTiles[1])) = true;
    // In a solo game every match counts for player 1.
    const int player = soloGame() ? 1 : m_currentPlayer;
    showScore(player, QLatin1Char(' ') + QString::number(score(player)));
    showAccuracy();
    drawThen(effects, korvel::effects::CorrectSound{});
}

void PairquestRound::addGameEnd(ClickEffects& effects)
{
    using namespace pairquest;
    // recordGame sets the final accuracy, which the gauge then takes below.
    if (soloGame())
        recordGame(QLatin1Char(' ') + QString::number(score(1)));
    setMessage(QStringLiteral("GAME"), palette::LightBlue);
    m_messageEmphasis = true;
    effects.push_back(korvel::effects::Pointer{});
    m_matchShown = false;
    m_playersLineColor = palette::LightBlue;
    m_playerEnabled.fill(true);
    m_playersLine = winnerText();
    if (soloGame())
        m_gaugePercent = m_accuracyPercent;
    // Start takes the focus once it is enabled again.
    effects.push_back(Draw{view()});
    effects.push_back(Focus{Focus::Start});
}

// The missed pair stays open through the sound and pause, then may be swapped and is covered.
void PairquestRound::addMiss(ClickEffects& effects)
{
    using korvel::effects::Pointer;
    using korvel::effects::PointerShape;
    effects.push_back(Pointer{PointerShape::NoDrop});
    setMessage(QStringLiteral("No Match"), palette::LightRed);
    if (soloGame())
        showScore(1, QString::number(score(1)));
    showAccuracy();
    // The tiles stay open while the sound plays, also where it cannot be heard.
    drawThen(effects, korvel::effects::IncorrectSound{.keepsItsLength = true});
    effects.push_back(pairquest::MissPause{});
    effects.push_back(Pointer{});

    // A fresh seed before each draw makes the exchange chance independent of the game so far.
    if (m_exchange == ExchangeMode::SomeTimes)
        m_random.reseed();
    const bool exchange = decideExchange();
    if (exchange) {
        // Swapping the two tiles' items moves each word or picture to the other's place while both
        // are covered.
        exchangeTurnTiles();
        m_messageColor = palette::Black;
    }
    coverTurnTiles();
    if (exchange) {
        // Only the occasional mode warns with a beep; in the every-time mode the swap is expected.
        if (m_exchange == ExchangeMode::SomeTimes)
            drawThen(effects, korvel::effects::Beep{});
        effects.push_back(Pointer{PointerShape::Busy});
        setMessage(QStringLiteral("Exchanging"), palette::Black);
        drawThen(effects, korvel::effects::Wait{1});
        setMessage(QStringLiteral("Select"), palette::Blue);
        effects.push_back(Pointer{});
    } else {
        setMessage(QStringLiteral("Select"), palette::Blue);
    }
    addTurn(effects);
}

// A match leaves m_keepTurn set, so the same player goes on; either way only the current player's
// button is enabled.
void PairquestRound::addTurn(ClickEffects&)
{
    if (m_playerCount <= 1)
        return;
    const bool changed = advanceTurn();
    for (int p = 0; p < 4; ++p)
        m_playerEnabled.at(std::size_t(p)) = p == m_currentPlayer - 1;
    if (changed)
        m_playersLine = QStringLiteral("Player %1 Select").arg(m_currentPlayer);
}

// Refused when no game is in play, the tile is out of range or already matched, or it is the tile
// just uncovered this turn.
bool PairquestRound::refuses(int tile) const
{
    return !m_inPlay || tile < 0 || tile >= tileCount() ||
           m_tileMark.at(std::size_t(tile)) == TileMatched || tile == m_lastTile;
}

ClickOutcome PairquestRound::uncover(int tile)
{
    if (refuses(tile))
        return ClickOutcome::Refused;
    // m_turnTiles keeps both tiles after a miss so addMiss can swap and cover them.
    m_turnTiles.at(std::size_t(m_turnStep)) = tile;
    m_tileOpen.at(std::size_t(tile)) = true;
    m_revealed.at(std::size_t(tile)) = m_tileWord.at(std::size_t(tile));
    if (m_iconsActive)
        m_turnIcons.at(std::size_t(m_turnStep)) = m_tileWord.at(std::size_t(tile)).toInt();
    m_lastTile = qint16(tile);
    if (m_turnStep == 0) {
        m_turnStep = 1;
        return ClickOutcome::FirstTile;
    }
    const int a = m_turnTiles[0];
    const int b = m_turnTiles[1];
    // Tiles match when their revealed items are equal, word or picture number.
    if (m_revealed.at(std::size_t(a)) != m_revealed.at(std::size_t(b))) {
        countMiss();
        return ClickOutcome::Miss;
    }
    m_tileMark.at(std::size_t(a)) = TileMatched;
    m_tileMark.at(std::size_t(b)) = TileMatched;
    m_turnStep = 0;
    m_lastTile = NoTile;
    // In a solo game m_scores[0] counts matches here and misses in countMiss, so it is the number
    // of tries.
    ++m_scores.at(std::size_t(m_currentPlayer - 1));
    ++m_pairsFound;
    if (m_pairsFound >= m_pairCount) {
        m_inPlay = false;
        return ClickOutcome::GameEnd;
    }
    m_keepTurn = true;
    return ClickOutcome::Match;
}

void PairquestRound::countMiss()
{
    m_turnStep = 0;
    m_lastTile = NoTile;
    if (soloGame())
        ++m_scores[0];
    m_keepTurn = false;
}

bool PairquestRound::decideExchange()
{
    if (m_exchange == ExchangeMode::SomeTimes) {
        // Draws 1..4 and exchanges on 2, about one miss in four.
        m_exchangeDraw = qint16(drawIndex(4) + 1);
        return m_exchangeDraw == 2;
    }
    return m_exchange == ExchangeMode::AllTheTime;
}

void PairquestRound::exchangeTurnTiles()
{
    std::swap(m_tileWord.at(std::size_t(m_turnTiles[0])),
              m_tileWord.at(std::size_t(m_turnTiles[1])));
}

// The open flags and revealed items of the turn's tiles are cleared; their items stay for later
// clicks.
void PairquestRound::coverTurnTiles()
{
    for (const int t : m_turnTiles)
        if (m_tileMark.at(std::size_t(t)) != TileMatched)
            m_tileOpen.at(std::size_t(t)) = false;
    m_revealed.at(std::size_t(m_turnTiles[0])).clear();
    m_revealed.at(std::size_t(m_turnTiles[1])).clear();
    m_turnTiles = {};
}

bool PairquestRound::advanceTurn()
{
    if (m_playerCount <= 1 || m_keepTurn)
        return false;
    // With 3 players, player 3 is followed by 3 % 3 + 1 = 1.
    m_currentPlayer = qint16(m_currentPlayer % m_playerCount + 1);
    return true;
}

// With two players equal scores tie; with more a player wins only by beating every other score.
QString PairquestRound::winnerText() const
{
    if (m_playerCount == 2) {
        if (m_scores[1] > m_scores[0])
            return QStringLiteral("Player 2 Wins");
        if (m_scores[0] > m_scores[1])
            return QStringLiteral("Player 1 Wins");
        return QStringLiteral("It's a Tie");
    }
    if (m_playerCount < 2)
        return QString();
    // Scores 5, 7, 7 give no player above all others, so the result is "There's a Tie".
    for (int p = m_playerCount; p >= 1; --p) {
        bool greatest = true;
        for (int q = 1; q <= m_playerCount; ++q)
            if (q != p && m_scores.at(std::size_t(p - 1)) <= m_scores.at(std::size_t(q - 1)))
                greatest = false;
        if (greatest)
            return QStringLiteral("Player %1 Wins").arg(p);
    }
    return QStringLiteral("There's a Tie");
}

void PairquestRound::updateAccuracy()
{
    if (!soloGame() || m_scores[0] <= 0)
        return;
    m_accuracyPercent = qint16(accuracyFor(m_pairCount, m_scores[0]));
}

// Final accuracy is the pairs over the tries, held to 0..100; a count of zero tries is taken as
// one.
void PairquestRound::recordGame(const QString& triesCaption)
{
    const double p = m_pairCount;
    const double t = std::max<qint32>(m_scores[0], 1);
    m_accuracyPercent = qint16(std::clamp(int(std::floor((p / t + 0.005) * 100)), 0, 100));
    const int n = m_attemptNumber;
    // From the record limit on no row is written, and clearing that row's first cell keeps
    // reportRowCount below the limit.
    if (n >= ReportRecordLimit) {
        m_report[ReportRecordLimit][1].clear();
        return;
    }
    // Row 0 is never written; row n holds the attempt number, the tries caption and the accuracy
    // text of attempt n.
    if (n < 1)
        return;
    m_report.at(std::size_t(n))[1] = QString::number(n);
    m_report.at(std::size_t(n))[2] = triesCaption;
    m_report.at(std::size_t(n))[3] = accuracyText(m_accuracyPercent);
}

const QString& PairquestRound::reportCell(int row, int column) const
{
    return m_report.at(std::size_t(row)).at(std::size_t(column));
}

// Counts filled rows from row 1 up to the first row with an empty attempt cell: rows 1 to 3 filled
// leave r at 4 and give 3.
int PairquestRound::reportRowCount() const
{
    int r = 1;
    while (r < ReportRowCapacity && !m_report.at(std::size_t(r))[1].isEmpty())
        ++r;
    return r - 1;
}

namespace pairquest {

// Gives a short text form of an effect, such as "paint(A Match)" for a draw that paints at once or
// "draw(Select)" for one that does not.
QString describe(const Draw& e)
{
    return QStringLiteral("%1(%2)").arg(
        e.paintNow ? QStringLiteral("paint") : QStringLiteral("draw"), e.view.message);
}

QString describe(const Focus& e)
{
    return e.target == Focus::Start ? QStringLiteral("focus(start)")
                                    : QStringLiteral("focus(exit)");
}

QString describe(const MatchPointer&)
{
    return QStringLiteral("matchPointer");
}

QString describe(const MissPause&)
{
    return QStringLiteral("missPause");
}

} // namespace pairquest

} // namespace korvel::matching
