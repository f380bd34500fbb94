/*
 * Drives the scripture window through its controls to check discussion review and the discussion
 * activity. Entry 24 opens review, which steps through scriptures with Next and marks and selects
 * the principle each one falls under. Entry 23 runs the activity, which draws scriptures from the
 * fixture's scripted random values and grades a choice. Each test writes the banks, may overwrite
 * DiscTXT.Fil with a discussionFixture of chosen section sizes, opens the window, and reads back
 * captions, option states, menu checks, message boxes and saved state.
 */
#include <QKeyEvent>

#include "ScriptureFixture.h"
#include "activities/scripture/engine/DiscussionPrincipleTable.h"
#include "platform/Colors.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using scripture::ScriptureWindow;

namespace {

QString title(int discussion, const char* principle)
{
    // A carriage return separates the discussion number from the principle title in the heading.
    return QStringLiteral("DISCUSSION %1\r").arg(discussion) + QString::fromLatin1(principle);
}

// The principle option that the list marks (black) and the one that is selected.
int markedPrinciple(ScriptureWindow& w)
{
    for (int i = 0; i < 7; ++i) {
        if (control<OptionButton>(w, "Option3D5", i)->foreColor() == paletteColor(0))
            return i;
    }
    return -1;
}

int selectedPrinciple(ScriptureWindow& w)
{
    for (int i = 0; i < 7; ++i) {
        if (control<OptionButton>(w, "Option3D5", i)->isChecked())
            return i;
    }
    return -1;
}

// A click on the option's button, as the user makes it.
void clickOption(OptionButton* o)
{
    // Clicks at x = 6, halfway down the option's height, so the press goes through the widget's
    // mouse handling as a user's click would.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
}

void next(ScriptureWindow& w, int times = 1)
{
    for (int k = 0; k < times; ++k)
        control<Command3D>(w, "Command3")->click();
}
} // namespace

class ScriptureDiscussionTest : public QObject {
    Q_OBJECT

private slots:
    void reviewFirstNext();
    void readingOnMarksTheNextPrinciple();
    void choosingAPrincipleJumpsThere();
    void choosingADiscussionStartsItAfresh();
    void reviewWrapsFromSixToOne();
    void principleOptionsPerDiscussion_data();
    void principleOptionsPerDiscussion();
    void activityDrawsADiscussionPerScriptureUnderAll();
    void exhaustedDiscussionNoticeInActivityOnly();
    void reviewPassesOverTypeOneScriptures();
    void shortAndEmptySectionsAreNeverReadPast();
    void reviewWithNothingToShowStops();
};

void ScriptureDiscussionTest::reviewFirstNext()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    // Before the first Next, the heading panel shows its placeholder caption.
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
             QString("DISCUSSION NUMBER AND PRINCIPLE"));
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 1-1"));
    QVERIFY(!control<QLabel>(*w, "Label2")->isHidden());
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
             title(1, "THE PLAN OF OUR HEAVENLY FATHER"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(), QString("Ref 1-1"));
    QCOMPARE(markedPrinciple(*w), 0);
    QCOMPARE(selectedPrinciple(*w), 0);
    QCOMPARE(control<Command3D>(*w, "Command3")->text(), QString("&Next"));
    QVERIFY(control<Command3D>(*w, "Command3")->isEnabled());
    QVERIFY(control<Frame3D>(*w, "Frame3D4")->isEnabled() && menuItem(*w, "mON")->isEnabled());
    // Opening with entry 24 records review mode 1 and scripture set 6 in the saved state.
    QCOMPARE(f.tc.state().ReviewMode, qint16(1));
    QCOMPARE(f.tc.state().ScriptureSet, qint16(6));
    QVERIFY(f.tc.messageBox.shown.isEmpty());

    // The reference is already shown: the reveal panel and D only point to Next.
    f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QTest::keyClick(w.get(), Qt::Key_D);
    QTest::keyClick(w.get(), Qt::Key_D);
    // Each of the three presses raises its own notice box, answered with OK.
    QCOMPARE(f.tc.messageBox.shown.size(), 3);
    for (const MessageBoxRequest& box : f.tc.messageBox.shown)
        QCOMPARE(box.text, QString("Please Click Next to Resume Activity"));
    // Return acts as Next and moves on to the following scripture.
    QTest::keyClick(w.get(), Qt::Key_Return);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 1-2"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(), QString("Ref 1-2"));
}

