#pragma once

#include <QList>
#include <QString>
#include <array>

namespace korvel {
class RandomSource;
}

namespace korvel::wordgames {

constexpr int HangmanSlots = 13;
constexpr int HangmanStages = 9;
constexpr int HangmanLossStage = 10;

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

// The rules of one hangman word, free of widgets: the guessed letters, the found count, the miss
// count with the level's handicap, and the stages of the figure in order or in random order; and
// the tallies of words solved and lost, which a new word keeps.
class HangmanGame {
public:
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

    QString m_word;
    int m_found = 0;
    int m_missCount = 0;
    int m_handicap = 0;
    int m_randomStage = 0;
    bool m_over = false;
    std::array<bool, 26> m_guessed{};
    std::array<bool, HangmanSlots> m_slotFound{};
    std::array<bool, HangmanStages + 1> m_stageMarks{};
    // Wider than 16 bits: a long evening must not wrap.
    qint32 m_wordsSolved = 0;
    qint32 m_wordsLost = 0;
};

} // namespace korvel::wordgames
