/*
 * Qt widget tests that drive an ArticlesWindow in its word-entry mode with real key clicks and
 * button clicks. Small helpers map each character to a key and modifier, send each click to
 * whichever widget holds focus, and type the word of every entry box in round order. Each test
 * opens a fresh fixture window and picks the mode by triggering a menu item, dealing an article
 * where it needs one. It then checks captions, focus, box texts, the message boxes the fixture
 * records, the error grid and the report rows. The answer for a message box is set on the fixture
 * before the press that shows it.
 */
#include <QAction>
#include <QApplication>
#include <QTest>

#include "ArticlesWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/Frame3D.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::articles;
using namespace korvel::articles::test;
using korvel::test::menuItem;
using korvel::test::triggerMenuItem;

namespace {
using F = ArticlesWindowFixture;

// One simulated click: the key plus the modifiers held with it, as keyFor returns them and press
// sends them.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The physical key that types `c` on the entry keyboard.
KeyPress keyFor(QChar c)
{
    // Upper-casing first maps a letter and its lower case to one key, and punctuation is left
    // unchanged.
    const char16_t u = c.toUpper().unicode();
    // Qt's Key_A to Key_Z values run in alphabetical order, so the offset works: 'g' becomes 'G',
    // and 'G' − 'A' = 6 gives Key_A + 6, which is Key_G.
    if (u >= u'A' && u <= u'Z')
        return {Qt::Key(Qt::Key_A + (u - u'A')), Qt::NoModifier};
    // Punctuation that article words contain. The colon and both parentheses carry Shift, as on
    // the physical keyboard, and these are the same pairs the parentheses test presses by hand.
    switch (u) {
    case u',':
        return {Qt::Key_Comma, Qt::NoModifier};
    case u';':
        return {Qt::Key_Semicolon, Qt::NoModifier};
    case u'.':
        return {Qt::Key_Period, Qt::NoModifier};
    case u':':
        return {Qt::Key_Colon, Qt::ShiftModifier};
    case u'\'':
        return {Qt::Key_Apostrophe, Qt::NoModifier};
    case u'-':
        return {Qt::Key_Minus, Qt::NoModifier};
    case u'(':
        return {Qt::Key_ParenLeft, Qt::ShiftModifier};
    case u')':
        return {Qt::Key_ParenRight, Qt::ShiftModifier};
    }
    // Any other character still produces a click, with Key_unknown and no modifier.
    return {Qt::Key_unknown, Qt::NoModifier};
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The click goes to the current focus widget, so a test must first make sure focus is where
    // the keys should land; the tests check focus before typing.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void typeText(const QString& text)
{
    // One click per QChar of the text, in order.
    for (QChar c : text) {
        const KeyPress k = keyFor(c);
        press(k.key, k.modifiers);
    }
}

// Types every entry box of the deal with its own word, in order.
void typeArticle(const ArticlesWindow& w)
{
    // Only boxes with a positive entry mark are typed, in index order, with the group's
    // surrounding whitespace trimmed. The typed text carries no box index, so the Perfect! result
    // that follows depends on entry moving from box to box as each word is filled.
    for (int i = 0; i < w.round().groupCount(); ++i)
        if (w.round().entryMark(i) > 0)
            typeText(w.round().groups().at(i).trimmed());
}
} // namespace

// Widget-level checks of the word-entry mode: the menu and control states it sets, keyboard
// typing, check and continue, and the View Errors grid.
class ArticlesWordEntryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void filterItemEntersWordEntry()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt3_5"));
        // Choosing mOOpt3_5 sets the activity mode stored in the fixture's state to 3.
        QCOMPARE(f.tc.state().ActivityMode, qint16(3));
        QVERIFY(menuItem(*w, QStringLiteral("mOOpt3_5"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOOpt3_0"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOOpt1"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOW"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOM"))->isEnabled());
        // Entering this mode disables the Frame3D2 frame and the two Option3D3 mode buttons and
        // leaves them unchecked, while Option3D2_0 stays checked.
        QVERIFY(!F::control<Frame3D>(*w, QStringLiteral("Frame3D2"))->isEnabled());
        for (const char* name : {"Option3D3_0", "Option3D3_1"}) {
            auto* mode = F::control<OptionButton>(*w, QString::fromLatin1(name));
            QVERIFY(!mode->isChecked());
            QVERIFY(!mode->isEnabled());
        }
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D2_0"))->isChecked());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D11"))->caption(), QStringLiteral("# Entries"));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D1"))
                    ->caption()
                    .startsWith(QString(CR) + QStringLiteral("Depending on words selected,")));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D23"))->caption(),
                 QStringLiteral("Word Entry Option") + CR + QStringLiteral("All Words"));
        // The ampersands mark the mnemonic letters W and r in the two word-navigation buttons.
        QCOMPARE(F::button(*w, QStringLiteral("Command16"))->text(), QStringLiteral(" <-- &Word"));
        QCOMPARE(F::button(*w, QStringLiteral("Command17"))->text(), QStringLiteral(" Wo&rd -->"));

        // A letter on Start before the keyboard shows warns; Tab and a lone Shift do not.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        // Focus has to be on Start here, because press sends every key to the focus widget.
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command1")));
        press(Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        // A plain letter shows exactly one message box, and it carries the Activity Directions
        // title.
        press(Qt::Key_A);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Directions")});
        QCOMPARE(f.tc.messageBox.shown.first().text,
                 QStringLiteral("Please Click Continue to Resume Activity"));
    }

    void wholeArticleTypedOnThePhysicalKeyboard()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt3_5"));
        // The fixture deals article 1, which brings up the Panel3D6 keyboard panel.
        f.deal(*w, 1);
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D6"))->isHidden());
        // After the deal, focus moves to Command13_0, so the typed keys go there and not to Start.
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command13_0")));
        // This 18 shows up again as the second column of the report row at the end of the test.
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D13"))->caption(), QStringLiteral("18"));
        // An empty box shows one section sign for each character still to be typed. The
        // parentheses test shows this as well, where the four-character "(the" starts as four
        // signs.
        QCOMPARE(F::upper(*w, 0)->text(), QStringLiteral("\u00A7\u00A7"));
        QCOMPARE(F::upper(*w, 5)->width(), F::upper(*w, 0)->width());
        // Box 5 has the same width as box 0 but sits lower, so it starts a new row.
        QVERIFY(F::upper(*w, 5)->y() > F::upper(*w, 0)->y()); // five boxes to a row

        // Space, Shift+A, Ctrl+A and the keypad type nothing.
        press(Qt::Key_Space);
        press(Qt::Key_A, Qt::ShiftModifier);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_1, Qt::KeypadModifier);
        // Box 0 still shows both placeholders, so none of the four presses above was taken as a
        // letter.
        QCOMPARE(F::upper(*w, 0)->text(), QStringLiteral("\u00A7\u00A7"));

        typeArticle(*w);
        // Box 3 holds a comma, which keyFor typed as Key_Comma.
        QCOMPARE(F::upper(*w, 3)->text(), QStringLiteral("GOD,"));
        F::button(*w, QStringLiteral("Command3"))->click();
        // The check after a complete, correct article shows Perfect! and hides the keyboard panel.
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D10"))->caption(), QStringLiteral("Perfect!"));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D6"))->isHidden());
        // The first report row holds article 1, the 18 from the count panel, a 0, 100% and the
        // timer note.
        QCOMPARE(w->report().rows().first(),
                 (QStringList{QStringLiteral("1"), QStringLiteral("18"), QStringLiteral("0"),
                              QStringLiteral("100%"), QStringLiteral("Timer Not Used")}));
    }

    void parenthesesAndColonFromShiftedKeys()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt3_0")); // "(the" is an entry box
        f.deal(*w, 10);
        int box = -1;
        // The loop stops at the first box whose group is exactly "(the". If no group matches, box
        // stays −1 and the QVERIFY below fails.
        for (int i = 0; i < w->round().groupCount() && box < 0; ++i)
            if (w->round().groups().at(i) == QStringLiteral("(the"))
                box = i;
        QVERIFY(box >= 0);
        QVERIFY(w->round().entryMark(box) > 0);
        // Command17 steps forward one entry box per click, until the current box is the one found.
        while (w->round().currentEntryBox() != box)
            F::button(*w, QStringLiteral("Command17"))->click();
        press(Qt::Key_ParenLeft, Qt::ShiftModifier);
        press(Qt::Key_ParenRight, Qt::ShiftModifier);
        press(Qt::Key_Colon, Qt::ShiftModifier);
        // Each shifted key fills the next placeholder, so three typed characters leave one sign of
        // the four.
        QCOMPARE(F::upper(*w, box)->text(), QStringLiteral("():\u00A7"));
        press(Qt::Key_Backspace);
        // Backspace removes only the last typed character, and it turns back into a placeholder.
        QCOMPARE(F::upper(*w, box)->text(), QStringLiteral("()\u00A7\u00A7"));
        F::button(*w, QStringLiteral("Command15"))->click();
        // Command15 clears every character of the current box and sends focus back to Command13_0.
        QCOMPARE(F::upper(*w, box)->text(), QStringLiteral("\u00A7\u00A7\u00A7\u00A7"));
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command13_0")));
    }

    void wrongEntriesCountOnceAndViewErrorsListsThem()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt3_0"));
        f.deal(*w, 1);
        // A fresh deal starts entry at box 0, whose correct word the grid below shows as WE.
        QCOMPARE(w->round().currentEntryBox(), 0);
        typeText(QStringLiteral("XX"));
        // Two check-and-continue cycles on the same wrong box are run, to show that the error is
        // counted only once.
        for (int check = 0; check < 2; ++check) {
            F::button(*w, QStringLiteral("Command3"))->click();
            // A check turns the check button into Continue and hides the keyboard until Continue
            // is pressed.
            QCOMPARE(F::button(*w, QStringLiteral("Command3"))->text(), QStringLiteral("&Cont."));
            QVERIFY(F::panel(*w, QStringLiteral("Panel3D6"))->isHidden());
            // Keyboard actions wait for Continue.
            f.tc.messageBox.answer(MessageAnswer::Ok);
            F::button(*w, QStringLiteral("Command14"))->click();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Please Click Continue to Resume Activity"));
            // The blocked key left the box's text unchanged.
            QCOMPARE(F::upper(*w, 0)->text(), QStringLiteral("XX"));
            F::button(*w, QStringLiteral("Command3"))->click();
        }
        // Two checks of the same wrong entry still give an error count of one.
        QCOMPARE(w->round().entryErrorCount(), 1);
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D6"))->isHidden());
        // Ending a round that had an entry error makes the View Errors button visible and keeps
        // the keyboard panel shown.
        F::button(*w, QStringLiteral("Command1"))->click(); // End
        Command3D* viewErrors = F::button(*w, QStringLiteral("Command19"));
        QVERIFY(!viewErrors->isHidden());
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D6"))->isHidden());
        viewErrors->click();
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D7"))->isHidden());
        auto* grid = F::control<QTableWidget>(*w, QStringLiteral("Grid2"));
        // One column per group plus the leading label column.
        QCOMPARE(grid->columnCount(), w->round().groupCount() + 1);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("CORRECT:"));
        QCOMPARE(grid->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("WE"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("YOUR ENTRIES:"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("XX"));
        // The row labels are right-aligned and the entry cells are centred.
        QCOMPARE(grid->item(1, 2)->textAlignment(), int(Qt::AlignCenter));
        // Start waits for the panel to close.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        F::button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Please Close View Errors to Resume Activity"));
        // Closing the grid hides Panel3D7 and gives focus back to Start.
        F::button(*w, QStringLiteral("Command18"))->click();
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D7"))->isHidden());
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command1")));

        // A round ended with no entry error: no View Errors button, no keyboard.
        F::button(*w, QStringLiteral("Command1"))->click();
        F::button(*w, QStringLiteral("Command1"))->click();
        QVERIFY(F::button(*w, QStringLiteral("Command19"))->isHidden());
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D6"))->isHidden());
    }
};

KORVEL_TEST_CLASS(ArticlesWordEntryWindowTest)
#include "ArticlesWordEntryWindowTest.moc"
