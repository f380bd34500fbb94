/*
 * Keeps the rule state of one word-scrambler game and writes the matching parts of the window's
 * view. The window first calls readWordFile to read a word file, then loadWords. loadWords either
 * records a load error or fills the level pools through load. For each word, startWord moves past
 * used-up levels, pick draws an unused slot and scrambleWord shuffles the word; typeKey then
 * builds the typed attempt and check scores it. m_attemptState goes 1 (first attempt), 2 (second
 * attempt), then 3 or more once the word is over, and both check and helpDisplayText depend on it.
 * The option setters reset the scores and rewrite m_view.
 */
#include "ScramblerRound.h"

#include <algorithm>
#include <cmath>

#include "FreeSlotDraw.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::wordgames {

void ScramblerRound::reset()
{
    // A default-built round, given only the kept fields, replaces *this, so the levels, used
    // flags, draw counts, scores and countdown all return to their initial values.
    ScramblerRound fresh;
    fresh.m_wordFile = m_wordFile;
    fresh.m_file = std::move(m_file);
    fresh.m_loadFailed = m_loadFailed;
    fresh.m_loadErrorPlace = std::move(m_loadErrorPlace);
    fresh.m_helpDisplayOn = m_helpDisplayOn;
    fresh.m_panelsHidden = m_panelsHidden;
    // The window shows what it showed; only the countdown stops.
    fresh.m_view = std::move(m_view);
    fresh.m_view.countdownRunning = false;
    *this = std::move(fresh);
}

void ScramblerRound::forgetDisplayOptions()
{
    m_wordFile = WordFile::Gospel;
    m_helpDisplayOn = false;
    m_panelsHidden = false;
}

// reset keeps m_file, so the words are copied from `levels` afterwards. Each level gets one false
// flag per word, so the 1-based slot k maps to index k-1.
void ScramblerRound::load(const ScrambleLevels& levels)
{
    reset();
    m_levels = levels;
    for (int l = 0; l < ScrambleLevelCount; ++l)
        m_used.at(std::size_t(l)) = QList<bool>(levels.words.at(std::size_t(l)).size(), false);
}