void ScriptureDiscussionTest::readingOnMarksTheNextPrinciple()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    // Choosing discussion 2 from the menu and pressing Next five times reaches its fifth
    // scripture, still under its first principle.
    menuItem(*w, "mON2")->trigger();
    next(*w, 5);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 2-5"));
    QCOMPARE(markedPrinciple(*w), 0);
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 2-6"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), title(2, "SALVATION FROM SIN"));
    // The sixth scripture begins the second principle. The mark moves from option 0, which returns
    // to palette colour 15, to option 1, and the selection follows it.
    QCOMPARE(markedPrinciple(*w), 1);
    QCOMPARE(selectedPrinciple(*w), 1);
    QCOMPARE(control<OptionButton>(*w, "Option3D5", 0)->foreColor(), paletteColor(15));
    // The reading goes on from there; the panels were not reset on the way.
    QCOMPARE(w->round().quiz().drawnIndex(), qint16(6));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(), QString("Ref 2-6"));
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 2-7"));
    QCOMPARE(f.tc.state().ReviewMode, qint16(1));
}

void ScriptureDiscussionTest::choosingAPrincipleJumpsThere()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    clickOption(control<OptionButton>(*w, "Option3D4", 1));
    next(*w, 3);
    QCOMPARE(control<OptionButton>(*w, "Option3D5", 2)->text(), QString("FAITH IN CHRIST"));
    // Choosing a principle resets the panels to their placeholders. It also sets drawnIndex to 17,
    // one before that principle's first scripture, so the next Next shows 2-18.
    clickOption(control<OptionButton>(*w, "Option3D5", 2));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
             QString("DISCUSSION NUMBER AND PRINCIPLE"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
             QString("Scripture Will Be Displayed In This Panel"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("Appropriate Scripture Reference Will Be Displayed Here"));
    QVERIFY(control<QLabel>(*w, "Label2")->isHidden());
    // Until the next scripture the list marks the first principle; the choice stays selected.
    QCOMPARE(markedPrinciple(*w), 0);
    QCOMPARE(selectedPrinciple(*w), 2);
    QCOMPARE(w->round().quiz().drawnIndex(), qint16(17));
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 2-18"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), title(2, "FAITH IN CHRIST"));
    QCOMPARE(markedPrinciple(*w), 2);
    QCOMPARE(selectedPrinciple(*w), 2);
}

void ScriptureDiscussionTest::choosingADiscussionStartsItAfresh()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    next(*w, 4);
    // The menu item checks the matching discussion option and loads that discussion's principle
    // titles, clearing the scripture panel.
    menuItem(*w, "mON3")->trigger();
    QVERIFY(control<OptionButton>(*w, "Option3D4", 2)->isChecked());
    QVERIFY(menuItem(*w, "mON3")->isChecked() && !menuItem(*w, "mON1")->isChecked());
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
             QString("Scripture Will Be Displayed In This Panel"));
    QCOMPARE(control<OptionButton>(*w, "Option3D5", 0)->text(), QString("TRUTH VERSUS ERROR"));
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 3-1"));
    // Back to discussion 1: it starts from its first scripture again.
    clickOption(control<OptionButton>(*w, "Option3D4", 0));
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 1-1"));
    QCOMPARE(f.tc.state().ReviewMode, qint16(1));
}

void ScriptureDiscussionTest::reviewWrapsFromSixToOne()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    menuItem(*w, "mON6")->trigger();
    clickOption(control<OptionButton>(*w, "Option3D5", 5)); // THE STRAIT AND NARROW PATH, from 40
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 6-40"));
    // Past discussion 6's last scripture, review wraps to discussion 1. Discussion 6's used count
    // resets to 0 and discussion 1 counts one use.
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 1-1"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
             title(1, "THE PLAN OF OUR HEAVENLY FATHER"));
    QVERIFY(control<OptionButton>(*w, "Option3D4", 0)->isChecked());
    QVERIFY(menuItem(*w, "mON1")->isChecked());
    QVERIFY(!menuItem(*w, "mON6")->isChecked());
    QCOMPARE(control<OptionButton>(*w, "Option3D5", 0)->text(),
             QString("THE PLAN OF OUR HEAVENLY FATHER"));
    QCOMPARE(markedPrinciple(*w), 0);
    QCOMPARE(w->round().discussionBank().pool(6).marks.usedCount, qint16(0));
    QCOMPARE(w->round().discussionBank().pool(1).marks.usedCount, qint16(1));

    // Discussion 1's last scripture leads to discussion 2 the same way.
    clickOption(control<OptionButton>(*w, "Option3D5", 5)); // from 35, the last one
    // The first Next shows 1-35 and the second crosses into discussion 2.
    next(*w, 2);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 2-1"));
    QVERIFY(control<OptionButton>(*w, "Option3D4", 1)->isChecked());
    QVERIFY(f.tc.messageBox.shown.isEmpty());
}

