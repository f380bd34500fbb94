#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

#include "DiscussionPrincipleTable.h"
#include "ScriptureScores.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "activities/quiz/engine/QuizRound.h"
#include "files/Effects.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::scripture {

// When the turn passes to the next player: after a wrong answer only, or after every answer.
// The values are the indexes of the player option buttons.
enum class PlayerOption : qint16 { UntilWrong = 0, NextPlayer = 1 };

// The states of the discussions' review, which the window keeps in the program-wide ReviewMode
// while it is open; the launch sets it above Off for the review.
struct Review {
    // The discussions activity or a scripture set.
    static constexpr qint16 Off = 0;
    // One scripture after the other.
    static constexpr qint16 Reading = 1;
    // On to another discussion or principle, or a discussion chosen: the list follows.
    static constexpr qint16 Moved = 2;
    static constexpr qint16 Chosen = 3;
    // At a principle's first scripture: the list marks it.
    static constexpr qint16 AtPrinciple = 9;
};

// The ScriptureSet that stands for the discussions.
constexpr int DiscussionSet = 6;
// The mixed set: every question from one of the four books, drawn at random.
constexpr int StandardWorksSet = 5;

// The title panel's name of a book 1..4 of the Standard Works; empty for any other number.
QString bookTitle(int set);

// The question area's own steps, in their place among the sounds and boxes.
namespace show {
// The review's placeholder texts on the question, answer and reference panels.
struct Placeholders {};
// The review's reference panel shows the drawn scripture's reference.
struct Reference {
    QString text;
};
// The drawn question: its value and whose turn it is on the information panel, then the question
// with its choices in multiple-choice play (on plain answer panels), or the invitation to reveal
// the answer in self-graded play outside the review.
struct Question {
    bool choices = false;
    bool revealPrompt = false;
};
// An answer panel judged: right, or wrong with the right one named.
struct AnswerMarked {
    int index = 0;
    bool right = false;
};
// Self-graded play: the correct answer shown with its Yes/No question, or the verdict given.
struct VerdictAsked {};
struct VerdictClosed {};
// The focus goes to Start / Next, or to the discussion option 0..6 when it can take it.
struct FocusStart {};
struct FocusDiscussion {
    int index = 0;
};

QString describe(const Placeholders&);
QString describe(const Reference& e);
QString describe(const Question& e);
QString describe(const AnswerMarked& e);
QString describe(const VerdictAsked&);
QString describe(const VerdictClosed&);
QString describe(const FocusStart&);
QString describe(const FocusDiscussion& e);
} // namespace show

using ScriptureEffects =
    Effects<show::Placeholders, show::Reference, show::Question, show::AnswerMarked,
            show::VerdictAsked, show::VerdictClosed, show::FocusStart, show::FocusDiscussion>;

// What the mode shows. The discussions offer their options in place of the levels; their review
// shows the principle list in place of the play's options, scores and game menus, and offers
// neither "All" nor the sound dialog.
struct ModeLayout {
    bool levelOptions = true;
    bool discussionOptions = false;
    bool allDiscussions = true;
    bool principleList = false;
    bool playOptions = true;
    bool levelItem = true;
    bool discussionItem = false;
    bool soundItem = true;
};

// One score box: "Player n", or in one-player play the points earned, the total and the
// percentage; the number on its label.
struct ScoreBox {
    QString caption;
    bool shown = true;
    bool enabled = true;
    bool labelShown = true;
    QString label;
};

// The score boxes and the percentage gauge of one-player play.
struct ScoreBoard {
    std::array<ScoreBox, 4> boxes;
    bool gaugeShown = true;
    int gaugePercent = 0;
};

// Which option groups and menu items are open: a drawn question locks them until it is answered.
struct OptionAccess {
    bool levelFrame = true;
    bool discussionFrame = true;
    bool playersFrame = true;
    bool difficultyFrame = true;
    bool playerOptionFrame = true;
    bool playerOptionButtons = true;
    bool playersItem = true;
    bool difficultyItem = true;
    bool levelItem = true;
    bool discussionItem = true;
    bool playerOptionItem = true;
};

