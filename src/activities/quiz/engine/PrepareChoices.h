#pragma once

#include <QString>
#include <array>

namespace korvel {
class RandomSource;
}

namespace korvel::quiz {

// The working texts of the question being shown, one per window.
struct CurrentQuestion {
    QString questionText; // as shown, after prepareChoices
    QString choiceList;
    std::array<QString, 4> choices;    // list order; choice 1 (index 0) is the correct one
    QString correctAnswer;             // a copy of choice 1
    std::array<QString, 4> panelTexts; // panels A..D, shuffled
    qint16 CorrectPanel = 0;           // 0 = A .. 3 = D, the panel holding choice 1
    qint16 QuestionStatus = 0;         // one of the statuses below

    // The question statuses.
    static constexpr qint16 StatusPlain = 0;
    static constexpr qint16 StatusTypeFour = 4;       // type code 4: all choices in the text
    static constexpr qint16 StatusVerdictTaken = 500; // self-graded: the verdict is in
    static constexpr qint16 StatusRejected = 1000;    // type code 1 refused in self-graded play

    // Every draw starts from empty texts; CorrectPanel and QuestionStatus are the window's until
    // prepareChoices sets them.
    void clearTexts();
};

enum class QuestionDifficultyMode : qint16 { MultipleChoice = 0, SelfGraded = 1 };

// The four choices of a ChoiceList by the star rule: each choice starts after the next star and
// ends before the first star at least one character further on, so two stars in a row make the
// second star part of the following choice; a choice without a closing star is empty.
std::array<QString, 4> splitChoiceList(const QString& choiceList);

// The optional leading digit of a question text; 0 for any other first character or no text.
int questionTypeCode(const QString& questionText);

// Splits the choice list, shuffles the four choices into panels A..D with four slot draws
// s = Int(4 x r + 3) (again while slot s is taken), and applies the type code for the mode.
void prepareChoices(RandomSource& random, CurrentQuestion& current, int QuestionDifficulty);

// Whether the text shown on a panel (without its "A - " prefix) is the correct answer. Only the
// exact text counts: a choice that merely ends with the answer ("2 Kings" for "Kings") is wrong,
// and nothing is right when the correct answer is empty.
bool isCorrectAnswer(const QString& choiceText, const QString& correctAnswer);
// The same for a panel caption "A - " + choice.
bool isCorrectCaption(const QString& caption, const QString& correctAnswer);
bool isCorrectPanel(const CurrentQuestion& current, int panel);

// An entry the pickers can show: a question text and a choice list whose correct answer is not
// empty.
bool isUsableEntry(const QString& questionText, const QString& choiceList);

} // namespace korvel::quiz
