/*
 * Checks the quiz engine's choice-preparation helpers with data-driven QTest rows. splitChoiceList
 * cuts a star-delimited list into four choice strings. prepareChoices places those choices on four
 * panels using random draws scripted through FakeRandom, and records the correct answer and panel.
 * It also rewrites the question text and status from a leading digit and the difficulty. The other
 * slots cover exact-text answer checks, which entries count as usable, and clearTexts.
 */
#include <QTest>

#include "activities/quiz/engine/PrepareChoices.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::quiz;
using korvel::test::FakeRandom;

namespace {
// Carriage return; at difficulty 1 the rows below expect it between the question text and any
// choices appended to it.
const QChar CR(13);
}

class PrepareChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void starRule_data();
    void starRule();
    void shuffleFollowsTheSlotDraws_data();
    void shuffleFollowsTheSlotDraws();
    void typeCodes_data();
    void typeCodes();
    void correctnessIsExactText_data();
    void correctnessIsExactText();
    void usableEntries();
};

// A choice is the text after a star up to the next star, kept with its blanks. Only the first four
// are taken, and text before the first star is dropped. A choice with no closing star comes back
// empty.
void PrepareChoicesTest::starRule_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("choices");

    QTest::newRow("four one-letter choices") << "*A*B*C*D*" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("text before the first star ignored")
        << "Word *A*B*C*D*" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("longer choices") << "*1 Nephi*Alma*Mosiah 2:17*Ether*"
                                    << QStringList{"1 Nephi", "Alma", "Mosiah 2:17", "Ether"};
    QTest::newRow("no closing star") << "*A*B*C*D" << QStringList{"A", "B", "C", ""};
    QTest::newRow("two choices only") << "*A*B*" << QStringList{"A", "B", "", ""};
    // An empty field is not returned empty: the choice opening on it takes the next star and the
    // text after it ("*C"). The following choice still opens on that star, so "C" appears twice.
    QTest::newRow("empty second choice") << "*A**C*D*" << QStringList{"A", "*C", "C", "D"};
    QTest::newRow("empty first choice") << "**B*C*D*" << QStringList{"*B", "B", "C", "D"};
    QTest::newRow("no stars") << "Kings" << QStringList{"", "", "", ""};
    QTest::newRow("one star") << "*Kings" << QStringList{"", "", "", ""};
    QTest::newRow("empty list") << "" << QStringList{"", "", "", ""};
    QTest::newRow("blanks kept") << "* A *B *C* D*" << QStringList{" A ", "B ", "C", " D"};
    QTest::newRow("more than four") << "*A*B*C*D*E*" << QStringList{"A", "B", "C", "D"};
}

void PrepareChoicesTest::starRule()
{
    QFETCH(QString, list);
    QFETCH(QStringList, choices);
    const std::array<QString, 4> split = splitChoiceList(list);
    QCOMPARE(QStringList(split.begin(), split.end()), choices);
}

// A draw r picks slot 3 + int(r * 4), slots 3 to 6 being panels A to D. The choices are placed in
// list order, Right first, and a draw on a taken slot is repeated, so draws counts repeats too.
void PrepareChoicesTest::shuffleFollowsTheSlotDraws_data()
{
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<QStringList>("panels");
    QTest::addColumn<int>("correctPanel");
    QTest::addColumn<int>("draws");

    QTest::newRow("in order") << QList<double>{0.0, 0.25, 0.5, 0.75}
                              << QStringList{"Right", "W1", "W2", "W3"} << 0 << 4;
    // 0.9 -> slot 6 (D); 0.0 -> slot 3 (A); 0.99 -> 6 taken, 0.6 -> slot 5 (C); 0.0, 0.2 -> 3
    // taken twice, then 0.3 -> slot 4 (B).
    QTest::newRow("redraws on taken slots") << QList<double>{0.9, 0.0, 0.99, 0.6, 0.0, 0.2, 0.3}
                                            << QStringList{"W1", "W3", "W2", "Right"} << 3 << 7;
    // 0.7499999 * 4 = 2.9999996 truncates to 2, so Right lands in slot 5 (C); 0.75 gives exactly
    // 3, slot 6 (D), so no draw goes past D.
    QTest::newRow("edge of the range") << QList<double>{0.7499999, 0.75, 0.4999999, 0.0}
                                       << QStringList{"W3", "W2", "Right", "W1"} << 2 << 4;
}

void PrepareChoicesTest::shuffleFollowsTheSlotDraws()
{
    QFETCH(QList<double>, randoms);
    QFETCH(QStringList, panels);
    QFETCH(int, correctPanel);
    QFETCH(int, draws);

    FakeRandom random;
    for (double r : randoms)
        random.script.enqueue(r);
    CurrentQuestion q;
    q.questionText = QStringLiteral("Which?");
    q.choiceList = QStringLiteral("*Right*W1*W2*W3*");
    prepareChoices(random, q, 0);
    QCOMPARE(QStringList(q.panelTexts.begin(), q.panelTexts.end()), panels);
    QCOMPARE(q.CorrectPanel, qint16(correctPanel));
    QCOMPARE(q.correctAnswer, QStringLiteral("Right"));
    // Only panelTexts is shuffled: choices keeps list order and correctAnswer is its first entry,
    // "Right".
    QCOMPARE(QStringList(q.choices.begin(), q.choices.end()),
             (QStringList{"Right", "W1", "W2", "W3"}));
    QCOMPARE(random.draws, draws);
    QVERIFY(isCorrectPanel(q, correctPanel));
}

