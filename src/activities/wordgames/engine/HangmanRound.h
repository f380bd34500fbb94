#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "HangmanWords.h"
#include "files/Effects.h"

namespace korvel {
class RandomSource;
}

namespace korvel::wordgames {

constexpr int HangmanSlots = 13;
constexpr int HangmanStages = 9;
constexpr int HangmanLossStage = 10;
constexpr int HangmanLetters = 26;

// One stage drawn for a miss: the message and shapes to show. `stage` is 1..9, or the stage drawn
// last when the miss is the tenth (the loss), which adds no shape.
struct HangmanMissStep {
    int missCount = 0;
    int stage = 0;
    bool lost = false;
};

struct HangmanGuess {
    enum class Outcome { Ignored, Found, Missed };
    Outcome outcome = Outcome::Ignored;
    QList<int> filledSlots; // slots the letter filled
    bool solved = false;
    QList<HangmanMissStep> steps; // one, or two when the handicap draws a second stage
};

// How a text of the message panel or the big letter reads: plain while a letter is looked for,
// good news, bad news.
enum class HangmanTone { Plain, Good, Bad };

// Design twips of the gallows panel: its size, where the figure hangs, how far it walks off when
// it goes free and how far it drops when the word is lost.
constexpr double HangmanGallowsWidth = 4020;
constexpr double HangmanGallowsHeight = 4949;
constexpr double HangmanFigureLeft = 0.375 * HangmanGallowsWidth;
constexpr double HangmanFigureTop = 465;
constexpr double HangmanRopeStart = 210;
constexpr double HangmanWalkDistance = 3800;
constexpr double HangmanDropEnd = 9499;

// What the hangman window shows: as the last command left it, or, inside a command, as it stands
// at one of the command's ordered steps.
struct HangmanView {
    // The message panel
    QStringList message{QStringLiteral("Welcome to Hangman Click Start to Begin")};
    HangmanTone messageTone = HangmanTone::Good;
    // The guessed letter shown big over the letter buttons; a null letter hides it.
    QChar bigLetter;
    HangmanTone bigLetterTone = HangmanTone::Plain;
    // Letter buttons: used up (disabled), and the letters of a lost word never found (bad news).
    std::array<bool, HangmanLetters> letterUsed{};
    std::array<bool, HangmanLetters> letterMissed{};
    // The first `slotsShown` letter slots are shown; a null letter is an empty slot.
    int slotsShown = 0;
    std::array<QChar, HangmanSlots> slotLetters{};
    std::array<bool, HangmanSlots> slotMissed{};
    // The gallows panel: stages 1..9 of the figure, the rope, the gallows, the thank-you text and
    // the grave; the figure's top left corner and the rope's end.
    std::array<bool, HangmanStages + 1> stageDrawn{};
    bool ropeShown = false;
    bool gallowsShown = true;
    bool thanksShown = false;
    QString thanks = QStringLiteral("Another Good Person Goes Free");
    bool graveShown = false;
    double figureLeft = HangmanFigureLeft;
    double figureTop = HangmanFigureTop;
    double ropeEnd = HangmanRopeStart;
    // The tallies as shown; the round counts first and shows them at their step.
    qint32 wordsSolved = 0;
    qint32 wordsLost = 0;
    // The level caption over the slots.
    bool levelCaptionShown = false;
    // A word runs: the options, Start/Next and the Next menu item are closed.
    bool wordRunning = false;
    // From the first Start on the menu offers Next instead of Start.
    bool nextItemShown = false;
    // The Start button reads "&Next" after a word was started, until the gospel set loads.
    bool startReadsNext = false;

    bool operator==(const HangmanView&) const = default;
};

// The steps of a command that must happen in order, besides the common effects.
namespace hangman {
// The view as it stands at this point of the command, drawn before the next step.
struct Draw {
    HangmanView view;
};
// Events run (a click or a close may come in).
struct RunEvents {};
// The keyboard focus moves: to the figure while a word runs, to Start/Next when it is over.
struct Focus {
    enum class Target { Figure, StartButton };
    Target target = Target::Figure;
};
// Won: the whole figure walks off to the right, one twip a step, from `from` to `to`.
struct WalkOff {
    double from = 0;
    double to = 0;
};
// Lost: the figure drops with the rope after it, two twips a step, from `from` to `to`.
struct Drop {
    double from = 0;
    double to = 0;
};

QString describe(const Draw& effect);
QString describe(const RunEvents&);
QString describe(const Focus& effect);
QString describe(const WalkOff& effect);
QString describe(const Drop& effect);
} // namespace hangman

using HangmanEffects =
    Effects<hangman::Draw, hangman::RunEvents, hangman::Focus, hangman::WalkOff, hangman::Drop>;

// The level panel's text for a word-level option (0..4 for levels 1..5, else the computer's
// choice).
QString hangmanLevelCaption(int option);

// The hangman game free of widgets: the word lists of the chosen set, the word level and the
// figure order; the guessed letters of the word in play, the found count, the miss count with the
// level's handicap, and the stages of the figure in order or in random order; the tallies of
// words solved and lost, which a new word keeps; and the view the window draws. Its commands
// return what must happen in order (sounds, waits, events, the focus, the animations, and the
// view at each of those steps); the window draws the view they leave.
class HangmanRound {
public:
    // The chosen word level: 0..4 for levels 1..5, or the computer's choice.
    static constexpr int ComputerChoosesLevel = 5;