void ScriptureDiscussionTest::principleOptionsPerDiscussion_data()
{
    QTest::addColumn<int>("discussion");
    QTest::addColumn<int>("options");
    // Discussions have different numbers of principles; the options beyond that number, out of
    // seven, are hidden.
    QTest::newRow("1") << 1 << 6;
    QTest::newRow("2") << 2 << 7;
    QTest::newRow("4") << 4 << 7;
    QTest::newRow("5") << 5 << 4;
}

void ScriptureDiscussionTest::principleOptionsPerDiscussion()
{
    QFETCH(int, discussion);
    QFETCH(int, options);
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    // Options are zero-based, so discussion n is option n - 1.
    control<OptionButton>(*w, "Option3D4", discussion - 1)->select();
    int shown = 0;
    for (OptionButton* o : controls<OptionButton>(*w, "Option3D5", 7))
        shown += o->isHidden() ? 0 : 1;
    QCOMPARE(shown, options);
    // The last visible option must carry the discussion's last principle title.
    QCOMPARE(control<OptionButton>(*w, "Option3D5", options - 1)->text(),
             scripture::principleTitles(discussion).at(options - 1));
}

void ScriptureDiscussionTest::activityDrawsADiscussionPerScriptureUnderAll()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(23);
    menuItem(*w, "mOAll")->trigger();
    // Choosing All sets the current discussion to 7, matching the seventh discussion option
    // checked at the end.
    QCOMPARE(w->round().currentDiscussion(), qint16(7));
    // Discussion 4 twice in a row, then discussion 1.
    const QList<QList<double>> draws{{0.5, 0.0}, {0.5, 0.5}, {0.0, 0.0}};
    const QStringList texts{"Scripture 4-1", "Scripture 4-22", "Scripture 1-1"};
    const QStringList titles{title(4, "OUR PREMORTAL EXISTENCE"), title(4, "LIFE AFTER DEATH"),
                             title(1, "THE PLAN OF OUR HEAVENLY FATHER")};
    for (int k = 0; k < draws.size(); ++k) {
        for (double r : draws.at(k) + kInOrder)
            f.tc.random.script.enqueue(r);
        next(*w);
        QCOMPARE(control<QLabel>(*w, "Label2")->text(), texts.at(k));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), titles.at(k));
        QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("20 Point Question"));
        // mid(10) drops "Scripture " from the text, so Scripture 4-22 expects the caption "A - Ref
        // 4-22".
        QCOMPARE(answerCaption(*w, 0), QString("A - Ref ") + texts.at(k).mid(10));
        QVERIFY(!control<Frame3D>(*w, "Frame3D4")->isEnabled());
        // The choice frame is disabled while a question waits, and grading a choice enables it
        // again.
        w->evaluateChoice(0);
        QVERIFY(control<Frame3D>(*w, "Frame3D4")->isEnabled());
    }
    QVERIFY(w->round().allDiscussions());
    QVERIFY(control<OptionButton>(*w, "Option3D4", 6)->isChecked());
    // Three right 20-point answers give 60 points.
    QCOMPARE(w->round().scores().pointsEarned(), 60);
    QVERIFY(f.tc.messageBox.shown.isEmpty());
}

void ScriptureDiscussionTest::exhaustedDiscussionNoticeInActivityOnly()
{
    for (int entry : {23, 24}) {
        ScriptureFixture f;
        f.writeBanks();
        // Discussion 1 gets only two scriptures, so the third Next finds it used up.
        f.tc.writeFile("DiscTXT.Fil", discussionFixture({2, 1, 1, 1, 1, 1}));
        auto w = f.open(entry);
        f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
        QStringList shown;
        for (int k = 0; k < 3; ++k) {
            next(*w);
            shown.append(control<QLabel>(*w, "Label2")->text());
            // Only the activity grades each shown scripture before the next Next.
            if (entry == 23)
                w->evaluateChoice(0);
        }
        if (entry == 23) {
            // The activity reports the used-up discussion once, with a beep, and still shows a
            // third scripture. Review moves on silently into discussion 2.
            QCOMPARE(f.tc.messageBox.titles(), QStringList{"Activity Information"});
            QVERIFY(f.tc.messageBox.shown.last().text.startsWith(
                "All Scriptures for Discussion 1 have been displayed!"));
            QCOMPARE(f.tc.sound.describe().first(), QString("beep"));
            QCOMPARE(shown.size(), 3);
        } else {
            QVERIFY(f.tc.messageBox.shown.isEmpty());
            QCOMPARE(shown, (QStringList{"Scripture 1-1", "Scripture 1-2", "Scripture 2-1"}));
        }
    }
}

