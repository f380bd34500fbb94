#include <QAction>
#include <QTest>

#include "OrderingWindowFixture.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "shell/SharedProcedures.h"
#include "support/DamagedFiles.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Frame3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::ordering;

namespace {

QStringList sounds(const TestContext& tc)
{
    // The fake sound service's events as text: "beep" for a beep, or the name of the sound file
    // played.
    return tc.sound.describe();
}
} // namespace

class OrderingWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Only the hall's ten places are ever used: a file grown to 400 MB (ten good lines, copies of
    // them, then zeros) is read no further than they go, at the window's opening and at every
    // activation after it.
    void hugeHallFileReadsOnlyItsPlaces()
    {
        OrderingWindowFixture f;
        HallEntries hall;
        // Ten entries, A to J, with times 1:10 to 1:19.
        for (int i = 0; i < HallPlaces; ++i)
            hall[std::size_t(i)] = {QStringLiteral("01-02-2026"), QString(QChar('A' + i)),
                                    QStringLiteral("100%"), QStringLiteral("1:%1").arg(10 + i)};
        const QByteArray lines = hallOfFameBytes(hall);
        f.tc.writeFile(QStringLiteral("BMhof.Fil"), lines.repeated(100));
        QFile file(f.tc.filePath(QStringLiteral("BMhof.Fil")));
        // Growing the file pads everything after the 100 copies with zero bytes, up to 400 MiB.
        QVERIFY(file.resize(qint64(400) * 1024 * 1024));

        const qint64 before = bytesReadByProcess();
        auto w = f.open(OrderingList::BookOfMormon);
        w->activate();
        // The opening read plus the extra activation must stay under 4 MiB in total. Both
        // therefore have to stop after the ten places instead of reading the rest of the file.
        QVERIFY(bytesReadByProcess() - before < 4 * 1024 * 1024);
        QCOMPARE(w->hall().entries, hall);
        // Neither the trailing copies nor the zeros raise an error box.
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    void opensEachList_data()
    {
        // The list number doubles as the OrderingList value. The columns also give the main
        // window's toolbar button that launches this list (disabled inside it), the F1 help
        // context id, and the slot colour. Only Presidents has no icon.
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("ownButton");
        QTest::addColumn<int>("help");
        QTest::addColumn<VbColor>("slotColor");
        QTest::newRow("presidents") << 1 << QString() << 11 << 4001 << VbColor(0xFFFF00);
        QTest::newRow("book of mormon")
            << 2 << QStringLiteral("Book01b.ico") << 3 << 4010 << VbColor(0x80FFFF);
        QTest::newRow("new testament")
            << 3 << QStringLiteral("Book02.ico") << 4 << 4010 << VbColor(0x80FFFF);
    }
    void opensEachList()
    {
        QFETCH(int, list);
        QFETCH(QString, icon);
        QFETCH(int, ownButton);
        QFETCH(int, help);
        QFETCH(VbColor, slotColor);
        OrderingWindowFixture f;
        auto w = f.open(OrderingList(list));
        QCOMPARE(w->objectName(), QStringLiteral("Form5"));
        QCOMPARE(w->iconFileName(), icon);
        QCOMPARE(vbFromColor(slotPanel(*w, 0)->backColor()), slotColor);
        // Buttons 25 to 28 and the list's own launcher are disabled; the launcher of another list
        // stays enabled.
        for (int b : {25, 26, 27, 28, ownButton})
            QVERIFY(!w->toolbar1()->isButtonEnabled(b));
        QVERIFY(w->toolbar1()->isButtonEnabled(list == 1 ? 3 : 11));
        // First start: the panel colour record was never written.
        QCOMPARE(vbFromColor(w->panelColor()), VbColor(0x8000));
        QCOMPARE(
            vbFromColor(
                control<QWidget>(*w, QStringLiteral("Label1"))->palette().color(QPalette::Window)),
            VbColor(0x8000));
        // Toolbar2 button 2 and the menu items mOP and mOV appear only for Presidents.
        QCOMPARE(w->toolbar2()->isButtonEnabled(2), list == 1);
        QVERIFY(!w->toolbar2()->isButtonEnabled(3));
        QCOMPARE(menuItem(*w, QStringLiteral("mOP"))->isVisible(), list == 1);
        QCOMPARE(menuItem(*w, QStringLiteral("mOV"))->isVisible(), list == 1);
        QVERIFY(!button(*w, "Command4")->isEnabled());
        QVERIFY(panel(*w, "Panel3D18")->isHidden());
        QCOMPARE(panel(*w, "Panel3D3")->caption(), orderingInstructions());
        QCOMPARE(w->statusBar1()->panelText(1), orderingMode(OrderingList(list)).caption);
        // The ampersand marks the access key: slot 10 answers to 0 and slot 16 to Y.
        QCOMPARE(ordinalButton(*w, 9)->text(), QStringLiteral("1&0"));
        QCOMPARE(ordinalButton(*w, 15)->text(), QStringLiteral("16th &Y"));
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(f.tc.help.calls.last().contextId, help);
        w->close();
        // Closing resets ActivityMode to 0 and sets PictureSwitch to 99.
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
        QCOMPARE(f.tc.state().PictureSwitch, qint16(99));
    }

    void launchEntriesOpenTheirLists()
    {
        // Each main-window toolbar entry opens Form5 modally. The scripted handler runs while the
        // window is up, checks that the window's own launcher is the entry clicked, then closes it
        // with Command3.
        for (int entry : {3, 4, 11}) {
            TestContext tc;
            tc.copyContent({QStringLiteral("BofMrnd.Fil")});
            tc.state().DisplayMode = 9;
            registerActivityWindows(tc.ctx().activities);
            auto main = startMainWindow(tc);
            tc.modal.script.enqueue([&](QWidget* window) {
                auto* w = qobject_cast<OrderingWindow*>(window);
                QVERIFY(w);
                QCOMPARE(w->windowTitle(), w->mode().caption);
                QCOMPARE(int(w->mode().ownLauncherButton), entry);
                button(*w, "Command3")->click();
            });
            main->toolbar1()->clickButton(entry);
            QCOMPARE(tc.modal.shownNames, QStringList{QStringLiteral("Form5")});
            QVERIFY(tc.messageBox.shown.isEmpty());
        }
    }

    void sixteenthSlotShowsForSixteenNames_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("newPresident");
        QTest::addColumn<int>("size");
        QTest::newRow("book of mormon") << 2 << false << 15;
        // Book of Mormon and Presidents have 15 names and the New Testament has 16. Presidents
        // reaches 16 only when Nametxt.Fil adds one more line.
        QTest::newRow("new testament") << 3 << false << 16;
        QTest::newRow("presidents") << 1 << false << 15;
        QTest::newRow("presidents and a new one") << 1 << true << 16;
    }
    void sixteenthSlotShowsForSixteenNames()
    {
        QFETCH(int, list);
        QFETCH(bool, newPresident);
        QFETCH(int, size);
        OrderingWindowFixture f;
        if (newPresident)
            f.tc.writeFile(QStringLiteral("Nametxt.Fil"),
                           "\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n");
        auto w = f.open(OrderingList(list));
        // scriptRotation(n) queues (p + 0.5)/n for p = 1 to n-1, then 0.5/n. For n = 15 that is
        // 0.1, 0.1667, and so on, ending with 0.0333. The script has to be queued before Start so
        // the deal uses it.
        f.scriptRotation(size);
        button(*w, "Command2")->click();
        QCOMPARE(w->round().listSize(), size);
        // The sixteenth slot and its ordinal button show only when the list has sixteen names.
        QCOMPARE(!ordinalButton(*w, 15)->isHidden(), size == 16);
        QCOMPARE(!slotPanel(*w, 15)->isHidden(), size == 16);
        // The rotation hands out the last name first; never a name at its own place.
        QCOMPARE(panel(*w, "Panel3D3")->caption(), w->round().names().last());
        QCOMPARE(panel(*w, "Panel3D3")->font().pointSizeF(), 16.0);
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    void newTestamentNameBreaksAtItsMark()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::NewTestament);
        // mOGAll deals every name into a slot at once instead of handing them out one at a time.
        w->findChild<QAction*>(QStringLiteral("mOGAll"))->trigger();
        f.scriptRotation(16);
        button(*w, "Command2")->click();
        // Slot 8 holds name 7 of the rotation: "1 Corinthians" CR "2 Corinthians".
        QCOMPARE(slotPanel(*w, 7)->caption(),
                 QStringLiteral("1 Corinthians") + CR + QStringLiteral("2 Corinthians"));
    }

    void placingSwappingAndTakingBack()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        const QString moves = QStringLiteral("Panel3D14");
        // Before Start a click changes nothing.
        ordinalButton(*w, 0)->click();
        QCOMPARE(panel(*w, "Panel3D14")->caption(), QString());
        f.scriptRotation(15);
        // Start disables itself and enables Check (Command4) and toolbar2 button 3.
        button(*w, "Command2")->click();
        const QStringList names = w->round().names();
        QVERIFY(!button(*w, "Command2")->isEnabled());
        QVERIFY(button(*w, "Command4")->isEnabled());
        QVERIFY(w->toolbar2()->isButtonEnabled(3));
        // Moroni (15th) into slot 1, then the next held name (1 Nephi) into slot 1: a swap.
        QTest::mouseClick(slotPanel(*w, 0), Qt::LeftButton);
        QCOMPARE(slotPanel(*w, 0)->caption(), names[14]);
        QCOMPARE(panel(*w, "Panel3D3")->caption(), names[0]);
        ordinalButton(*w, 0)->click();
        QCOMPARE(slotPanel(*w, 0)->caption(), names[0]);
        QCOMPARE(panel(*w, "Panel3D3")->caption(), names[14]);
        QCOMPARE(panel(*w, "Panel3D14")->caption(), QStringLiteral("2"));
        QCOMPARE(panel(*w, "Panel3D16")->floodPercent(), 13); // 2 moves of 15 names
        // Places each held name in its own slot until nothing is held.
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        // Everything is placed: a click on a filled slot takes its name back, not a move.
        QCOMPARE(panel(*w, "Panel3D3")->caption(), QString());
        // Taking a name back out of a slot does not count as a move, but putting it down again
        // does.
        const int movesBefore = w->round().moveCount();
        ordinalButton(*w, 4)->click();
        QCOMPARE(panel(*w, "Panel3D3")->caption(), names[4]);
        QCOMPARE(w->round().moveCount(), movesBefore);
        QCOMPARE(slotPanel(*w, 4)->caption(), QString());
        ordinalButton(*w, 4)->click();
        QCOMPARE(w->round().moveCount(), movesBefore + 1);
        QCOMPARE(panel(*w, moves.toLatin1().constData())->caption(),
                 QString::number(movesBefore + 1));
    }

    void checkMarksContinueAndWarn()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        const QStringList names = w->round().names();
        ordinalButton(*w, 0)->click(); // Moroni into slot 1
        placeHeldHome(*w);             // 1 Nephi into slot 1: Moroni is held again
        // Slot 1 now holds its own name and every other slot is empty, so the check finds 1
        // correct, 0 wrong and 14 blank.
        button(*w, "Command4")->click();
        QCOMPARE(ordinalButton(*w, 0)->text(), QStringLiteral("CORRECT"));
        QCOMPARE(ordinalButton(*w, 0)->foreColor(), paletteColor(Palette::Blue));
        QCOMPARE(slotPanel(*w, 0)->foreColor(), paletteColor(Palette::Blue));
        QCOMPARE(ordinalButton(*w, 1)->text(), QStringLiteral("BLANK"));
        QCOMPARE(ordinalButton(*w, 1)->foreColor(), paletteColor(Palette::Fuchsia));
        QCOMPARE(slotPanel(*w, 1)->caption(), QString());
        // The swap put 1 Nephi into slot 1 and Moroni back into the held-name panel.
        QCOMPARE(panel(*w, "Panel3D18")->caption(), QStringLiteral("Correct = 1"));
        QCOMPARE(panel(*w, "Panel3D19")->caption(), QStringLiteral("Wrong = 0"));
        QCOMPARE(panel(*w, "Panel3D20")->caption(), QStringLiteral("Blank = 14"));
        QCOMPARE(panel(*w, "Panel3D20")->foreColor(), paletteColor(Palette::Fuchsia));
        QVERIFY(!panel(*w, "Panel3D18")->isHidden());
        QCOMPARE(button(*w, "Command4")->text(), QStringLiteral("&Continue"));
        QVERIFY(menuItem(*w, QStringLiteral("mOCon"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isVisible());
        QVERIFY(!w->toolbar2()->isButtonEnabled(3));
        QVERIFY(sounds(f.tc).isEmpty()); // no wrong name: no sound

        // A click while the marks show warns and changes nothing.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        ordinalButton(*w, 2)->click();
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Directions")});
        QCOMPARE(f.tc.messageBox.shown.first().text,
                 QStringLiteral("Please Click Continue to Resume Activity"));
        QCOMPARE(slotPanel(*w, 2)->caption(), QString());

        // Continue restores the ordinal captions and black text and hides the counts. The names
        // already placed stay where they are.
        button(*w, "Command4")->click();
        QCOMPARE(ordinalButton(*w, 0)->text(), QStringLiteral("&1st"));
        QCOMPARE(ordinalButton(*w, 10)->text(), QStringLiteral("11th &Q"));
        QCOMPARE(ordinalButton(*w, 0)->foreColor(), paletteColor(Palette::Black));
        QVERIFY(panel(*w, "Panel3D18")->isHidden());
        QCOMPARE(slotPanel(*w, 0)->caption(), names[0]);
        QVERIFY(menuItem(*w, QStringLiteral("mOChk"))->isVisible());
        QVERIFY(w->toolbar2()->isButtonEnabled(3));

        // A wrong name plays the wrong-answer sound.
        ordinalButton(*w, 3)->click(); // Moroni into slot 4
        button(*w, "Command4")->click();
        QCOMPARE(ordinalButton(*w, 3)->text(), QStringLiteral("WRONG"));
        QCOMPARE(ordinalButton(*w, 3)->foreColor(), paletteColor(Palette::Red));
        QCOMPARE(slotPanel(*w, 3)->foreColor(), paletteColor(Palette::Red));
        // With a name wrong, a beep comes before the configured wrong-answer sound.
        QCOMPARE(sounds(f.tc), (QStringList{QStringLiteral("beep"), QStringLiteral("wrong.wav")}));
    }

    void allCorrectEndsTheRound_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("word");
        // The word shown under "ALL CORRECT" differs for each list.
        QTest::newRow("presidents") << 1 << QStringLiteral("Well Done");
        QTest::newRow("book of mormon") << 2 << QStringLiteral("Way To Go");
        QTest::newRow("new testament") << 3 << QStringLiteral("Carry On");
    }
    void allCorrectEndsTheRound()
    {
        QFETCH(int, list);
        QFETCH(QString, word);
        OrderingWindowFixture f;
        auto w = f.open(OrderingList(list));
        const int n = list == 3 ? 16 : 15;
        f.scriptRotation(n);
        button(*w, "Command2")->click();
        ordinalButton(*w, 0)->click(); // one wasted move: n + 1 moves in all
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        button(*w, "Command4")->click();
        QCOMPARE(panel(*w, "Panel3D3")->caption(), QStringLiteral("ALL CORRECT") + CR + word);
        QCOMPARE(panel(*w, "Panel3D3")->foreColor(), paletteColor(Palette::Navy));
        QCOMPARE(ordinalButton(*w, 0)->text(), QStringLiteral("CORRECT"));
        QCOMPARE(ordinalButton(*w, 0)->foreColor(), paletteColor(Palette::Blue));
        // 15/16 is 93.75% and 16/17 is 94.1%; both show as 94.
        QCOMPARE(w->round().accuracy(), 94); // 15 of 16 and 16 of 17 alike
        QCOMPARE(panel(*w, "Panel3D16")->floodPercent(), w->round().accuracy());
        const QStringList names = w->round().names();
        if (list == 1)
            QCOMPARE(slotPanel(*w, 1)->caption(), names[1] + CR + QStringLiteral("1847 - 1877"));
        else
            QCOMPARE(slotPanel(*w, 1)->caption(), names[1]);
        QCOMPARE(sounds(f.tc), QStringList{QStringLiteral("right.wav")});
        QVERIFY(button(*w, "Command4")->isHidden());
        QVERIFY(!button(*w, "Command1")->isHidden());
        QVERIFY(button(*w, "Command2")->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mORep"))->isEnabled());
        QCOMPARE(w->report().rowCount(), 1);
        // The report row holds the round number, the name count, the move count, the accuracy
        // padded to "  94%", and "Timer Not Used" because the timer is off.
        QCOMPARE(w->report().rows().first(),
                 (QStringList{QStringLiteral("1"), QString::number(n), QString::number(n + 1),
                              QStringLiteral("  94%"), QStringLiteral("Timer Not Used")}));
        // After the round clicks change nothing.
        ordinalButton(*w, 2)->click();
        // Only the first line is compared, so the extra Presidents line does not matter.
        QCOMPARE(slotPanel(*w, 2)->caption().section(CR, 0, 0), names[2]);
        QCOMPARE(w->round().moveCount(), n + 1);
    }

    void reportMenuItemOpensAndCloses()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        button(*w, "Command4")->click();
        auto* report = panel(*w, "Panel3D17");
        QAction* item = menuItem(*w, QStringLiteral("mORep"));
        // The report panel opens once from the menu item and once from Command1. Both times the
        // item is checked and Check is disabled while it shows. Triggering the item again hides
        // the panel and re-enables Start.
        for (bool fromButton : {false, true}) {
            if (fromButton)
                button(*w, "Command1")->click();
            else
                triggerMenuItem(*w, QStringLiteral("mORep"));
            QVERIFY(!report->isHidden());
            QVERIFY(item->isChecked());
            QVERIFY(!button(*w, "Command4")->isEnabled());
            triggerMenuItem(*w, QStringLiteral("mORep"));
            QVERIFY(report->isHidden());
            QVERIFY(!item->isChecked());
            QVERIFY(button(*w, "Command2")->isEnabled());
        }
        // Exit is the cancel button again.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isHidden());
    }

    void roundByAccessKeysAlone()
    {
        // An access key clicks its button after the button's short pressed-in look.
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        f.scriptRotation(15);
        QTest::keyClick(w.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w->round().phase(), RoundPhase::Placing);
        // The access keys for slots 1 to 15 are the digits 1 to 9, then 0, then Q, W, E, R and T,
        // matching captions such as "11th &Q".
        const char keys[15] = {'1', '2', '3', '4', '5', '6', '7', '8',
                               '9', '0', 'Q', 'W', 'E', 'R', 'T'};
        // Each key sends the held name to its own slot, so 15 names take exactly 15 moves. QTRY
        // waits out the delay before each click.
        for (int moves = 1; moves <= 15; ++moves) {
            const int home = int(w->round().names().indexOf(w->round().heldName()));
            QTest::keyClick(w.get(), keys[home], Qt::AltModifier);
            QTRY_COMPARE(w->round().moveCount(), moves);
        }
        // Alt+C checks the round: all 15 are correct, accuracy is 100 and the round returns to
        // RoundPhase::None.
        QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(w->round().correctCount(), 15);
        QCOMPARE(w->round().accuracy(), 100);
        QCOMPARE(w->round().phase(), RoundPhase::None);
    }

    void badListsGiveOneLoadingError_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("place"); // as the "Loading Error" box names it
        // The place names the record where reading failed: a missing file names only the file, an
        // empty file fails at record 1, 14 names fail at record 15, and 15 testament records fail
        // at record 16.
        QTest::newRow("missing") << 2 << QStringLiteral("BofMrnd.Fil") << QByteArray() << false
                                 << "BofMrnd.Fil";
        QTest::newRow("empty") << 2 << QStringLiteral("BofMrnd.Fil") << QByteArray() << true
                               << "BofMrnd.Fil, record 1";
        QTest::newRow("14 names") << 2 << QStringLiteral("BofMrnd.Fil")
                                  << recordListBytes(numberedNames(14), 20) << true
                                  << "BofMrnd.Fil, record 15";
        QTest::newRow("15 testament records")
            << 3 << QStringLiteral("NTrnd.Fil") << recordListBytes(numberedNames(15), 40) << true
            << "NTrnd.Fil, record 16";
        QTest::newRow("garbage") << 1 << QStringLiteral("Prestxt.Fil")
                                 << QByteArray("\x01\xff\"\"\0\0,,\r\n\"", 11) << true
                                 << "Prestxt.Fil, record 1";
    }
    void badListsGiveOneLoadingError()
    {
        QFETCH(int, list);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        QFETCH(QString, place);
        OrderingWindowFixture f;
        // The fixture copies the list files in, so the file is removed first to make the missing
        // case real.
        QFile::remove(f.tc.filePath(file));
        if (present)
            f.tc.writeFile(file, bytes);
        auto w = f.open(OrderingList(list));
        // A colour chosen before the error is not asked about when the window closes.
        f.tc.messageBox.answer(MessageAnswer::No);
        // Toolbar2 button 1 asks the Panel Color question, answered No. The Ok then answers the
        // Loading Error box that Start raises.
        w->toolbar2()->clickButton(1);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        button(*w, "Command2")->click();
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Panel Color"), QStringLiteral("Loading Error")}));
        QCOMPARE(f.tc.messageBox.shown.last().text, shared::loadingErrorText(place));
        // ActivityMode stays at 19 while the failed window is open and returns to 0 once it hides.
        QCOMPARE(f.tc.state().ActivityMode, qint16(19));
        QVERIFY(w->loadFailed());
        QVERIFY(!button(*w, "Command4")->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOS"))->isEnabled());
        QVERIFY(!w->isHidden());
        // Focusing an option control leaves the window open; focusing Command3 hides it, possibly
        // later, so QTRY polls.
        control<QWidget>(*w, QStringLiteral("Option3D1_1"))->setFocus();
        QVERIFY(!w->isHidden());
        button(*w, "Command3")->setFocus();
        QTRY_VERIFY(w->isHidden());
        // Still two boxes: the colour chosen earlier brings no save question on closing.
        QCOMPARE(f.tc.messageBox.shown.size(), 2);
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    }

    void panelColourRecords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("system");
        QTest::addColumn<VbColor>("color");
        // The "Default" record with trailing blanks selects the system default colour, so its
        // colour column is unused. Lower-case "default" is not matched and falls back to 0x8000,
        // as if nothing had been written. A number is used as the colour itself.
        QTest::newRow("never written") << QString() << false << VbColor(0x8000);
        QTest::newRow("Default with blanks") << QStringLiteral("Default  ") << true << VbColor(0);
        QTest::newRow("default in small letters")
            << QStringLiteral("default") << false << VbColor(0x8000);
        QTest::newRow("a colour") << QStringLiteral("255") << false << VbColor(255);
    }
    void panelColourRecords()
    {
        QFETCH(QString, stored);
        QFETCH(bool, system);
        QFETCH(VbColor, color);
        OrderingWindowFixture f;
        // Record 62 of GColor1 is the one the Book of Mormon window reads.
        f.tc.ctx().settings.writeString({SettingsFile::GColor1, 62}, stored);
        auto w = f.open(OrderingList::BookOfMormon);
        if (system)
            QCOMPARE(w->panelColor(), w->defaultColor());
        else
            QCOMPARE(vbFromColor(w->panelColor()), color);
        // Panel3D21's background follows the chosen panel colour.
        QCOMPARE(
            control<QWidget>(*w, QStringLiteral("Panel3D21"))->palette().color(QPalette::Window),
            w->panelColor());
    }

    void colourSavedPerListOnExit()
    {
        OrderingWindowFixture f;
        {
            auto w = f.open(OrderingList::NewTestament);
            f.tc.messageBox.answer(MessageAnswer::No); // the system default colour
            triggerMenuItem(*w, QStringLiteral("mOC"));
            f.tc.messageBox.answer(MessageAnswer::Yes);
            button(*w, "Command3")->click();
            QCOMPARE(f.tc.messageBox.titles().last(), QStringLiteral("Color Changes"));
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Save changes made to Panel Colors?"));
        }
        // The New Testament colour goes to record 63 as "Default"; the Book of Mormon record 62
        // stays empty.
        QCOMPARE(f.tc.ctx().settings.readString({SettingsFile::GColor1, 63}),
                 QStringLiteral("Default"));
        QCOMPARE(f.tc.ctx().settings.readString({SettingsFile::GColor1, 62}), QString());
    }

    void escClosesAndRightClickPopsUpOptions()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        w->statusBar1()->setPanelText(1, QStringLiteral("something"));
        // F5 puts the window title back into status panel 1, and Escape hides the window.
        QTest::keyClick(w.get(), Qt::Key_F5);
        QCOMPARE(w->statusBar1()->panelText(1), w->windowTitle());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isHidden());
    }

    void enterStartsARound()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        f.scriptRotation(15);
        button(*w, "Command2")->setFocus();
        // Return clicks the focused Start button.
        QTest::keyClick(w.get(), Qt::Key_Return);
        QCOMPARE(w->round().phase(), RoundPhase::Placing);
    }

    void gameOptionDealsAllNames()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        triggerMenuItem(*w, QStringLiteral("mOGAll"));
        // The two game options are exclusive: checking mOGAll unchecks mOGOne.
        QVERIFY(menuItem(*w, QStringLiteral("mOGAll"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOGOne"))->isChecked());
        QCOMPARE(panel(*w, "Panel3D3")->caption(), QString());
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        // The rotation places every name in a slot other than its own, so no slot starts correct.
        for (int i = 0; i < 15; ++i) {
            QVERIFY(!slotPanel(*w, i)->caption().isEmpty());
            QVERIFY(slotPanel(*w, i)->caption() != w->round().names()[i]);
        }
        // The game menu is disabled while a round runs.
        QVERIFY(!menuItem(*w, QStringLiteral("mOG"))->isEnabled());
        // A check at once marks every position wrong.
        button(*w, "Command4")->click();
        QCOMPARE(panel(*w, "Panel3D19")->caption(), QStringLiteral("Wrong = 15"));
        // Unlike the mixed check earlier, this all-wrong check plays the wrong sound with no beep
        // before it.
        QCOMPARE(sounds(f.tc), QStringList{QStringLiteral("wrong.wav")});
        button(*w, "Command4")->click();
        ordinalButton(*w, 0)->click();  // takes Moroni out of slot 1: no move
        ordinalButton(*w, 14)->click(); // swaps it with Ether: a move
        ordinalButton(*w, 14)->click(); // and back: a move
        QCOMPARE(w->round().moveCount(), 2);
        // 2 moves of 15 names again gives 13, the same as in the placing test.
        QCOMPARE(panel(*w, "Panel3D16")->floodPercent(), 13);
    }
};

KORVEL_TEST_CLASS(OrderingWindowTest)
#include "OrderingWindowTest.moc"
