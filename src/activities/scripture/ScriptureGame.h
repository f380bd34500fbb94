#pragma once

#include <QStringList>
#include <QtGlobal>

#include "DiscussionPrincipleTable.h"
#include "ScriptureScores.h"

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

// The facts of the scripture window's play, without widgets: the players and their scores, the
// value of the question on show, the book the mixed set drew from, and in the discussions the
// discussion and principle on show. The window renders it and changes it; tests read it.
struct ScriptureGame {
    ScriptureScores scores;
    PlayerOption playerOption = PlayerOption::UntilWrong;
    // Ten points a question level.
    qint16 questionPoints = 0;
    // The book 1..4 the mixed set drew the question from; 0 in the other modes.
    qint16 standardWorksBook = 0;
    bool answerWasRight = false;

    // The discussion 1..6 on show; 7 while "All" waits for its first draw.
    qint16 currentDiscussion = 0;
    // "All": every draw picks a discussion at random.
    bool allDiscussions = false;
    // The principle of the discussion on show (0-based) and the principle list's captions.
    qint16 currentPrinciple = 0;
    QStringList principleTitles;
    // "Discussion Scriptures" has replaced the title once.
    bool discussionTitleShown = false;
    // The review's placeholder texts are on the panels.
    bool placeholdersShown = false;

    void setQuestionLevel(int level) { questionPoints = qint16(10 * level); }
    // An answer judged right or wrong: whether the turn passes after it.
    bool turnPasses(bool right) const { return !right || playerOption == PlayerOption::NextPlayer; }
    // A discussion 1..6 is on show, not "All" before its first draw.
    bool validDiscussion() const
    {
        return currentDiscussion >= 1 && currentDiscussion <= DiscussionCount;
    }
};

} // namespace korvel::scripture
