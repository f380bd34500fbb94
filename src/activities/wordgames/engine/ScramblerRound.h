#pragma once

#include <QList>
#include <QString>
#include <array>

#include "ScrambleWords.h"
#include "ScramblerView.h"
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

// What a command asks of the window besides drawing the round's view, in its place among the
// sounds.
namespace scrambler {
// The seconds of the countdown are asked for; the answer goes to answerSeconds().
struct AskSeconds {};
// The view as it stands at this point, drawn now: what follows (a sound, the keys moving to a
// button) needs it on screen, and the command may go on changing the view after it.
struct Draw {
    ScramblerView view;
};
// Where the keys go now: the Start button or an attempt that takes the typing.
enum class KeysTo { Start, FirstAttempt, SecondAttempt };
struct Focus {
    KeysTo to = KeysTo::Start;
};

QString describe(const AskSeconds&);
QString describe(const Draw&);
QString describe(const Focus& effect);
} // namespace scrambler

using ScramblerEffects = Effects<scrambler::AskSeconds, scrambler::Draw, scrambler::Focus>;

// The word scrambler's rules without widgets: the word file, the level pools drawn without
// repetition, the level advance when a level is used up, the typed attempt, the check with its
// points, the turns of up to four players, the one-player accuracy and the countdown. The window
// draws its view and the options; its commands return what must happen in order besides.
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
    // A new game with the options as at the start (one player, timer off, level 1, Until Wrong)
    // and the levels of the file read last, or its load error (and Start reports it again until a
    // file loads).
    ScramblerEffects loadWords();
    bool loadFailed() const { return m_loadFailed; }

    // Fills the levels afresh: nothing drawn, no word, level 1, scores cleared.
    void load(const ScrambleLevels& levels);
    // The game and the countdown as before any file was read; the word file choice, the display
    // options, the file read and the view are kept.
    void reset();
    // The window closes: the gospel words, the help display off and the panels shown next time.
    void forgetDisplayOptions();

    // --- Options ---
    // One player... four players: scores and possible points cleared, player 1 to start.
    void setPlayers(int count);
    void setPlayerOption(int option) { m_playerOption = option == 1 ? 1 : 0; }
    void setLevel(int level);
    void setTimerOn(bool on);
    void setHelpDisplay(bool on);
    bool helpDisplayOn() const { return m_helpDisplayOn; }
    // What the help line shows when the help display is switched.
    QString helpDisplayText() const;
    void setPanelsShown(bool shown);
    bool panelsHidden() const { return m_panelsHidden; }
    // The window is activated: the player option is open with more than one player, also while a
    // word is played.
    void windowActivated();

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

    const ScramblerView& view() const { return m_view; }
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
    void beginAttempts(ScramblerEffects& list);

    // The view's steps (ScramblerRoundCommands.cpp).
    void drawNow(ScramblerEffects& list) const;
    void showWordsUsed();
    void showAttempt(int attempt, const QString& caption);
    void resetAttempts();
    void clearForWord();
    void closeOptions();
    void openOptions();
    void showWordDrawn();
    void showWordOver();
    void showScore(int player);
    void showTurnPassed();
    void showPlayerOptionOpen();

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
    ScramblerView m_view;
};

} // namespace korvel::wordgames
