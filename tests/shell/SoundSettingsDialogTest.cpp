/*
 * Drives SoundSettingsDialog through its named child controls over fake services. A Fixture writes
 * sample sound files, seeds the three sound settings in ProgramState, and builds and shows the
 * dialog; tests then click options, pick list rows by mouse or keys, and answer the Save summary
 * box. Checks cover which options and lists start enabled, what the fake player heard, what the
 * settings file holds afterwards, and how the choice and force fields of ProgramState are left.
 * Later tests cover placement in twips, help and the right-click menu, saving in a single file
 * replacement, and the keyboard returning to the modal dialog.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "files/RecordFile.h"
#include "files/SettingsRecords.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"
#include "shell/SoundSettingsDialog.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/FramedTestWindow.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "widgets/Command3D.h"
#include "widgets/OptionButton.h"
#include "widgets/SoundFileList.h"

using namespace korvel;
using namespace korvel::test;

// The sound-settings dialog over the doubles: what it opens with, what it tries, what it stores.
class SoundSettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot feeds rows to the test slot of the same name.
    void opensFromStoredSettings_data();
    void opensFromStoredSettings();
    void placedAndScaledAtLoad_data();
    void placedAndScaledAtLoad();
    void saveWithStoredFileStoresItAgain();
    void selectSoundWithoutPickKeepsBeep();
    void testSoundPlaysPickedFile_data();
    void testSoundPlaysPickedFile();
    void pickedWrongFileThenNoneStoresNone();
    void pickedFileStoredWhenFileOptionReselected();
    void answeringNoKeepsDialogOpen();
    void closingWaysAndWelcomeSounds_data();
    void closingWaysAndWelcomeSounds();
    void firstSaveKeepsUserChoice();
    void nameThatCannotBeStored_data();
    void nameThatCannotBeStored();
    void helpPopupAndActivate();
    void saveIsOneWrite();
    void keysReachTheDialogAfterAClickOnTheWindowBehind_data();
    void keysReachTheDialogAfterAClickOnTheWindowBehind();
};

namespace {
// Gives each test a fresh TestContext and one shown dialog.
struct Fixture {
    TestContext tc;
    std::unique_ptr<SoundSettingsDialog> form;

    Fixture(const QString& correct, const QString& incorrect, const QString& welcome)
    {
        // Two correct-answer files (.wav, one with a capitalised extension) and two wrong-answer
        // files (.waw); each list shows only its own kind.
        for (const char* name : {"ding.wav", "chime.WAV", "buzz.waw", "honk.waw"})
            tc.writeFile(name, "RIFF");
        tc.state().CorrectSound = correct;
        tc.state().IncorrectSound = incorrect;
        tc.state().WelcomeExitSounds = welcome;
        // Built after the state is seeded, because the constructor reads the settings to choose
        // its options.
        form = std::make_unique<SoundSettingsDialog>(tc.ctx());
        form->show();
    }

    // control<T> looks up a child of the dialog by object name.
    template <typename T> T* find(const QString& name) const { return control<T>(*form, name); }
    OptionButton* option(const QString& name) const { return find<OptionButton>(name); }
    SoundFileList* list(const QString& name) const { return find<SoundFileList>(name); }
    QString label(const QString& name) const { return find<QLabel>(name)->text(); }
    void click(const QString& name) const { find<QAbstractButton>(name)->click(); }

    // Clicks the centre of the row's rectangle on the viewport, where a user's click lands. A
    // failed QVERIFY here returns from this helper only, but the test is still marked failed.
    void pickWithMouse(const QString& listName, const QString& file) const
    {
        SoundFileList* l = list(listName);
        const int row = l->fileNames().indexOf(file);
        QVERIFY(row >= 0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    // Moves to the row with Home and then Down as many times as the row index, and checks that the
    // list reports that file as current.
    void pickWithKeys(const QString& listName, const QString& file) const
    {
        SoundFileList* l = list(listName);
        l->setFocus();
        const int row = l->fileNames().indexOf(file);
        QVERIFY(row >= 0);
        QTest::keyClick(l, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->fileName(), file);
    }

    // Reads the slot straight from the settings file rather than from ProgramState, so it shows
    // only what a save wrote.
    QString stored(const SettingSlot& slot) { return tc.ctx().settings.readString(slot); }

    // Clicks Save and answers the summary box; returns the summary text.
    QString save(MessageAnswer answer)
    {
        tc.messageBox.answer(answer);
        // Counted before the click, so a Save that shows no box returns an empty string.
        const int before = int(tc.messageBox.shown.size());
        click("Command1");
        if (tc.messageBox.shown.size() <= before)
            return {};
        // The summary is the first box after the click; a later notice, such as the
        // cannot-be-stored box, comes after it.
        return tc.messageBox.shown.at(before).text;
    }
};

// Builds the expected Save question: CR-separated lines, a blank line before "Save Settings?", and
// two spaces after "If".
QString summary(const QString& correct, const QString& incorrect, const QString& welcome)
{
    const QChar cr(13);
    return QStringLiteral("Sound Settings are:") + cr + "If  Correct: " + correct + cr +
           "If Incorrect: " + incorrect + cr + "Welcome/Exit Sounds: " + welcome + cr + cr +
           "Save Settings?";
}
} // namespace

void SoundSettingsDialogTest::opensFromStoredSettings_data()
{
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("incorrect");
    QTest::addColumn<QString>("welcome");
    // The option index per side: 0 is None, 1 is the beep, 2 is a file. "99" opens on 0, "10" on
    // 1, and a file name or empty setting on 2.
    QTest::addColumn<int>("correctOption");
    QTest::addColumn<int>("incorrectOption");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("label1");
    // 0 when the welcome/exit sounds open as on, 1 otherwise.
    QTest::addColumn<int>("welcomeOption");
    // What ProgramState's WelcomeExitSounds holds after opening.
    QTest::addColumn<QString>("welcomeAfter");

    QTest::newRow("beep, none, on") << "10"
                                    << "99"
                                    << "Yes" << 1 << 0 << "None Selected"
                                    << "None Selected" << 0 << "Yes";
    QTest::newRow("files, off") << "ding.wav"
                                << "buzz.waw"
                                << "No" << 2 << 2 << "ding.wav"
                                << "buzz.waw" << 1 << "No";
    // Empty settings open on the file option with "None Selected", and the welcome setting becomes
    // "No".
    QTest::newRow("nothing stored") << ""
                                    << ""
                                    << "" << 2 << 2 << "None Selected"
                                    << "None Selected" << 1 << "No";
    // Leading blanks are ignored: "  Yes" opens as on and is stored back as "Yes".
    QTest::newRow("leading blanks on") << "99"
                                       << "10"
                                       << "  Yes" << 0 << 1 << "None Selected"
                                       << "None Selected" << 0 << "Yes";
    // The match is case-sensitive: "yes" opens as off and becomes "No".
    QTest::newRow("yes in small letters") << "10"
                                          << "10"
                                          << "yes" << 1 << 1 << "None Selected"
                                          << "None Selected" << 1 << "No";
}

void SoundSettingsDialogTest::opensFromStoredSettings()
{
    QFETCH(QString, correct);
    QFETCH(QString, incorrect);
    QFETCH(QString, welcome);
    QFETCH(int, correctOption);
    QFETCH(int, incorrectOption);
    QFETCH(QString, label3);
    QFETCH(QString, label1);
    QFETCH(int, welcomeOption);
    QFETCH(QString, welcomeAfter);

    Fixture f(correct, incorrect, welcome);
    QCOMPARE(f.form->windowTitle(), QString("Sound Information"));
    // Exactly one of the three options on each side is checked.
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(f.option(QString("Option3D1_%1").arg(k))->isChecked(), k == correctOption);
        QCOMPARE(f.option(QString("Option3D2_%1").arg(k))->isChecked(), k == incorrectOption);
    }
    QCOMPARE(f.option(QString("SSOption1_%1").arg(welcomeOption))->isChecked(), true);
    // A side's list and its test button are enabled only on the file option.
    QCOMPARE(f.list("File1")->isEnabled(), correctOption == 2);
    QCOMPARE(f.find<Command3D>("Command3")->isEnabled(), correctOption == 2);
    QCOMPARE(f.list("File2")->isEnabled(), incorrectOption == 2);
    QCOMPARE(f.find<Command3D>("Command4")->isEnabled(), incorrectOption == 2);
    QCOMPARE(f.label("Label3"), label3);
    QCOMPARE(f.label("Label1"), label1);
    // correctFileOption is 1 when the correct side opens on the file option, and 0 otherwise.
    QCOMPARE(f.form->correctFileOption(), qint16(correctOption == 2 ? 1 : 0));
    QCOMPARE(f.tc.state().WelcomeExitSounds, welcomeAfter);
    // At open, the working choices copy the stored settings.
    QCOMPARE(f.tc.state().CorrectSoundChoice, correct);
    QCOMPARE(f.tc.state().IncorrectSoundChoice, incorrect);

    // The lists show only their own kind, in any case of the extension.
    QCOMPARE(f.list("File1")->fileNames(), (QStringList{"chime.WAV", "ding.wav"}));
    QCOMPARE(f.list("File2")->fileNames(), (QStringList{"buzz.waw", "honk.waw"}));
    QCOMPARE(f.option("Option3D2_0")->text(), QString("None "));
    // "&&" shows a single ampersand, and "&N" makes N the access key.
    QCOMPARE(f.find<Command3D>("Command1")->text(), QString("Save &New Settings && Exit"));
}

void SoundSettingsDialogTest::placedAndScaledAtLoad_data()
{
    QTest::addColumn<int>("displayMode");
    QTest::newRow("full screen") << 0;
    QTest::newRow("smaller screen") << 9;
}

void SoundSettingsDialogTest::placedAndScaledAtLoad()
{
    QFETCH(int, displayMode);
    TestContext tc;
    // A main window of 18000 × 13500 twips, whose centre is (9000, 6750).
    tc.state().MainWidth = 18000;
    tc.state().MainHeight = 13500;
    tc.state().DisplayMode = qint16(displayMode);
    tc.state().ActivityMode = 5;
    tc.state().CorrectSoundForce = 88;
    SoundSettingsDialog form(tc.ctx());
    // The constructor clears both force fields, ActivityMode and CorrectSoundForce.
    QCOMPARE(tc.state().ActivityMode, qint16(0));
    QCOMPARE(tc.state().CorrectSoundForce, qint16(0));
    // Left = 9000 - 7650 / 2, Top = 6750 - 7500 / 2 + 400, in twips.
    QCOMPARE(form.pos(), QPoint(twipsToPx(5175), twipsToPx(3400)));
    // The height is the designed 7500 twips less 300.
    QCOMPARE(form.height(), twipsToPx(7500 - 300));
    // A fixed border: the dialog cannot be sized by dragging.
    QCOMPARE(form.minimumSize(), form.size());
    QCOMPARE(form.maximumSize(), form.size());
    form.show();
    auto* save = control<Command3D>(form, "Command1");
    // In display mode 9 the Save button keeps its designed top; in any other mode it is placed
    // lower.
    const int designedTop = twipsToPx(5250);
    if (displayMode == 9)
        QCOMPARE(save->y(), designedTop);
    else
        QVERIFY(save->y() > designedTop);
}

void SoundSettingsDialogTest::saveWithStoredFileStoresItAgain()
{
    Fixture f("ding.wav", "10", "No");
    const QString text = f.save(MessageAnswer::Yes);
    // The summary shows "10" as "Beep" and the welcome "No" as "Off".
    QCOMPARE(text, summary("ding.wav", "Beep", "Off"));
    // The summary box is a Yes/No question titled "Sound Settings".
    QCOMPARE(f.tc.messageBox.shown.last().icon, MessageIcon::Question);
    QCOMPARE(f.tc.messageBox.shown.last().buttons, MessageButtons::YesNo);
    QCOMPARE(f.tc.messageBox.shown.last().title, QString("Sound Settings"));
    // Save previews the correct-answer file and then the wrong-answer beep; with welcome sounds
    // off, nothing follows.
    QCOMPARE(f.tc.sound.describe(), (QStringList{"ding.wav", "beep"}));
    QCOMPARE(f.stored(records::CorrectSoundSlot), QString("ding.wav"));
    QCOMPARE(f.stored(records::IncorrectSoundSlot), QString("10"));
    QCOMPARE(f.stored(records::WelcomeExitSoundsSlot), QString("No"));
    QVERIFY(!f.form->isVisible());
    // After a save, the working choices are cleared and both force fields are back to 0.
    QCOMPARE(f.tc.state().CorrectSoundChoice, QString());
    QCOMPARE(f.tc.state().IncorrectSoundChoice, QString());
    QCOMPARE(f.tc.state().CorrectSoundForce, qint16(0));
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
}

void SoundSettingsDialogTest::selectSoundWithoutPickKeepsBeep()
{
    Fixture f("10", "99", "Yes");
    // The file option enables File1, but with nothing picked the beep setting stays, and the
    // summary still says Beep.
    f.click("Option3D1_2");
    QVERIFY(f.list("File1")->isEnabled());
    const QString text = f.save(MessageAnswer::Yes);
    QCOMPARE(text, summary("Beep", "None", "On"));
    // the beep as preview, the welcome sound (Start1.wa1, missing here: the default sound)
    QCOMPARE(f.tc.sound.describe(), (QStringList{"beep", "default"}));
    QCOMPARE(f.tc.state().CorrectSound, QString("10"));
    QCOMPARE(f.stored(records::CorrectSoundSlot), QString("10"));
    QCOMPARE(f.stored(records::IncorrectSoundSlot), QString("99"));
    QCOMPARE(f.stored(records::WelcomeExitSoundsSlot), QString("Yes"));
}

void SoundSettingsDialogTest::testSoundPlaysPickedFile_data()
{
    QTest::addColumn<bool>("withKeys");
    QTest::newRow("mouse") << false;
    QTest::newRow("keys") << true;
}

void SoundSettingsDialogTest::testSoundPlaysPickedFile()
{
    QFETCH(bool, withKeys);
    Fixture f("10", "10", "No");
    f.click("Option3D1_2");
    f.click("Option3D2_2");
    if (withKeys) {
        f.pickWithKeys("File1", "ding.wav");
        f.pickWithKeys("File2", "honk.waw");
    } else {
        f.pickWithMouse("File1", "ding.wav");
        f.pickWithMouse("File2", "honk.waw");
    }
    // Each pick sets its side's force to 88, which, as the shared procedures show, makes the
    // answer sound play the chosen file over the stored setting.
    QCOMPARE(f.tc.state().CorrectSoundForce, qint16(88));
    QCOMPARE(f.tc.state().ActivityMode, qint16(88));
    QCOMPARE(f.label("Label3"), QString("ding.wav"));
    QCOMPARE(f.label("Label1"), QString("honk.waw"));

    // Command3 and Command4 test each side's pick, and the focus ends on File2 after Command4.
    f.click("Command3");
    f.click("Command4");
    QCOMPARE(f.tc.sound.describe(), (QStringList{"ding.wav", "honk.waw"}));
    QCOMPARE(f.form->focusWidget(), f.list("File2"));

    QCOMPARE(f.save(MessageAnswer::Yes), summary("ding.wav", "honk.waw", "Off"));
    QCOMPARE(f.stored(records::CorrectSoundSlot), QString("ding.wav"));
    QCOMPARE(f.stored(records::IncorrectSoundSlot), QString("honk.waw"));
}

void SoundSettingsDialogTest::pickedWrongFileThenNoneStoresNone()
{
    Fixture f("10", "buzz.waw", "No");
    // File2 is already enabled because "buzz.waw" opens that side on the file option.
    f.pickWithMouse("File2", "honk.waw");
    // Choosing None disables the list and drops the pick, so "99" is stored.
    f.click("Option3D2_0");
    QVERIFY(!f.list("File2")->isEnabled());
    QCOMPARE(f.label("Label1"), QString("None Selected"));
    QCOMPARE(f.save(MessageAnswer::Yes), summary("Beep", "None", "Off"));
    QCOMPARE(f.tc.state().IncorrectSound, QString("99"));
    QCOMPARE(f.stored(records::IncorrectSoundSlot), QString("99"));
}

void SoundSettingsDialogTest::pickedFileStoredWhenFileOptionReselected()
{
    // A file picked, then "None", then "Select Sound:" again: the picked file is what is stored,
    // and the preview and the summary say so.
    Fixture f("10", "99", "No");
    f.click("Option3D1_2");
    f.pickWithMouse("File1", "chime.WAV");
    f.click("Option3D1_0");
    f.click("Option3D1_2");
    QCOMPARE(f.save(MessageAnswer::Yes), summary("chime.WAV", "None", "Off"));
    // Only the picked file is previewed: the None side plays nothing and welcome sounds are off.
    QCOMPARE(f.tc.sound.describe(), QStringList{"chime.WAV"});
    QCOMPARE(f.stored(records::CorrectSoundSlot), QString("chime.WAV"));
}

void SoundSettingsDialogTest::answeringNoKeepsDialogOpen()
{
    Fixture f("", "buzz.waw", "No");
    // Answering No keeps the dialog open without storing anything.
    QCOMPARE(f.save(MessageAnswer::No), summary("None", "buzz.waw", "Off"));
    QVERIFY(f.form->isVisible());
    // Nothing was stored, but the empty setting has become "None" already.
    QCOMPARE(f.stored(records::IncorrectSoundSlot), QString());
    // The empty correct setting has already become "99" in ProgramState.
    QCOMPARE(f.tc.state().CorrectSound, QString("99"));

    // A second Save asks again with the same summary.
    QCOMPARE(f.save(MessageAnswer::No), summary("None", "buzz.waw", "Off"));
    QCOMPARE(f.tc.messageBox.shown.size(), 2);
    QVERIFY(f.form->isVisible());
    // Command2 closes without saving; ProgramState keeps the values as they stand.
    f.click("Command2");
    QVERIFY(!f.form->isVisible());
    QCOMPARE(f.tc.state().CorrectSound, QString("99"));
    QCOMPARE(f.tc.state().IncorrectSound, QString("buzz.waw"));
}

void SoundSettingsDialogTest::closingWaysAndWelcomeSounds_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("welcomeAfter");
    // Esc and the button restore the welcome setting to "Yes"; the menu item and the close box
    // leave the "No" toggled in the dialog.
    QTest::newRow("Esc") << "esc"
                         << "Yes";
    QTest::newRow("Exit Without Saving button") << "button"
                                                << "Yes";
    QTest::newRow("menu Exit Without Saving") << "menu"
                                              << "No";
    QTest::newRow("close box") << "close"
                               << "No";
}

void SoundSettingsDialogTest::closingWaysAndWelcomeSounds()
{
    QFETCH(QString, way);
    QFETCH(QString, welcomeAfter);
    Fixture f("ding.wav", "10", "Yes");
    f.click("Option3D1_0");
    // Toggling welcome off writes "No" into ProgramState at once, before any save.
    f.click("SSOption1_1");
    QCOMPARE(f.tc.state().WelcomeExitSounds, QString("No"));
    if (way == "esc")
        QTest::keyClick(f.form.get(), Qt::Key_Escape);
    else if (way == "button")
        f.click("Command2");
    else if (way == "menu")
        control<QAction>(*f.form, "mOE")->trigger();
    else
        f.form->close();
    QVERIFY(!f.form->isVisible());
    QCOMPARE(f.tc.state().WelcomeExitSounds, welcomeAfter);
    // Whatever the way of closing, the correct setting is kept, the choice is cleared, no box
    // appears and nothing is stored.
    QCOMPARE(f.tc.state().CorrectSound, QString("ding.wav"));
    QCOMPARE(f.tc.state().CorrectSoundChoice, QString());
    QVERIFY(f.tc.messageBox.shown.isEmpty());
    QCOMPARE(f.stored(records::CorrectSoundSlot), QString());
}

void SoundSettingsDialogTest::firstSaveKeepsUserChoice()
{
    // Nothing stored yet: a side the user chose keeps its choice; a side left alone is "None".
    Fixture f("", "", "");
    f.click("Option3D1_1");
    QCOMPARE(f.save(MessageAnswer::Yes), summary("Beep", "None", "Off"));
    QCOMPARE(f.tc.state().CorrectSound, QString("10"));
    QCOMPARE(f.tc.state().IncorrectSound, QString("99"));
    QCOMPARE(f.stored(records::CorrectSoundSlot), QString("10"));
    QCOMPARE(f.stored(records::IncorrectSoundSlot), QString("99"));
    QCOMPARE(f.stored(records::WelcomeExitSoundsSlot), QString("No"));

    // And a file picked on a first run is stored as picked.
    Fixture g("", "", "");
    // No option click is needed, because an empty setting opens File2 on the file option.
    g.pickWithMouse("File2", "honk.waw");
    QCOMPARE(g.save(MessageAnswer::Yes), summary("None", "honk.waw", "Off"));
    QCOMPARE(g.stored(records::IncorrectSoundSlot), QString("honk.waw"));
}

void SoundSettingsDialogTest::nameThatCannotBeStored_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("unwritable");
    // Names longer than 18 characters cannot be stored; "nineteen-chars1.wav" has 19 characters
    // and the next row has exactly 18.
    QTest::newRow("19 characters") << "nineteen-chars1.wav" << false;
    QTest::newRow("18 characters fits") << "eighteen-chars.wav" << false;
    // Stores a short name into a settings file that cannot be written.
    QTest::newRow("settings file unwritable") << "ding.wav" << true;
}

void SoundSettingsDialogTest::nameThatCannotBeStored()
{
    QFETCH(QString, file);
    QFETCH(bool, unwritable);
    Fixture f("old.wav", "10", "No");
    f.tc.writeFile(file, "RIFF");
    // Seeds the slot with "old.wav" so a failed store can be seen to leave it unchanged.
    QVERIFY(f.tc.ctx().settings.writeString(records::CorrectSoundSlot, "old.wav"));
    // Refreshes the list so the file just written appears in it.
    f.list("File1")->refresh();
    if (unwritable) {
        // Replaces the settings file with a directory of the same name, so writing it fails.
        QFile::remove(f.tc.filePath("Quillon2.BMP"));
        QVERIFY(QDir(f.tc.folderPath()).mkdir("Quillon2.BMP"));
    }
    f.pickWithMouse("File1", file);
    // Ok answers any notice that follows the queued Yes.
    f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    f.save(MessageAnswer::Yes);

    // For example, "eighteen-chars.wav" is 18 characters long and writable, so it fits; the
    // 19-character name does not.
    const bool fits = file.size() <= 18 && !unwritable;
    QCOMPARE(f.tc.state().CorrectSound, file); // applies for this run in any case
    QVERIFY(!f.form->isVisible());
    if (fits) {
        QCOMPARE(f.stored(records::CorrectSoundSlot), file);
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
        return;
    }
    if (!unwritable)
        QCOMPARE(f.stored(records::CorrectSoundSlot), QString("old.wav"));
    QCOMPARE(f.tc.messageBox.shown.size(), 2);
    const MessageBoxRequest& box = f.tc.messageBox.shown.last();
    QCOMPARE(box.title, QString("Sound Settings"));
    QCOMPARE(box.icon, MessageIcon::Information);
    QVERIFY(box.text.contains("could not be saved"));
    // The notice mentions the 18-character limit only when the name is too long, not when the file
    // cannot be written.
    QCOMPARE(box.text.contains("18 characters"), !unwritable);
}

void SoundSettingsDialogTest::helpPopupAndActivate()
{
    Fixture f("10", "10", "No");
    f.tc.pointer.current = PointerShape::Hourglass;
    // activate() sets the pointer to the arrow.
    f.form->activate();
    QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);

    control<QAction>(*f.form, "mH")->trigger();
    // The Help menu item makes a single help call with the arguments (1, 1010).
    QCOMPARE(f.tc.help.calls, (QList<FakeHelp::Call>{{1, 1010}}));
    // F1 as well, wherever the focus is.
    for (const char* name : {"File1", "Command1", "Option3D2_0"}) {
        f.tc.help.calls.clear();
        QTest::keyClick(control<QWidget>(*f.form, name), Qt::Key_F1);
        QCOMPARE(f.tc.help.calls, (QList<FakeHelp::Call>{{1, 1010}}));
    }

    // A right click on a button, a label, a panel or an option opens the options menu; it is
    // hidden again before the next control is tried.
    for (const char* name : {"Command3", "Label1", "Panel3D2", "Option3D1_1"}) {
        auto* w = control<QWidget>(*f.form, name);
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY2(f.form->optionsMenu()->isVisible(), name);
        f.form->optionsMenu()->hide();
    }
    // The list takes its right click on the viewport, where mouse events land.
    QTest::mouseClick(f.list("File1")->viewport(), Qt::RightButton, {}, QPoint(3, 3));
    QVERIFY(f.form->optionsMenu()->isVisible());
    f.form->optionsMenu()->hide();

    // The menu's Save is the button's Save.
    f.tc.messageBox.answer(MessageAnswer::No);
    // The menu's Save goes through the same summary box; answering No keeps the dialog open.
    control<QAction>(*f.form, "mOSE")->trigger();
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Sound Settings"});

    // Shown through the modal runner, the dialog raises its Activate.
    TestContext tc;
    tc.pointer.current = PointerShape::Hourglass;
    SoundSettingsDialog modal(tc.ctx());
    // The fake modal runner records the title and raises the dialog's activate, which sets the
    // pointer to the arrow.
    showModal(tc.ctx(), &modal);
    QCOMPARE(tc.pointer.current, PointerShape::Arrow);
    QCOMPARE(tc.modal.shownTitles, QStringList{"Sound Information"});
}

// The three sound settings reach the file in one replacement, so a kill never leaves half a save.
void SoundSettingsDialogTest::saveIsOneWrite()
{
    // Counts file replacements and otherwise delegates to the base FileLayer.
    struct CountingLayer : FileLayer {
        mutable int replacements = 0;
        std::unique_ptr<FileReplacement> replace(const QString& path) const override
        {
            ++replacements;
            return FileLayer::replace(path);
        }
    } layer;
    Fixture f("10", "10", "No");
    // From here on, the settings writes go through the counting layer.
    f.tc.ctx().settings.setFileLayer(&layer);
    // Chooses None for the correct side and turns welcome sounds on; the incorrect side keeps its
    // "10".
    f.click("Option3D1_0");
    f.click("SSOption1_0");
    f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    f.save(MessageAnswer::Yes);
    QCOMPARE(layer.replacements, 1);
    // Records 3, 4 and 6 of the settings file hold the correct, incorrect and welcome/exit values.
    QCOMPARE(f.tc.ctx().settings.readStrings(SettingsFile::Quillon2, {3, 4, 6}),
             (QList<QString>{"99", "10", "Yes"}));
}

void SoundSettingsDialogTest::keysReachTheDialogAfterAClickOnTheWindowBehind_data()
{
    QTest::addColumn<bool>("fromActivity");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("from the main menu, Esc") << false << int(Qt::Key_Escape) << 0;
    QTest::newRow("from the main menu, Alt+X") << false << int(Qt::Key_X) << int(Qt::AltModifier);
    QTest::newRow("from an activity, Esc") << true << int(Qt::Key_Escape) << 0;
    QTest::newRow("from an activity, Alt+X") << true << int(Qt::Key_X) << int(Qt::AltModifier);
}

// A click on the window behind the open dialog makes the window system activate that window,
// which the dialog blocks: the window hands the activation back, so the keyboard stays with the
// dialog, opened from an activity as from the main menu.
void SoundSettingsDialogTest::keysReachTheDialogAfterAClickOnTheWindowBehind()
{
    QFETCH(bool, fromActivity);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestContext tc;
    // A real main window, activated and waited on, so the window system's activation can be
    // checked.
    const auto main = startMainWindow(tc);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    std::unique_ptr<FramedTestWindow> activity;
    QWidget* behind = main.get();
    // In the activity rows, a top-level window parented to the main window becomes the window
    // behind the dialog.
    if (fromActivity) {
        activity = std::make_unique<FramedTestWindow>(tc.ctx());
        activity->setParent(main.get(), activity->windowFlags() | Qt::Window);
        activity->show();
        activity->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(activity.get()));
        behind = activity.get();
    }
    // Parented as the main window and the activities open it.
    SoundSettingsDialog dialog(tc.ctx());
    // The Qt::Dialog flag keeps the dialog a separate top-level window over its parent.
    dialog.setParent(behind, dialog.windowFlags() | Qt::Dialog);
    bool keyboardBack = false;
    QtModalRunner runner;
    // runModal blocks while the dialog runs; singleShot(0) defers the steps until the dialog's
    // event loop is running.
    runner.runModal(&dialog, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            // Activating the window behind stands in for the click on it; the test then waits up
            // to 2000 ms for the dialog to become active again.
            behind->activateWindow();
            keyboardBack =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 2000);
            // Where the window system sends a key: the window that has the focus.
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
            // An access key presses its button after a short show of the press.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 2000)) {
                // Rejecting ends runModal, so the test fails rather than hangs.
                dialog.reject();
                QFAIL("the key did not close the dialog");
            }
        });
    });
    // Checked after runModal returns, because a failed check inside the deferred lambda would not
    // stop the test.
    QVERIFY(keyboardBack);
}

KORVEL_TEST_CLASS(SoundSettingsDialogTest)
#include "SoundSettingsDialogTest.moc"
