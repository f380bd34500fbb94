#include "PairquestGame.h"

#include <algorithm>
#include <cmath>

namespace korvel::matching {

namespace {
// Every random re-draw gives up after this many draws and takes the next free slot instead.
constexpr int kMaxRedraws = 10000;
} // namespace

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

QString accuracyText(int percent)
{
    const QString pad = percent < 100 ? QStringLiteral("  ") : QString();
    return pad + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

PairquestGame::PairquestGame(Random random) : m_random(std::move(random)) {}

void PairquestGame::setLevel(int pairquestLevel)
{
    m_pairCount = pairquestLevel == 1 ? 10 : 18;
}

void PairquestGame::clearAll()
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
    PlayerCount = 1;
    CurrentPlayer = 1;
    Exchange = ExchangeMode::None;
    Source = WordSource::Pictures;
    AccuracyPercent = 0;
    AttemptNumber = 0;
}

int PairquestGame::drawIndex(int n)
{
    const double r = std::clamp(m_random(), 0.0, std::nextafter(1.0, 0.0));
    return std::clamp(int(std::floor(r * n)), 0, n - 1);
}

void PairquestGame::resetBoard()
{
    if (PlayerCount == 1)
        ++AttemptNumber;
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
    CurrentPlayer = 1;
    m_inPlay = false;
}

QString PairquestGame::pickWordList()
{
    m_sourceList = pairquestWordLists().at(std::size_t(drawIndex(WordListCount)));
    return m_sourceList;
}

QString PairquestGame::drawIcons()
{
    std::array<bool, IconCount + 1> taken{};
    QString list = QStringLiteral("*");
    for (int p = 0; p < m_pairCount; ++p) {
        int n = drawIndex(IconCount) + 1;
        for (int tries = 0; taken.at(std::size_t(n)) && tries < kMaxRedraws; ++tries)
            n = drawIndex(IconCount) + 1;
        while (taken.at(std::size_t(n)))
            n = n % IconCount + 1;
        taken.at(std::size_t(n)) = true;
        list += QString::number(n) + QLatin1Char('*');
    }
    m_sourceList = list;
    return list;
}

void PairquestGame::placeItems(const QStringList& items)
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
            while (m_tileMark.at(std::size_t(t)) == TilePlaced)
                t = (t + 1) % tiles;
            m_tileMark.at(std::size_t(t)) = TilePlaced;
            m_tileWord.at(std::size_t(t)) = item;
        }
    }
    m_tileMark.fill(0);
    m_turnStep = 0;
    m_lastTile = NoTile;
    CurrentPlayer = 1;
    m_inPlay = true;
}

ClickOutcome PairquestGame::click(int tile)
{
    if (!m_inPlay || tile < 0 || tile >= tileCount() ||
        m_tileMark.at(std::size_t(tile)) == TileMatched || tile == m_lastTile)
        return ClickOutcome::Refused;
    m_turnTiles.at(std::size_t(m_turnStep)) = tile;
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
    if (m_revealed.at(std::size_t(a)) != m_revealed.at(std::size_t(b))) {
        countMiss();
        return ClickOutcome::Miss;
    }
    m_tileMark.at(std::size_t(a)) = TileMatched;
    m_tileMark.at(std::size_t(b)) = TileMatched;
    m_turnStep = 0;
    m_lastTile = NoTile;
    ++m_scores.at(std::size_t(CurrentPlayer - 1));
    ++m_pairsFound;
    if (m_pairsFound >= m_pairCount) {
        m_inPlay = false;
        return ClickOutcome::GameEnd;
    }
    m_keepTurn = true;
    return ClickOutcome::Match;
}

void PairquestGame::countMiss()
{
    m_turnStep = 0;
    m_lastTile = NoTile;
    if (PlayerCount == 1)
        ++m_scores[0];
    m_keepTurn = false;
}

bool PairquestGame::decideExchange()
{
    if (Exchange == ExchangeMode::SomeTimes) {
        m_exchangeDraw = qint16(drawIndex(4) + 1);
        return m_exchangeDraw == 2;
    }
    return Exchange == ExchangeMode::AllTheTime;
}

void PairquestGame::exchangeTurnTiles()
{
    std::swap(m_tileWord.at(std::size_t(m_turnTiles[0])),
              m_tileWord.at(std::size_t(m_turnTiles[1])));
}

void PairquestGame::coverTurnTiles()
{
    m_revealed.at(std::size_t(m_turnTiles[0])).clear();
    m_revealed.at(std::size_t(m_turnTiles[1])).clear();
    m_turnTiles = {};
}

bool PairquestGame::advanceTurn()
{
    if (PlayerCount <= 1 || m_keepTurn)
        return false;
    CurrentPlayer = qint16(CurrentPlayer % PlayerCount + 1);
    return true;
}

QString PairquestGame::winnerText() const
{
    if (PlayerCount == 2) {
        if (m_scores[1] > m_scores[0])
            return QStringLiteral("Player 2 Wins");
        if (m_scores[0] > m_scores[1])
            return QStringLiteral("Player 1 Wins");
        return QStringLiteral("It's a Tie");
    }
    if (PlayerCount < 2)
        return QString();
    for (int p = PlayerCount; p >= 1; --p) {
        bool greatest = true;
        for (int q = 1; q <= PlayerCount; ++q)
            if (q != p && m_scores.at(std::size_t(p - 1)) <= m_scores.at(std::size_t(q - 1)))
                greatest = false;
        if (greatest)
            return QStringLiteral("Player %1 Wins").arg(p);
    }
    return QStringLiteral("There's a Tie");
}

void PairquestGame::updateAccuracy()
{
    if (PlayerCount != 1 || m_scores[0] <= 0)
        return;
    AccuracyPercent = qint16(accuracyFor(m_pairCount, m_scores[0]));
}

void PairquestGame::recordGame(const QString& triesCaption)
{
    const double p = m_pairCount;
    const double t = std::max<qint32>(m_scores[0], 1);
    AccuracyPercent = qint16(std::clamp(int(std::floor((p / t + 0.005) * 100)), 0, 100));
    const int n = AttemptNumber;
    if (n >= ReportRecordLimit) {
        m_report[ReportRecordLimit][1].clear();
        return;
    }
    if (n < 1)
        return;
    m_report.at(std::size_t(n))[1] = QString::number(n);
    m_report.at(std::size_t(n))[2] = triesCaption;
    m_report.at(std::size_t(n))[3] = accuracyText(AccuracyPercent);
}

const QString& PairquestGame::reportCell(int row, int column) const
{
    return m_report.at(std::size_t(row)).at(std::size_t(column));
}

int PairquestGame::reportRowCount() const
{
    int r = 1;
    while (r < ReportRowCapacity && !m_report.at(std::size_t(r))[1].isEmpty())
        ++r;
    return r - 1;
}

} // namespace korvel::matching
