#include "ScramblerRound.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "FreeSlotDraw.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::wordgames {

namespace {
// The number at the start of an answer, rounded half to even; 0 when there is none.
int leadingNumber(const QString& answer)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = number.match(answer);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    if (v > 32767)
        return 32767;
    if (v < -32768)
        return -32768;
    return int(std::nearbyint(v));
}
} // namespace

void ScramblerRound::reset()
{
    ScramblerRound fresh;
    fresh.m_wordFile = m_wordFile;
    fresh.m_file = std::move(m_file);
    fresh.m_loadFailed = m_loadFailed;
    fresh.m_loadErrorPlace = std::move(m_loadErrorPlace);
    fresh.m_helpDisplayOn = m_helpDisplayOn;
    fresh.m_panelsHidden = m_panelsHidden;
    *this = std::move(fresh);
}

void ScramblerRound::forgetDisplayOptions()
{
    m_wordFile = WordFile::Gospel;
    m_helpDisplayOn = false;
    m_panelsHidden = false;
}

void ScramblerRound::load(const ScrambleLevels& levels)
{
    reset();
    m_levels = levels;
    for (int l = 0; l < ScrambleLevelCount; ++l)
        m_used.at(std::size_t(l)) = QList<bool>(levels.words.at(std::size_t(l)).size(), false);
}

void ScramblerRound::setPlayers(int count)
{
    m_playerCount = std::clamp(count, 1, 4);
    m_scores.fill(0);
    m_possible = 0;
    m_currentPlayer = 1;
}

void ScramblerRound::setLevel(int level)
{
    m_level = std::clamp(level, 1, ScrambleLevelCount);
}

bool ScramblerRound::isUsed(int level, int slot) const
{
    if (level < 1 || level > ScrambleLevelCount)
        return false;
    const auto& used = m_used.at(std::size_t(level - 1));
    return slot >= 1 && slot <= used.size() && used.at(slot - 1);
}

bool ScramblerRound::startWord(RandomSource& random)
{
    if (m_wordInPlay)
        return false;
    m_levelAdvanced = false;
    bool any = false;
    for (const QStringList& w : m_levels.words)
        any = any || !w.isEmpty();
    if (!any)
        return false;
    m_possible += 5;
    // A used-up level (an empty one included) gives way to the next; the loop is bounded by the
    // six levels since at least one has words.
    for (int step = 0; step <= ScrambleLevelCount && levelDrawn() >= levelSize(); ++step) {
        const std::size_t l = std::size_t(m_level - 1);
        std::fill(m_used.at(l).begin(), m_used.at(l).end(), false);
        m_drawCount.at(l) = 0;
        m_level = m_level % ScrambleLevelCount + 1;
        m_levelAdvanced = true;
        m_wordFinished = true; // the new level draws its own word
    }
    pick(random);
    m_scrambled = scrambleWord(m_word, random);
    m_typed.clear();
    m_attemptState = 1;
    m_wordInPlay = true;
    return true;
}

void ScramblerRound::pick(RandomSource& random)
{
    // A word left unfinished (the level changed by hand, say) is scrambled anew, not replaced.
    if (levelDrawn() != 0 && !m_wordFinished && !m_word.isEmpty())
        return;
    m_wordFinished = false;
    const std::size_t l = std::size_t(m_level - 1);
    auto& used = m_used.at(l);
    const int n = levelSize();
    if (m_drawCount.at(l) >= n) {
        std::fill(used.begin(), used.end(), false);
        m_drawCount.at(l) = 0;
    }
    const int slot = drawFreeSlot(n, random, [&used](int k) { return used.at(k - 1); });
    if (slot == 0)
        return;
    used[slot - 1] = true;
    ++m_drawCount.at(l);
    m_word = m_levels.words.at(l).at(slot - 1);
    m_hint = m_levels.hints.at(l).at(slot - 1);
}

ScramblerRound::Key ScramblerRound::typeKey(char16_t key)
{
    if (!m_wordInPlay)
        return Key::Ignored;
    if (key == u'\b') {
        if (m_typed.isEmpty())
            return Key::Ignored;
        m_typed.chop(1);
        return Key::Removed;
    }
    if (m_typed.size() >= m_word.size())
        return Key::Full;
    m_typed.append(QChar(key).toUpper());
    return Key::Added;
}

