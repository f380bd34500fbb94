/*
 * Turns a drawn question's raw texts into what a window shows. splitChoiceList cuts the starred
 * choice list into four choices. prepareChoices shuffles them into panels A..D with slot draws,
 * then rewrites the question text by its leading type-code digit for the difficulty mode. The
 * isCorrect functions compare a chosen text with the saved correct answer, and isUsableEntry lets
 * the pickers reject an entry before any of this runs.
 */
#include "PrepareChoices.h"

#include <QStringList>

#include "DrawWithoutRepeat.h"
#include "files/RandomSource.h"

namespace korvel::quiz {

namespace {
const QChar Star('*');
const QChar CR(13);
// isCorrectCaption strips this many characters from a panel caption before comparing it.
constexpr qsizetype PanelPrefixLength = 4; // "A - " to "D - "
} // namespace

void CurrentQuestion::clearTexts()
{
    questionText.clear();
    choiceList.clear();
    // The arrays keep their four elements, and each element is emptied.
    for (QString& c : choices)
        c.clear();
    correctAnswer.clear();
    for (QString& p : panelTexts)
        p.clear();
}

std::array<QString, 4> splitChoiceList(const QString& list)
{
    std::array<QString, 4> choices;
    // 0-based: `start` is where the current choice begins.
    qsizetype start = 0;
    for (QString& choice : choices) {
        // For "*Kings*Judges*Ruth*Acts*", the stars sit at 0, 6, 13, 18 and 23, giving "Kings",
        // "Judges", "Ruth" and "Acts". When no further star is found, start stays where it was.
        const qsizetype s = list.indexOf(Star, start);
        if (s >= 0)
            start = s + 1;
        // Searching for the closing star from start + 1 lets a choice's first character be a star.
        // If no closing star is found, the choice stays empty.
        const qsizetype t = list.indexOf(Star, start + 1);
        if (t >= 0)
            choice = list.mid(start, t - start);
    }
    return choices;
}

int questionTypeCode(const QString& questionText)
{
    if (questionText.isEmpty())
        return 0;
    const QChar c = questionText.at(0);
    // Only an ASCII digit counts as a code, so "3Who wrote..." gives 3.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

void prepareChoices(RandomSource& random, CurrentQuestion& current, int QuestionDifficulty)
{
    current.choices = splitChoiceList(current.choiceList);
    current.correctAnswer = current.choices[0];

    std::array<bool, 4> slotTaken{};
    for (int k = 0; k < 4; ++k) {
        // Slots 3..6 stand for panels A..D: Int(4 x r + 3) is randomIndex(4) + 2.
        const int slot = 2 + drawUntilFree(random, 4, [&](int i) { return slotTaken[i - 1]; });
        const int panel = slot - 3;
        slotTaken[panel] = true;
        current.panelTexts[panel] = current.choices[k];
        // k == 0 is choice 1, the correct answer, so CorrectPanel records the panel where it
        // landed.
        if (k == 0)
            current.CorrectPanel = qint16(panel);
    }

    const int code = questionTypeCode(current.questionText);
    const bool selfGraded = QuestionDifficulty == int(QuestionDifficultyMode::SelfGraded);
    // In multiple choice, the digit of any code from 1 to 9 is removed and nothing is appended.
    if (!selfGraded) {
        if (code > 0)
            current.questionText.remove(0, 1);
    } else if (code == 2 || code == 4) {
        current.questionText = current.questionText.mid(1) + CR +
                               QStringList(current.panelTexts.begin(), current.panelTexts.end())
                                   .join(QLatin1String(", "));
    } else if (code == 3) {
        current.questionText = current.questionText.mid(1) + CR + current.panelTexts[0];
    }

    // A code 1 question in self-graded play is marked rejected, which makes pickPreparedQuestion
    // draw again. Code 4 gives StatusTypeFour in either mode.
    if (selfGraded && code == 1)
        current.QuestionStatus = CurrentQuestion::StatusRejected;
    else if (code == 4)
        current.QuestionStatus = CurrentQuestion::StatusTypeFour;
    else
        current.QuestionStatus = CurrentQuestion::StatusPlain;
}

bool isCorrectAnswer(const QString& choiceText, const QString& correctAnswer)
{
    // An empty correct answer never matches, not even an empty choice.
    return !correctAnswer.isEmpty() && choiceText == correctAnswer;
}

bool isCorrectCaption(const QString& caption, const QString& correctAnswer)
{
    return isCorrectAnswer(caption.mid(PanelPrefixLength), correctAnswer);
}

bool isCorrectPanel(const CurrentQuestion& current, int panel)
{
    // A panel outside 0..3 is never correct.
    if (panel < 0 || panel > 3)
        return false;
    return isCorrectAnswer(current.panelTexts[panel], current.correctAnswer);
}

bool isUsableEntry(const QString& questionText, const QString& choiceList)
{
    // The correct answer is the first choice by the same star rule prepareChoices applies later.
    return !questionText.isEmpty() && !choiceList.isEmpty() &&
           !splitChoiceList(choiceList)[0].isEmpty();
}

} // namespace korvel::quiz