bool ScramblerRound::isUsed(int level, int slot) const
{
    if (level < 1 || level > ScrambleLevelCount)
        return false;
    const auto& used = m_used.at(std::size_t(level - 1));
    // A level or slot out of range reads as unused rather than failing.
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
    // Each word started adds 5 possible points, which is the first-attempt score, so accuracy
    // measures against the best result. An empty file returns before this line and adds nothing.
    m_possible += 5;
    // A used-up level (an empty one included) gives way to the next; the loop is bounded by the
    // six levels since at least one has words.
    for (int step = 0; step <= ScrambleLevelCount && levelDrawn() >= levelSize(); ++step) {
        const std::size_t l = std::size_t(m_level - 1);
        std::fill(m_used.at(l).begin(), m_used.at(l).end(), false);
        m_drawCount.at(l) = 0;
        // The level wraps after 6: for example 6 % 6 + 1 = 1, and 3 % 6 + 1 = 4. The level just
        // left had its flags cleared, so all its words can be drawn when the game comes back to
        // it.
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
    // Once every slot of the level has been drawn, all slots come free again before the next draw.
    if (m_drawCount.at(l) >= n) {
        std::fill(used.begin(), used.end(), false);
        m_drawCount.at(l) = 0;
    }
    const int slot = drawFreeSlot(n, random, [&used](int k) { return used.at(k - 1); });
    // A returned slot of 0 draws nothing and leaves the previous word and hint in place.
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
    // Typing stops at the word's length. With a 5-letter word, a sixth key returns Full and leaves
    // m_typed unchanged.
    if (m_typed.size() >= m_word.size())
        return Key::Full;
    // Keys are upper-cased because the word file's words contain no lower-case letters, so a match
    // never depends on case.
    m_typed.append(QChar(key).toUpper());
    return Key::Added;
}

ScramblerRound::Check ScramblerRound::check()
{
    if (!m_wordInPlay)
        return Check::NotInPlay;
    const bool first = m_attemptState == 1;
    if (m_typed == m_word) {
        // The current player gets 5 points for a first-attempt answer and 3 for a second-attempt
        // answer.
        m_scores.at(std::size_t(m_currentPlayer - 1)) += first ? 5 : 3;
        m_wordFinished = true;
        m_wordInPlay = false;
        m_attemptState = 3;
        // Under player option 1 the turn passes even after a right answer; under option 0 the same
        // player goes again.
        if (m_playerOption == 1)
            endWord(true);
        return first ? Check::RightFirst : Check::RightSecond;
    }
    if (first) {
        m_attemptState = 2;
        m_typed.clear();
        return Check::WrongFirst;
    }
    // A wrong second attempt ends the word and always passes the turn.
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
    // Only player 1's score counts. For example, a score of 13 from 15 possible gives (0.8667 +
    // 0.005) × 100 = 87.17, which is floored to 87.
    return int(std::floor((double(m_scores.at(0)) / m_possible + 0.005) * 100));
}

// ---- The word file and the options ------------------------------------------------------------

bool ScramblerRound::chooseWordFile(WordFile file)
{
    if (file == m_wordFile)
        return false;
    m_wordFile = file;
    // The new file is not read here; readWordFile and loadWords must follow. Until then the board
    // looks as it did before any word.
    m_view.nextItemShown = false;
    m_view.startReadsNext = false;
    m_view.checkEnabled = false;
    m_view.pictureShown = false;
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
    // reset keeps the file read last. The setters then turn the game into one player, untimed,
    // level 1 and player option 0.
    reset();
    setPlayers(1);
    setTimerOn(false);
    setLevel(1);
    setPlayerOption(0);
    // A file without a single word is as good as a missing one; a record that does not read
    // stops the load, so no part of a damaged file is played.
    if (m_file.isEmpty()) {
        const QString name = wordFileName();
        m_loadFailed = true;
        // The error place names the bad record when the file has one; otherwise it is the file
        // name alone.
        m_loadErrorPlace = m_file.problem ? m_file.problem->place(name) : name;
        ScramblerEffects list;
        // The cleared board is drawn before the error effect, so the view is already on screen
        // when the error is reported.
        drawNow(list);
        list.push_back(effects::LoadError{m_loadErrorPlace});
        return list;
    }
    // Clearing the flag stops startNext from reporting the error again.
    m_loadFailed = false;
    load(m_file);
    showWordsUsed();
    return {};
}

// ---- Options ----------------------------------------------------------------------------------

void ScramblerRound::setPlayers(int count)
{
    // Counts outside 1..4 are clamped; for example 0 becomes 1 and 7 becomes 4.
    m_playerCount = std::clamp(count, 1, 4);
    m_scores.fill(0);
    m_possible = 0;
    m_currentPlayer = 1;
    // A new game: the board as before the first word, the boxes of the players in play.
    m_view.pictureShown = false;
    m_view.accuracyPercent = 0;
    m_view.startReadsNext = false;
    m_view.nextItemShown = false;
    m_view.scrambled = QStringLiteral("Scrambled Word");
    resetAttempts();
    m_view.help.clear();
    m_view.info.clear();
    // Boxes 0 and 1 serve as Score and Accuracy in one-player play, and as Player 1 and Player 2
    // otherwise. Boxes 2 and 3 are hidden here and shown below only up to the player count.
    auto& boxes = m_view.scoreBoxes;
    boxes[0].enabled = true;
    for (std::size_t i : {2, 3}) {
        boxes[i].shown = false;
        boxes[i].valueShown = false;
    }
    boxes[0].value.clear();
    boxes[1].value.clear();
    const bool several = m_playerCount > 1;
    m_view.playerOptionFrameEnabled = several;
    m_view.playerOptionButtonsEnabled = several;
    m_view.playerOptionItemEnabled = several;
    if (!several) {
        boxes[0].caption = QStringLiteral("Score");
        boxes[1].caption = QStringLiteral("Accuracy");
        boxes[1].enabled = true;
        boxes[1].shown = true;
        boxes[1].valueShown = false;
        m_view.accuracyShown = true;
        m_view.playersCaption.clear();
    } else {
        for (int i = 0; i < m_playerCount; ++i)
            boxes[std::size_t(i)].shown = true;
        boxes[0].caption = QStringLiteral("Player 1");
        boxes[1].caption = QStringLiteral("Player 2");
        boxes[1].enabled = false;
        boxes[1].valueShown = true;
        m_view.accuracyShown = false;
        m_view.playersCaption = QStringLiteral("Player 1 Starts");
    }
    boxes[2].enabled = false;
    boxes[3].enabled = false;
}

void ScramblerRound::setLevel(int level)
{
    m_level = std::clamp(level, 1, ScrambleLevelCount);
    // A word in play stays on the board (the level moved on at Start, say).
    if (!m_wordInPlay) {
        m_view.scrambled = QStringLiteral("Scrambled Word");
        m_view.help.clear();
        m_view.info = QStringLiteral("Information Panel");
        m_view.infoTone = ScramblerTone::Neutral;
        resetAttempts();
        m_view.pictureShown = false;
    }
    // The words-used gauge follows the new level even while a word stays on the board.
    showWordsUsed();
}

void ScramblerRound::setTimerOn(bool on)
{
    m_countdown.option = on ? ScramblerCountdown::Timed : ScramblerCountdown::Untimed;
    // State 1 makes the next timed Start ask for the seconds; 0 means the timer is off.
    m_countdown.state = on ? 1 : 0;
    m_view.countdownText.clear();
}

void ScramblerRound::setHelpDisplay(bool on)
{
    m_helpDisplayOn = on;
    m_view.help = helpDisplayText();
}

QString ScramblerRound::helpDisplayText() const
{
    if (!m_helpDisplayOn)
        return QStringLiteral("Help Not Selected");
    // The hint shows only during the second attempt.
    return m_attemptState == 2 ? m_hint
                               : QStringLiteral("Help Information will be Displayed Here.");
}

void ScramblerRound::setPanelsShown(bool shown)
{
    m_panelsHidden = !shown;
    // Hiding the panels also hides the picture; showing them again does not bring the picture
    // back.
    if (!shown)
        m_view.pictureShown = false;
}

void ScramblerRound::windowActivated()
{
    m_view.playerOptionFrameEnabled = m_playerCount > 1;
}

int ScramblerRound::attemptTyping() const
{
    if (!m_wordInPlay)
        return 0;
    // A state of 3 or more while a word is in play also gives 0.
    return m_attemptState == 1 ? 1 : m_attemptState == 2 ? 2 : 0;
}

} // namespace korvel::wordgames
