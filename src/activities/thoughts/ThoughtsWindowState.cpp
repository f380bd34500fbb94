#include "ThoughtsWindowState.h"

#include "platform/Services.h"

namespace korvel::thoughts {

void ThoughtsWindowState::reset()
{
    const qint16 displayChanged = DisplaySettingsChanged;
    *this = ThoughtsWindowState();
    DisplaySettingsChanged = displayChanged;
}

void ThoughtsWindowState::load(const ThoughtFile& file)
{
    ThoughtTexts = QStringList{QString()} + file.texts;
    StoryRests = QStringList{QString()} + file.rests;
    ThoughtCount = qint16(file.texts.size());
    ThoughtUsed.resize(ThoughtCount);
    ThoughtUsed.clear();
}

int ThoughtsWindowState::drawNext(RandomSource& random, const std::function<void()>& allDisplayed)
{
    if (ThoughtUsed.size() != ThoughtCount)
        ThoughtUsed.resize(ThoughtCount);
    if (ThoughtUsed.usedCount >= ThoughtCount) {
        ThoughtUsed.clear();
        random.reseed();
        if (allDisplayed)
            allDisplayed();
    }
    CurrentThought = qint16(ThoughtUsed.draw(random));
    return CurrentThought;
}

void ThoughtsWindowState::markShown(int slot)
{
    if (!ThoughtUsed.isUsed(slot))
        ThoughtUsed.mark(slot);
}

} // namespace korvel::thoughts
