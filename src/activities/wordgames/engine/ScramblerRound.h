#pragma once

#include <QList>
#include <QString>
#include <array>

#include "ScrambleWords.h"
#include "files/Effects.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::wordgames {

// The counts of the timed-word option; the window's timer ticks them down once a second.
struct ScramblerCountdown {
    static constexpr qint16 Untimed = 1;
    static constexpr qint16 Timed = 2;
    qint16 option = Untimed;
    qint16 state = 0;     // 0 off; from 1 on, counts the checks since the seconds were asked
    qint16 seconds = 0;   // the seconds asked for
    qint16 barSpan = 0;   // the seconds the bar spans, at most 10
    qint16 remaining = 0; // seconds left on the attempt
};

// What the scrambler window shows between the common effects of a command, in order.
namespace scrambler {
// A word begins: the options close, the attempts and lines are cleared; the picture of the last
// right attempt goes unless the panels are hidden.
struct BeginWord {
    bool hidePicture = false;
};
// No level has a word: the options open again.
struct NoWords {};
// The level moved on: its option, menu item and words-used panel follow.
struct LevelChanged {};
// The scrambled word and the first attempt ready for typing; `playersCaption` when not empty.
struct ShowWord {
    QString playersCaption;
};
// The seconds of the countdown are asked for; the answer goes to answerSeconds().
struct AskSeconds {};
// The timer option is off again (a blank or too short answer); its menu item is disabled.
struct TimerRefused {};
// The first attempt takes the keys; the countdown starts (or its frame closes when untimed).
struct BeginAttempts {
    bool timed = false;
};
struct StopTimer {};
struct TimerLabel {
    QString text;
};
struct TimerBar {
    int percent = 0;
};
// The information line and its palette colour; the help line.
struct Info {
    QString text;
    int color = 0;
};
struct HelpLine {
    QString text;
};
// The information line is emptied (a key on the second attempt).
struct ClearInfo {};
// The word is ready: the button reads Next and the words-used gauge follows the draw.
struct WordReady {};
// The attempt being typed shows the typed text.
struct ShowTyped {};
// Attempt 1 or 2 marked in a palette colour (right or wrong).
struct MarkAttempt {
    int attempt = 1;
    int color = 0;
};
// The framed attempt: 1, 2, or none (0).
struct FrameAttempt {
    int attempt = 0;
};
// The second attempt takes the keys, the marker moves down to it.
struct SecondAttempt {};
struct ShowPicture {};
struct PlayersCaption {
    QString text;
};
// A player's score box; the one-player accuracy bar.
struct Score {
    int player = 1;
};
struct AccuracyBar {};
// The word is over: Check closes, the options open, Start/Next takes the focus.
struct EndWord {};
// The turn passed to the current player: their panels light up.
struct PassTurn {};
// The player option can change again.
struct OpenPlayerOption {};
} // namespace scrambler

using ScramblerEffects =
    Effects<scrambler::BeginWord, scrambler::NoWords, scrambler::LevelChanged, scrambler::ShowWord,
            scrambler::AskSeconds, scrambler::TimerRefused, scrambler::BeginAttempts,
            scrambler::StopTimer, scrambler::TimerLabel, scrambler::TimerBar, scrambler::Info,
            scrambler::HelpLine, scrambler::ClearInfo, scrambler::WordReady, scrambler::ShowTyped,
            scrambler::MarkAttempt, scrambler::FrameAttempt, scrambler::SecondAttempt,
            scrambler::ShowPicture, scrambler::PlayersCaption, scrambler::Score,
            scrambler::AccuracyBar, scrambler::EndWord, scrambler::PassTurn,
            scrambler::OpenPlayerOption>;

// The word scrambler's rules without widgets: the word file, the level pools drawn without
// repetition, the level advance when a level is used up, the typed attempt, the check with its
// points, the turns of up to four players, the one-player accuracy and the countdown. Its
// commands return what the window shows and plays, in order.
class ScramblerRound {
public:
    enum class Check { RightFirst, RightSecond, WrongFirst, WrongSecond, NotInPlay };
    enum class Key { Added, Removed, Ignored, Full };
    enum class WordFile { Gospel = 0, Other = 1 };

    // --- The word file ---
    // False when `file` is the one in use.
    bool chooseWordFile(WordFile file);
    WordFile wordFile() const { return m_wordFile; }
    QString wordFileName() const;
    // Reads the chosen file from `folder`; loadWords() then fills the levels from what it gave.
    void readWordFile(const ProgramFolder& folder);
    // The levels of the file read last, or its load error (and Start reports it again until a
    // file loads).
    ScramblerEffects loadWords();
    bool loadFailed() const { return m_loadFailed; }

