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

// What the hangman window shows between the common effects of a command, in order.
namespace hangman {
// The message panel: its lines and their palette colour.
struct Message {
    QStringList lines;
    int color = 0;
};
// The message and the big letter take this palette colour.
struct Tint {
    int color = 0;
};
// The guessed letter shown big over the letter buttons, or hidden (a null letter).
struct BigLetter {
    QChar letter;
};
// The letter's button is used up.
struct LetterUsed {
    int index = 0;
};
struct FillSlots {
    QChar letter;
    QList<int> positions;
};
// The shapes of a figure stage 1..9.
struct ShowStage {
    int stage = 0;
};
// Events run (a click or a close may come in).
struct RunEvents {};
// The words-correct and words-wrong counts.
struct Tallies {};
// Won: the rope goes, the figure shows whole, and after a pause it walks off.
struct HideRope {};
struct WholeFigure {};
struct WalkOff {};
// The thank-you panel shows, with this text (empty: the text it has).
struct Thanks {
    QString text;
};
// Lost: the letters not found show in red, on their slots and their buttons; the rope shows and
// the figure drops; the grave takes the gallows' place.
struct RevealWord {
    QList<int> positions;
};
struct ShowRope {};
struct Drop {};
struct Grave {};
// Won or lost: the gallows go.
struct ClearGallows {};
// The word is over: Next and the options are open again.
struct WordOver {};
} // namespace hangman

using HangmanEffects =
    Effects<hangman::Message, hangman::Tint, hangman::BigLetter, hangman::LetterUsed,
            hangman::FillSlots, hangman::ShowStage, hangman::RunEvents, hangman::Tallies,
            hangman::HideRope, hangman::WholeFigure, hangman::WalkOff, hangman::Thanks,
            hangman::RevealWord, hangman::ShowRope, hangman::Drop, hangman::Grave,
            hangman::ClearGallows, hangman::WordOver>;

// The level panel's text for a word-level option (0..4 for levels 1..5, else the computer's
// choice).
QString hangmanLevelCaption(int option);

// The hangman game free of widgets: the word lists of the chosen set, the word level and the
// figure order; the guessed letters of the word in play, the found count, the miss count with the
// level's handicap, and the stages of the figure in order or in random order; and the tallies of
// words solved and lost, which a new word keeps. Its commands return what the window shows and
// plays, in order.
class HangmanRound {
public:
    // The chosen word level: 0..4 for levels 1..5, or the computer's choice.
    static constexpr int ComputerChoosesLevel = 5;

    // --- Options (between words) ---
    void chooseWordLevel(int option);
    int wordLevelOption() const { return m_wordLevelOption; }
    void chooseFigureOrder(bool random) { m_randomFigureOrder = random; }
    bool randomFigureOrder() const { return m_randomFigureOrder; }

    // The gospel set: lists afresh, the word and tallies cleared, level 1.
    void loadGospelWords();
    // The other set: the lists' marks and counts and the word are kept.
    void loadOtherWords();
    // Loads `set` unless it is the set loaded last (false).
    bool chooseWordSet(HangmanWordSet set);
    const HangmanWordLists& wordLists() const { return m_lists; }
    // Everything back to nothing loaded, as after the window closes.
    void reset();

    // --- Commands ---
    // Start/Next: draws a word of the chosen level (the computer's choice draws the level first),
    // with the "Word Usage" box when a level's cycle starts over.
    HangmanEffects startWord(RandomSource& random);
    // A letter button or key (0..25 for A..Z). No word: the "Activity Start" box; a word over or a
    // letter guessed already: nothing. `correctSoundOn`: a found letter beeps and pauses.
    HangmanEffects pressLetter(int index, bool correctSoundOn, RandomSource& random);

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
    HangmanMissStep drawStage(bool randomOrder, RandomSource& random);
    void addWon(HangmanEffects& list, RandomSource& random) const;
    void addLost(HangmanEffects& list) const;
    void addMissSteps(HangmanEffects& list, const QList<HangmanMissStep>& steps) const;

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
};

} // namespace korvel::wordgames
