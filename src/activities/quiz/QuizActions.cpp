/*
 * Builds the quiz window's question-area menu items through MenuBuilder and keeps their QAction
 * pointers so the window can later set check marks and visibility. Each difficulty and level item
 * calls select() on the option button it mirrors, so the menu and the buttons are two routes to
 * the same choice. checkDifficulty and checkLevel then set the check marks from the window's
 * state. The verdict items pass 0 or 1 to a callback and start hidden. The add methods must run
 * before the check and show methods, which dereference the stored pointers.
 */
#include "QuizActions.h"

#include "shell/MenuBuilder.h"
#include "widgets/OptionButton.h"

namespace korvel::quiz {

void QuizActions::addDifficultyMenu(const MenuBuilder& b, QMenu* parent,
                                    const std::array<OptionButton*, 2>& options)
{
    QMenu* menu = b.sub(parent, QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"));
    // The submenu is kept by its menuAction, the QAction that stands for the whole submenu in the
    // parent menu.
    difficulty = menu->menuAction();
    OptionButton* multiple = options[0];
    OptionButton* none = options[1];
    // The lambdas capture the button pointers by value, so the buttons must outlive these actions.
    multipleChoice = b.add(
        menu, QStringLiteral("mOQ1M"), QStringLiteral("&Multiple Choice"),
        [multiple] { multiple->select(); }, true);
    noChoices = b.add(
        menu, QStringLiteral("mOQ1N"), QStringLiteral("&None"), [none] { none->select(); }, true);
}

void QuizActions::addLevelMenu(const MenuBuilder& b, QMenu* parent,
                               const std::array<QString, 5>& captions,
                               const std::array<OptionButton*, 5>& options)
{
    static const char* const names[] = {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};
    QMenu* menu = b.sub(parent, QStringLiteral("mOQ2"), QStringLiteral("Question &Level"));
    level = menu->menuAction();
    // names, captions and options are paired by index k over all five levels, so all three must
    // list the computer's choice last.
    for (std::size_t k = 0; k < levels.size(); ++k) {
        OptionButton* o = options[k];
        levels[k] = b.add(
            menu, QString::fromLatin1(names[k]), captions[k], [o] { o->select(); }, true);
    }
}

void QuizActions::addVerdictItems(const MenuBuilder& b, QMenu* parent,
                                  std::function<void(int)> verdict)
{
    yes = b.add(parent, QStringLiteral("mOY"), QStringLiteral("&Yes"), [verdict] { verdict(0); });
    no = b.add(parent, QStringLiteral("mONo"), QStringLiteral("&No"), [verdict] { verdict(1); });
    // The verdict items start hidden until showVerdictItems(true) reveals them.
    showVerdictItems(false);
}

void QuizActions::checkDifficulty(bool selfGraded)
{
    // Exactly one item ends up checked: true checks None, false checks Multiple Choice.
    multipleChoice->setChecked(!selfGraded);
    noChoices->setChecked(selfGraded);
}

void QuizActions::checkLevel(int index)
{
    // index is 0-based, and a value outside 0..4 such as -1 leaves every level unchecked.
    for (std::size_t k = 0; k < levels.size(); ++k)
        levels[k]->setChecked(int(k) == index);
}

void QuizActions::showVerdictItems(bool visible)
{
    yes->setVisible(visible);
    no->setVisible(visible);
}

} // namespace korvel::quiz