    // --- Options (between words) ---
    // The window opens: level 1, in order, the gospel set.
    void open();
    // A level option: the level caption shows over the slots until it is clicked or a word
    // starts.
    void chooseWordLevel(int option);
    void hideLevelCaption() { m_view.levelCaptionShown = false; }
    int wordLevelOption() const { return m_wordLevelOption; }
    void chooseFigureOrder(bool random) { m_randomFigureOrder = random; }
    bool randomFigureOrder() const { return m_randomFigureOrder; }

    // The gospel set: lists afresh, the word and tallies cleared, level 1.
    void loadGospelWords();
    // The other set: the lists' marks and counts and the word are kept.
    void loadOtherWords();
    // Loads `set` unless it is the set loaded last (false), and goes back to level 1.
    bool chooseWordSet(HangmanWordSet set);
    const HangmanWordLists& wordLists() const { return m_lists; }
    // Everything back to nothing loaded, as after the window closes.
    void reset();

    // --- Commands ---
    // Start/Next: a fresh board, then a word of the chosen level (the computer's choice draws
    // the level first), with the "Word Usage" box when a level's cycle starts over.
    HangmanEffects startWord(RandomSource& random);
    // A letter button or key (0..25 for A..Z). No word: the "Activity Start" box; a word over or a
    // letter guessed already: nothing. `correctSoundOn`: a found letter beeps and pauses.
    HangmanEffects pressLetter(int index, bool correctSoundOn, RandomSource& random);

    // What the window shows.
    const HangmanView& view() const { return m_view; }

    // --- The rules of one word ---
    void startWord(const QString& word, int handicap);
    // Clears the word and the tallies.
    void clear();
    // Letter A..Z (a capital). Ignored when no word is in play, the word is over or the letter
    // was guessed already.
    HangmanGuess guess(QChar letter, bool randomOrder, RandomSource& random);

    bool inPlay() const { return !m_word.isEmpty() && !m_over; }
    bool over() const { return m_over; }
    bool solved() const { return m_over && m_found == m_word.size(); }
    bool guessed(QChar letter) const;
    const QString& word() const { return m_word; }
    int wordLength() const { return int(m_word.size()); }
    int foundCount() const { return m_found; }
    int missCount() const { return m_missCount; }
    int handicapCounter() const { return m_handicap; }
    bool slotFound(int p) const
    {
        return p >= 0 && p < HangmanSlots && m_slotFound.at(std::size_t(p));
    }
    bool stageShown(int stage) const;
    int randomStage() const { return m_randomStage; }
    qint32 wordsSolved() const { return m_wordsSolved; }
    qint32 wordsLost() const { return m_wordsLost; }

private:
    class Steps;
    HangmanMissStep drawStage(bool randomOrder, RandomSource& random);
    void resetBoard();
    void showGuess(Steps& steps, QChar letter, const HangmanGuess& result, bool correctSoundOn,
                   RandomSource& random);
    void showMisses(Steps& steps, const QList<HangmanMissStep>& misses);
    void showWon(Steps& steps, RandomSource& random);
    void showLost(Steps& steps);
    void showWordOver(Steps& steps);
    void setMessage(QStringList lines, HangmanTone tone);
    void setTone(HangmanTone tone);

    HangmanWordLists m_lists;
    qint16 m_wordLevelOption = 0;
    bool m_randomFigureOrder = false;

    QString m_word;
    int m_found = 0;
    int m_missCount = 0;
    int m_handicap = 0;
    int m_randomStage = 0;
    bool m_over = false;
    std::array<bool, HangmanLetters> m_guessed{};
    std::array<bool, HangmanSlots> m_slotFound{};
    std::array<bool, HangmanStages + 1> m_stageMarks{};
    // Wider than 16 bits: a long evening must not wrap.
    qint32 m_wordsSolved = 0;
    qint32 m_wordsLost = 0;

    HangmanView m_view;
};

} // namespace korvel::wordgames
