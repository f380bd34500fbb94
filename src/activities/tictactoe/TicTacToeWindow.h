#pragma once

#include <QString>
#include <array>

#include "TicTacToeGame.h"
#include "activities/quiz/QuizActions.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "activities/quiz/engine/QuizRound.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QMenu;

namespace korvel::quiz {
class QuestionPanel;
}

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::tictactoe {

// Everything in which the two tic-tac-toe windows differ.
struct TicTacToeVariant {
    QString objectName;
    QString caption;
    int ownLauncherButton = 0;
    SettingSlot colorSlot;
    quiz::BankWindow bankWindow = quiz::BankWindow::ScriptureTicTacToeWindow;
    std::array<QString, TopicCount> topicCaptions; // topics 1..5
    QString computerLevelItem;                     // the caption of mOQ2Com
    bool contentVisibleBeforeActivation = false;
    // The reveal panel's font size from the first reveal on; 0 keeps the design size.
    qreal revealFontPoints = 0;
    qreal revealDesignPoints = 12;
};

// The window's menu commands that change with the play.
struct TicTacToeActions : quiz::QuizActions {
    QAction* panelColor = nullptr;
    QAction* topicsOnce = nullptr;
    QAction* topicsBetween = nullptr;
    QAction* start = nullptr;
};

// The tic-tac-toe quiz window: two players take squares of a board by answering questions of
// the squares' topics. ScriptureTicTacToeWindow and KnowledgeTicTacToeWindow are this window with
// their own values. Construction is the load.
class TicTacToeWindow : public ActivityFrame {
    Q_OBJECT
public:
    TicTacToeWindow(AppContext& ctx, const TicTacToeVariant& variant, QWidget* parent = nullptr);
    ~TicTacToeWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }
    const TicTacToeVariant& variant() const { return m_variant; }
    const TicTacToeGame& game() const { return m_game; }
    const quiz::QuizRound& round() const { return m_round; }
    const quiz::QuestionBank& bank(int topic) const { return m_banks[std::size_t(topic - 1)]; }

    // Designed sizes of the board panel, in twips.
    static constexpr double DesignPanelWidth = 9495;
    static constexpr double DesignPanelHeight = 6400;
    static constexpr double DesignMargin = 90;

protected:
    SettingSlot colorSlot() const override { return m_variant.colorSlot; }
    // Clears the game and question state; the colour marks stay for the save question.
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using DrawOutcome = quiz::DrawOutcome;

    // The board
    void startGame();
    void chooseSquare(int index);
    void updateTurnColor();

    // The questions
    void evaluateTopicChoice(int index);
    void answerPanelClicked(int index);
    void revealAnswer();
    void takeVerdict(int index);
    void warnClickToContinue();
    void setDefaultDifficulty();
    void lockDifficultyFrame();
    void showAllDisplayedNotice(int points);

    // Option handlers
    void onLevelChosen(int index);
    void onTopicDealingChosen(int index);
    void onDifficultyChosen(int index);

    // Controls by their designer names
    Panel3D* SSPanel5;
    Panel3D* Panel3D1;
    QLabel* Image2;
    QLabel* Frame1; // the DefaultColorHolder
    std::array<Panel3D*, SquareCount> SSPanel1{};
    Panel3D* SSPanel2;
    Panel3D* SSPanel3;
    std::array<QLabel*, 3> Label3{};
    std::array<QLabel*, 3> Label1{};
    Command3D* Command1;
    Command3D* Command2;
    Panel3D* Panel3D12;
    Frame3D* Frame3D3;
    std::array<OptionButton*, 2> Option3D3{};
    Panel3D* Panel3D13;
    Frame3D* Frame3D1;
    std::array<OptionButton*, 5> Option3D1{};
    Panel3D* SSPanel4;
    Frame3D* SSFrame1;
    std::array<OptionButton*, 2> Option3D2{};

    void buildControls();
    void buildBoard();
    void buildScoresAndButtons();
    void buildLevelOptions();
    void buildQuestionArea();
    void buildDifficultyAndTopicOptions();
    void wireControls();
    void registerPopupControls();
    void setFrameParameters();
    void buildMenus();
    void load();
    QColor defaultBack() const;
    qreal fontScale() const;
    void drawSquares();
    void drawStatus();
    void drawScores();
    void enableQuestionOptions(bool enabled);
    void afterClaimRules();
    void showQuestion();
    DrawOutcome drawQuestion();
    QString topicCaption(int topic) const;

    TicTacToeVariant m_variant;
    TicTacToeGame m_game;
    quiz::QuizRound m_round;
    quiz::QuestionPanel* m_question = nullptr;
    std::array<quiz::QuestionBank, 4> m_banks;
    QMenu* mO = nullptr;
    TicTacToeActions m_actions;
    bool m_restoringLayout = false;
};

} // namespace korvel::tictactoe