// At difficulty 0 a leading 1, 2, 3, 4 or 7 is cut even when it belongs to the text, as in "1
// Nephi", while 0 stays. At difficulty 1 a leading 1 keeps the text and sets status 1000, and 2
// and 4 append the panels joined by ", ". A leading 3 appends panel A only, and 0, 7 and 9 stay.
// Code 4 gives status 4 at either difficulty; every other row ends with status 0.
void PrepareChoicesTest::typeCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("status");

    // The shuffle puts the choices in list order: panels A..D = Right, W1, W2, W3.
    const QString all = QStringLiteral("Right, W1, W2, W3");
    QTest::newRow("MC plain") << "Who?" << 0 << "Who?" << 0;
    QTest::newRow("MC 0 kept") << "0 is nothing" << 0 << "0 is nothing" << 0;
    QTest::newRow("MC 1 cut") << "1Who?" << 0 << "Who?" << 0;
    QTest::newRow("MC book number loses its digit") << "1 Nephi tells" << 0 << " Nephi tells" << 0;
    QTest::newRow("MC 2 cut") << "2Who?" << 0 << "Who?" << 0;
    QTest::newRow("MC 3 cut") << "3Who?" << 0 << "Who?" << 0;
    QTest::newRow("MC 4 cut, status 4") << "4Who?" << 0 << "Who?" << 4;
    QTest::newRow("MC 7 cut") << "7Who?" << 0 << "Who?" << 0;
    QTest::newRow("MC empty") << "" << 0 << "" << 0;
    QTest::newRow("SG plain") << "Who?" << 1 << "Who?" << 0;
    QTest::newRow("SG 1 rejected") << "1Who?" << 1 << "1Who?" << 1000;
    QTest::newRow("SG book number rejected") << "1 Nephi tells" << 1 << "1 Nephi tells" << 1000;
    QTest::newRow("SG 2 shows all") << "2Who?" << 1 << QString("Who?" + QString(CR) + all) << 0;
    QTest::newRow("SG 3 shows panel A")
        << "3Who?" << 1 << QString("Who?" + QString(CR) + "Right") << 0;
    QTest::newRow("SG 4 shows all, status 4")
        << "4Who?" << 1 << QString("Who?" + QString(CR) + all) << 4;
    QTest::newRow("SG 7 kept") << "7 days" << 1 << "7 days" << 0;
    QTest::newRow("SG 0 kept") << "0Who?" << 1 << "0Who?" << 0;
    QTest::newRow("SG 9 kept") << "9Who?" << 1 << "9Who?" << 0;
}

void PrepareChoicesTest::typeCodes()
{
    QFETCH(QString, text);
    QFETCH(int, difficulty);
    QFETCH(QString, shown);
    QFETCH(int, status);

    FakeRandom random;
    for (double r : {0.0, 0.25, 0.5, 0.75})
        random.script.enqueue(r);
    CurrentQuestion q;
    q.questionText = text;
    q.choiceList = QStringLiteral("*Right*W1*W2*W3*");
    // Preset to 500 so each row shows prepareChoices overwrites the status.
    q.QuestionStatus = 500;
    prepareChoices(random, q, difficulty);
    QCOMPARE(q.questionText, shown);
    QCOMPARE(q.QuestionStatus, qint16(status));
    // questionTypeCode is the value of a leading digit, or 0 for empty text or any other first
    // character.
    QCOMPARE(questionTypeCode(text),
             text.isEmpty() || !text.at(0).isDigit() ? 0 : text.at(0).digitValue());
}

// Answers match only on the whole text with case kept; an empty correct answer matches nothing,
// not even an empty choice.
void PrepareChoicesTest::correctnessIsExactText_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<bool>("right");

    QTest::newRow("same text") << "Kings"
                               << "Kings" << true;
    QTest::newRow("ends with the answer") << "2 Kings"
                                          << "Kings" << false;
    QTest::newRow("21 next to 1") << "21"
                                  << "1" << false;
    QTest::newRow("case differs") << "kings"
                                  << "Kings" << false;
    QTest::newRow("empty answer, empty choice") << ""
                                                << "" << false;
    QTest::newRow("empty answer, any choice") << "Kings"
                                              << "" << false;
}

void PrepareChoicesTest::correctnessIsExactText()
{
    QFETCH(QString, choice);
    QFETCH(QString, correct);
    QFETCH(bool, right);
    QCOMPARE(isCorrectAnswer(choice, correct), right);
    // A caption is a panel letter, " - " and the choice, and must give the same verdict as the
    // bare choice.
    QCOMPARE(isCorrectCaption(QStringLiteral("C - ") + choice, correct), right);
}

// Needs a non-empty question and a choice list; an empty list, one with no stars, and "*A" with no
// closing star are refused.
void PrepareChoicesTest::usableEntries()
{
    QVERIFY(isUsableEntry("Q", "*A*B*C*D*"));
    QVERIFY(!isUsableEntry("", "*A*B*C*D*"));
    QVERIFY(!isUsableEntry("Q", ""));
    QVERIFY(!isUsableEntry("Q", "no stars at all"));
    QVERIFY(!isUsableEntry("Q", "*A"));

    CurrentQuestion q;
    q.questionText = "Q";
    q.choiceList = "*A*B*C*D*";
    q.panelTexts = {"A", "B", "C", "D"};
    q.correctAnswer = "A";
    q.CorrectPanel = 2;
    q.QuestionStatus = 4;
    // After clearTexts, panel 0 (not the stored CorrectPanel 2) and panel 4 (past panels 0 to 3)
    // both read as wrong.
    q.clearTexts();
    QVERIFY(q.questionText.isEmpty() && q.choiceList.isEmpty() && q.panelTexts[0].isEmpty() &&
            q.correctAnswer.isEmpty());
    QVERIFY(!isCorrectPanel(q, 0));
    QVERIFY(!isCorrectPanel(q, 4));
}

KORVEL_TEST_CLASS(PrepareChoicesTest)
#include "PrepareChoicesTest.moc"
