#pragma once

#include <QHash>
#include <QString>
#include <array>

#include "HangmanGame.h"
#include "HangmanWords.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
class ShapeWidget;
} // namespace korvel

namespace korvel::wordgames {

// The window's menu commands that change with the play; submenus by their menu actions.
struct HangmanActions {
    QAction* files = nullptr;
    QAction* wordLevel = nullptr;
    std::array<QAction*, 6> levels{}; // 1..5 and the computer's choice
    QAction* display = nullptr;
    QAction* inOrder = nullptr;
    QAction* randomOrder = nullptr;
    QAction* start = nullptr;
    QAction* next = nullptr;
};

// The hangman window: a word of the chosen level, 26 letter buttons (or typed lower-case
// letters), a figure drawn stage by stage under the gallows. Construction is the load.
class HangmanWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit HangmanWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~HangmanWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }
    const HangmanGame& game() const { return m_game; }
    const HangmanWordLists& wordLists() const { return m_lists; }

    // The game
    void startWord();
    void guessLetter(int index);
    void resetRound();
    void showWonRound();
    void showLostRound();
    void enableRoundControls();

    // The word lists
    void loadGospelWordLists();
    void loadOtherWordLists();

    // Options
    void onWordLevelChosen(int index);
    void onFigureOrderChosen(int index);
    void uncheckWordLevels();

    // The chosen word level: 0..4 for levels 1..5, or the computer's choice.
    static constexpr int ComputerChoosesLevel = 5;
    int wordLevelOption() const { return m_wordLevelOption; }
    // Microseconds of pause per animation step; the walk-off and the drop are paced by it
    // (tests set 0).
    void setAnimationStepMicros(int micros) { m_animationStepMicros = micros; }

    // Figure panel position and rope end, in design twips of the gallows panel.
    double figureLeft() const;
    double figureTop() const;
    double ropeEnd() const { return m_ropeEnd; }
    // The shapes (indexes into figureShapes) of a stage 1..9.
    static QList<int> stageShapes(int stage);

protected:
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void applyPanelColor(QWidget* panel, const QColor& color) override;

private:
    // Controls by their designer names
    Panel3D* SSPanel19;
    Panel3D* Panel3D1;
    Panel3D* Panel3D13;
    Frame3D* Frame3D1;
    Panel3D* SSPanel11;
    Frame3D* Frame1;
    Panel3D* SSPanel9;
    Panel3D* SSPanel12;
    Panel3D* SSPanel13;
    Panel3D* SSPanel14;
    Panel3D* SSPanel8;
    Panel3D* Panel3D6;
    Panel3D* SSPanel16;
    Panel3D* SSPanel15;
    Panel3D* SSPanel17;
    Panel3D* SSPanel7;
    Panel3D* SSPanel2_1;
    Panel3D* SSPanel18;
    ShapeWidget* Line1;
    Panel3D* SSPanel1;
    Panel3D* SSPanel10;
    Panel3D* SSPanel4;
    ShapeWidget* Shape4;
    Panel3D* SSPanel5;
    Panel3D* SSPanel6;
    Command3D* Command2;
    Command3D* Command1;
    QLineEdit* Text1;
    std::array<OptionButton*, 6> Option3D1{};
    std::array<OptionButton*, 2> SSOption1{};
    std::array<Command3D*, 26> SSCommand1{};
    std::array<Panel3D*, HangmanSlots> SSPanel3{};
    std::array<ShapeWidget*, 3> gallowsShapes{}; // Shape1..Shape3
    std::array<ShapeWidget*, 16> figureShapes{}; // Shape5..Shape20

    void buildControls();
    void buildLevelAndOrderOptions();
    void buildTalliesAndMessages();
    void buildLettersAndSlots();
    void buildGallows();
    void buildGraveAndButtons();
    void registerPopupControls();
    void buildMenus();
    void load();
    void showMissSteps(const QList<HangmanMissStep>& steps);
    void setMessage(const QStringList& lines, int paletteIndex);
    void setBigLetterColor(int paletteIndex);
    void placeFigure(double left, double top);
    void setRopeEnd(double y);
    void showTallies();
    void animationPause();
    bool closing() const { return m_closing; }
    QString levelCaption(int option) const;

    HangmanGame m_game;
    qint16 m_wordLevelOption = 0;
    bool m_randomFigureOrder = false;
    // Letters are ignored while a guess is handled and after the word is over.
    bool m_letterInputLocked = false;
    int m_animationStepMicros = 350;
    HangmanWordLists m_lists;
    QMenu* mO = nullptr;
    HangmanActions m_actions;
    double m_figureLeft = 1507.5;
    double m_figureTop = 465;
    double m_ropeEnd = 210;
    bool m_closing = false;
    bool m_inWordSetChange = false;
};

} // namespace korvel::wordgames
