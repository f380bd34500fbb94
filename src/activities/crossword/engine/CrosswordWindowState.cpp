#include "CrosswordWindowState.h"

namespace korvel::crossword {

namespace {
std::size_t levelIndex(CrosswordLevel level)
{
    return level == CrosswordLevel::Level2 ? 1 : 0;
}
} // namespace

void PuzzlePools::clear()
{
    for (auto* pools : {&builtIn, &file}) {
        for (quiz::DrawWithoutRepeat& pool : *pools) {
            pool.resize(PuzzlesPerLevel);
            pool.clear();
        }
    }
    for (auto& failed : failedFiles)
        failed.fill(false);
}

quiz::DrawWithoutRepeat& PuzzlePools::pool(CrosswordSubject subject, CrosswordLevel level)
{
    return subject == CrosswordSubject::AnySubject ? builtIn.at(levelIndex(level))
                                                   : file.at(levelIndex(level));
}

const quiz::DrawWithoutRepeat& PuzzlePools::pool(CrosswordSubject subject,
                                                 CrosswordLevel level) const
{
    return subject == CrosswordSubject::AnySubject ? builtIn.at(levelIndex(level))
                                                   : file.at(levelIndex(level));
}

int PuzzlePools::failedCount(CrosswordLevel level) const
{
    int n = 0;
    for (bool failed : failedFiles.at(levelIndex(level)))
        n += failed ? 1 : 0;
    return n;
}

void CrosswordWindowState::reset()
{
    const qint16 subject = PuzzleSubject;
    const qint16 savedActiveList = SavedActiveList;
    *this = CrosswordWindowState();
    PuzzleSubject = subject;
    SavedActiveList = savedActiveList;
}

void CrosswordWindowState::setPuzzleLevel(CrosswordLevel level)
{
    PuzzleLevel = qint16(levelIndex(level));
    GridColumns = qint16(gridColumns(level));
    LastCellIndex = qint16(lastCellIndex(level));
    SelectedEntry = 0;
    SelectedDirection = 0;
    HighlightDirection = 0;
}

void CrosswordWindowState::takeCounts()
{
    DownCount = qint16(Puzzle.downCount);
    AcrossCount = qint16(Puzzle.acrossCount);
    WordTotal = qint16(Puzzle.wordTotal());
}

CrosswordControlStates crosswordControlStates(CrosswordWindowMode mode)
{
    const CrosswordControlStates idle{.startCaption = QStringLiteral("&Start"),
                                      .startEnabled = true,
                                      .startMenuShown = true,
                                      .nextMenuEnabled = false,
                                      .checkEnabled = false,
                                      .chooserShown = false,
                                      .framesEnabled = true,
                                      .useAndNextPuzzleMenus = false,
                                      .viewWordsEnabled = false,
                                      .wordHelpOptionMenu = true,
                                      .wordHelpCaption = QStringLiteral("&Word Help Op"),
                                      .wordHelpEnabled = true,
                                      .useButtonsGuard = NoPuzzleInUse,
                                      .scratchMarked = false};
    const CrosswordControlStates inPlay{.startCaption = QStringLiteral("&Next"),
                                        .startEnabled = false,
                                        .startMenuShown = false,
                                        .nextMenuEnabled = false,
                                        .checkEnabled = true,
                                        .chooserShown = false,
                                        .framesEnabled = false,
                                        .useAndNextPuzzleMenus = false,
                                        .viewWordsEnabled = true,
                                        .wordHelpOptionMenu = false,
                                        .wordHelpCaption = QStringLiteral("&Word Help"),
                                        .wordHelpEnabled = true,
                                        .useButtonsGuard = PuzzleInUse,
                                        .scratchMarked = true};
    CrosswordControlStates s = idle;
    switch (mode) {
    case CrosswordWindowMode::Idle:
        break;
    case CrosswordWindowMode::ChooserShown:
        s.startCaption = inPlay.startCaption;
        s.startEnabled = false;
        s.startMenuShown = false;
        s.chooserShown = true;
        s.framesEnabled = false;
        s.useAndNextPuzzleMenus = true;
        s.wordHelpEnabled = false;
        s.scratchMarked = true;
        break;
    case CrosswordWindowMode::InPlay:
    case CrosswordWindowMode::Checked:
        s = inPlay;
        break;
    // A finished puzzle keeps the controls of play until the window returns to idle.
    case CrosswordWindowMode::Solved:
        s = inPlay;
        s.scratchMarked = false;
        break;
    case CrosswordWindowMode::Revealed:
        s = inPlay;
        s.scratchMarked = false;
        s.useButtonsGuard = AllWordsRevealed;
        break;
    case CrosswordWindowMode::IdleAgain:
        s.startCaption = inPlay.startCaption;
        s.startMenuShown = false;
        s.nextMenuEnabled = true;
        break;
    }
    return s;
}

} // namespace korvel::crossword
