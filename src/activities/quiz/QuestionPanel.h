#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

#include "activities/quiz/engine/PrepareChoices.h"

class QLabel;
class QWidget;

namespace korvel {
class Command3D;
class Panel3D;
} // namespace korvel

namespace korvel::quiz {

// Where and how large a window draws its question area; rectangles in twips.
struct QuestionPanelLayout {
    QWidget* parent = nullptr;     // question, info, reveal and Yes/No
    QWidget* gridParent = nullptr; // the answer grid A..D
    QRectF question;
    qreal questionPoints = 10;
    bool questionBold = false;
    QString questionCaption; // what the question panel says while no question shows
    QRectF overflow;         // the label that carries a question too long for the panel caption
    qreal overflowPoints = 10;
    QRectF reveal; // self-graded play; the answer grid covers it in multiple-choice play
    qreal revealPoints = 9;
    std::array<QRectF, 4> answers;
    qreal answerPoints = 9;
    QRectF info;
    qreal infoPoints = 9;
    std::array<QRectF, 2> yesNo;
};

// The question area the quiz windows share: the question panel with its overflow label, the
// answer grid A..D, the information panel, the reveal panel of self-graded play and its Yes/No
// buttons. The controls keep their designer names (Panel3D3, Label2, Panel3D4_0.., Panel3D5,
// Panel3D7, Command4_0/1); the window decides when to show what, from its round.
class QuestionPanel : public QObject {
    Q_OBJECT
public:
    // `plainBack` gives the ground of an answer panel that is neither right nor wrong.
    QuestionPanel(const QuestionPanelLayout& layout, std::function<QColor()> plainBack,
                  QObject* parent = nullptr);

    Panel3D* question() const { return m_question; }
    QLabel* overflow() const { return m_overflow; }
    Panel3D* answer(int i) const { return m_answers.at(std::size_t(i)); }
    const std::array<Panel3D*, 4>& answers() const { return m_answers; }
    Panel3D* info() const { return m_info; }
    Panel3D* reveal() const { return m_reveal; }
    const std::array<Command3D*, 2>& yesNo() const { return m_yesNo; }

    // "Possible / Answers Will / Be Displayed / Here" in plain panels, shown.
    void showDesignAnswers();
    // Self-graded play: the grid hides and the reveal panel invites the click.
    void showSelfGradedPrompt();
    // The question withdrawn: the overflow label hides and the panel says `caption`.
    void showNoQuestion(const QString& caption);
    // A difficulty was chosen: the design answers or the self-graded prompt, and no question.
    void showDifficulty(bool selfGraded, const QString& noQuestionCaption);
    // A question in the overflow label over the emptied panel, `width` wide from `left`, centred
    // vertically or from the panel's top when taller.
    void showLongQuestion(const QString& text, int left, int width);
    void setAnswerPlain(int i);
    void setAnswersPlain();
    void showAnswerGrid();
    // "A - " .. "D - " and the shuffled choices.
    void showChoices(const CurrentQuestion& current);
    // The chosen panel in blue on white text, and "That is Correct!".
    void markRight(int chosen);
    // The correct panel in blue, underlined; the chosen one in maroon; the correct answer named.
    void markWrong(int chosen, const CurrentQuestion& current);
    // The correct answer on the reveal panel, with the question after it ("" for none).
    void showRevealed(const QString& correctAnswer, const QString& after);
    void showVerdictButtons(bool visible);
    // The correct answer revealed, with the question "Was Your Answer Correct?" and its Yes/No.
    void askVerdict(const QString& correctAnswer);
    // The verdict given: the Yes/No buttons hide and the answer stays, with `after` below it.
    void closeVerdict(const QString& correctAnswer, const QString& after);

    // Where the window puts the answer grid and the Yes/No buttons once its panel has its size:
    // the grid's upper left corner and the buttons' top, in twips.
    void placeAtActivation(double gridLeft, double gridTop, double yesNoTop);

    static QString revealPrompt();
    static QString answerPrefix(int i);

signals:
    void answerClicked(int index);
    void revealClicked();
    void verdictGiven(int index); // 0 Yes, 1 No

private:
    std::function<QColor()> m_plainBack;
    Panel3D* m_question = nullptr;
    QLabel* m_overflow = nullptr;
    Panel3D* m_reveal = nullptr;
    std::array<Panel3D*, 4> m_answers{};
    Panel3D* m_info = nullptr;
    std::array<Command3D*, 2> m_yesNo{};
};

} // namespace korvel::quiz