    // Fills the levels afresh: nothing drawn, no word, level 1, scores cleared.
    void load(const ScrambleLevels& levels);
    // The game and the countdown as before any file was read; the word file choice, the display
    // options and the file read are kept.
    void reset();
    // The window closes: the gospel words, the help display off and the panels shown next time.
    void forgetDisplayOptions();

    // --- Options ---
    // One player... four players: scores and possible points cleared, player 1 to start.
    void setPlayers(int count);
    void setPlayerOption(int option) { m_playerOption = option == 1 ? 1 : 0; }
    void setLevel(int level);
    void setTimerOn(bool on);
    void setHelpDisplay(bool on) { m_helpDisplayOn = on; }
    bool helpDisplayOn() const { return m_helpDisplayOn; }
    // What the help line shows when the help display is switched.
    QString helpDisplayText() const;
    void setPanelsShown(bool shown) { m_panelsHidden = !shown; }
    bool panelsHidden() const { return m_panelsHidden; }

    // --- Commands ---
    // Start/Next: a word of the level (the next level when this one is used up), scrambled, and
    // the first attempt; with the timer on, the seconds are asked for with the first timed word.
    ScramblerEffects startNext(RandomSource& random);
    // The answer to the seconds prompt; the attempt begins.
    ScramblerEffects answerSeconds(const QString& answer);
    // A key on an attempt button: a character, or 8 for backspace.
    ScramblerEffects pressKey(char16_t key);
    // Check (the button, the menu item, a click on an attempt, or the countdown at zero).
    ScramblerEffects checkAttempt();
    // One second of the countdown.
    ScramblerEffects tick();

    // --- The rules of one word ---
    // Moves on to the next level when the current one is used up (after 6 comes 1), draws a word
    // when the previous one is over, and scrambles it. False when no level has words.
    bool startWord(RandomSource& random);
    Key typeKey(char16_t key);
    Check check();

    int level() const { return m_level; }
    int levelSize() const { return m_levels.count(m_level); }
    int levelDrawn() const { return m_drawCount.at(std::size_t(m_level - 1)); }
    bool levelAdvanced() const { return m_levelAdvanced; }
    int wordsUsedPercent() const { return scrambleWordsUsedPercent(levelDrawn(), levelSize()); }
    QString wordsUsedText() const { return wordsUsedPercentText(levelDrawn(), levelSize()); }
    const QString& word() const { return m_word; }
    const QString& hint() const { return m_hint; }
    const QString& scrambled() const { return m_scrambled; }
    const QString& typed() const { return m_typed; }
    int attemptState() const { return m_attemptState; }
    bool wordInPlay() const { return m_wordInPlay; }
    // The attempt that takes the keys: 1, 2, or 0 between words.
    int attemptTyping() const;
    int playerCount() const { return m_playerCount; }
    int currentPlayer() const { return m_currentPlayer; }
    int playerOption() const { return m_playerOption; }
    qint32 score(int player) const { return m_scores.at(std::size_t(player - 1)); }
    qint32 possiblePoints() const { return m_possible; }
    // Int((score / possible + 0.005) x 100) for one player; 0 while nothing was possible.
    int accuracy() const;
    bool isUsed(int level, int slot) const;
    const ScramblerCountdown& countdown() const { return m_countdown; }

private:
    void pick(RandomSource& random);
    void endWord(bool passTurn);
    void addAttemptsBegin(ScramblerEffects& list);

    WordFile m_wordFile = WordFile::Gospel;
    ScrambleLevels m_file;
    bool m_loadFailed = false;
    QString m_loadErrorPlace; // where the word file failed to load, as the error box names it
    bool m_helpDisplayOn = false;
    bool m_panelsHidden = false;

    ScrambleLevels m_levels;
    std::array<QList<bool>, ScrambleLevelCount> m_used;
    std::array<int, ScrambleLevelCount> m_drawCount{};
    int m_level = 1;
    bool m_levelAdvanced = false;
    bool m_wordFinished = false;
    bool m_wordInPlay = false;
    int m_attemptState = 0;
    QString m_word, m_hint, m_scrambled, m_typed;
    int m_playerCount = 1;
    int m_currentPlayer = 1;
    int m_playerOption = 0;
    // Wider than 16 bits: long sessions must not wrap.
    std::array<qint32, 4> m_scores{};
    qint32 m_possible = 0;
    ScramblerCountdown m_countdown;
};

} // namespace korvel::wordgames
