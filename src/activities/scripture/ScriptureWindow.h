#pragma once

#include <QColor>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <array>

#include "ScriptureGame.h"
#include "activities/quiz/QuizActions.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "activities/quiz/engine/QuizRound.h"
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
};

// The scripture window. The main window opens it in one of seven modes, chosen by the launch
// variables: questions on one of five scripture sets (ScriptureSet 1..5), the discussion
// scriptures activity (DiscussionMode 1, ReviewMode 0) or their review (DiscussionMode 1,
// ReviewMode above 0). Construction is the window's load.
class ScriptureWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ScriptureWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ScriptureWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }

    // The icon file the window shows; empty while it keeps its design icon.
    QString iconFileName() const { return m_iconFileName; }
    const quiz::QuizRound& round() const { return m_round; }
    const ScriptureGame& game() const { return m_game; }

    // The play
    void startNextQuestion();
    void evaluateChoice(int index);
    void selfScoreAnswer(int index);

    // The banks: 1 New Testament, 2 Old Testament, 3 Book of Mormon, 4 Doctrine and Covenants
    // with the Pearl of Great Price; the discussions apart.
    const quiz::QuestionBank& bank(int set) const { return m_banks[std::size_t(set - 1)]; }
    const quiz::QuestionBank& discussionBank() const { return m_discussions; }

    // The content panel's designed size, in twips.
    static constexpr double DesignPanelWidth = 9495;
    static constexpr double DesignPanelHeight = 6900;

protected:
    int helpContextId() const override;
    SettingSlot colorSlot() const override;
    void resetActivityState() override;
    bool windowKeyDown(QKeyEvent* event) override;

private:
    using DrawOutcome = quiz::DrawOutcome;

    // The review's state lives in the program-wide ReviewMode while the window is open.
    qint16& reviewState();

    void revealAnswer();
    void resetScores();
    void enableOptionFrames(bool enabled);
    void passTurn();
    void showOnePlayerScore();
    void warnNext();
    void clearPlayerChecks();
    void clearDiscussionChecks();
    void hideGameMenus();
    void showAllDisplayedNotice(int number);
    // The discussions
    void selectDiscussion(int index);
    void jumpToPrinciple(int index);
    void fillPrincipleList();
    void resetDiscussionPanels();

    // Option handlers
    void onPlayersChosen(int index);
    void onPlayerOptionChosen(int index);
    void onDifficultyChosen(int index);
    void onLevelChosen(int index);

    // Controls by their designer names
    Panel3D* Panel3D1;
    QLabel* Image1;
    Panel3D* Panel3D2;
    Panel3D* Panel3D10;
    std::array<Panel3D*, 4> Panel3D6{};
    std::array<QLabel*, 4> Label1{};
    Panel3D* Panel3D15;
    Panel3D* Panel3D11;
    Frame3D* Frame3D2;
    std::array<OptionButton*, 4> Option3D2{};
    Frame3D* Frame3D6;
    std::array<OptionButton*, 2> Option3D6{};
    Panel3D* Panel3D12;
    Frame3D* Frame3D3;
    std::array<OptionButton*, 2> Option3D3{};
    Panel3D* Panel3D13;
    Frame3D* Frame3D1;
    std::array<OptionButton*, 5> Option3D1{};
    Frame3D* Frame3D4;
    std::array<OptionButton*, 7> Option3D4{};
    Panel3D* Panel3D14;
    Frame3D* Frame3D5;
    std::array<OptionButton*, 7> Option3D5{};
    Command3D* Command3;
    Command3D* Command1;
    Command3D* Command2;
    QFrame* Frame1;

    int prepareDrawPass();
    DrawOutcome drawNextQuestion();
    void restoreAfterEmptyDraw(const quiz::QuizRound& round, const ScriptureGame& game);
    void showDrawPass(int source);
    void showDrawnQuestion();
    QString pointInfo() const;
    void scoreAnswer(bool right);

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
    bool loadBank(quiz::QuestionBank& bank);
    void loadIcon(const QString& name);
    QColor frame1Color() const;
    void freeOptions();
    void showScore(int player);
    void allowNext(bool allowed);
    DrawOutcome drawSource(int source);
    DrawOutcome pickDiscussionScripture();
    bool settleDiscussion();
    int discussionDrawBound() const;

    QMenu* mO;
    ScriptureActions m_actions;
    std::array<quiz::QuestionBank, 4> m_banks;
    quiz::QuestionBank m_discussions;
    QString m_iconFileName;
    QColor m_plainBack;
    quiz::QuizRound m_round;
    ScriptureGame m_game;
    bool m_nextShown = false; // the Start button has become the Next button
    bool m_nextAllowed = true;
    quiz::QuestionPanel* m_question = nullptr;
};

} // namespace korvel::scripture
