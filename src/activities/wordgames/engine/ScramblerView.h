#pragma once

#include <QString>
#include <array>
#include <optional>

namespace korvel::wordgames {

// How a text is marked: as a prompt or plain, right, or wrong. The window gives each its colour.
enum class ScramblerTone { Neutral, Right, Wrong };

// An attempt button as it reads.
struct ScramblerAttemptView {
    QString caption;
    ScramblerTone tone = ScramblerTone::Neutral;
    bool operator==(const ScramblerAttemptView&) const = default;
};

// A player's box with its score, or in one-player play the score and the accuracy box.
struct ScramblerScoreBoxView {
    QString caption;
    bool shown = true;
    bool enabled = true;
    QString value{}; // the score under the caption
    bool valueShown = true;
    bool valueEnabled = true;
    bool operator==(const ScramblerScoreBoxView&) const = default;
};

// What the scrambler window shows besides what follows from the options (the level, the players,
// the timer, the word file, the display check boxes), as the round's commands left it: the texts,
// colours, and what is shown and enabled. The start values are those of the window's design.
struct ScramblerView {
    QString scrambled;
    std::array<ScramblerAttemptView, 2> attempts{{{.caption = QStringLiteral("First Attempt")},
                                                  {.caption = QStringLiteral("Second Attempt")}}};
    // The word whose letters size the attempt captions: the word in play when they were last
    // written, so that a right word keeps one size from its first letter to its end.
    QString attemptsSizedFor;
    // The attempt lit white (1 or 2; 0 neither); as designed until the first word.
    std::optional<int> litAttempt;
    // The "Type=>" marker beside attempt 1 or 2; hidden at 0.
    int markerAt = 0;
    bool pictureShown = false;
    QString info;
    ScramblerTone infoTone = ScramblerTone::Neutral;
    QString help;

    bool startEnabled = true;
    bool startReadsNext = false;
    bool nextItemShown = false; // the menu offers Next in place of Start
    bool nextItemEnabled = false;
    bool checkEnabled = false;
    // The players, timer and level frames with their menus, and the word files' menu.
    bool optionsOpen = true;
    bool timerItemEnabled = true;
    bool playerOptionFrameEnabled = true;
    bool playerOptionButtonsEnabled = true;
    bool playerOptionItemEnabled = true;

    QString countdownText;
    int countdownPercent = 0;
    bool countdownRunning = false;

    QString wordsUsedText = QStringLiteral("0%");
    int wordsUsedPercent = 0;

    QString playersCaption;
    std::array<ScramblerScoreBoxView, 4> scoreBoxes{{{.caption = QStringLiteral("Score")},
                                                     {.caption = QStringLiteral("Accuracy")},
                                                     {.caption = QStringLiteral("Player 3")},
                                                     {.caption = QStringLiteral("Player 4")}}};
    int accuracyPercent = 0;
    bool accuracyShown = true;

    bool operator==(const ScramblerView&) const = default;
};

} // namespace korvel::wordgames
