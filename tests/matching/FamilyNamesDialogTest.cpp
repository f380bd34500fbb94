/*
 * Tests the family names dialog: eighteen line edits with labels, a save of all names into
 * 128-byte records in FNames.Fil, and what happens when a save is refused or fails. Each test
 * builds a dialog on a fresh TestContext, whose fake message box, sound and help services record
 * what the dialog asks of them. The test then reads the folder's file to see what was or was not
 * written. The helpers in the anonymous namespace fill the boxes and run one Save and Exit,
 * returning the first box shown. Fault cases put a folder, an unreadable file, foreign bytes,
 * taken copy names or a full-disk file layer in the save's way.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "activities/matching/FamilyNamesDialog.h"
#include "activities/matching/engine/FamilyNamesFile.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/FileFaults.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/Command3D.h"

using namespace korvel;
using namespace korvel::matching;
using korvel::test::control;
using korvel::test::menuItem;

namespace {
// Eighteen distinct, non-empty names, Name1 to Name18, one for each box.
QStringList eighteen()
{
    QStringList names;
    for (int i = 1; i <= 18; ++i)
        names << QStringLiteral("Name%1").arg(i);
    return names;
}

// The boxes form one control array named Text1, indexed 0 to 17; the labels are Label1 with the
// same indexes.
QLineEdit* box(const FamilyNamesDialog& form, int index)
{
    return control<QLineEdit>(form, "Text1", index);
}

QLabel* label(const FamilyNamesDialog& form, int index)
{
    return control<QLabel>(form, "Label1", index);
}

void fill(FamilyNamesDialog& form, const QStringList& names)
{
    // names.value gives an empty string past the list's end, so a shorter list leaves the
    // remaining boxes empty.
    for (int i = 0; i < 18; ++i)
        box(form, i)->setText(names.value(i));
}

// Every name filled, then a Save and Exit that fails: the one box it brings.
MessageBoxRequest failedSave(test::TestContext& tc, FamilyNamesDialog& form)
{
    fill(form, eighteen());
    // The OK answer is queued before the click, so any box raised during the save is answered at
    // once.
    tc.messageBox.answer(MessageAnswer::Ok);
    control<Command3D>(form, "Command1")->click();
    // value(0) gives a default request when no box was shown, so callers can read fields without
    // checking the size first.
    return tc.messageBox.shown.value(0);
}
} // namespace

class FamilyNamesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAndEmptyStart()
    {
        test::TestContext tc;
        FamilyNamesDialog form(tc.ctx());
        QCOMPARE(form.windowTitle(), QStringLiteral("Family Names Entry"));
        QCOMPARE(label(form, 0)->text(), QStringLiteral("1st Name:"));
        QCOMPARE(label(form, 2)->text(), QStringLiteral("3rd Name:"));
        // From the tenth box on, the label puts the colon before the text.
        QCOMPARE(label(form, 9)->text(), QStringLiteral(":10th Name"));
        QCOMPARE(label(form, 17)->text(), QStringLiteral(":18th Name"));
        QCOMPARE(box(form, 5)->maxLength(), 8);
        for (const QLineEdit* entry : test::controls<QLineEdit>(form, "Text1", 18))
            QVERIFY(entry->text().isEmpty());
        // Opening the dialog creates the names file when it is missing.
        QVERIFY(QFile::exists(tc.filePath(QStringLiteral("FNames.Fil"))));
    }

    void saveWritesAllRecordsAndReopenShowsThem()
    {
        test::TestContext tc;
        QStringList names = eighteen();
        // A name made only of spaces is accepted and saved as entered, not trimmed.
        names[2] = QStringLiteral("   "); // blanks count as entered
        names[3] = QStringLiteral("mIxEd");
        {
            FamilyNamesDialog form(tc.ctx());
            fill(form, names);
            QTest::mouseClick(control<Command3D>(form, "Command1"), Qt::LeftButton);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QVERIFY(tc.messageBox.shown.isEmpty());
        }
        const QByteArray bytes = tc.readFile(QStringLiteral("FNames.Fil"));
        // There are always 18 records of 128 bytes, whatever the lengths of the names.
        QCOMPARE(bytes.size(), 18 * 128);
        // Record 2 starts with the two length bytes 03 00, followed by the three spaces.
        QCOMPARE(bytes.mid(2 * 128, 5), QByteArray("\x03\x00   ", 5));
        // A second dialog on the same folder reads the file back; the mixed case must also come
        // back unchanged.
        FamilyNamesDialog again(tc.ctx());
        for (int i = 0; i < 18; ++i)
            QCOMPARE(box(again, i)->text(), names[i]);
    }

    void anEmptyBoxRefusesTheSave()
    {
        test::TestContext tc;
        FamilyNamesDialog form(tc.ctx());
        form.show();
        QStringList names = eighteen();
        // Boxes 6 and 12 are left empty; the refusal moves focus to the first of them, box 6.
        names[6].clear();
        names[12].clear();
        fill(form, names);
        tc.messageBox.answer(MessageAnswer::Ok);
        // The menu item goes through the same all-names check as the button, as the box title
        // shows.
        menuItem(form, "mOS")->trigger();
        QCOMPARE(tc.messageBox.shown.size(), 1);
        QCOMPARE(tc.messageBox.shown[0].title, QStringLiteral("Save and Exit Command"));
        QCOMPARE(tc.messageBox.shown[0].text,
                 QStringLiteral("All Names must be Entered\rin Order to Save."));
        QCOMPARE(tc.sound.describe(), QStringList{QStringLiteral("beep")});
        QVERIFY(form.isVisible());
        QCOMPARE(form.focusWidget(), box(form, 6));
        // Nothing is written: the file created when the dialog opened is still empty.
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil")), QByteArray());
    }

    void exitDiscardsTypedNames()
    {
        test::TestContext tc;
        FamilyNamesDialog form(tc.ctx());
        form.show();
        fill(form, eighteen());
        // Escape closes the dialog without saving.
        QTest::keyClick(box(form, 0), Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil")), QByteArray());
    }

    void enterInABoxSaves()
    {
        test::TestContext tc;
        FamilyNamesDialog form(tc.ctx());
        form.show();
        // Waits for the window to be exposed, so the focus and the key press reach the box.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        fill(form, eighteen());
        box(form, 4)->setFocus();
        // Return in any box acts as Save and Exit.
        QTest::keyClick(box(form, 4), Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil")).size(), 18 * 128);
    }

    void highlightMarksTheBoxBeingEdited()
    {
        test::TestContext tc;
        FamilyNamesDialog form(tc.ctx());
        form.show();
        QTest::mouseClick(box(form, 3), Qt::LeftButton);
        // The box being edited gets colour 14 as its background and its label gets colour 1;
        // moving to another box resets both, with the label back at colour 0.
        QCOMPARE(box(form, 3)->palette().color(QPalette::Base), paletteColor(14));
        QCOMPARE(label(form, 3)->palette().color(QPalette::WindowText), paletteColor(1));
        QTest::mouseClick(box(form, 12), Qt::LeftButton);
        QVERIFY(box(form, 3)->palette().color(QPalette::Base) != paletteColor(14));
        QCOMPARE(label(form, 3)->palette().color(QPalette::WindowText), paletteColor(0));
        QCOMPARE(box(form, 12)->palette().color(QPalette::Base), paletteColor(14));
        menuItem(form, "mH")->trigger();
        QCOMPARE(tc.help.calls.size(), 1);
        // The help item asks the help service for context 1005.
        QCOMPARE(tc.help.calls[0].contextId, 1005);
    }

    void fullScreenDisplayScalesTheDialog()
    {
        test::TestContext tc;
        // Display mode 0 with a main window of 18000 by 12000 twips must make the boxes and the
        // dialog grow past their design sizes.
        tc.state().DisplayMode = 0;
        tc.state().MainWidth = 18000;
        tc.state().MainHeight = 12000;
        FamilyNamesDialog form(tc.ctx());
        const int designWidth = box(form, 0)->width();
        form.show();
        form.activate();
        QVERIFY(box(form, 0)->width() > designWidth);
        QVERIFY(form.width() > twipsToPx(FamilyNamesDialog::kWidth));
    }

    void unwritableFileKeepsTheDialogOpen()
    {
        test::TestContext tc;
        // A folder in the file's place: it cannot be written.
        QDir(tc.folderPath()).mkdir(QStringLiteral("FNames.Fil"));
        FamilyNamesDialog form(tc.ctx());
        form.show();
        const MessageBoxRequest box = failedSave(tc, form);
        QCOMPARE(tc.messageBox.shown.size(), 1);
        // A failed write shows a critical box and leaves the dialog open, so the typed names are
        // kept.
        QCOMPARE(box.icon, MessageIcon::Critical);
        QVERIFY(box.text.contains(QStringLiteral("could not be written")));
        QVERIFY(form.isVisible());
    }

    // Names the dialog may not read are not written over, and the box says why.
    void unreadableFileIsLeftAsItIs()
    {
        test::TestContext tc;
        QVERIFY(writeFamilyNames(tc.ctx().folder, eighteen()));
        const QByteArray before = tc.readFile(QStringLiteral("FNames.Fil"));
        {
            // Read permission is removed only while this block lasts; where the user can read the
            // file regardless, the test is skipped.
            const test::WithoutReadPermission unreadable(tc.filePath(QStringLiteral("FNames.Fil")));
            if (!unreadable.active())
                QSKIP("this user reads every file");
            FamilyNamesDialog form(tc.ctx());
            form.show();
            const QString said = failedSave(tc, form).text;
            QCOMPARE(tc.messageBox.shown.size(), 1);
            QVERIFY2(said.contains(QStringLiteral("could not be read")), qPrintable(said));
            QVERIFY(said.contains(QStringLiteral("not changed")));
            // The message must not speak of writing, since the save stopped before any write.
            QVERIFY(!said.contains(QStringLiteral("written")));
            QVERIFY(form.isVisible());
        }
        // Once permission returns, the file's bytes are unchanged.
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil")), before);
    }

    // Names another editor saved are kept as a copy under a free name, which the box names; with
    // no name free the box says the file was left as it was, and the dialog stays open.
    void damagedNamesKeepACopyUnderAFreeName()
    {
        test::TestContext tc;
        // Eight bytes that do not form name records, standing for a file saved by another editor.
        const QByteArray other("\xff\xfeM\0o\0m\0", 8);
        tc.writeFile(QStringLiteral("FNames.Fil"), other);
        // Every copy name from 1 to kCopyNames is taken, so no copy can be kept and the save is
        // refused.
        for (int n = 1; n <= kCopyNames; ++n)
            tc.writeFile(copyPathOf(QStringLiteral("FNames.Fil"), n), "taken");
        FamilyNamesDialog form(tc.ctx());
        form.show();
        const MessageBoxRequest refused = failedSave(tc, form);
        QCOMPARE(refused.icon, MessageIcon::Critical);
        QCOMPARE(refused.text, QStringLiteral("The names could not be saved.\r") +
                                   noCopyKeptText(QStringLiteral("FNames.Fil")));
        QVERIFY(form.isVisible());
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil")), other);

        // Frees one copy name, so the next save can keep the foreign bytes there.
        QVERIFY(QFile::remove(tc.filePath(QStringLiteral("FNames.Fil.bak57"))));
        tc.messageBox.answer(MessageAnswer::Ok);
        control<Command3D>(form, "Command1")->click();
        QCOMPARE(tc.messageBox.shown.size(), 2);
        const MessageBoxRequest told = tc.messageBox.shown.at(1);
        QCOMPARE(told.title, QStringLiteral("Save and Exit Command"));
        // The box names the file, the copy and the reason that the file did not hold records.
        QCOMPARE(told.text,
                 keptCopyText(QStringLiteral("FNames.Fil"), QStringLiteral("FNames.Fil.bak57"),
                              CopyReason::NotRecords));
        QVERIFY(!form.isVisible());
        // The copy holds the foreign bytes unchanged, and the dialog has closed after saving.
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil.bak57")), other);
    }

    // A disk that fills up while the names are saved: the old names stay, the dialog says so and
    // stays open; with room again the same Save and Exit saves and closes.
    void fullDiskKeepsTheOldNames()
    {
        test::TestContext tc;
        QStringList old = eighteen();
        // Three-letter names, so the later save of Name1 to Name18 gives different bytes.
        for (QString& name : old)
            name = name.left(3);
        QVERIFY(writeFamilyNames(tc.ctx().folder, old));
        const QByteArray before = tc.readFile(QStringLiteral("FNames.Fil"));
        QCOMPARE(before.size(), 18 * 128);

        // Writes go through this layer until it is removed below; the old file must survive the
        // failed save byte for byte.
        const test::FullDiskLayer full(300);
        tc.ctx().folder.setFileLayer(&full);
        FamilyNamesDialog form(tc.ctx());
        form.show();
        const QString said = failedSave(tc, form).text;
        QCOMPARE(tc.messageBox.shown.size(), 1);
        QVERIFY(said.contains(QStringLiteral("could not be saved")));
        QVERIFY(said.contains(QStringLiteral("was not changed")));
        QVERIFY(form.isVisible());
        QCOMPARE(tc.readFile(QStringLiteral("FNames.Fil")), before);

        // Removing the layer restores plain writes; the dialog, still open with the same names,
        // saves and closes on the same button.
        tc.ctx().folder.setFileLayer(nullptr);
        control<Command3D>(form, "Command1")->click();
        QVERIFY(!form.isVisible());
        QVERIFY(tc.readFile(QStringLiteral("FNames.Fil")) != before);
    }
};

KORVEL_TEST_CLASS(FamilyNamesDialogTest)
#include "FamilyNamesDialogTest.moc"