// The principle list of the review as shown: seven captions (an empty one hides its option) and
// the marked principle.
struct PrincipleList {
    QStringList titles;
    int marked = 0;
    bool written = false;
};

// The scripture quiz without widgets. One of seven modes: questions on one of the four books or
// on all of them, the discussion scriptures, or their review. It holds the banks, the players and
// their turns and scores, the question drawn through the quiz engine, the answers and verdicts,
// the discussions with their principles and the review's walk through them. Commands return what
// the window must do in order; the window draws the rest from the const accessors.
class ScriptureRound {
public:
    // `scriptureSet` 1..5, or any with `discussionMode` (the discussions, set 6); `review` is
    // the launch's ReviewMode.
    ScriptureRound(int scriptureSet, bool discussionMode, qint16 review);

    // --- Load ---
    // Reads the banks of the mode; a bank that cannot be read gives the load error, and no bank
    // after it is read.
    ScriptureEffects loadBanks(const ProgramFolder& folder);
    // The scores and the turn back to one player, multiple-choice play, the level chosen by hand.
    void resetScores();
    // The review starts at its first discussion's first principle.
    ScriptureEffects beginReview();
    // The review's placeholders, once.
    ScriptureEffects showPlaceholders();
    // The window closed: everything of the play goes, the banks' marks too.
    void close();

    // --- Options ---
    void choosePlayers(int index);
    void choosePlayerOption(int index);
    void chooseDifficulty(int index);
    void chooseLevel(int index);
    // Discussion option 0..5, or 6 for "All".
    ScriptureEffects selectDiscussion(int index);
    // A principle of the review's list, 0-based.
    ScriptureEffects jumpToPrinciple(int index);

    // --- The play ---
    // Start / Next: draws the next question, or leaves the one on show when none is found.
    ScriptureEffects startNextQuestion(RandomSource& random, const ProgramFolder& folder);
    // Answer panel 0..3 (a click or the keys A..D).
    ScriptureEffects choose(int index);
    // Self-graded play: the reveal panel clicked.
    ScriptureEffects revealAnswer();
    // Self-graded play: 0 Yes, 1 No.
    ScriptureEffects giveVerdict(int index);

    // --- The view ---
    int scriptureSet() const { return m_set; }
    bool discussionMode() const { return m_discussionMode; }
    qint16 reviewState() const { return m_review; }
    bool inReview() const { return m_review != Review::Off; }
    ModeLayout layout() const;

    const quiz::QuizRound& quiz() const { return m_quiz; }
    bool selfGraded() const { return m_quiz.selfGraded(); }
    // The banks: 1 New Testament, 2 Old Testament, 3 Book of Mormon, 4 Doctrine and Covenants
    // with the Pearl of Great Price; the discussions apart.
    const quiz::QuestionBank& bank(int set) const { return m_banks.at(std::size_t(set - 1)); }
    const quiz::QuestionBank& discussionBank() const { return m_discussions; }

    const ScriptureScores& scores() const { return m_scores; }
    PlayerOption playerOption() const { return m_playerOption; }
    // Ten points a question level.
    qint16 questionPoints() const { return m_questionPoints; }
    // The book 1..4 the mixed set drew the question from; 0 in the other modes.
    qint16 standardWorksBook() const { return m_standardWorksBook; }
    bool answerWasRight() const { return m_answerWasRight; }
    // The question's value, and with two players or more whose turn it is.
    QString pointInfo() const;

    // The discussion 1..6 on show; 7 while "All" waits for its first draw.
    qint16 currentDiscussion() const { return m_currentDiscussion; }
    // "All": every draw picks a discussion at random.
    bool allDiscussions() const { return m_allDiscussions; }
    qint16 currentPrinciple() const { return m_currentPrinciple; }
    // The checked discussion and principle options; -1 before the first choice.
    int discussionOption() const { return m_discussionOption; }
    int principleOption() const { return m_principleOption; }
    const PrincipleList& principleList() const { return m_principleList; }

