#pragma once

#include <QString>
#include <array>

#include "activities/quiz/QuizActions.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "activities/tictactoe/engine/TicTacToeRound.h"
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
    launch::Entry ownLauncherButton = launch::MainMenu;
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
// their own values. Construction is the load. The rules are the round's; the window draws it and
// carries out what its commands return.
class TicTacToeWindow : public ActivityFrame {
    Q_OBJECT
public:
    TicTacToeWindow(AppContext& ctx, const TicTacToeVariant& variant, QWidget* parent = nullptr);
    ~TicTacToeWindow() override;

    void activate() override;
    const TicTacToeVariant& variant() const { return m_variant; }
    const TicTacToeRound& round() const { return m_round; }

    // Designed sizes of the board panel, in twips.
    static constexpr double DesignPanelWidth = 9495;
    static constexpr double DesignPanelHeight = 6400;
    static constexpr double DesignMargin = 90;

protected:
    SettingSlot colorSlot() const override { return m_variant.colorSlot; }
    // Clears the question state and the banks; the colour marks stay for the save question.
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;

private:
    // Carries out a command's effects in order, then shows the Yes/No items as the round has them.
    void play(const TicTacToeEffects& effects);
    void display(const show::GameStarted&);
    void display(const show::SquareChosen& chosen);
    void display(const show::QuestionShown&);
    void display(const show::QuestionWithdrawn&);
    void display(const show::AnswerJudged& judged);
    void display(const show::AnswerRevealed&);
    void display(const show::VerdictTaken&);
    void display(const show::BoardChanged&);

    // Option handlers
    void onLevelChosen(int index);
    void onTopicDealingChosen(int index);
    void onDifficultyChosen(int index);

    // The content: the outer panel, the board panel on it and the picture in the corner
    Panel3D* contentPanel = nullptr;
    Panel3D* boardPanel = nullptr;
    QLabel* cornerPicture = nullptr;
    QLabel* defaultColorHolder = nullptr;
    // The board, the turn and outcome line, the scores, Start and Exit
    std::array<Panel3D*, SquareCount> squarePanels{};
    Panel3D* statusPanel = nullptr;
    Panel3D* scoresPanel = nullptr;
    std::array<QLabel*, 3> scoreNameLabels{}; // X, O, Cat
    std::array<QLabel*, 3> scoreLabels{};
    Command3D* exitActivityButton = nullptr;
    Command3D* startGameButton = nullptr;
    // The options: question difficulty, question level, topic dealing
    Panel3D* difficultyPanel = nullptr;
    Frame3D* difficultyFrame = nullptr;
    std::array<OptionButton*, 2> difficultyOptions{};
    Panel3D* levelPanel = nullptr;
    Frame3D* levelFrame = nullptr;
    std::array<OptionButton*, 5> levelOptions{};
    Panel3D* dealingPanel = nullptr;
    Frame3D* dealingFrame = nullptr;
    std::array<OptionButton*, 2> dealingOptions{};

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
    // The squares, with `pendingSquare` (or none, -1) shown as the one being asked.
    void drawSquares(int pendingSquare);
    void drawStatus();
    void drawScores();
    void enableQuestionOptions(bool enabled);
    QString topicCaption(int topic) const;

    TicTacToeVariant m_variant;
    TicTacToeRound m_round;
    quiz::QuestionPanel* m_question = nullptr;
    TicTacToeActions m_actions;
};

} // namespace korvel::tictactoe