void ScriptureDiscussionTest::reviewPassesOverTypeOneScriptures()
{
    ScriptureFixture f;
    f.writeBanks();
    QByteArray bytes = discussionFixture();
    // A leading 1 inside the quoted text makes Scripture 1-2 a type-one entry.
    bytes.replace("\"Scripture 1-2\"", "\"1 Scripture 1-2\"");
    f.tc.writeFile("DiscTXT.Fil", bytes);
    {
        auto w = f.open(24);
        next(*w, 2);
        QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 1-3"));
        // Two Nexts land on 1-3 because review passes over 1-2, leaving drawnIndex at 3.
        QCOMPARE(w->round().quiz().drawnIndex(), qint16(3));
        QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(), QString("Ref 1-3"));
        w->close();
    }
    // The activity in multiple choice asks it, without its digit.
    auto w = f.open(23);
    f.tc.random.script.enqueue(0.03); // entry 2 of 35
    for (double r : kInOrder)
        f.tc.random.script.enqueue(r);
    next(*w);
    // The label keeps the blank that followed the dropped digit.
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString(" Scripture 1-2"));
}

void ScriptureDiscussionTest::shortAndEmptySectionsAreNeverReadPast()
{
    ScriptureFixture f;
    f.writeBanks();
    // Section sizes per discussion: discussion 2 has only ten scriptures and discussion 5 has
    // none.
    f.tc.writeFile("DiscTXT.Fil", discussionFixture({35, 10, 38, 43, 0, 40}));
    auto w = f.open(24);
    // Discussion 2 ends before its fourth principle begins: the jump leads to discussion 3.
    control<OptionButton>(*w, "Option3D4", 1)->select();
    clickOption(control<OptionButton>(*w, "Option3D5", 3)); // REPENTANCE, from 26
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 3-1"));
    QVERIFY(control<OptionButton>(*w, "Option3D4", 2)->isChecked());
    // An empty discussion is passed over.
    control<OptionButton>(*w, "Option3D4", 3)->select();
    clickOption(control<OptionButton>(*w, "Option3D5", 6)); // THE WORD OF WISDOM, from 43
    next(*w);
    // THE WORD OF WISDOM starts at discussion 4's 43rd and last scripture. One more Next therefore
    // passes over the empty discussion 5 and lands on 6-1.
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 4-43"));
    next(*w);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("Scripture 6-1"));
    QVERIFY(control<OptionButton>(*w, "Option3D4", 5)->isChecked());

    // The activity draws nothing from the empty discussion and says so.
    auto activity = f.open(23);
    control<OptionButton>(*activity, "Option3D4", 4)->select();
    // Queues OK for the notice the empty discussion raises.
    f.tc.messageBox.answer(MessageAnswer::Ok);
    next(*activity);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Activity Information"});
    QCOMPARE(f.tc.messageBox.shown.last().text, quiz::noQuestionsText());
    // After the notice, Next and the choice frame stay enabled and no question is on show, so
    // another discussion can be picked.
    QVERIFY(control<Command3D>(*activity, "Command3")->isEnabled());
    QVERIFY(control<Frame3D>(*activity, "Frame3D4")->isEnabled());
    QVERIFY(!activity->round().quiz().shown());
}

void ScriptureDiscussionTest::reviewWithNothingToShowStops()
{
    ScriptureFixture f;
    f.writeBanks();
    QByteArray bytes = discussionFixture({2, 1, 1, 1, 1, 1});
    // Every scripture becomes type one, so review has nothing it may show.
    bytes.replace("\"Scripture", "\"1 Scripture");
    f.tc.writeFile("DiscTXT.Fil", bytes);
    auto w = f.open(24);
    f.tc.messageBox.answer(MessageAnswer::Ok);
    next(*w);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Activity Information"});
    // Review stops with the notice, keeps Next enabled, leaves the label hidden and leaves the
    // reference panel at its placeholder.
    QVERIFY(control<Command3D>(*w, "Command3")->isEnabled());
    QVERIFY(control<QLabel>(*w, "Label2")->isHidden());
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("Appropriate Scripture Reference Will Be Displayed Here"));
}

KORVEL_TEST_CLASS(ScriptureDiscussionTest)
#include "ScriptureDiscussionTest.moc"
