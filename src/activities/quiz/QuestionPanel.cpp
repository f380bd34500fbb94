/*
 * Builds and drives the quiz question area. The constructor creates the question panel with a
 * hidden overflow label, the four answer panels, the information panel, the reveal panel and the
 * hidden Yes/No buttons from a twips layout. It forwards their clicks as signals carrying an
 * index. The show and mark methods then change only captions, colours, focus and visibility of
 * those controls. The plain answer ground is asked of the plainBack callback at each reset.
 */
#include "QuestionPanel.h"

#include <QLabel>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "widgets/NamedControls.h"

namespace korvel::quiz {

namespace {
// Carriage return, used as the line break inside panel captions.
const QChar CR(13);

// Layout rectangles are in twips; each control is placed after conversion to pixels.
void place(QWidget* w, const QRectF& r)
{
    w->setGeometry(twipsRect(r.left(), r.top(), r.width(), r.height()));
}

const QString kDesignAnswers[4] = {QStringLiteral("Possible"), QStringLiteral("Answers Will"),
                                   QStringLiteral("Be Displayed"), QStringLiteral("Here")};
} // namespace

QuestionPanel::QuestionPanel(const QuestionPanelLayout& layout, std::function<QColor()> plainBack,
                             QObject* parent)
    : QObject(parent), m_plainBack(std::move(plainBack))
{
    m_question = makePanel(layout.parent, QStringLiteral("Panel3D3"));
    m_question->setCaption(layout.questionCaption);
    m_question->setBevelInner(Bevel::Inset);
    m_question->setWordWrap(true);
    if (layout.questionBold)
        m_question->setFontBold(true);
    m_question->setFontSize(layout.questionPoints);
    place(m_question, layout.question);

    // A child of the question panel, so its geometry is relative to that panel; it stays hidden
    // until a long question needs it.
    m_overflow = new QLabel(m_question);
    m_overflow->setObjectName(QStringLiteral("Label2"));
    m_overflow->setAlignment(Qt::AlignCenter);
    m_overflow->setWordWrap(true);
    m_overflow->setTextFormat(Qt::PlainText);
    QFont f = m_overflow->font();
    f.setPointSizeF(layout.overflowPoints);
    f.setBold(true);
    m_overflow->setFont(f);
    place(m_overflow, layout.overflow);
    m_overflow->hide();

    m_reveal = makePanel(layout.parent, QStringLiteral("Panel3D7"));
    m_reveal->setBevelInner(Bevel::Inset);
    m_reveal->setWordWrap(true);
    m_reveal->setFontSize(layout.revealPoints);
    m_reveal->setFontBold(true);
    place(m_reveal, layout.reveal);

    for (int i = 0; i < 4; ++i) {
        Panel3D* p = makePanel(layout.gridParent, indexedName("Panel3D4", i));
        p->setCaption(kDesignAnswers[i]);
        p->setFontSize(layout.answerPoints);
        p->setFontBold(true);
        p->setWordWrap(true);
        p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place(p, layout.answers.at(std::size_t(i)));
        m_answers[std::size_t(i)] = p;
        // Each panel captures its own index, so one signal reports which of A..D was clicked.
        connect(p, &Panel3D::clicked, this, [this, i] { emit answerClicked(i); });
    }

    m_info = makePanel(layout.parent, QStringLiteral("Panel3D5"));
    m_info->setCaption(QStringLiteral("Additional Information Displayed Here"));
    m_info->setBevelInner(Bevel::Inset);
    m_info->setFontSize(layout.infoPoints);
    m_info->setFontBold(true);
    place(m_info, layout.info);

    const QString verdicts[2] = {QStringLiteral("&Yes"), QStringLiteral("&No")};
    for (int k = 0; k < 2; ++k) {
        Command3D* c = makeCommand(layout.parent, indexedName("Command4", k), verdicts[k]);
        place(c, layout.yesNo.at(std::size_t(k)));
        // Yes/No start hidden until a verdict is asked.
        c->hide();
        m_yesNo[std::size_t(k)] = c;
        connect(c, &QPushButton::clicked, this, [this, k] { emit verdictGiven(k); });
    }
    connect(m_reveal, &Panel3D::clicked, this, &QuestionPanel::revealClicked);
}

QString QuestionPanel::revealPrompt()
{
    return QStringLiteral("(Click Here or Press D to Display Correct Answer)");
}

QString QuestionPanel::answerPrefix(int i)
{
    // The letter follows the index: i = 2 gives "C - ".
    return QString(QChar(u'A' + i)) + QStringLiteral(" - ");
}

void QuestionPanel::showDesignAnswers()
{
    for (int i = 0; i < 4; ++i) {
        m_answers[std::size_t(i)]->setCaption(QString());
        setAnswerPlain(i);
        m_answers[std::size_t(i)]->show();
    }
    for (int i = 0; i < 4; ++i)
        m_answers[std::size_t(i)]->setCaption(kDesignAnswers[i]);
    // The reveal panel is disabled here; showSelfGradedPrompt enables it again.
    m_reveal->setEnabled(false);
}

void QuestionPanel::showSelfGradedPrompt()
{
    for (Panel3D* p : m_answers)
        p->hide();
    m_reveal->setEnabled(true);
    m_reveal->setCaption(QStringLiteral("After Question is Displayed in Panel Above") + CR +
                         revealPrompt());
}

void QuestionPanel::showNoQuestion(const QString& caption)
{
    m_overflow->hide();
    m_question->setCaption(caption);
}

void QuestionPanel::showDifficulty(bool selfGraded, const QString& noQuestionCaption)
{
    if (selfGraded)
        showSelfGradedPrompt();
    else
        showDesignAnswers();
    showNoQuestion(noQuestionCaption);
}

void QuestionPanel::showLongQuestion(const QString& text, int left, int width)
{
    m_question->setCaption(QString());
    m_overflow->setText(text);
    // The height follows the wrapped text at that width, but is never less than one line of the
    // label's font.
    m_overflow->resize(width,
                       qMax(m_overflow->heightForWidth(width), m_overflow->fontMetrics().height()));
    // Centred on the question panel and clamped at 0: in a 100-pixel panel a 40-pixel label sits
    // at 30, and a 150-pixel one sits at 0.
    m_overflow->move(left, qMax(0, m_question->height() / 2 - m_overflow->height() / 2));
    m_overflow->show();
}

void QuestionPanel::setAnswerPlain(int i)
{
    Panel3D* p = m_answers[std::size_t(i)];
    // The callback is asked at every reset, so the ground follows the colour the window reports at
    // that moment.
    p->setBackColor(m_plainBack());
    p->setForeColor(paletteColor(Palette::Black));
    p->setFontUnderline(false);
}

void QuestionPanel::setAnswersPlain()
{
    for (int i = 0; i < 4; ++i)
        setAnswerPlain(i);
}

void QuestionPanel::showAnswerGrid()
{
    for (Panel3D* p : m_answers)
        p->show();
}

void QuestionPanel::showChoices(const CurrentQuestion& current)
{
    for (int i = 0; i < 4; ++i)
        m_answers[std::size_t(i)]->setCaption(answerPrefix(i) + current.panelTexts[std::size_t(i)]);
}

void QuestionPanel::markRight(int chosen)
{
    Panel3D* p = m_answers[std::size_t(chosen)];
    p->setBackColor(paletteColor(Palette::Navy));
    p->setForeColor(paletteColor(Palette::White));
    m_info->setForeColor(paletteColor(Palette::Navy));
    m_info->setCaption(QStringLiteral("That is Correct!"));
}

void QuestionPanel::markWrong(int chosen, const CurrentQuestion& current)
{
    // CorrectPanel is bounded to 0..3 so it always names one of the four panels.
    Panel3D* correct = m_answers[std::size_t(qBound(0, int(current.CorrectPanel), 3))];
    correct->setFontUnderline(true);
    correct->setBackColor(paletteColor(Palette::Navy));
    correct->setForeColor(paletteColor(Palette::White));
    // chosen is used unbounded and must be 0..3. When it equals the correct panel, the maroon
    // colours set after the navy ones win, while the underline stays.
    Panel3D* p = m_answers[std::size_t(chosen)];
    p->setForeColor(paletteColor(Palette::Silver));
    p->setBackColor(paletteColor(Palette::Maroon));
    m_info->setForeColor(paletteColor(Palette::Maroon));
    m_info->setCaption(QStringLiteral("  Incorrect!  Correct Answer is: ") + CR +
                       current.correctAnswer);
}

void QuestionPanel::showRevealed(const QString& correctAnswer, const QString& after)
{
    QString text = QStringLiteral("The Correct Answer Is:") + CR + correctAnswer;
    // Only a null string leaves the second line off; an empty but non-null string still adds a
    // line break.
    if (!after.isNull())
        text += CR + after;
    m_reveal->setCaption(text);
}

void QuestionPanel::showVerdictButtons(bool visible)
{
    m_yesNo[0]->setVisible(visible);
    m_yesNo[1]->setVisible(visible);
    // Focus goes to Yes whenever the buttons appear.
    if (visible)
        m_yesNo[0]->setFocus();
}

void QuestionPanel::askVerdict(const QString& correctAnswer)
{
    showRevealed(correctAnswer, QStringLiteral("Was Your Answer Correct?"));
    showVerdictButtons(true);
}

void QuestionPanel::closeVerdict(const QString& correctAnswer, const QString& after)
{
    showVerdictButtons(false);
    showRevealed(correctAnswer, after);
}

void QuestionPanel::placeAtActivation(double gridLeft, double gridTop, double yesNoTop)
{
    // Reads each panel's current pixel geometry back as twips. Only A's position comes from the
    // arguments, and every panel keeps its size.
    auto twips = [](const QWidget* w) {
        return QRectF(pxToTwips(w->x()), pxToTwips(w->y()), pxToTwips(w->width()),
                      pxToTwips(w->height()));
    };
    QRectF a = twips(m_answers[0]);
    a.moveTop(gridTop);
    a.moveLeft(gridLeft);
    place(m_answers[0], a);
    const QRectF b = twips(m_answers[1]);
    const QRectF c = twips(m_answers[2]);
    const QRectF d = twips(m_answers[3]);
    // Neighbours share their borders.
    const double rightLeft = a.left() + a.width() - 15;
    const double lowerTop = a.top() + a.height() - 15;
    place(m_answers[1], {rightLeft, a.top(), b.width(), b.height()});
    place(m_answers[2], {a.left(), lowerTop, c.width(), c.height()});
    place(m_answers[3], {rightLeft, lowerTop, d.width(), d.height()});
    for (Command3D* button : m_yesNo)
        button->move(button->x(), twipsToPx(yesNoTop));
}

} // namespace korvel::quiz
