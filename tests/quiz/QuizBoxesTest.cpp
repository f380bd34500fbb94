#include <QTest>

#include "activities/quiz/QuizNotices.h"
#include "activities/quiz/QuizPrompts.h"
#include "activities/quiz/engine/RoundClock.h"
#include "shell/SharedProcedures.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::quiz;
using namespace korvel::test;

// The boxes the quiz windows ask and tell through.
class QuizBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void timerPromptKeepsTheAnswer();
    void hallOfFamePromptAndClearingBox();
    void noQuestionsBox();
    void topicLevelNoticeIsQuiet();
};

void QuizBoxesTest::timerPromptKeepsTheAnswer()
{
    TestContext tc;
    QString last = "5";
    tc.inputBox.script.enqueue(" 45");
    QCOMPARE(askTimerAnswer(tc.ctx(), last), QString(" 45"));
    QCOMPARE(last, QString(" 45"));
    QCOMPARE(tc.inputBox.asked.size(), 1);
    QCOMPARE(tc.inputBox.asked.at(0).title, QString("Timer Options"));
    QCOMPARE(tc.inputBox.asked.at(0).defaultText, QString("0"));
    QVERIFY(tc.inputBox.asked.at(0).prompt.startsWith("There are 2 choices: To count down to 0"));
    QVERIFY(tc.inputBox.asked.at(0).prompt.endsWith("To just keep track of time enter 0 and "
                                                    "click OK or press Enter."));

    tc.inputBox.script.enqueue(QString()); // Cancel
    QCOMPARE(askTimerAnswer(tc.ctx(), last), QString());
    QCOMPARE(tc.inputBox.asked.at(1).defaultText, QString(" 45"));
    QCOMPARE(timerPromptDefault(last), QString("0"));
}

void QuizBoxesTest::hallOfFamePromptAndClearingBox()
{
    TestContext tc;
    tc.inputBox.script.enqueue("  sam");
    const QString sentence =
        "You have established yourself as a Hall of Fame Inductee for this Activity!";
    QCOMPARE(askHallOfFameName(tc.ctx(), sentence).value_or("-"), QString("SAM"));
    QCOMPARE(tc.sound.describe(), QStringList{"beep"});
    QCOMPARE(tc.inputBox.asked.at(0).title, QString("Hall of Fame Input Box"));
    QCOMPARE(tc.inputBox.asked.at(0).defaultText, QString());
    QCOMPARE(tc.inputBox.asked.at(0).prompt,
             "CONGRATULATIONS!\r" + sentence +
                 "\r\rPlease enter your name below (Up to 8 letters).");
    tc.inputBox.script.enqueue(QString());
    QVERIFY(!askHallOfFameName(tc.ctx(), sentence));

    tc.messageBox.answer(MessageAnswer::No);
    QVERIFY(!confirmClearHallOfFame(tc.ctx()));
    tc.messageBox.answer(MessageAnswer::Yes);
    QVERIFY(confirmClearHallOfFame(tc.ctx()));
    const MessageBoxRequest& box = tc.messageBox.shown.at(0);
    QCOMPARE(box.title, QString("Hall of Fame Entries"));
    QCOMPARE(box.text, QString("Do you Really Want to Delete\rAll Hall of Fame Entries!"));
    QVERIFY(box.icon == MessageIcon::Critical);
    QVERIFY(box.buttons == MessageButtons::YesNo);
    QCOMPARE(box.defaultButton, 1);
    QCOMPARE(tc.sound.describe(), QStringList({"beep", "beep", "beep", "beep"}));
}

void QuizBoxesTest::noQuestionsBox()
{
    TestContext tc;
    tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    showNoQuestionsAvailable(tc.ctx());
    showNoQuestionsAvailable(tc.ctx(), true);
    QCOMPARE(tc.messageBox.titles(), (QStringList{"Activity Information", "Activity Information"}));
    QCOMPARE(tc.messageBox.shown.first().text, noQuestionsText());
    QCOMPARE(tc.messageBox.shown.first().icon, MessageIcon::Information);
    QCOMPARE(tc.sound.describe(), QStringList{"beep"});
}

void QuizBoxesTest::topicLevelNoticeIsQuiet()
{
    TestContext tc;
    tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    showTopicLevelAllDisplayed(tc.ctx(), 30);
    QCOMPARE(tc.messageBox.shown.size(), 1);
    QCOMPARE(tc.messageBox.shown.first().text,
             shared::allDisplayedText(QStringLiteral("Level 3 questions for this Topic")));
    QVERIFY(tc.sound.events.isEmpty());
}

KORVEL_TEST_CLASS(QuizBoxesTest)
#include "QuizBoxesTest.moc"