    const QString& title() const { return m_title; }
    const ScoreBoard& scoreBoard() const { return m_board; }
    const OptionAccess& access() const { return m_access; }
    // Start / Next and its menu item take the next question.
    bool nextAllowed() const { return m_nextAllowed; }
    bool nextItemEnabled() const { return m_nextItemEnabled; }
    // The button reads "&Next" from the first draw until a Players option starts over; the menu
    // keeps its Next item once shown.
    bool buttonSaysNext() const { return m_buttonSaysNext; }
    bool nextItemShown() const { return m_nextItemShown; }
    // Start / Next hides while the Yes/No verdict is awaited; so do the menu's Yes and No items
    // otherwise.
    bool startHidden() const { return m_startHidden; }
    bool verdictItemsShown() const { return m_verdictItemsShown; }

private:
    using DrawOutcome = quiz::DrawOutcome;

    bool validDiscussion() const
    {
        return m_currentDiscussion >= 1 && m_currentDiscussion <= DiscussionCount;
    }
    void setQuestionLevel(int level) { m_questionPoints = qint16(10 * level); }
    bool turnPasses(bool right) const
    {
        return !right || m_playerOption == PlayerOption::NextPlayer;
    }

    int prepareDrawPass(RandomSource& random);
    DrawOutcome drawNextQuestion(ScriptureEffects& fx, RandomSource& random,
                                 const ProgramFolder& folder);
    DrawOutcome drawSource(int source, ScriptureEffects& fx, RandomSource& random,
                           const ProgramFolder& folder);
    DrawOutcome pickDiscussionScripture(ScriptureEffects& fx, RandomSource& random,
                                        const ProgramFolder& folder);
    bool settleDiscussion(ScriptureEffects& fx);
    int discussionDrawBound() const;
    void showDrawnQuestion(ScriptureEffects& fx);
    void allDisplayedNotice(ScriptureEffects& fx, int number) const;

    void scoreAnswer(bool right);
    void passTurn();
    void showScore(int player);
    void showOnePlayerScore();
    void freeOptions();
    void enableOptionFrames(bool enabled);
    void allowNext(bool allowed);

    void selectDiscussionOption(int index, ScriptureEffects& fx);
    void selectPrincipleOption(int index, ScriptureEffects& fx);
    void fillPrincipleList(ScriptureEffects& fx);
    void resetDiscussionPanels(ScriptureEffects& fx);

    int m_set = 0;
    bool m_discussionMode = false;
    qint16 m_review = Review::Off;

    std::array<quiz::QuestionBank, 4> m_banks;
    quiz::QuestionBank m_discussions;
    quiz::QuizRound m_quiz;

    ScriptureScores m_scores;
    PlayerOption m_playerOption = PlayerOption::UntilWrong;
    qint16 m_questionPoints = 0;
    qint16 m_standardWorksBook = 0;
    bool m_answerWasRight = false;

    qint16 m_currentDiscussion = 0;
    bool m_allDiscussions = false;
    qint16 m_currentPrinciple = 0;
    QStringList m_principleTitles;
    // "Discussion Scriptures" has replaced the title once.
    bool m_discussionTitleShown = false;
    // The review's placeholder texts are on the panels.
    bool m_placeholdersShown = false;
    int m_discussionOption = -1;
    int m_principleOption = -1;
    PrincipleList m_principleList;

    QString m_title;
    ScoreBoard m_board;
    OptionAccess m_access;
    bool m_nextAllowed = true;
    bool m_nextItemEnabled = true;
    bool m_buttonSaysNext = false;
    bool m_nextItemShown = false;
    bool m_startHidden = false;
    bool m_verdictItemsShown = false;
};

} // namespace korvel::scripture
