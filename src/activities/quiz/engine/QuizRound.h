#pragma once

#include <QtGlobal>

#include "PrepareChoices.h"

namespace korvel::quiz {

// What a click on answer panel A..D (or its key) comes to.
enum class AnswerOutcome {
    Ignored,         // not a panel, or the Yes/No verdict is still to be given
    RevealRequested, // self-graded play: D shows the correct answer
    NotAnswerable,   // no question is showing, or it was answered already
    Right,
    Wrong,
};

// How a window's draw of its next question ended: a question to show, none to ask, or a bank
// that could not be read again, which closes the window.
enum class DrawOutcome { Drawn, Nothing, Closed };

// What a request to show the correct answer in self-graded play comes to.
enum class RevealOutcome {
    AwaitingVerdict, // the Yes/No buttons already wait for the verdict
    Shown,           // the answer is shown and the Yes/No buttons wait
};

// One question of the quiz windows, without widgets: the question being shown with its status,
// the level and difficulty it was asked at, whether it is showing and answered, how often an
// answer panel was clicked, and whether the Yes/No verdict is awaited. The windows render it and
// never read it back from their controls.
class QuizRound {
public:
    int difficulty() const { return m_difficulty; }
    bool selfGraded() const { return m_difficulty == int(QuestionDifficultyMode::SelfGraded); }
    // Choosing a difficulty withdraws the question on show.
    void setDifficulty(int difficulty)
    {
        m_difficulty = difficulty;
        m_shown = false;
    }

    // Everything back as in a window just opened.
    void reset() { *this = QuizRound{}; }

    // The question level 1..4; 5 stands for the level the computer selects until a draw sets it.
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    // A level option 1..5 was chosen: 5 lets the computer draw the level for every question.
    void chooseLevel(int choice)
    {
        m_level = choice;
        m_computerChoosesLevel = choice == ComputerLevelChoice;
    }
    bool computerChoosesLevel() const { return m_computerChoosesLevel; }
    void setComputerChoosesLevel(bool computer) { m_computerChoosesLevel = computer; }
    static constexpr int ComputerLevelChoice = 5;

    bool shown() const { return m_shown; }
    bool answered() const { return m_answered; }
    bool awaitingVerdict() const { return m_awaitingVerdict; }
    int clicks() const { return m_clicks; }

    const CurrentQuestion& current() const { return m_current; }
    CurrentQuestion& current() { return m_current; }
    qint16 drawnIndex() const { return m_drawnIndex; }
    qint16& drawnIndex() { return m_drawnIndex; }

    // A drawn question is on show and not yet answered.
    void questionShown()
    {
        m_shown = true;
        m_answered = false;
    }
    // The question is withdrawn (a new game, an option that clears the panels).
    void withdraw() { m_shown = false; }
    void setAnswered(bool answered) { m_answered = answered; }
    void countClick() { ++m_clicks; }
    void resetClicks() { m_clicks = 0; }

    // The answer panel `index` 0..3 was chosen: D in self-graded play reveals the answer once;
    // other panels count only for a question on show and not yet answered, which they answer.
    AnswerOutcome choose(int index);

    // Show the correct answer and wait for the Yes/No verdict.
    RevealOutcome reveal();
    // The verdict was given: false when it had been given already for this question.
    bool takeVerdict();

    static constexpr qint16 StatusRejected = CurrentQuestion::StatusRejected;
    static constexpr qint16 StatusVerdictTaken = CurrentQuestion::StatusVerdictTaken;

private:
    int m_difficulty = 0;
    int m_level = 0;
    bool m_computerChoosesLevel = false;
    bool m_shown = false;
    bool m_answered = false;
    bool m_awaitingVerdict = false;
    int m_clicks = 0;
    CurrentQuestion m_current;
    qint16 m_drawnIndex = 0;
};

} // namespace korvel::quiz
