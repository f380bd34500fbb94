/*
 * Tests the dialog that edits the one record in the folder's president file. Each test builds a
 * TestContext with scripted message boxes, sound and help, opens the dialog (directly or from the
 * main window's toolbar), fills or reads its five boxes and clicks its command buttons. Results
 * are checked against the bytes left in the file, the messages shown and whether the dialog hid.
 * Data-driven rows pair a file's bytes with the boxes shown and the bytes saved back. Fault cases
 * put a folder, missing read permission or a full-disk file layer in the way, and check that the
 * old record stays and the dialog stays open.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "OrderingWindowFixture.h"
#include "activities/ordering/NewPresidentDialog.h"
#include "app/ActivityTable.h"
#include "support/DamagedFiles.h"
#include "support/FileFaults.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::ordering;

namespace {

// Looks up the box whose object name is Text1_ followed by the index; in these tests the index
// order is name, month, day, year, age.
QLineEdit* box(const QWidget& d, int i)
{
    return control<QLineEdit>(d, QStringLiteral("Text1_%1").arg(i));
}

// Sets boxes 0 to values.size()-1 in order and leaves any later boxes as they were, so a short
// list edits only the leading fields.
void fill(const QWidget& d, const QStringList& values)
{
    for (int i = 0; i < values.size(); ++i)
        box(d, i)->setText(values[i]);
}

// Reads all five boxes, so a comparison with QStringList(5, QString()) checks that every box is
// empty.
QStringList boxes(const QWidget& d)
{
    QStringList values;
    for (int i = 0; i < 5; ++i)
        values << box(d, i)->text();
    return values;
}

// The record is already in the boxes when this returns, so tests that check loaded values must
// write the file before calling it.
std::unique_ptr<NewPresidentDialog> openDialog(TestContext& tc)
{
    auto d = std::make_unique<NewPresidentDialog>(tc.ctx());
    d->show();
    d->activate();
    return d;
}

// A record in the form Save and Exit writes: a quoted upper-case name, then month, dot, day, year,
// three spaces, "AGE - " and the age, ending in CR LF. Saving it unchanged gives the same bytes.
const QByteArray MonsonRecord = "\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n";

} // namespace

class NewPresidentDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The toolbar opens the dialog modally, so its checks and clicks are queued on tc.modal.script
    // before the click that shows it. Saving upper-cases the text: "oct name", "oct", "12",
    // "2030", "75" is written as "OCT NAME","OCT. 12 2030   AGE - 75".
    void opensFromTheMainWindowAndSaves()
    {
        TestContext tc;
        tc.state().DisplayMode = 9;
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);
        tc.modal.script.enqueue([&](QWidget* window) {
            QCOMPARE(window->objectName(), QStringLiteral("Form27"));
            QCOMPARE(window->windowTitle(), QStringLiteral("New President Entry"));
            QVERIFY(!main->toolbar1()->isButtonEnabled(27));
            QCOMPARE(boxes(*window), QStringList(5, QString()));
            fill(*window, {"oct name", "oct", "12", "2030", "75"});
            button(*window, "Command1")->click();
        });
        main->toolbar1()->clickButton(27);
        // Exactly one modal window was shown, the one the queued step checked.
        QCOMPARE(tc.modal.shownNames, QStringList{QStringLiteral("Form27")});
        QVERIFY(QFile::exists(tc.filePath(QStringLiteral("NameTxt.Fil"))));
        // Written as "NameTxt.Fil"; the window reads it as "Nametxt.Fil", any case.
        QCOMPARE(readNewPresidentFile(tc.ctx().folder).record.name, QStringLiteral("OCT NAME"));
        QCOMPARE(tc.readFile(QStringLiteral("NameTxt.Fil")),
                 QByteArray("\"OCT NAME\",\"OCT. 12 2030   AGE - 75\"\r\n"));
    }

    // Each row gives the file's bytes, the five boxes as loaded and the bytes saved after an
    // unchanged Save and Exit. When the date part does not parse, every box but the name is
    // emptied. Saving blanks gives month "", ".", " ", day "", " ", year "", "   AGE - ", age "",
    // which is a dot and five spaces. An age of 101 loads as "01".
    void recordsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("as saved") << MonsonRecord
                                  << QStringList{"THOMAS S. MONSON", "FEB", "3", "2008", "80"}
                                  << MonsonRecord;
        QTest::newRow("name only")
            << QByteArray("\"A B\",\".      AGE - \"\r\n") << QStringList{"A B", "", "", "", ""}
            << QByteArray("\"A B\",\".     AGE - \"\r\n");
        QTest::newRow("two-letter month")
            << QByteArray("\"A B\",\"FE. 3 2008   AGE - 80\"\r\n")
            << QStringList{"A B", "", "", "", ""} << QByteArray("\"A B\",\".     AGE - \"\r\n");
        QTest::newRow("year of letters")
            << QByteArray("\"A B\",\"FEB. 3 ABCD   AGE - 80\"\r\n")
            << QStringList{"A B", "", "", "", ""} << QByteArray("\"A B\",\".     AGE - \"\r\n");
        QTest::newRow("three-digit age") << QByteArray("\"A B\",\"FEB. 3 2008   AGE - 101\"\r\n")
                                         << QStringList{"A B", "FEB", "3", "2008", "01"}
                                         << QByteArray("\"A B\",\"FEB. 3 2008   AGE - 01\"\r\n");
    }
    // A successful save hides the dialog. The file is read back under the same spelling it was
    // written with.
    void recordsRoundTrip()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, saved);
        TestContext tc;
        tc.writeFile(QStringLiteral("Nametxt.Fil"), record);
        auto d = openDialog(tc);
        QCOMPARE(boxes(*d), shown);
        button(*d, "Command1")->click();
        QVERIFY(d->isHidden());
        QCOMPARE(tc.readFile(QStringLiteral("Nametxt.Fil")), saved);
    }

    // An empty name blocks the save with a "Save and Exit Command" message and a beep, keeps the
    // dialog shown and highlights box 0. A name of spaces passes and is saved as an empty quoted
    // field, which the ordering list does not take as a sixteenth name.
    void nameIsRequiredButBlanksPass()
    {
        TestContext tc;
        auto d = openDialog(tc);
        tc.messageBox.answer(MessageAnswer::Ok);
        button(*d, "Command1")->click();
        QCOMPARE(tc.messageBox.titles(), QStringList{QStringLiteral("Save and Exit Command")});
        QCOMPARE(tc.sound.describe(), QStringList{QStringLiteral("beep")});
        QVERIFY(!d->isHidden());
        QCOMPARE(d->highlighted(), 0);
        fill(*d, {"   ", "feb", "3", "2008", "80"});
        button(*d, "Command1")->click();
        QVERIFY(d->isHidden());
        QCOMPARE(tc.readFile(QStringLiteral("NameTxt.Fil")),
                 QByteArray("\"\",\"FEB. 3 2008   AGE - 80\"\r\n"));
        QVERIFY(!isSixteenthName(readNewPresidentFile(tc.ctx().folder).record.name));
    }

    // Delete asks first, with No as the default button (index 1). No leaves the boxes and the file
    // untouched. Yes clears all five boxes and writes two empty quoted fields, but keeps the
    // dialog open.
    void deleteAsksFirst()
    {
        TestContext tc;
        tc.writeFile(QStringLiteral("Nametxt.Fil"), MonsonRecord);
        auto d = openDialog(tc);
        tc.messageBox.answer(MessageAnswer::No);
        button(*d, "Command3")->click();
        QCOMPARE(tc.messageBox.shown.last().title, QStringLiteral("Delete Command"));
        QCOMPARE(tc.messageBox.shown.last().defaultButton, 1);
        QCOMPARE(box(*d, 0)->text(), QStringLiteral("THOMAS S. MONSON"));
        QCOMPARE(tc.readFile(QStringLiteral("Nametxt.Fil")), MonsonRecord);
        tc.messageBox.answer(MessageAnswer::Yes);
        button(*d, "Command3")->click();
        QCOMPARE(boxes(*d), QStringList(5, QString()));
        QCOMPARE(tc.readFile(QStringLiteral("Nametxt.Fil")), QByteArray("\"\",\"\"\r\n"));
        QVERIFY(!d->isHidden());
        // With the name box empty Delete asks nothing.
        button(*d, "Command3")->click();
        // Still two messages, because the third click found the name box empty.
        QCOMPARE(tc.messageBox.shown.size(), 2);
    }
    // Each row is a file no Save could have produced: random bytes, a name of 4.9 million
    // characters, control characters, a name or details one character past the box limits, and the
    // well-formed record in UTF-16.
    void damagedFileGivesNoSixteenthName_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray huge =
            "\"" + QByteArray(4900 * 1000, 'A') + "\",\"FEB. 3 2008   AGE - 80\"\r\n";
        QTest::newRow("garbage") << garbageBytes(400);
        QTest::newRow("huge name") << huge;
        QTest::newRow("control characters") << QByteArray("\"THOMAS\x01\x02\",\"FEB. 3 2008\"\r\n");
        QTest::newRow("name past the box")
            << QByteArray("\"" + QByteArray(NewPresidentNameLength + 1, 'N') + "\",\"\"\r\n");
        QTest::newRow("details past the boxes") << QByteArray(
            "\"NAME\",\"" + QByteArray(NewPresidentDetailsLength + 1, 'D') + "\"\r\n");
        QTest::newRow("UTF-16") << asUtf16(MonsonRecord);
    }

    // A record the dialog could not have saved is no record: the list keeps its fifteen names and
    // the dialog opens empty, without a message, as for a file that cannot be read. Only the one
    // record's bytes are read, however large the file.
    void damagedFileGivesNoSixteenthName()
    {
        QFETCH(QByteArray, bytes);
        // A rotation of fifteen is run in the Presidents list with the damaged file present. The
        // list stays at fifteen and the sixteenth ordinal button stays hidden.
        OrderingWindowFixture f;
        f.tc.writeFile(QStringLiteral("Nametxt.Fil"), bytes);
        auto w = f.open(OrderingList::Presidents);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        QCOMPARE(w->round().listSize(), 15);
        QVERIFY(ordinalButton(*w, 15)->isHidden());

        // Bytes read by the whole process are counted around opening the dialog. Staying under 64
        // KiB shows that the huge-name row was not read in full.
        const qint64 before = bytesReadByProcess();
        auto d = openDialog(f.tc);
        QVERIFY(bytesReadByProcess() - before < 64 * 1024);
        QCOMPARE(boxes(*d), QStringList(5, QString()));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    void unwritableFileKeepsTheDialogOpen()
    {
        // A folder in the file's place: the record can be neither read nor written.
        TestContext tc;
        // Both spellings are blocked, since the dialog writes NameTxt.Fil and reads Nametxt.Fil in
        // any case.
        QDir(tc.folderPath()).mkdir(QStringLiteral("Nametxt.Fil"));
        QDir(tc.folderPath()).mkdir(QStringLiteral("NameTxt.Fil"));
        auto d = openDialog(tc);
        QCOMPARE(boxes(*d), QStringList(5, QString()));
        fill(*d, {"a b", "mar"});
        tc.messageBox.answer(MessageAnswer::Ok);
        // The failed write shows a critical message that says "could not be written", keeps the
        // dialog open and keeps the typed text in the boxes.
        button(*d, "Command1")->click();
        QCOMPARE(tc.messageBox.titles(), QStringList{QStringLiteral("Save and Exit Command")});
        QCOMPARE(tc.messageBox.shown.first().icon, MessageIcon::Critical);
        QVERIFY(tc.messageBox.shown.first().text.contains(QStringLiteral("could not be written")));
        QVERIFY(!d->isHidden());
        QCOMPARE(box(*d, 1)->text(), QStringLiteral("mar"));
    }

    // A record the dialog may not read is not written over, and the boxes say why: the file
    // could not be read, not that it could not be written.
    void unreadableFileIsLeftAsItIs()
    {
        TestContext tc;
        tc.writeFile(QStringLiteral("Nametxt.Fil"), MonsonRecord);
        {
            // The guard's scope ends before the last readFile, so that check reads the file with
            // permission back in place.
            const WithoutReadPermission unreadable(tc.filePath(QStringLiteral("Nametxt.Fil")));
            // Where read permission cannot be taken away from this user, the test is skipped
            // rather than failed.
            if (!unreadable.active())
                QSKIP("this user reads every file");
            auto d = openDialog(tc);
            fill(*d, {"someone else"});
            tc.messageBox.answer(MessageAnswer::Ok);
            button(*d, "Command1")->click();
            // Answers are used in the order the messages come: Yes for the Delete question, then
            // Ok for the failure that follows. That makes three messages, with the Save failure
            // first.
            tc.messageBox.answer(MessageAnswer::Yes);
            tc.messageBox.answer(MessageAnswer::Ok);
            button(*d, "Command3")->click();
            QCOMPARE(tc.messageBox.shown.size(), 3);
            // Messages 0 and 2 are the Save and Delete failures; index 1 is the Delete question.
            for (int i : {0, 2}) {
                const QString said = tc.messageBox.shown[i].text;
                QVERIFY2(said.contains(QStringLiteral("NameTxt.Fil could not be read")),
                         qPrintable(said));
                QVERIFY(!said.contains(QStringLiteral("written")));
            }
            QVERIFY(tc.messageBox.shown[0].text.contains(QStringLiteral("not changed")));
            QVERIFY(tc.messageBox.shown[2].text.contains(QStringLiteral("Nothing was deleted")));
            QVERIFY(!d->isHidden());
        }
        QCOMPARE(tc.readFile(QStringLiteral("Nametxt.Fil")), MonsonRecord);
    }

    // A disk that fills up: Save and Exit and Delete leave the old record, say so and keep the
    // dialog open with the boxes as they were.
    void fullDiskKeepsTheOldRecord()
    {
        TestContext tc;
        tc.writeFile(QStringLiteral("Nametxt.Fil"), MonsonRecord);
        auto d = openDialog(tc);
        // The full-disk layer is set only after opening, so the record loads normally and only the
        // writes fail.
        const FullDiskLayer full;
        tc.ctx().folder.setFileLayer(&full);
        box(*d, 0)->setText(QStringLiteral("someone else"));
        tc.messageBox.answer(MessageAnswer::Ok);
        button(*d, "Command1")->click();
        QCOMPARE(tc.messageBox.shown.size(), 1);
        QVERIFY(tc.messageBox.shown[0].text.contains(QStringLiteral("could not be saved")));
        QVERIFY(!d->isHidden());
        QCOMPARE(tc.readFile(QStringLiteral("Nametxt.Fil")), MonsonRecord);

        tc.messageBox.answer(MessageAnswer::Yes);
        tc.messageBox.answer(MessageAnswer::Ok);
        button(*d, "Command3")->click();
        QCOMPARE(tc.messageBox.shown.size(), 3);
        QVERIFY(tc.messageBox.shown[2].text.contains(QStringLiteral("Nothing was deleted")));
        QCOMPARE(box(*d, 0)->text(), QStringLiteral("someone else"));
        QCOMPARE(tc.readFile(QStringLiteral("Nametxt.Fil")), MonsonRecord);
        // Only the original file has "txt" in its name afterwards, so the failed saves and deletes
        // leave no other such entry in the folder.
        QCOMPARE(entriesOf(tc.folderPath()).filter(QStringLiteral("txt"), Qt::CaseInsensitive),
                 QStringList{QStringLiteral("Nametxt.Fil")});
    }

    // No box is highlighted until one takes focus. The focused box gets the yellow Base colour,
    // and F1 asks help for context 7000 without moving the highlight. The mOE menu item hides the
    // dialog, clears the highlight and writes no file.
    void helpAndHighlight()
    {
        TestContext tc;
        auto d = openDialog(tc);
        QCOMPARE(d->highlighted(), NewPresidentDialog::NoHighlight);
        // Focus only takes effect in the active window, so the dialog is made active first.
        QApplication::setActiveWindow(d.get());
        box(*d, 2)->setFocus();
        QCOMPARE(d->highlighted(), 2);
        QCOMPARE(box(*d, 2)->palette().color(QPalette::Base), paletteColor(Palette::Yellow));
        QTest::keyClick(box(*d, 2), Qt::Key_F1);
        QCOMPARE(tc.help.calls.last().contextId, 7000);
        QCOMPARE(d->highlighted(), 2);
        triggerMenuItem(*d, QStringLiteral("mOE"));
        QVERIFY(d->isHidden());
        QCOMPARE(d->highlighted(), NewPresidentDialog::NoHighlight);
        QVERIFY(!QFile::exists(tc.filePath(QStringLiteral("Nametxt.Fil"))));
    }
};

// Registers the class with the test main. The moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
KORVEL_TEST_CLASS(NewPresidentDialogTest)
#include "NewPresidentDialogTest.moc"
