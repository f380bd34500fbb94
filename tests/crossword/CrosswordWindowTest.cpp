#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "CrosswordWindowFixture.h"
#include "activities/crossword/ClueListDelegate.h"
#include "activities/crossword/engine/CrosswordGrading.h"
#include "activities/crossword/engine/CrosswordPuzzleFile.h"
#include "activities/crossword/engine/CrosswordPuzzleSources.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/ActivityRegistry.h"
#include "shell/SharedProcedures.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/OptionButton.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::crossword;
using F = CrosswordWindowFixture;

namespace {

bool visibleCell(const QWidget& w, int i)
{
    // isHidden reflects only the cell's own hidden flag, so the answer does not depend on whether
    // its parents are on screen.
    return !F::cell(w, i)->isHidden();
}
// A three-word Level 1 puzzle file: CAT across from cell 0, COW and TOE down from cells 0 and 2.
QByteArray smallPuzzleFile()
{
    // All 104 Level 1 cells start blocked; the two '1's number cells 0 and 2, and the spaces open
    // the rest of the words. In 13 columns, CAT takes 0, 1, 2, COW takes 0, 13, 26 and TOE takes
    // 2, 15, 28.
    QString pattern(104, QLatin1Char('*'));
    pattern[0] = QLatin1Char('1');
    pattern[2] = QLatin1Char('1');
    for (int c : {1, 13, 15, 26, 28})
        pattern[c] = QLatin1Char(' ');
    CrosswordPuzzle p;
    // down[0] holds the grid pattern rather than a word, so the words start at index 1.
    p.down[0].numberText = pattern;
    p.down[1] = {QStringLiteral("  1"), QStringLiteral("COW"), QStringLiteral("A FARM ANIMAL"),
                 QStringLiteral("0")};
    p.down[2] = {QStringLiteral("  2"), QStringLiteral("TOE"), QStringLiteral("PART OF A FOOT"),
                 QStringLiteral("2")};
    p.across[1] = {QStringLiteral("  1"), QStringLiteral("CAT"), QStringLiteral("A PET"),
                   QStringLiteral("0")};
    // The counts must match the filled entries, so down[1] and down[2] and across[1] are read and
    // nothing past them.
    p.downCount = 2;
    p.acrossCount = 1;
    return crossword::test::puzzleFileBytes(p);
}

// Every command of the window with its enabled flag: the content's buttons and option frames,
// the Options menu's entries (its submenus by their own entry) and the side buttons.
QMap<QString, bool> commandStates(const CrosswordWindow& w)
{
    QMap<QString, bool> states;
    // Keys are object names, so two snapshots compare equal only when the same commands carry the
    // same flags.
    for (const Command3D* b : w.findChildren<Command3D*>())
        states[b->objectName()] = b->isEnabled();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        states[g->objectName()] = g->isEnabled();
    for (const QAction* a : w.optionsMenu()->actions())
        if (!a->isSeparator())
            states[a->objectName()] = a->isEnabled();
    // The side buttons are keyed "side 1" to "side 5" by their number on the second toolbar.
    for (int side = 1; side <= 5; ++side)
        states[QStringLiteral("side %1").arg(side)] = w.toolbar2()->isButtonEnabled(side);
    return states;
}

// The access key of a caption: the character after its first single "&".
QChar accessKey(const QString& text)
{
    // "&&" is an escaped ampersand, so its second character is skipped: "Save && &Quit" gives Q. A
    // caption with no single '&' before a character gives a null QChar.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

// Access keys that would act now, and where two controls share one.
QStringList sharedAccessKeys(const CrosswordWindow& w)
{
    QMap<QChar, QStringList> owners;
    // Only visible, enabled controls count, because a hidden or disabled one does not answer its
    // key; buttons, group boxes and menu-bar entries share one map keyed by the uppercase
    // character.
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !accessKey(b->text()).isNull())
            owners[accessKey(b->text())] << b->objectName();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        if (g->isVisible() && g->isEnabled() && !accessKey(g->title()).isNull())
            owners[accessKey(g->title())] << g->objectName();
    for (const QAction* a : w.menuBar()->actions())
        if (a->isVisible() && a->isEnabled() && !accessKey(a->text()).isNull())
            owners[accessKey(a->text())] << a->objectName();
    QStringList shared;
    // Each clash becomes one line such as "W: Command4 mOW", listing every owner of the key.
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            shared << QString(it.key()) + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
    return shared;
}

// A Level 1 puzzle file with one ten-letter Across word at cell 0 and the given clue.
QByteArray oneWordPuzzleFile(const QString& clue)
{
    // Cell 0 is numbered and cells 1 to 9 are open, which gives ten cells for the ten letters of
    // the answer; every other cell stays blocked.
    QString pattern(104, QLatin1Char('*'));
    pattern[0] = QLatin1Char('1');
    for (int c = 1; c < 10; ++c)
        pattern[c] = QLatin1Char(' ');
    CrosswordPuzzle p;
    p.down[0].numberText = pattern;
    p.across[1] = {QStringLiteral("  1"), QStringLiteral("TABERNACLE"), clue, QStringLiteral("0")};
    p.acrossCount = 1;
    return crossword::test::puzzleFileBytes(p);
}

// The option a list gives its delegate to paint `index`, as the list's own painting makes it.
QStyleOptionViewItem listItemOption(const QListWidget& list, const QModelIndex& index)
{
    // initViewItemOption is protected in QListView; a local subclass can take its member pointer
    // and call it on a list it does not own.
    struct Access : QListWidget {
        static void init(const QListWidget& l, QStyleOptionViewItem* option)
        {
            (l.*(&Access::initViewItemOption))(option);
        }
    };
    QStyleOptionViewItem option;
    Access::init(list, &option);
    // The rect and the selected state are then set as the view's own painting sets them.
    option.rect = list.visualRect(index);
    if (list.selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    return option;
}

// How many pixel rows from `top` to `bottom` of `image` show `ink` rather than `ground` across
// four fifths or more of the columns from `left` to `right`: the thickness of a drawn blank.
int inkRows(const QImage& image, const QColor& ink, const QColor& ground, int left, int right,
            int top, int bottom)
{
    // Colour distance is the sum of the three channel differences; a pixel counts as ink when it
    // is nearer the ink than the ground.
    const auto distance = [](QRgb a, const QColor& b) {
        return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue());
    };
    int rows = 0;
    for (int y = top; y <= bottom; ++y) {
        int inked = 0;
        for (int x = left; x <= right; ++x)
            inked += distance(image.pixel(x, y), ink) < distance(image.pixel(x, y), ground);
        // A row counts once at least four fifths of its columns are ink: across 10 columns, 8
        // inked pass (40 >= 40) and 7 do not (35 < 40).
        rows += inked * 5 >= (right - left + 1) * 4;
    }
    return rows;
}

// Selects clue `row` of a list and types `word` with Enter, as a player does.
void writeWord(const QWidget& w, int list, int row, const QString& word)
{
    QListWidget* l = F::list(w, list);
    l->setFocus();
    // Clearing the row first makes setCurrentRow(row) a real change even when that row was already
    // current, so the list reports the new current row.
    l->setCurrentRow(-1);
    l->setCurrentRow(row);
    typeKeys(word + QLatin1Char('\r'));
}
} // namespace

class CrosswordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensIdleOnLevelOneWithAnySubject()
    {
        F f;
        auto w = f.open();
        QCOMPARE(w->objectName(), QStringLiteral("Form25"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Crossword Puzzles"));
        QCOMPARE(w->statusBar1()->panelText(1),
                 QStringLiteral("Click Start to begin this activity"));
        // Focus starts on Command1, the Start button, and the default options are Level 1 and Any
        // Subject, which the round records as subject 1.
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command1"));
        QVERIFY(w->findChild<OptionButton*>(QStringLiteral("Option3D2_0"))->isChecked());
        QVERIFY(w->findChild<OptionButton*>(QStringLiteral("Option3D1_1"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOPL1"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOPO"))->isChecked());
        QCOMPARE(w->round().puzzleSubject(), qint16(1));
        QCOMPARE(w->round().wordHelpLimit(), qint16(3));
        QCOMPARE(w->round().useButtonsGuard(), NoPuzzleInUse);
        // Level 1 shows cells 0 to 103 only; the cells from 104 on belong to Level 2's 144-cell
        // grid.
        QVERIFY(visibleCell(*w, 103) && !visibleCell(*w, 104));
        QCOMPARE(F::list(*w, 1)->count(), 0);
        for (int b : {5, 26, 27, 28})
            QVERIFY(!w->toolbar1()->isButtonEnabled(b));
        QVERIFY(!w->toolbar2()->isButtonEnabled(1));
        QVERIFY(!w->toolbar2()->isButtonEnabled(2));
        QVERIFY(!w->toolbar2()->isButtonEnabled(3));
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOWH"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOBP"))->isVisible());
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D16"))->isHidden());

        // Level 1: square cells; the grid panel holds all eight rows.
        const QWidget* grid = F::panel(*w, QStringLiteral("Panel3D7_0"));
        // Cell 0 is as wide as it is tall, and the last cell's corner lies within the grid panel.
        QCOMPARE(F::cell(*w, 0)->width(), F::cell(*w, 0)->height());
        QVERIFY(F::cell(*w, 103)->geometry().bottom() <= grid->height());
        QVERIFY(F::cell(*w, 103)->geometry().right() <= grid->width());

        // Selecting Level 2 shows cell 143, the last of the 18-column grid, enabled and still
        // inside the grid panel's height.
        w->findChild<OptionButton*>(QStringLiteral("Option3D2_1"))->select();
        QVERIFY(visibleCell(*w, 143));
        QVERIFY(F::cell(*w, 143)->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mOPL2"))->isChecked());
        QVERIFY(F::cell(*w, 143)->geometry().bottom() <= grid->height());

        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(f.tc.help.calls.last(), (FakeHelp::Call{1, 2002}));
        // No colour and no settings: the window stores nothing.
        QVERIFY(QDir(f.tc.folderPath()).entryList({QStringLiteral("*.Fil")}).isEmpty());
    }

    void launcherButtonClosesAndEscExitsWithoutQuestion()
    {
        F f;
        auto w = f.open();
        // Launcher button 12 on the top toolbar records 12 as the pending activity and hides the
        // window.
        w->toolbar1()->buttonClicked(12);
        QCOMPARE(f.tc.state().PendingActivity, qint16(12));
        QVERIFY(!w->isVisible());

        F g;
        auto v = g.open();
        // Enter is Start.
        g.tc.random.script.enqueue(0.0);
        pressKey(Qt::Key_Return);
        QCOMPARE(v->round().puzzleNumber(), qint16(1));
        // A drawn puzzle writes "S" to the shared ScratchText; Esc clears it again on the way out,
        // and no box is shown.
        QCOMPARE(g.tc.state().ScratchText, QStringLiteral("S"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!v->isVisible());
        QVERIFY(g.tc.messageBox.shown.isEmpty());
        QVERIFY(g.tc.state().ScratchText.isEmpty());
    }

    void cellClickBeforeStartWarns()
    {
        F f;
        auto w = f.open();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        // A cell clicked before Start brings the warning, a beep, and the focus back on Start.
        QTest::mouseClick(F::cell(*w, 5), Qt::LeftButton);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Cross Word Activity")});
        QCOMPARE(f.tc.messageBox.shown.first().text,
                 QStringLiteral("Please click appropriate") + CR +
                     QStringLiteral("Button to begin the Activity."));
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("beep")});
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command1"));
        // A click on a cell's letter is a click on the cell, handled once.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Label3_7")), Qt::LeftButton);
        // Label3_7 lies over cell 7: a count of two boxes shows the label's click reached the
        // cell's handler exactly once.
        QCOMPARE(f.tc.messageBox.shown.size(), 2);
    }

    void startDrawsFillsAndShowsTheChooser()
    {
        F f;
        auto w = f.open();
        f.start(*w, 2);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 2);
        QCOMPARE(w->round().puzzleNumber(), qint16(2));
        QCOMPARE(F::list(*w, 1)->count(), p.acrossCount);
        QCOMPARE(F::list(*w, 1)->item(0)->text(), p.acrossListItems().first());
        QVERIFY(F::list(*w, 1)->item(0)->text().startsWith(QStringLiteral("  1 - ")));
        QCOMPARE(F::list(*w, 2)->item(0)->text(), p.downListItems().first());
        const QList<GridCellMark> marks = p.numberGridCells(103);
        // Every Level 1 cell shows its number or nothing and takes its colour from the blocked
        // flag that numberGridCells gives for the same puzzle.
        for (int i = 0; i < 104; ++i) {
            QCOMPARE(F::cell(*w, i)->caption(),
                     marks[i].number ? QString::number(marks[i].number) : QString());
            QCOMPARE(vbFromColor(F::cell(*w, i)->backColor()),
                     marks[i].blocked ? VbColor(0x404040) : VbColor(0xFFFFFF));
        }
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D16"))->isHidden());
        // While the chooser panel Panel3D16 shows, the focus is on Use Puzzle (Command5), and
        // Start has become a disabled Next, with the Next menu item, the level menu and Frame1
        // disabled as well.
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command5"));
        QCOMPARE(F::button(*w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(!F::button(*w, "Command1")->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mON"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOPL"))->isEnabled());
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mOUse"))->isEnabled());

        // A clue clicked behind the chooser: the warning, back to Use Puzzle, nothing selected.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        QListWidget* across = F::list(*w, 1);
        // The click goes to the viewport at the second item's centre, where a real press on a clue
        // lands.
        QTest::mouseClick(across->viewport(), Qt::LeftButton, {},
                          across->visualItemRect(across->item(1)).center());
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Cross Word Activity")});
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command5"));
        QCOMPARE(across->currentRow(), -1);
        // Command3D1 is the answer box; it stays hidden while no puzzle is in use.
        QVERIFY(F::button(*w, "Command3D1")->isHidden());

        // Next Puzzle leaves nothing of the last puzzle.
        f.tc.random.script.enqueue(F::drawOf(7));
        F::button(*w, "Command6")->click();
        const CrosswordPuzzle q = crossword::test::builtIn(CrosswordLevel::Level1, 7);
        QCOMPARE(F::list(*w, 1)->count(), q.acrossCount);
        QCOMPARE(F::list(*w, 2)->count(), q.downCount);
        const QList<GridCellMark> qm = q.numberGridCells(103);
        // Each cell's colour is compared with puzzle 7's blocked flags, so no blocked cell of
        // puzzle 2 may remain.
        for (int i = 0; i < 104; ++i)
            QCOMPARE(vbFromColor(F::cell(*w, i)->backColor()),
                     qm[i].blocked ? VbColor(0x404040) : VbColor(0xFFFFFF));

        F::button(*w, "Command5")->click();
        // Use Puzzle enables Check and side buttons 1 and 3, and Word Help loses its "Op" caption.
        QVERIFY(F::button(*w, "Command3")->isEnabled());
        QVERIFY(w->toolbar2()->isButtonEnabled(1));
        QVERIFY(w->toolbar2()->isButtonEnabled(3));
        QCOMPARE(F::button(*w, "Command4")->text(), QStringLiteral("&Word Help"));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D16"))->isHidden());
        // Across 1 selected, the focus in the answer box.
        QCOMPARE(F::list(*w, 1)->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command3D1"));
        QCOMPARE(w->round().useButtonsGuard(), PuzzleInUse);
    }

    void twentyOneDrawsCycleAndPoolsSurviveLevelChanges()
    {
        F f;
        // The OK is queued before the window opens; the check after the loop proves that no box
        // took it during the first 20 draws.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        QSet<int> seen;
        for (int k = 1; k <= 20; ++k) {
            f.tc.random.script.enqueue(F::drawOf(k));
            if (k == 1)
                F::button(*w, "Command1")->click();
            else
                F::button(*w, "Command6")->click();
            seen.insert(w->round().puzzleNumber());
            if (k == 5) {
                // Level 2 draws from its own pool; back at Level 1 the progress is kept.
                F::button(*w, "Command10")->click();
                F::button(*w, "Command7")->click();
                // builtIn[0] is the Level 1 pool: five draws give a used count of 5.
                QCOMPARE(w->round().pools().builtIn[0].usedCount, qint16(5));
            }
        }
        QCOMPARE(seen.size(), 20);
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        f.tc.random.script.enqueue(F::drawOf(4));
        // The 21st draw finds the pool used up: the notice shows, the pool restarts with puzzle 4
        // as its only used entry, and Level 2's pool stays at 0.
        F::button(*w, "Command6")->click();
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Information")});
        QVERIFY(f.tc.messageBox.shown.first().text.contains(PuzzlePoolWords));
        QCOMPARE(w->round().puzzleNumber(), qint16(4));
        QCOMPARE(w->round().pools().builtIn[0].usedCount, qint16(1));
        QCOMPARE(w->round().pools().builtIn[1].usedCount, qint16(0));
    }

    void gospelFilesSkipMissingAndReportNone()
    {
        F f;
        // Only puzzle 3 exists, written under a lower-case name; the draw still finds it and
        // reports it as Cwpge3.Fil.
        f.tc.writeFile(QStringLiteral("cwpge3.fil"),
                       crossword::test::builtInFileBytes(CrosswordLevel::Level1, 3));
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        QVERIFY(menuItem(*w, QStringLiteral("mOPG"))->isChecked());
        // Several values are queued to feed however many draws the window makes before it settles
        // on the one file present.
        for (double r : {0.0, 0.3, 0.5, 0.7, 0.9, 0.15, 0.45})
            f.tc.random.script.enqueue(r);
        F::button(*w, "Command1")->click();
        QCOMPARE(w->round().puzzleNumber(), qint16(3));
        QCOMPARE(w->round().puzzleFileName(), QStringLiteral("Cwpge3.Fil"));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        // The rest of the cycle is skipped; after the notice puzzle 3 comes again.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        F::button(*w, "Command6")->click();
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Information")});
        QCOMPARE(w->round().puzzleNumber(), qint16(3));
        QCOMPARE(F::list(*w, 1)->count(),
                 crossword::test::builtIn(CrosswordLevel::Level1, 3).acrossCount);

        // No Level 2 file: one Loading Error box, a blank grid, Use Puzzle disabled.
        F g;
        auto v = g.open();
        v->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        v->findChild<OptionButton*>(QStringLiteral("Option3D2_1"))->select();
        g.tc.messageBox.answer(MessageAnswer::Ok);
        F::button(*v, "Command1")->click();
        QCOMPARE(g.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
        // The box names the files, and the chooser no longer offers puzzles it does not have.
        QCOMPARE(g.tc.messageBox.shown.first().text,
                 shared::loadingErrorText(QStringLiteral("Cwpgh1.Fil to Cwpgh20.Fil")));
        const QString chooser = F::panel(*v, "Panel3D16")->caption();
        QVERIFY(!chooser.contains(QStringLiteral("several")));
        QVERIFY(chooser.contains(QStringLiteral("No puzzle could")));
        QCOMPARE(F::list(*v, 1)->count(), 0);
        // All 144 Level 2 cells stay without a number, since nothing loaded.
        for (int i = 0; i < 144; ++i)
            QVERIFY(F::cell(*v, i)->caption().isEmpty());
        QVERIFY(!F::button(*v, "Command5")->isEnabled());
        QVERIFY(!menuItem(*v, QStringLiteral("mOUse"))->isEnabled());
        // With no puzzle to use, the focus goes to Next Puzzle (Command6).
        QCOMPARE(QApplication::focusWidget(), F::button(*v, "Command6"));
        // Next Puzzle tries again; Exit Activity closes.
        g.tc.messageBox.answer(MessageAnswer::Ok);
        F::button(*v, "Command6")->click();
        // A second failed try shows one more box, two in all.
        QCOMPARE(g.tc.messageBox.shown.size(), 2);
        // A file put in place is found by the next try, and the chooser offers puzzles again.
        g.tc.writeFile(QStringLiteral("Cwpgh7.Fil"),
                       crossword::test::builtInFileBytes(CrosswordLevel::Level2, 7));
        F::button(*v, "Command6")->click();
        // The count stays at two: the file written in between loads without a box and becomes the
        // drawn puzzle.
        QCOMPARE(g.tc.messageBox.shown.size(), 2);
        QCOMPARE(v->round().puzzleNumber(), qint16(7));
        QVERIFY(F::button(*v, "Command5")->isEnabled());
        QVERIFY(F::panel(*v, "Panel3D16")->caption().contains(QStringLiteral("several")));
        F::button(*v, "Command11")->click();
        QVERIFY(!v->isVisible());
    }

    // A puzzle file that is there and does not load is named, with its record, in the "Loading
    // Error" box; another puzzle is drawn in its place and can be used.
    void damagedGospelFileAmongGoodOnesIsNamed()
    {
        F f;
        f.tc.writeFile(QStringLiteral("Cwpge1.Fil"),
                       crossword::test::builtInFileBytes(CrosswordLevel::Level1, 1));
        QByteArray cut = crossword::test::builtInFileBytes(CrosswordLevel::Level1, 2);
        // The cut ends the bytes at the last quote found at or before the fourth-to-last byte, so
        // the final record ends short.
        cut.truncate(cut.lastIndexOf('"', cut.size() - 4));
        f.tc.writeFile(QStringLiteral("Cwpge2.Fil"), cut);
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.start(*w, 2);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
        const QString said = f.tc.messageBox.shown.first().text;
        // The expected record is the last, partial line of the cut bytes: its newline count plus
        // one.
        QVERIFY2(said.endsWith(QStringLiteral("Cwpge2.Fil, record %1")
                                   .arg(QString::fromLatin1(cut).count(QLatin1Char('\n')) + 1)),
                 qPrintable(said));
        // The damaged puzzle 2 is passed over and puzzle 1 takes its place, ready to use.
        QCOMPARE(w->round().puzzleNumber(), qint16(1));
        QVERIFY(F::button(*w, "Command5")->isEnabled());
        QVERIFY(F::panel(*w, "Panel3D16")->caption().contains(QStringLiteral("several")));
        F::button(*w, "Command5")->click();
        QCOMPARE(F::list(*w, 1)->count(),
                 crossword::test::builtIn(CrosswordLevel::Level1, 1).acrossCount);
    }

    void answerBoxWidthFollowsTheWord_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("width");
        QTest::newRow("3 Across, smaller") << 3 << 1 << 9 << 700;
        QTest::newRow("3 Across, full") << 3 << 1 << 0 << 1000;
        QTest::newRow("4 Across, smaller") << 4 << 1 << 9 << 760;
        QTest::newRow("5 Down, full") << 5 << 2 << 0 << 1300;
        QTest::newRow("8 Down, smaller") << 8 << 2 << 9 << 1600;
        QTest::newRow("8 Down, full") << 8 << 2 << 0 << 1900;
    }
    // Widths are in twips and converted with twipsToPx. In the smaller display Across grows by 60
    // per letter (3 letters give 700, 4 give 760). In full screen, Down grows by 200 per letter (5
    // give 1300, 8 give 1900).
    void answerBoxWidthFollowsTheWord()
    {
        QFETCH(int, letters);
        QFETCH(int, list);
        QFETCH(int, displayMode);
        QFETCH(int, width);
        const CrosswordDirection d =
            list == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
        // The first built-in word of that length and direction.
        int level = -1, number = 0, index = 0;
        // index stays 0 until a word of the right length is found, and that ends all three loops,
        // so the chosen word is the first in level, puzzle and entry order.
        for (int l = 0; l < 2 && !index; ++l) {
            for (int n = 1; n <= 20 && !index; ++n) {
                const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel(l), n);
                for (int i = 1; i <= p.count(d) && !index; ++i) {
                    if (p.entry(d, i).answer.size() == letters) {
                        level = l;
                        number = n;
                        index = i;
                    }
                }
            }
        }
        QVERIFY(index > 0);
        F f{qint16(displayMode)};
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D2_") + QString::number(level))
            ->select();
        f.play(*w, number);
        F::list(*w, list)->setFocus();
        // setCurrentRow takes a 0-based row, while index is the 1-based entry number.
        F::list(*w, list)->setCurrentRow(index - 1);
        QCOMPARE(F::button(*w, "Command3D1")->width(), twipsToPx(width));
        QCOMPARE(w->round().selectedAnswer().size(), letters);
        // The box stays inside the top strip.
        const QWidget* strip = F::panel(*w, QStringLiteral("Panel3D2"));
        QVERIFY(F::button(*w, "Command3D1")->geometry().right() < strip->width());
    }

    void cellThatStartsTwoWordsAlternates()
    {
        F f;
        auto w = f.open();
        f.play(*w, 3);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 3);
        // Clue 15 of Level 1 puzzle 3 numbers a cell that starts both an Across and a Down word.
        const int across = p.findEntry(CrosswordDirection::Across, 15);
        const int down = p.findEntry(CrosswordDirection::Down, 15);
        QVERIFY(across > 0 && down > 0);
        const int cell = p.entry(CrosswordDirection::Across, across).start();
        const int other = p.entry(CrosswordDirection::Across, 1).start();
        QList<int> directions;
        // The three clicks on the shared cell alternate Across, Down, Across; a click on Across
        // 1's start and then back on the shared cell gives Across again.
        for (int c : {cell, cell, cell, other, cell}) {
            // On the letter, as a player clicks.
            QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Label3_") + QString::number(c)),
                              Qt::LeftButton);
            directions.append(w->round().selectedDirection());
        }
        QCOMPARE(directions, (QList<int>{1, 2, 1, 1, 1}));
        QCOMPARE(w->round().selectedEntry(), qint16(across));
        // The shared cell is highlighted in palette colour 11 while its word is selected.
        QCOMPARE(vbFromColor(F::cell(*w, cell)->backColor()), vbFromColor(paletteColor(11)));

        // Level 2 puzzle 16: Down 20 to 22 are selectable from their cells.
        F g;
        auto v = g.open();
        v->findChild<OptionButton*>(QStringLiteral("Option3D2_1"))->select();
        g.play(*v, 16);
        const CrosswordPuzzle q = crossword::test::builtIn(CrosswordLevel::Level2, 16);
        for (int k = 20; k <= 22; ++k) {
            const CrosswordEntry& e = q.entry(CrosswordDirection::Down, k);
            QTest::mouseClick(F::cell(*v, e.start()), Qt::LeftButton);
            // A second click is made only when the first one chose Across, because a shared start
            // cell alternates directions.
            if (v->round().selectedDirection() != 2)
                QTest::mouseClick(F::cell(*v, e.start()), Qt::LeftButton);
            QCOMPARE(v->round().selectedDirection(), qint16(2));
            QCOMPARE(v->round().selectedEntry(), qint16(k));
            // The Down list's current row follows the entry: entry k is row k - 1.
            QCOMPARE(F::list(*v, 2)->currentRow(), k - 1);
        }
    }

    void typingFillsTheBoxAndWritesTheWord()
    {
        F f;
        auto w = f.open();
        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        const CrosswordEntry& a1 = p.entry(CrosswordDirection::Across, 1);
        Command3D* box = F::button(*w, "Command3D1");
        // Typed letters show in capitals; the space and the digit leave the box as it was.
        typeKeys(QStringLiteral("ab 1"));
        QCOMPARE(box->text(), QStringLiteral("AB"));
        pressKey(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("AB"));
        pressKey(Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("A"));
        f.tc.sound.events.clear();
        // Types as many letters as the answer has on top of the "A" still in the box, one too
        // many: the box stops at the answer's length and the extra key beeps once.
        typeKeys(QStringLiteral("bcdefghijklmn").left(int(a1.answer.size())));
        QCOMPARE(box->text().size(), a1.answer.size());
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("beep")});

        // Two letters into the word: its first two cells, the rest empty; then Across 2.
        pressKey(Qt::Key_Backspace);
        // Empties the box one Backspace at a time before the partial word is typed.
        while (!box->text().isEmpty())
            pressKey(Qt::Key_Backspace);
        typeKeys(QStringLiteral("xy\r"));
        const QList<int> cells = p.wordCells(CrosswordDirection::Across, 1, 13);
        QCOMPARE(F::letter(*w, cells[0]), QStringLiteral("X"));
        QCOMPARE(F::letter(*w, cells[1]), QStringLiteral("Y"));
        for (int k = 2; k < cells.size(); ++k)
            QVERIFY(F::letter(*w, cells[k]).isEmpty());
        // Enter writes the partial word and moves on to Across 2 (row 1), with the focus back in
        // the Across list.
        QCOMPARE(F::list(*w, 1)->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), F::list(*w, 1));

        // A digit pressed in a list is carried into the box and typed.
        typeKeys(QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), box);
        // Enter on an empty box returns to the list.
        pressKey(Qt::Key_Backspace);
        // Backspace removes the carried "7", so this Enter falls on an empty box.
        pressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), F::list(*w, 1));
        // Tab in the Across list: Down 1.
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), F::list(*w, 2));
        QCOMPARE(F::list(*w, 2)->currentRow(), 0);
        QCOMPARE(w->round().selectedDirection(), qint16(2));
        // Shift+Down moves one clue on; at the end only the focus moves.
        pressKey(Qt::Key_Return);
        // Enter first returns the focus to the Down list, where Shift+Down moves from row 0 to row
        // 1.
        pressKey(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(F::list(*w, 2)->currentRow(), 1);
    }

    void lastCluesWrapAround()
    {
        F f;
        auto w = f.open();
        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        F::list(*w, 1)->setCurrentRow(p.acrossCount - 1);
        // Enter on the last Across clue goes on to Down 1 in the Down list; Enter on the last Down
        // clue comes back to Across 1.
        typeKeys(QStringLiteral("q\r"));
        QCOMPARE(QApplication::focusWidget(), F::list(*w, 2));
        QCOMPARE(F::list(*w, 2)->currentRow(), 0);
        F::list(*w, 2)->setCurrentRow(p.downCount - 1);
        typeKeys(QStringLiteral("q\r"));
        QCOMPARE(QApplication::focusWidget(), F::list(*w, 1));
        QCOMPARE(F::list(*w, 1)->currentRow(), 0);
    }

    void wholePuzzleSolvedByKeys()
    {
        // Display mode 0 is the full-screen layout, which the final font check relies on.
        F f(0);
        auto w = f.open();
        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        for (int i = 1; i <= p.acrossCount; ++i)
            typeKeys(p.entry(CrosswordDirection::Across, i).answer.toLower() + QLatin1Char('\r'));
        for (int i = 1; i <= p.downCount; ++i)
            typeKeys(p.entry(CrosswordDirection::Down, i).answer.toLower() + QLatin1Char('\r'));
        f.tc.sound.events.clear();
        // The fake clock's time before the check is kept, so the waits that follow the check can
        // be measured.
        const qint64 before = f.tc.clock.ms;
        F::button(*w, "Command3")->click();
        QCOMPARE(w->round().correctCount(), qint16(p.wordTotal()));
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("Right.wav")});
        // One second with the bars, then the face for two and one.
        QVERIFY(f.tc.clock.ms - before >= 3000);
        QCOMPARE(F::button(*w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(F::button(*w, "Command1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command1"));
        // A solved puzzle disables Check and side button 1, clears ScratchText and gives the Word
        // Help button back its "Op" caption.
        QVERIFY(!F::button(*w, "Command3")->isEnabled());
        QVERIFY(!w->toolbar2()->isButtonEnabled(1));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D27"))->isHidden());
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D7_0"))->isHidden());
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D20"))->isHidden());
        QVERIFY(f.tc.state().ScratchText.isEmpty());
        QCOMPARE(w->round().useButtonsGuard(), NoPuzzleInUse);
        QCOMPARE(F::button(*w, "Command4")->text(), QStringLiteral("&Word Help Op"));
        // Full-screen display: the information panel keeps size 14.
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D12"))->font().pointSizeF(), 14.0);
    }

    void checkGradesAndColours()
    {
        F f;
        auto w = f.open();
        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        const qreal fontBefore = F::panel(*w, QStringLiteral("Panel3D12"))->font().pointSizeF();
        // Nothing typed: every word blank, no wrong sound, two and two seconds.
        const qint64 before = f.tc.clock.ms;
        F::button(*w, "Command3")->click();
        QCOMPARE(w->round().blankCount(), qint16(p.wordTotal()));
        QVERIFY(f.tc.sound.events.isEmpty());
        // With nothing typed, at least 4 and under 5 seconds pass on the fake clock.
        QVERIFY(f.tc.clock.ms - before >= 4000 && f.tc.clock.ms - before < 5000);
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D21"))->caption(),
                 QStringLiteral("Blank = ") + QString::number(p.wordTotal()));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D19"))->caption(),
                 QStringLiteral("Correct = 0"));
        // Panel3D15_0, _1 and _2 are the correct, wrong and blank bars; the blank bar is full when
        // every word is blank.
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D15_2"))->floodPercent(), 100);
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D12"))->font().pointSizeF(), fontBefore);
        const int a1 = p.entry(CrosswordDirection::Across, 1).start();
        // Across 1's start cell is either the blank colour 13 or the selection colour 11, since it
        // can still be the selected clue.
        QCOMPARE(vbFromColor(F::cell(*w, a1)->backColor()) == vbFromColor(paletteColor(13)) ||
                     vbFromColor(F::cell(*w, a1)->backColor()) == vbFromColor(paletteColor(11)),
                 true);

        // Across 1 right, Across 2 wrong: red letters win over blue, the wrong sound.
        F::list(*w, 1)->setFocus();
        F::list(*w, 1)->setCurrentRow(0);
        typeKeys(p.entry(CrosswordDirection::Across, 1).answer.toLower() + QLatin1Char('\r'));
        // Across 2 gets a "z" for every letter: a complete word that is wrong.
        typeKeys(QString(p.entry(CrosswordDirection::Across, 2).answer.size(), QLatin1Char('z')) +
                 QLatin1Char('\r'));
        f.tc.sound.events.clear();
        F::button(*w, "Command3")->click();
        QCOMPARE(w->round().correctCount(), qint16(1));
        QCOMPARE(w->round().wrongCount(), qint16(1));
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("Wrong.wav")});
        // The correct bar's fill is checkPercentage of 1 word out of the puzzle's total.
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D15_0"))->floodPercent(),
                 checkPercentage(1, p.wordTotal()));
        const int a2 = p.entry(CrosswordDirection::Across, 2).start();
        const QLabel* l = w->findChild<QLabel*>(QStringLiteral("Label3_") + QString::number(a2));
        QCOMPARE(vbFromColor(l->palette().color(QPalette::WindowText)),
                 vbFromColor(paletteColor(12)));
        // The Across clue selected again goes on with the puzzle: the result lines go.
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D19"))->isHidden());
        QCOMPARE(w->round().puzzlePhase(), PhaseInPlay);
    }

    void checkOfASmallPuzzle_data()
    {
        QTest::addColumn<QStringList>("words"); // CAT, COW, TOE as typed ("" = left empty)
        QTest::addColumn<QList<int>>("counts"); // correct, wrong, blank
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<int>("cell0Letter"); // palette colour of the shared C
        // Bars are percentages of the three words: one word gives 33 and two give 67.
        QTest::newRow("all blank") << QStringList{{}, {}, {}} << QList<int>{0, 0, 3}
                                   << QList<int>{0, 0, 100} << QStringList{} << -1;
        QTest::newRow("one right")
            << QStringList{QStringLiteral("cat"), {}, {}} << QList<int>{1, 0, 2}
            << QList<int>{33, 0, 67} << QStringList{} << 1;
        // "cox" is wrong and shares its C with the right CAT: cell 0's letter takes the wrong
        // colour 12.
        QTest::newRow("red wins the shared letter")
            << QStringList{QStringLiteral("cat"), QStringLiteral("cox"), {}} << QList<int>{1, 1, 1}
            << QList<int>{33, 33, 33} << QStringList{QStringLiteral("Wrong.wav")} << 12;
        // "to" fills only two of TOE's three cells, so the word counts as blank, not wrong.
        QTest::newRow("blank letters in a blank word")
            << QStringList{{}, {}, QStringLiteral("to")} << QList<int>{0, 0, 3}
            << QList<int>{0, 0, 100} << QStringList{} << -1;
    }
    void checkOfASmallPuzzle()
    {
        QFETCH(QStringList, words);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, bars);
        QFETCH(QStringList, sounds);
        QFETCH(int, cell0Letter);
        F f;
        f.tc.writeFile(QStringLiteral("Cwpge1.Fil"), smallPuzzleFile());
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        f.play(*w, 1);
        QCOMPARE(w->round().wordTotal(), qint16(3));
        // Word k is CAT (Across row 0), COW (Down row 0) or TOE (Down row 1).
        const int lists[] = {1, 2, 2};
        const int rows[] = {0, 0, 1};
        for (int k = 0; k < 3; ++k)
            if (!words[k].isEmpty())
                writeWord(*w, lists[k], rows[k], words[k]);
        f.tc.sound.events.clear();
        F::button(*w, "Command3")->click();
        const CrosswordRound& s = w->round();
        QCOMPARE((QList<int>{s.correctCount(), s.wrongCount(), s.blankCount()}), counts);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(
                F::panel(*w, QStringLiteral("Panel3D15_") + QString::number(k))->floodPercent(),
                bars[k]);
        QCOMPARE(f.tc.sound.describe(), sounds);
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D19"))->caption(),
                 QStringLiteral("Correct = ") + QString::number(counts[0]));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D20"))->caption(),
                 QStringLiteral("Wrong = ") + QString::number(counts[1]));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D21"))->caption(),
                 QStringLiteral("Blank = ") + QString::number(counts[2]));
        const QLabel* c0 = w->findChild<QLabel*>(QStringLiteral("Label3_0"));
        // -1 marks rows where cell 0 holds no letter, so its colour is not checked.
        if (cell0Letter >= 0)
            QCOMPARE(vbFromColor(c0->palette().color(QPalette::WindowText)),
                     vbFromColor(paletteColor(cell0Letter)));
        // A blank word's letters are light magenta, its empty cells too.
        if (!words[2].isEmpty() && words[2].size() < 3) {
            // Cell 2 holds the T shared by CAT and TOE; cell 28 is TOE's third cell, left empty by
            // "to".
            const QLabel* t = w->findChild<QLabel*>(QStringLiteral("Label3_2"));
            QCOMPARE(vbFromColor(t->palette().color(QPalette::WindowText)),
                     vbFromColor(paletteColor(13)));
            QCOMPARE(vbFromColor(F::cell(*w, 28)->backColor()), vbFromColor(paletteColor(13)));
        }
    }

    void viewPuzzleWordsAsksThenReveals()
    {
        F f;
        auto w = f.open();
        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        // No leaves play going on: the question shows with button 1 as its default, and Check
        // stays enabled.
        f.tc.messageBox.answer(MessageAnswer::No);
        triggerMenuItem(*w, QStringLiteral("mOEnd"));
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("View Puzzle Words")});
        QCOMPARE(f.tc.messageBox.shown.last().defaultButton, 1);
        QVERIFY(F::button(*w, "Command3")->isEnabled());

        f.tc.messageBox.answer(MessageAnswer::Yes);
        triggerMenuItem(*w, QStringLiteral("mOEnd"));
        // After Yes, every cell of every word shows its answer letter on white.
        for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down}) {
            for (int i = 1; i <= p.count(d); ++i) {
                const QList<int> cells = p.wordCells(d, i, 13);
                for (int k = 0; k < cells.size(); ++k) {
                    QCOMPARE(F::letter(*w, cells[k]), QString(p.entry(d, i).answer.at(k)));
                    QCOMPARE(vbFromColor(F::cell(*w, cells[k])->backColor()), VbColor(0xFFFFFF));
                }
            }
        }
        // The answer box hides, Check and the menu item go, Next is enabled and the scratch mark
        // is cleared.
        QVERIFY(F::button(*w, "Command3D1")->isHidden());
        QVERIFY(!F::button(*w, "Command3")->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOEnd"))->isEnabled());
        QVERIFY(F::button(*w, "Command1")->isEnabled());
        QVERIFY(f.tc.state().ScratchText.isEmpty());
    }

    void wordHelpLimitWrapsAndHelpsAreCounted()
    {
        F f;
        auto w = f.open();
        F::button(*w, "Command4")->click();
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QVERIFY(menuItem(*w, QStringLiteral("mOW"))->isChecked());
        Panel3D* limit = F::panel(*w, QStringLiteral("Panel3D24"));
        // Command8 steps the limit up from its starting 3, so three clicks reach 6 and a fourth
        // wraps to 0; Command9 steps down, from 0 back to 6.
        for (int k = 0; k < 3; ++k)
            F::button(*w, "Command8")->click();
        QCOMPARE(limit->caption(), QStringLiteral("6"));
        F::button(*w, "Command8")->click();
        QCOMPARE(limit->caption(), QStringLiteral("0"));
        F::button(*w, "Command9")->click();
        QCOMPARE(limit->caption(), QStringLiteral("6"));
        for (int k = 0; k < 5; ++k)
            F::button(*w, "Command9")->click();
        // Five more steps down from 6 leave the limit at 1.
        QCOMPARE(w->round().wordHelpLimit(), qint16(1));
        F::button(*w, "Command7")->click();
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QVERIFY(!menuItem(*w, QStringLiteral("mOW"))->isChecked());
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command4"));

        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        // The limit becomes the number of helps left for the next puzzle.
        QCOMPARE(w->round().wordHelpsLeft(), qint16(1));
        f.tc.messageBox.answer(MessageAnswer::Yes);
        // Yes uses the help: Across 1's first cell shows the answer's letter and the list moves on
        // to Across 2.
        F::button(*w, "Command4")->click();
        const MessageBoxRequest& ask = f.tc.messageBox.shown.last();
        QVERIFY(ask.text.endsWith(QStringLiteral("You have 1 Help left!")));
        QCOMPARE(ask.defaultButton, 1);
        const QList<int> cells = p.wordCells(CrosswordDirection::Across, 1, 13);
        QCOMPARE(F::letter(*w, cells[0]),
                 QString(p.entry(CrosswordDirection::Across, 1).answer[0]));
        QCOMPARE(F::list(*w, 1)->currentRow(), 1);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        // With no help left, side button 2 brings the Sorry box and Word Help is disabled.
        w->toolbar2()->buttonClicked(2);
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Sorry!  All of your Word Helps") + CR +
                     QStringLiteral("have been used for this puzzle!"));
        QVERIFY(!F::button(*w, "Command4")->isEnabled());
    }

    void closeDuringTheCheckWaitsForItsEnd_data()
    {
        QTest::addColumn<int>("closer");
        QTest::newRow("Esc") << 0;
        QTest::newRow("launcher 12") << 1;
        QTest::newRow("Exit") << 2;
    }
    void closeDuringTheCheckWaitsForItsEnd()
    {
        QFETCH(int, closer);
        F f;
        auto w = f.open();
        f.play(*w, 1);
        typeKeys(QStringLiteral("zz\r"));
        // Queued now, run where the check lets events run.
        QTimer::singleShot(0, w.get(), [&] {
            if (closer == 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (closer == 1)
                w->toolbar1()->buttonClicked(12);
            else
                F::button(*w, "Command2")->click();
        });
        // The click returns after both the check and the close have run; the window is hidden with
        // phase 0, and only launcher button 12 leaves a pending activity.
        F::button(*w, "Command3")->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->round().puzzlePhase(), qint16(0));
        QCOMPARE(f.tc.state().PendingActivity, qint16(closer == 1 ? 12 : 0));
    }

    // A clue pressed while no puzzle is in use brings the warning and is selected nowhere, so no
    // stale selection is left in either list once the puzzle is in use.
    void clueClickedBeforeUsePuzzleSelectsNothing_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("underWordHelpPanel");
        QTest::newRow("Across, chooser") << 1 << false;
        QTest::newRow("Down, chooser") << 2 << false;
        QTest::newRow("Down, word help panel") << 2 << true;
    }
    void clueClickedBeforeUsePuzzleSelectsNothing()
    {
        QFETCH(int, list);
        QFETCH(bool, underWordHelpPanel);
        F f;
        auto w = f.open();
        f.start(*w, 2);
        // Command10 opens the word-help panel over the chooser, so the focus returns to the
        // panel's OK (Command7) rather than to Use Puzzle.
        if (underWordHelpPanel)
            F::button(*w, "Command10")->click();
        QListWidget* clues = F::list(*w, list);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        QTest::mouseClick(clues->viewport(), Qt::LeftButton, {},
                          clues->visualItemRect(clues->item(2)).center());
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Cross Word Activity")});
        QCOMPARE(QApplication::focusWidget(),
                 F::button(*w, underWordHelpPanel ? "Command7" : "Command5"));
        // Neither list may keep a current row or a selected item from the rejected click.
        for (int l : {1, 2}) {
            QCOMPARE(F::list(*w, l)->currentRow(), -1);
            QVERIFY(F::list(*w, l)->selectedItems().isEmpty());
        }
        if (underWordHelpPanel)
            F::button(*w, "Command7")->click();
        // Use Puzzle then selects Across 1 and only that clue.
        F::button(*w, "Command5")->click();
        // Across 1 is worked; the Down list shows no clue.
        QCOMPARE(F::list(*w, 1)->selectedItems(), QList<QListWidgetItem*>{F::list(*w, 1)->item(0)});
        QVERIFY(F::list(*w, 2)->selectedItems().isEmpty());
    }

    // After a check that found errors, the selected clue is selected again, which goes on with
    // the puzzle: the result lines go, for an Across clue as for a Down one (whose list also
    // moves one clue on). With no clue selected they stay.
    void checkResultsGoWithTheSelectedClue_data()
    {
        QTest::addColumn<int>("list"); // 0: no clue selected
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<int>("rowAfter");
        QTest::newRow("Across, side button") << 1 << false << 1;
        QTest::newRow("Across, Check clicked") << 1 << true << 1;
        QTest::newRow("Down, side button") << 2 << false << 1;
        QTest::newRow("Down, Check clicked") << 2 << true << 1;
        QTest::newRow("no clue") << 0 << false << -1;
    }
    void checkResultsGoWithTheSelectedClue()
    {
        QFETCH(int, list);
        QFETCH(bool, byMouse);
        QFETCH(int, rowAfter);
        F f;
        auto w = f.open();
        f.play(*w, 1);
        typeKeys(QStringLiteral("zz\r")); // Across 1 written wrong; Across 2 selected
        QCOMPARE(QApplication::focusWidget(), F::list(*w, 1));
        if (list != 1)
            pressKey(Qt::Key_Tab); // Down 1
        if (list == 0)
            F::button(*w, "Command2")->setFocus(Qt::TabFocusReason); // drops the Down clue
        if (byMouse)
            QTest::mouseClick(F::button(*w, "Command3"), Qt::LeftButton);
        else
            w->toolbar2()->clickButton(1);
        QVERIFY(w->round().blankCount() > 0);
        // The result lines stay only when no clue was selected; otherwise the check selects the
        // clue again and the phase goes back to in play.
        const bool linesShown = list == 0;
        for (const char* line : {"Panel3D19", "Panel3D20", "Panel3D21"})
            QCOMPARE(!F::panel(*w, QString::fromLatin1(line))->isHidden(), linesShown);
        QCOMPARE(w->round().puzzlePhase(), linesShown ? PhaseResultsShown : PhaseInPlay);
        if (list != 0) {
            QCOMPARE(QApplication::focusWidget(), F::list(*w, list));
            // Across stays on row 1, where Enter had left it; Down moves on from row 0 to row 1.
            QCOMPARE(F::list(*w, list)->currentRow(), rowAfter);
            QCOMPARE(w->round().selectedDirection(), qint16(list));
        }
    }

    void exitFocusDropsTheDownHighlight()
    {
        F f;
        auto w = f.open();
        f.play(*w, 1);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel::Level1, 1);
        // Enter on the empty box returns to the Across list; Tab then selects Down 1, whose start
        // cell takes colour 11.
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Tab);
        QCOMPARE(w->round().selectedDirection(), qint16(2));
        const int start = p.entry(CrosswordDirection::Down, 1).start();
        QCOMPARE(vbFromColor(F::cell(*w, start)->backColor()), vbFromColor(paletteColor(11)));
        // A Tab-reason focus on Exit behaves like keyboard movement: the Down highlight and index
        // go, Word Help is disabled and the information panel names the Exit button.
        F::button(*w, "Command2")->setFocus(Qt::TabFocusReason);
        QCOMPARE(vbFromColor(F::cell(*w, start)->backColor()), VbColor(0xFFFFFF));
        QCOMPARE(w->round().downListIndex(), NoDownListIndex);
        QVERIFY(!F::button(*w, "Command4")->isEnabled());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D12"))->caption(),
                 QStringLiteral("Exit Button"));
    }

    void wordHelpAtLimitZeroAndNoOnDown()
    {
        F f;
        auto w = f.open();
        F::button(*w, "Command4")->click();
        // Three steps down from 3 reach a limit of 0, so the puzzle starts with no helps.
        for (int k = 0; k < 3; ++k)
            F::button(*w, "Command9")->click();
        F::button(*w, "Command7")->click();
        f.play(*w, 1);
        QVERIFY(!F::button(*w, "Command4")->isEnabled());
        f.tc.messageBox.answer(MessageAnswer::Ok);
        w->toolbar2()->buttonClicked(2);
        QVERIFY(f.tc.messageBox.shown.last().text.startsWith(QStringLiteral("Sorry!")));
        QVERIFY(!F::button(*w, "Command4")->isEnabled());

        // Helps refill for each puzzle; No on Down k selects Down k + 1.
        F g;
        auto v = g.open();
        g.play(*v, 1);
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Tab);
        QCOMPARE(F::list(*v, 2)->currentRow(), 0);
        g.tc.messageBox.answer(MessageAnswer::No);
        // No keeps all 3 helps and moves the Down list from Down 1 to Down 2.
        F::button(*v, "Command4")->click();
        QVERIFY(
            g.tc.messageBox.shown.last().text.endsWith(QStringLiteral("You have 3 Helps left!")));
        QCOMPARE(F::list(*v, 2)->currentRow(), 1);
        QCOMPARE(v->round().wordHelpsLeft(), qint16(3));
    }

    // While the word-help option panel is open nothing else of the window works, by button, menu,
    // side button or access key; its OK gives every command back what it had.
    void wordHelpPanelHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("idle, Word Help Op") << QStringLiteral("Command4") << false;
        QTest::newRow("idle, menu") << QStringLiteral("mOW") << false;
        QTest::newRow("chooser, Word Help Opt") << QStringLiteral("Command10") << true;
        QTest::newRow("chooser, menu") << QStringLiteral("mOW") << true;
    }
    void wordHelpPanelHoldsTheWindow()
    {
        QFETCH(QString, opener);
        QFETCH(bool, drawn);
        F f;
        auto w = f.open();
        if (drawn)
            f.start(*w, 2);
        const QMap<QString, bool> before = commandStates(*w);
        // The round is copied before the panel opens, so its draw, guard, subject and level can be
        // compared after OK.
        const CrosswordRound stateBefore = w->round();
        if (opener.startsWith(QLatin1String("Command")))
            F::button(*w, opener.toLatin1().constData())->click();
        else
            triggerMenuItem(*w, opener);
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QCOMPARE(QApplication::focusWidget(), F::button(*w, "Command7"));

        // Only the panel's own buttons, the menu item that closes it, Exit and Help remain.
        const QSet<QString> kept{QStringLiteral("Command7"), QStringLiteral("Command8"),
                                 QStringLiteral("Command9"), QStringLiteral("mOW"),
                                 QStringLiteral("mOExit"),   QStringLiteral("mOBP"),
                                 QStringLiteral("side 4"),   QStringLiteral("side 5")};
        // Every command not on the kept list must be disabled while the panel is open.
        const QMap<QString, bool> held = commandStates(*w);
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            if (!kept.contains(it.key()))
                QVERIFY2(!it.value(), qPrintable(it.key() + QStringLiteral(" works")));
        // Alt plus each of these letters is sent while the panel is open; none may act, as the
        // state checks after OK show.
        for (Qt::Key key : {Qt::Key_S, Qt::Key_N, Qt::Key_U, Qt::Key_C, Qt::Key_W, Qt::Key_X,
                            Qt::Key_A, Qt::Key_L, Qt::Key_P})
            QTest::keyClick(w.get(), key, Qt::AltModifier);
        // Side button 2 is pressed too, and the panel must still be open.
        w->toolbar2()->clickButton(2);
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        // An access key clicks a moment later: the keys above would have acted by the time OK's
        // own click closes the panel.
        QTest::keyClick(w.get(), Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QCOMPARE(w->round().puzzleNumber(), stateBefore.puzzleNumber());
        QCOMPARE(w->round().useButtonsGuard(), stateBefore.useButtonsGuard());
        QCOMPARE(w->round().puzzleSubject(), stateBefore.puzzleSubject());
        QCOMPARE(w->round().puzzleLevel(), stateBefore.puzzleLevel());
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(commandStates(*w), before);
        // OK sends the focus back to Use Puzzle when a puzzle was drawn and to Word Help
        // otherwise.
        QCOMPARE(QApplication::focusWidget(), F::button(*w, drawn ? "Command5" : "Command4"));
        if (!drawn)
            return;
        // Taken into use after the panel closed, the puzzle can be neither swapped nor used again.
        F::button(*w, "Command5")->click();
        QVERIFY(!menuItem(*w, QStringLiteral("mOUse"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mONew"))->isEnabled());
        QCOMPARE(w->round().useButtonsGuard(), PuzzleInUse);
    }

    void accessKeysAreUniqueInEveryState()
    {
        F f;
        auto w = f.open();
        // Any clash fails with the state's name and the list of shared keys.
        const auto check = [&](const char* state) {
            const QStringList shared = sharedAccessKeys(*w);
            QVERIFY2(shared.isEmpty(),
                     qPrintable(QString::fromLatin1(state) + QStringLiteral(": ") +
                                shared.join(QStringLiteral("; "))));
        };
        check("idle");
        F::button(*w, "Command4")->click();
        check("panel over the idle window");
        F::button(*w, "Command7")->click();
        f.start(*w, 3);
        check("chooser");
        F::button(*w, "Command10")->click();
        check("panel over the chooser");
        F::button(*w, "Command7")->click();
        F::button(*w, "Command5")->click();
        check("play");
        F::button(*w, "Command3")->click();
        check("checked");
    }

    // Enter presses the button that has the focus, and nothing when none has it.
    void enterPressesOnlyTheFocusedButton()
    {
        F f;
        auto w = f.open();
        auto* level2 = w->findChild<OptionButton*>(QStringLiteral("Option3D2_1"));
        // Enter on a focused option button presses nothing: there is no draw and no chooser.
        level2->setFocus();
        pressKey(Qt::Key_Return);
        QCOMPARE(w->round().puzzleNumber(), qint16(0));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D16"))->isHidden());
        F::button(*w, "Command4")->setFocus();
        // Enter on Word Help opens the panel, and the next Enter presses OK, which now holds the
        // focus.
        pressKey(Qt::Key_Return);
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        pressKey(Qt::Key_Return);
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QCOMPARE(w->round().puzzleNumber(), qint16(0));
    }

    // The side toolbar's Word Help uses a help, so it works only while a puzzle is in play.
    void sideWordHelpWorksOnlyDuringPlay()
    {
        F f;
        auto w = f.open();
        const auto side = [&] { return w->toolbar2()->isButtonEnabled(2); };
        // Disabled while idle and under the chooser; clicking it then neither opens the panel nor
        // shows a box.
        QVERIFY(!side());
        w->toolbar2()->clickButton(2);
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        f.start(*w, 1);
        QVERIFY(!side());
        w->toolbar2()->clickButton(2);
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        F::button(*w, "Command5")->click();
        QVERIFY(side());
        // No declines the help; the box's title alone shows that side button 2 acted.
        f.tc.messageBox.answer(MessageAnswer::No);
        w->toolbar2()->clickButton(2);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Word Help")});
        // Given up: idle again, and the side button with it.
        f.tc.messageBox.answer(MessageAnswer::Yes);
        // Yes to View Puzzle Words reveals the puzzle and ends it.
        triggerMenuItem(*w, QStringLiteral("mOEnd"));
        QVERIFY(F::button(*w, "Command1")->isEnabled());
        QVERIFY(!side());
    }

    void puzzleFileWithAClueTooLongIsNotUsed()
    {
        F f;
        // The written clue is one character longer than MaxClueLength.
        const QString longest(MaxClueLength, QLatin1Char('A'));
        f.tc.writeFile(QStringLiteral("Cwpge1.Fil"), oneWordPuzzleFile(longest + QLatin1Char('A')));
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.start(*w, 1);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
        QCOMPARE(F::list(*w, 1)->count(), 0);
        QVERIFY(!F::button(*w, "Command5")->isEnabled());
    }

    // The longest clue a file may hold, beside the widest answer box, shows whole in the top
    // strip and in the Across list.
    void longestClueShowsWhole_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::newRow("smaller display") << 9;
        QTest::newRow("full screen") << 0;
    }
    void longestClueShowsWhole()
    {
        QFETCH(int, displayMode);
        F f{qint16(displayMode)};
        const QString clue = QStringLiteral("AND THE LORD SPAKE UNTO MOSES, SAYING, GO");
        // The clue is one character over the limit; only its first MaxClueLength characters are
        // written to the file.
        QCOMPARE(clue.size(), MaxClueLength + 1);
        f.tc.writeFile(QStringLiteral("Cwpge1.Fil"), oneWordPuzzleFile(clue.left(MaxClueLength)));
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        f.play(*w, 1);
        const auto* strip = w->findChild<QLabel*>(QStringLiteral("Label9"));
        // The strip shows the clue after a space, ending in a colon.
        QCOMPARE(strip->text(), QStringLiteral(" ") + clue.left(MaxClueLength) + QLatin1Char(':'));
        // The text's right edge is the label's x plus the width of the text in the label's font.
        const int textEnd =
            strip->x() + QFontMetrics(strip->font()).horizontalAdvance(strip->text());
        QVERIFY2(textEnd <= F::button(*w, "Command3D1")->x(),
                 qPrintable(
                     QStringLiteral("%1 > %2").arg(textEnd).arg(F::button(*w, "Command3D1")->x())));
        QListWidget* across = F::list(*w, 1);
        auto* delegate = static_cast<ClueListDelegate*>(across->itemDelegate());
        // The Across item is wrapped at the delegate's text width, after the "  1 - " prefix, and
        // takes exactly two lines.
        const ClueItemLines lines = wrapClueItem(QFontMetrics(across->font()),
                                                 across->item(0)->text(), delegate->textWidth());
        QCOMPARE(lines.lines.size(), 2);
        QCOMPARE(lines.prefix, QStringLiteral("  1 - "));
    }

    // A clue's blank is drawn whole inside its row, selected or not, in both display sizes: as
    // thick as the same blank drawn on its own, in the row's text colour, and nothing of the item
    // is drawn outside its row.
    void clueBlankDrawnWholeInItsRow_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<bool>("selected");
        QTest::newRow("smaller display, selected") << 9 << true;
        QTest::newRow("smaller display, not selected") << 9 << false;
        QTest::newRow("full screen, selected") << 0 << true;
        QTest::newRow("full screen, not selected") << 0 << false;
    }
    void clueBlankDrawnWholeInItsRow()
    {
        QFETCH(int, displayMode);
        QFETCH(bool, selected);
        F f{qint16(displayMode)};
        if (displayMode == 0) {
            // Full screen on a screen larger than the design: the window scales its letters up.
            f.main.setGeometry(0, 0, 1280, 1024);
            // MainWidth and MainHeight are kept in twips, so the larger screen is converted from
            // pixels.
            f.tc.state().MainWidth = pxToTwips(1280);
            f.tc.state().MainHeight = pxToTwips(1024);
        }
        f.tc.writeFile(QStringLiteral("Cwpge1.Fil"),
                       oneWordPuzzleFile(QStringLiteral("__, AND SIN NO MORE - JOHN 8:11")));
        auto w = f.open();
        w->findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
        f.play(*w, 1);
        QListWidget* across = F::list(*w, 1);
        across->setCurrentRow(selected ? 0 : -1);
        QCOMPARE(across->item(0)->isSelected(), selected);
        const QModelIndex index = across->model()->index(0, 0);
        const QStyleOptionViewItem option = listItemOption(*across, index);
        const QString prefix = QStringLiteral("  1 - ");
        QCOMPARE(index.data().toString(),
                 prefix + QStringLiteral("__, AND SIN NO MORE - JOHN 8:11"));

        // The item painted on a ground of its own colour, with room all round to show a stray.
        const QColor stray(255, 0, 255);
        const int room = 40;
        // The image is the row's size plus 40 pixels on each side, filled with magenta.
        QImage painted(option.rect.size() + QSize(2 * room, 2 * room), QImage::Format_RGB32);
        painted.fill(stray);
        {
            QPainter p(&painted);
            // The translation puts the row's top-left corner at (room, room) in the image.
            p.translate(room - option.rect.left(), room - option.rect.top());
            across->itemDelegate()->paint(&p, option, index);
        }
        const QRect row =
            option.rect.translated(room - option.rect.left(), room - option.rect.top());
        // The scan stops at the first non-magenta pixel outside the row and reports its position.
        QPoint outside(-1, -1);
        for (int y = 0; y < painted.height() && outside.x() < 0; ++y)
            for (int x = 0; x < painted.width() && outside.x() < 0; ++x)
                if (!row.contains(x, y) && painted.pixelColor(x, y) != stray)
                    outside = QPoint(x, y);
        QVERIFY2(outside.x() < 0,
                 qPrintable(QStringLiteral("drawn at %1, %2, below or beside the row %3 to %4")
                                .arg(outside.x())
                                .arg(outside.y())
                                .arg(row.top())
                                .arg(row.bottom())));

        const QPalette::ColorGroup group = QPalette::Active;
        const QColor ink =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        // An unselected row draws no ground of its own: its letters stand on the stray colour.
        const QColor ground = selected ? option.palette.color(group, QPalette::Highlight) : stray;
        const QFontMetrics metrics(option.font);
        // The text starts one pixel plus the style's focus-frame margin inside the row.
        const int textLeft =
            row.left() + 1 +
            across->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, across);
        // The blank's columns, less a little at each end where the letters beside it may reach.
        const int blankLeft = textLeft + metrics.horizontalAdvance(prefix) + 2;
        const int blankRight =
            textLeft + metrics.horizontalAdvance(prefix + QStringLiteral("__")) - 3;

        // The same blank on its own, nothing in its way.
        QImage alone(metrics.horizontalAdvance(QStringLiteral("__")) + 8, metrics.height() + 16,
                     QImage::Format_RGB32);
        alone.fill(ground);
        {
            QPainter p(&alone);
            p.setFont(option.font);
            p.setPen(ink);
            p.drawText(QPoint(4, 8 + metrics.ascent()), QStringLiteral("__"));
        }
        // Columns 6 to width - 7 sit 2 pixels inside the blank's own ends, which start at 4.
        const int thickness =
            inkRows(alone, ink, ground, 6, alone.width() - 7, 0, alone.height() - 1);
        QVERIFY(thickness > 0);
        // The blank in the row must have as many inked rows as the one drawn alone; fewer means
        // part of it was cut off.
        QCOMPARE(inkRows(painted, ink, ground, blankLeft, blankRight, row.top(), row.bottom()),
                 thickness);
    }

    // Every clue of the program and of its puzzle files fits its list's rows, broken at blanks,
    // in at most two lines; lists never scroll sideways, and their last row scrolls in whole.
    void clueListsShowEveryClueWhole()
    {
        F f;
        auto w = f.open();
        QListWidget* across = F::list(*w, 1);
        QCOMPARE(across->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto* delegate = static_cast<ClueListDelegate*>(across->itemDelegate());
        const int width = delegate->textWidth();
        const QFontMetrics metrics(across->font());
        QStringList items;
        for (CrosswordLevel level : {CrosswordLevel::Level1, CrosswordLevel::Level2}) {
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const CrosswordPuzzle p = crossword::test::builtIn(level, n);
                // Both the built-in clues and those read from the shipped files are checked, with
                // every file required to read without error.
                items << p.acrossListItems() << p.downListItems();
                QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/content/") +
                           puzzleFileName(level, n));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const CrosswordPuzzleFileResult read =
                    readCrosswordPuzzleFile(file.readAll(), level);
                QVERIFY(read.ok());
                items << read.puzzle.acrossListItems() << read.puzzle.downListItems();
            }
        }
        int wrapped = 0;
        for (const QString& item : items) {
            // Wraps every item at the delegate's width and with the list's font, as the list
            // itself draws them.
            const ClueItemLines lines = wrapClueItem(metrics, item, width);
            QVERIFY2(lines.lines.size() <= 2, qPrintable(item));
            wrapped += lines.lines.size() > 1;
            for (const QString& line : lines.lines)
                QVERIFY2(lines.indent + metrics.horizontalAdvance(line) <= width, qPrintable(item));
            // With spaces removed, prefix plus lines must equal the item, so wrapping neither
            // drops nor adds text.
            QCOMPARE(QString(lines.prefix + lines.lines.join(QString())).remove(QLatin1Char(' ')),
                     QString(item).remove(QLatin1Char(' ')));
            // Broken only at a blank or after a sign that parts words.
            for (int k = 1; k < lines.lines.size(); ++k) {
                const QString& before = lines.lines.at(k - 1);
                QVERIFY2(item.contains(before + QLatin1Char(' ')) ||
                             QStringLiteral(",./-").contains(before.back()),
                         qPrintable(item));
            }
        }
        // At least one item must wrap, so the two-line path is covered.
        QVERIFY(wrapped > 0);

        // Scrolled to its end, a list shows its last row whole.
        w->findChild<OptionButton*>(QStringLiteral("Option3D2_1"))->select();
        f.start(*w, 16);
        QListWidget* down = F::list(*w, 2);
        // Level 2 puzzle 16 has 22 Down clues, which fill the list.
        QCOMPARE(down->count(), 22);
        down->doItemsLayout(); // as the list does before it is next drawn
        // Scrolled to its maximum, the list's last item must lie wholly within the viewport.
        down->verticalScrollBar()->setValue(down->verticalScrollBar()->maximum());
        const QRect last = down->visualItemRect(down->item(down->count() - 1));
        QVERIFY(down->viewport()->rect().contains(last));
        QVERIFY(!down->horizontalScrollBar()->isVisible());
    }
};

KORVEL_TEST_CLASS(CrosswordWindowTest)
#include "CrosswordWindowTest.moc"