ScramblerRound::Check ScramblerRound::check()
{
    if (!m_wordInPlay)
        return Check::NotInPlay;
    const bool first = m_attemptState == 1;
    if (m_typed == m_word) {
        m_scores.at(std::size_t(m_currentPlayer - 1)) += first ? 5 : 3;
        m_wordFinished = true;
        m_wordInPlay = false;
        m_attemptState = 3;
        if (m_playerOption == 1)
            endWord(true);
        return first ? Check::RightFirst : Check::RightSecond;
    }
    if (first) {
        m_attemptState = 2;
        m_typed.clear();
        return Check::WrongFirst;
    }
    m_wordFinished = true;
    m_wordInPlay = false;
    m_attemptState = 3;
    endWord(true);
    return Check::WrongSecond;
}

void ScramblerRound::endWord(bool passTurn)
{
    if (passTurn && m_playerCount > 1)
        m_currentPlayer = m_currentPlayer % m_playerCount + 1;
    ++m_attemptState;
    m_typed.clear();
}

int ScramblerRound::accuracy() const
{
    if (m_possible <= 0)
        return 0;
    return int(std::floor((double(m_scores.at(0)) / m_possible + 0.005) * 100));
}

// ---- The word file and the options ------------------------------------------------------------

bool ScramblerRound::chooseWordFile(WordFile file)
{
    if (file == m_wordFile)
        return false;
    m_wordFile = file;
    return true;
}

QString ScramblerRound::wordFileName() const
{
    return m_wordFile == WordFile::Other ? QStringLiteral("WscOtxt.Fil")
                                         : QStringLiteral("Wsctxt.Fil");
}

void ScramblerRound::readWordFile(const ProgramFolder& folder)
{
    m_file = readScrambleWordFile(folder, wordFileName());
}

ScramblerEffects ScramblerRound::loadWords()
{
    // A file without a single word is as good as a missing one; a record that does not read
    // stops the load, so no part of a damaged file is played.
    if (m_file.isEmpty()) {
        const QString name = wordFileName();
        m_loadFailed = true;
        m_loadErrorPlace = m_file.problem ? m_file.problem->place(name) : name;
        return {effects::LoadError{m_loadErrorPlace}};
    }
    m_loadFailed = false;
    load(m_file);
    return {};
}

void ScramblerRound::setTimerOn(bool on)
{
    m_countdown.option = on ? ScramblerCountdown::Timed : ScramblerCountdown::Untimed;
    m_countdown.state = on ? 1 : 0;
}

QString ScramblerRound::helpDisplayText() const
{
    if (!m_helpDisplayOn)
        return QStringLiteral("Help Not Selected");
    return m_attemptState == 2 ? m_hint
                               : QStringLiteral("Help Information will be Displayed Here.");
}

int ScramblerRound::attemptTyping() const
{
    if (!m_wordInPlay)
        return 0;
    return m_attemptState == 1 ? 1 : m_attemptState == 2 ? 2 : 0;
}

// ---- Commands ----------------------------------------------------------------------------------

ScramblerEffects ScramblerRound::startNext(RandomSource& random)
{
    using namespace scrambler;
    ScramblerEffects list;
    if (m_loadFailed) {
        list.push_back(effects::LoadError{m_loadErrorPlace});
        return list;
    }
    if (m_wordInPlay)
        return list;
    list.push_back(BeginWord{!m_panelsHidden});
    random.reseed();
    const int levelBefore = m_level;
    if (!startWord(random)) {
        list.push_back(NoWords{});
        return list;
    }
    if (m_level != levelBefore || m_levelAdvanced)
        list.push_back(LevelChanged{});
    list.push_back(
        ShowWord{m_playerCount > 1 ? QStringLiteral("Player %1").arg(m_currentPlayer) : QString()});
    // The seconds are asked for with the first timed word; each word counts down from them again.
    if (m_countdown.option == ScramblerCountdown::Timed && m_countdown.state == 1) {
        list.push_back(AskSeconds{});
        return list;
    }
    addAttemptsBegin(list);
    return list;
}

// A blank or too short answer stops the countdown.
ScramblerEffects ScramblerRound::answerSeconds(const QString& answer)
{
    using namespace scrambler;
    ScramblerEffects list;
    const int s = leadingNumber(answer);
    m_countdown.seconds = qint16(std::clamp(s, -32768, 32767));
    m_countdown.barSpan = qint16(std::min(s, 10));
    if (answer.isEmpty() || s < 3) {
        m_countdown.remaining = 0;
        setTimerOn(false);
        list.push_back(TimerRefused{});
    } else {
        list.push_back(effects::Beep{});
        list.push_back(TimerBar{100});
    }
    addAttemptsBegin(list);
    return list;
}

