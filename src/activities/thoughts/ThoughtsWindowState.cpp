/*
 * Keeps the thoughts numbered from slot 1, draws them without repeating until every one has been
 * shown, and searches them without regard to case. A thought found by the search is marked as
 * shown, so later draws skip it. The draw cycle restarts with cleared marks and a reseeded
 * generator.
 */
#include "ThoughtsWindowState.h"

#include "files/RandomSource.h"

namespace korvel::thoughts {

void ThoughtsWindowState::reset()
{
    // The display-setting mark is kept across the reset so a pending save of the display settings
    // is still known.
    const qint16 displayChanged = DisplaySettingsChanged;
    *this = ThoughtsWindowState();
    DisplaySettingsChanged = displayChanged;
}

void ThoughtsWindowState::load(const ThoughtFile& file)
{
    // The empty slot 0 is put in front of the file's lists, so slot n holds the file's thought n.
    ThoughtTexts = QStringList{QString()} + file.texts;
    StoryRests = QStringList{QString()} + file.rests;
    ThoughtCount = qint16(file.texts.size());
    // Resizing first gives one mark per thought; the clear then leaves every thought unshown.
    ThoughtUsed.resize(ThoughtCount);
    ThoughtUsed.clear();
}

int ThoughtsWindowState::drawNext(RandomSource& random, const std::function<void()>& allDisplayed)
{
    if (ThoughtUsed.size() != ThoughtCount)
        ThoughtUsed.resize(ThoughtCount);
    // With 5 thoughts, once usedCount reaches 5 the next draw clears the marks, reseeds, reports
    // via allDisplayed, and then draws from all 5 again.
    if (ThoughtUsed.usedCount >= ThoughtCount) {
        ThoughtUsed.clear();
        random.reseed();
        if (allDisplayed)
            allDisplayed();
    }
    CurrentThought = qint16(ThoughtUsed.draw(random));
    return CurrentThought;
}

bool ThoughtsWindowState::searchThoughts(const QString& text)
{
    if (text != LastSearchText)
        SearchStart = 1;
    LastSearchText = text;
    if (SearchStart < 1)
        SearchStart = 1;
    NoMatchMessage = SearchStart > 1 ? QStringLiteral("No Additional Matches were Found!")
                                     : QStringLiteral("No Matches were Found!");
    // The range is inclusive of ThoughtCount. A hit sets SearchStart just past it, so repeating
    // the same text finds the next match.
    for (int i = SearchStart; i <= ThoughtCount; ++i) {
        if (thought(i).toUpper().contains(text.toUpper())) {
            CurrentThought = qint16(i);
            SearchStart = qint16(i + 1);
            markShown(i);
            return true;
        }
    }
    // After a miss the start goes back to 1, so the next search wraps to the first thought.
    SearchStart = 1;
    return false;
}

void ThoughtsWindowState::markShown(int slot)
{
    if (!ThoughtUsed.isUsed(slot))
        ThoughtUsed.mark(slot);
}

} // namespace korvel::thoughts
