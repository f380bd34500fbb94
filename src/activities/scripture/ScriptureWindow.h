#pragma once

#include <QColor>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <array>

#include "activities/quiz/QuizActions.h"
#include "activities/scripture/engine/ScriptureRound.h"
#include "shell/ActivityFrame.h"

class QAction;
class QFrame;
class QLabel;

namespace korvel::quiz {
class QuestionPanel;
}

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::scripture {

// The window's menu commands that change with the play; submenus by their menu actions.
struct ScriptureActions : quiz::QuizActions {
    QAction* start = nullptr;
    QAction* next = nullptr;
    QAction* players = nullptr;
    std::array<QAction*, 4> playerCounts{};
    QAction* playerOption = nullptr;
    QAction* untilWrong = nullptr;
    QAction* nextPlayer = nullptr;
    QAction* gameSeparator = nullptr;
    QAction* discussion = nullptr;
    std::array<QAction*, 6> discussions{};
    QAction* allDiscussions = nullptr;
    QAction* panelPicture = nullptr;
    QAction* both = nullptr;
    QAction* panelColor = nullptr;
    QAction* sound = nullptr;
    QAction* exitSeparator = nullptr;
    QAction* exit = nullptr;
};

// The scripture window. The main window opens it in one of seven modes, chosen by the launch
// variables: questions on one of five scripture sets (ScriptureSet 1..5), the discussion
// scriptures activity (DiscussionMode 1, ReviewMode 0) or their review (DiscussionMode 1,
// ReviewMode above 0). Construction is the window's load. The rules are ScriptureRound's; the
// window builds the controls, carries out what the round's commands return and draws the round.
class ScriptureWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ScriptureWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ScriptureWindow() override;

    void activate() override;

    // The icon file the window shows; empty while it keeps its design icon.
    QString iconFileName() const { return m_iconFileName; }
    const ScriptureRound& round() const { return m_round; }

    // The play
    void startNextQuestion();
    void evaluateChoice(int index);
    void selfScoreAnswer(int index);

    // The content panel's designed size, in twips.
    static constexpr double DesignPanelWidth = 9495;
    static constexpr double DesignPanelHeight = 6900;

protected:
    int helpContextId() const override;
    SettingSlot colorSlot() const override;
    void resetActivityState() override;
    bool windowKeyDown(QKeyEvent* event) override;

private:
    // Draws the round, then carries out a command's effects in order.
    void play(const ScriptureEffects& fx);
    void apply(const show::Placeholders&);
    void apply(const show::Reference& reference);
    void apply(const show::Question& question);
    void apply(const show::AnswerMarked& marked);
    void apply(const show::VerdictAsked&);
    void apply(const show::VerdictClosed&);
    void apply(const show::FocusStart&);
    void apply(const show::FocusDiscussion& focus);
    // Everything the round holds that the window shows: texts, what is shown, enabled, checked.
    void render();
    void renderModeLayout();
    void renderScoreBoard();
    void renderOptionAccess();
    void renderDiscussions();

    void revealAnswer();
    void resetScores();

    // Option handlers
    void onPlayersChosen(int index);
    void onPlayerOptionChosen(int index);
    void onDifficultyChosen(int index);
    void onLevelChosen(int index);
    void onDiscussionChosen(int index);
    void onPrincipleChosen(int index);

    // Controls by their roles (object names are the designer's)
    Panel3D* m_contentPanel;
    QLabel* m_panelPicture;
    Panel3D* m_titlePanel;
    Panel3D* m_scoreArea;
    std::array<Panel3D*, 4> m_scoreBoxes{};
    std::array<QLabel*, 4> m_scoreLabels{};
    Panel3D* m_percentGauge;
    Panel3D* m_playersArea;
    Frame3D* m_playersFrame;
    std::array<OptionButton*, 4> m_playerCountOptions{};
    Frame3D* m_playerOptionFrame;
    std::array<OptionButton*, 2> m_playerOptionButtons{};
    Panel3D* m_difficultyArea;
    Frame3D* m_difficultyFrame;
    std::array<OptionButton*, 2> m_difficultyOptions{};
    Panel3D* m_levelArea;
    Frame3D* m_levelFrame;
    std::array<OptionButton*, 5> m_levelOptions{};
    Frame3D* m_discussionFrame;
    std::array<OptionButton*, 7> m_discussionOptions{};
    Panel3D* m_principleArea;
    Frame3D* m_principleFrame;
    std::array<OptionButton*, 7> m_principleOptions{};
    Command3D* m_startButton;
    Command3D* m_exitButton;
    Command3D* m_focusHolder;
    QFrame* m_plainGround;

    void buildControls();
    void buildTitleAndQuestionArea();
    void buildScoreBoxes();
    void buildPlayerAndDifficultyOptions();
    void buildLevelAndDiscussionOptions();
    void wireControls();
    void registerPopupControls();
    void setFrameParameters();
    void buildMenus();
    void placeDesign(QWidget* w, double left, double top, double width, double height);
    void load();
    void loadModeBanks();
    void setUpReview();
    void loadIcon(const QString& name);
    QColor plainBackColor() const;

    ScriptureActions m_actions;
    QString m_iconFileName;
    QColor m_plainBack;
    ScriptureRound m_round;
    quiz::QuestionPanel* m_question = nullptr;
};

} // namespace korvel::scripture