void ScramblerRound::addAttemptsBegin(ScramblerEffects& list)
{
    using namespace scrambler;
    const bool timed = m_countdown.state >= 1;
    if (timed) {
        m_countdown.seconds = std::min<qint16>(m_countdown.seconds, 30);
        m_countdown.barSpan = qint16(std::min<int>(m_countdown.seconds, 10));
        m_countdown.remaining = qint16(m_countdown.seconds + 1);
    }
    list.push_back(BeginAttempts{timed});
    list.push_back(
        Info{m_playerCount == 1
                 ? QStringLiteral("Please Type First Attempt")
                 : QStringLiteral("Player %1 Please Type First Attempt").arg(m_currentPlayer),
             10});
    list.push_back(WordReady{});
}

ScramblerEffects ScramblerRound::pressKey(char16_t key)
{
    using namespace scrambler;
    ScramblerEffects list;
    if (!m_wordInPlay || (key == u'\b' && m_typed.isEmpty()))
        return list;
    if (m_attemptState == 2 && key != u'\b')
        list.push_back(ClearInfo{});
    if (typeKey(key) == Key::Full) {
        if (key != u' ')
            list.push_back(effects::Beep{});
        return list;
    }
    list.push_back(ShowTyped{});
    return list;
}

ScramblerEffects ScramblerRound::checkAttempt()
{
    using namespace scrambler;
    ScramblerEffects list;
    if (!m_wordInPlay)
        return list;
    if (m_countdown.state > 0 && m_countdown.state < 32767)
        ++m_countdown.state;
    const int player = m_currentPlayer;
    const bool first = m_attemptState == 1;
    const Check result = check();
    auto passTurn = [&] {
        if (m_playerCount <= 1)
            return;
        list.push_back(OpenPlayerOption{});
        list.push_back(PlayersCaption{QStringLiteral("Player %1").arg(m_currentPlayer)});
        list.push_back(PassTurn{});
    };
    if (result == Check::RightFirst || result == Check::RightSecond) {
        list.push_back(MarkAttempt{first ? 1 : 2, 1});
        if (!m_panelsHidden)
            list.push_back(ShowPicture{});
        list.push_back(Info{QStringLiteral("Very Good - That is CORRECT!"), 14});
        if (m_playerCount > 1 && m_playerOption == 0)
            list.push_back(PlayersCaption{QStringLiteral("Player %1 Again").arg(player)});
        list.push_back(EndWord{});
        list.push_back(Score{player});
        list.push_back(effects::CorrectSound{});
        if (m_playerOption == 1)
            passTurn();
        else if (m_playerCount > 1)
            list.push_back(OpenPlayerOption{});
        return list;
    }
    if (result == Check::WrongFirst) {
        list.push_back(Info{QStringLiteral("Incorrect - Please Type Second Attempt"), 12});
        list.push_back(MarkAttempt{1, 4});
        list.push_back(FrameAttempt{2});
        list.push_back(effects::IncorrectSound{});
        if (m_helpDisplayOn)
            list.push_back(HelpLine{m_hint});
        if (m_countdown.state > 0) {
            m_countdown.remaining = qint16(m_countdown.seconds + 1);
            list.push_back(TimerBar{100});
        }
        list.push_back(SecondAttempt{});
        return list;
    }
    if (m_playerCount == 1 && m_possible > 0)
        list.push_back(AccuracyBar{});
    list.push_back(MarkAttempt{2, 4});
    list.push_back(FrameAttempt{0});
    list.push_back(Info{QStringLiteral("SORRY - Both Attempts Incorrect"), 12});
    list.push_back(HelpLine{QStringLiteral("Correct word is: ") + m_word});
    list.push_back(effects::IncorrectSound{});
    list.push_back(EndWord{});
    passTurn();
    return list;
}

ScramblerEffects ScramblerRound::tick()
{
    using namespace scrambler;
    ScramblerEffects list;
    if (!m_wordInPlay) {
        list.push_back(StopTimer{});
        return list;
    }
    --m_countdown.remaining;
    if (m_countdown.remaining > 9) {
        list.push_back(TimerLabel{QString::number(m_countdown.remaining)});
        if (m_countdown.remaining == 10)
            list.push_back(TimerBar{100});
    } else {
        list.push_back(TimerLabel{QStringLiteral("0") +
                                  QString::number(std::max<int>(m_countdown.remaining, 0))});
        if (m_countdown.barSpan > 0)
            list.push_back(
                TimerBar{int(double(m_countdown.remaining) / m_countdown.barSpan * 100)});
    }
    if (m_countdown.remaining <= 0) {
        const ScramblerEffects checked = checkAttempt();
        list.insert(list.end(), checked.begin(), checked.end());
    }
    return list;
}

} // namespace korvel::wordgames
