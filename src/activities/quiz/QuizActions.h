#pragma once

#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace korvel {
class MenuBuilder;
class OptionButton;
} // namespace korvel

namespace korvel::quiz {

// The menu commands of a quiz window's question area: the difficulty and level submenus, whose
// items select the option buttons they mirror, and the Yes/No items of self-graded play.
struct QuizActions {
    QAction* difficulty = nullptr; // the submenus by their menu actions
    QAction* multipleChoice = nullptr;
    QAction* noChoices = nullptr;
    QAction* level = nullptr;
    std::array<QAction*, 5> levels{}; // 1..4 and the computer's choice
    QAction* yes = nullptr;
    QAction* no = nullptr;

    // "Question Difficulty": Multiple Choice and None.
    void addDifficultyMenu(const MenuBuilder& b, QMenu* parent,
                           const std::array<OptionButton*, 2>& options);
    // "Question Level": the four levels and the computer's choice.
    void addLevelMenu(const MenuBuilder& b, QMenu* parent, const std::array<QString, 5>& captions,
                      const std::array<OptionButton*, 5>& options);
    // Yes and No (0 and 1), shown while the verdict is awaited.
    void addVerdictItems(const MenuBuilder& b, QMenu* parent, std::function<void(int)> verdict);

    void checkDifficulty(bool selfGraded);
    void checkLevel(int index);
    void showVerdictItems(bool visible);
};

} // namespace korvel::quiz
