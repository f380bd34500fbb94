#pragma once

#include <QStringList>
#include <functional>

#include "ThoughtFile.h"
#include "activities/quiz/engine/DrawWithoutRepeat.h"

namespace korvel {
class RandomSource;
}

namespace korvel::thoughts {

// The thoughts window's own state, shared by its viewer, search, display settings and printing.
// Slot 0 of the texts stays empty so that slots number the thoughts from 1 as the file does.
struct ThoughtsWindowState {
    qint16 CurrentThought = 0;
    qint16 ThoughtCount = 0;
    QStringList ThoughtTexts{QString()};
    QStringList StoryRests{QString()};
    quiz::DrawWithoutRepeat ThoughtUsed; // its usedCount is UsedCount
    float FittedFontSize = 0;
    qint16 SearchStart = 0;
    QString LastSearchText;
    QString NoMatchMessage;
    qint16 SearchOpen = 0;
    qint16 WindowClosed = 0;
    qint16 DisplaySettingsChanged = 0;

    // resetActivityState: everything but the display-setting mark.
    void reset();
    // Takes the thoughts (and stories' rests) read from a thought file.
    void load(const ThoughtFile& file);
    QString thought(int slot) const { return ThoughtTexts.value(slot); }
    QString rest(int slot) const { return StoryRests.value(slot); }

    // The draw of Start/Next: once every thought was shown in this cycle, the marks are cleared,
    // the generator reseeded and `allDisplayed` runs; then a thought not yet shown is drawn,
    // marked and made current. Returns the slot, 0 for a file without thoughts.
    int drawNext(RandomSource& random, const std::function<void()>& allDisplayed);
    // The search: from SearchStart on, the first thought holding text without regard to case
    // becomes current and counts as shown; true when one was found. A changed text starts again
    // at the first thought, and so does the search after one that found nothing.
    bool searchThoughts(const QString& text);
    // A thought shown another way (found by the search) counts as shown for the draw.
    void markShown(int slot);
};

} // namespace korvel::thoughts
