#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "activities/thoughts/ThoughtsWindow.h"
#include "app/ActivityTable.h"
#include "platform/Colors.h"
#include "shell/MainWindow.h"
#include "shell/SharedProcedures.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/DamagedFiles.h"
#include "support/FakeServices.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using korvel::thoughts::ThoughtsWindow;

namespace {

struct ThoughtsFixture : ActivityWindowFixture {

    ThoughtsFixture() {}

    // The full-screen display: the window, and so the display area, as large as the screen.
    void fullScreen()
    {
        main.setGeometry(0, 0, 1280, 1000);
        tc.state().MainWidth = 1280 * 15;
        tc.state().MainHeight = 1000 * 15;
        tc.state().DisplayMode = 0;
    }

    std::unique_ptr<ThoughtsWindow> open(int kind)
    {
        tc.state().ThoughtKind = qint16(kind);
        auto w = std::make_unique<ThoughtsWindow>(tc.ctx());
        return showAndActivate(std::move(w));
    }
};

// Shows the thought in `slot` of `count` as Start/Next draws it.
void drawThought(ThoughtsWindow& w, FakeRandom& random, int slot, int count)
{
    random.setScript({(slot - 0.5) / count});
    control<Command3D>(w, "Command1")->click();
}

// The thought label lies inside the display area and is as wide and high as its text.
QString labelCut(ThoughtsWindow& w)
{
    const auto* label = control<QLabel>(w, "Label1");
    const auto* area = control<Panel3D>(w, "Panel3D2");
    if (!area->rect().contains(label->geometry()))
        return QStringLiteral("label %1,%2 %3x%4 outside %5x%6")
            .arg(label->x())
            .arg(label->y())
            .arg(label->width())
            .arg(label->height())
            .arg(area->width())
            .arg(area->height());
    if (label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height())
        return QStringLiteral("text %1x%2 in a label of %3x%4")
            .arg(label->sizeHint().width())
            .arg(label->sizeHint().height())
            .arg(label->width())
            .arg(label->height());
    return {};
}

} // namespace

class ThoughtsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void launchedFromMainWindow_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("general") << 16 << "General Thoughts";
        QTest::newRow("humorous") << 17 << "Humorous Thoughts";
    }
    void launchedFromMainWindow()
    {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        ThoughtsFixture f;
        f.tc.copyContent({QStringLiteral("Thought1.Fil"), QStringLiteral("Thought2.Fil")});
        registerActivityWindows(f.tc.ctx().activities);
        f.tc.ctx().mainWindow = nullptr;
        MainWindow main(f.tc.ctx());
        main.endProgram = [] {};
        main.load();
        main.show();
        main.activate();
        f.tc.modal.script.enqueue([&](QWidget* window) {
            auto* w = qobject_cast<ThoughtsWindow*>(window);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), caption);
            QVERIFY(!w->toolbar1()->isButtonEnabled(entry));
            QVERIFY(!control<Panel3D>(*w, "SSPanel1")->isHidden());
            QVERIFY(w->round().thoughtCount() >= 10);
            w->toolbar1()->clickButton(1);
        });
        main.toolbar1()->clickButton(entry);
        QCOMPARE(f.tc.modal.shownNames, QStringList{QStringLiteral("Form10")});
        QCOMPARE(main.statusBar1()->panelText(1), QStringLiteral("Main Menu"));
    }

    void generalThoughtsCycle()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"One*two*three\"\r\n\"Second\"\r\n");
        auto w = f.open(0);
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("Display Area"));
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
        f.tc.random.setScript({0.0});
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("One\ntwo\nthree"));
        QCOMPARE(control<Command3D>(*w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mON"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOS"))->isVisible());
        // 0.0 draws the shown one again, so the draw goes on to 0.9.
        f.tc.random.setScript({0.0, 0.9});
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("Second"));
        // A new cycle: the shown last may come again at once.
        f.tc.random.setScript({0.9});
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(f.tc.random.reseeds, 2);
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
        QCOMPARE(f.tc.messageBox.shown.at(0).title, QStringLiteral("Thoughts Function"));
        QVERIFY(f.tc.messageBox.shown.at(0).text.startsWith("All Thoughts have been displayed!"));
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("Second"));
        // Centred both ways in the display area.
        QVERIFY(qAbs(control<QLabel>(*w, "Label1")->x() * 2 +
                     control<QLabel>(*w, "Label1")->width() -
                     control<Panel3D>(*w, "Panel3D2")->width()) <= 1);
        QVERIFY(qAbs(control<QLabel>(*w, "Label1")->y() * 2 +
                     control<QLabel>(*w, "Label1")->height() -
                     control<Panel3D>(*w, "Panel3D2")->height()) <= 1);
    }

    void humorousStoryAndItsRest()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought2.Fil"), "\"Story\",\"The rest\"\r\n");
        auto w = f.open(1);
        QVERIFY(control<Command3D>(*w, "Command2")->isHidden());
        QCOMPARE(control<Command3D>(*w, "Command4")->text(),
                 QStringLiteral("&The Rest of the Story"));
        QVERIFY(!control<Command3D>(*w, "Command4")->isEnabled());
        QVERIFY(!control<Panel3D>(*w, "Panel3D5")->isHidden());
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("Story"));
        QVERIFY(!control<Command3D>(*w, "Command1")->isEnabled());
        QVERIFY(control<Command3D>(*w, "Command4")->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mON"))->isEnabled());
        control<Command3D>(*w, "Command4")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QStringLiteral("The rest"));
        QVERIFY(control<Command3D>(*w, "Command1")->isEnabled());
        QCOMPARE(control<Command3D>(*w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(menuItem(*w, QStringLiteral("mON"))->isEnabled());
        // The only story again: the notice names the humorous thoughts, the panel empty meanwhile.
        QString labelDuringBox = QStringLiteral("unset");
        f.tc.messageBox.onShow = [&](const MessageBoxRequest&) {
            labelDuringBox = control<QLabel>(*w, "Label1")->text();
        };
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<Command3D>(*w, "Command1")->click();
        QVERIFY(f.tc.messageBox.shown.at(0).text.startsWith("All Humorous Thoughts have"));
        QCOMPARE(labelDuringBox, QString());
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QString());
    }

    void searchWalksTheMatchesInFileOrder()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"),
                       "\"Be KIND today\"\r\n\"Other\"\r\n\"kindness*grows\"\r\n\"A kind*word\"\r\n"
                       "\"Be kind\"\r\n\"Last\"\r\n");
        auto w = f.open(0);
        control<Command3D>(*w, "Command4")->click();
        QVERIFY(!control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        QVERIFY(menuItem(*w, QStringLiteral("mOSr"))->isChecked());
        QVERIFY(!control<Command3D>(*w, "Command1")->isEnabled());
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Search"));
        QCOMPARE(control<Command3D>(*w, "Command5")->text(), QStringLiteral("&Begin"));

        control<Command3D>(*w, "Command5")->click(); // nothing typed
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("Please Enter Search Text!"));

        control<thoughts::SearchTextBox>(*w, "Text1")->setText(QStringLiteral("kind"));
        const QString cr(QChar(10));
        const QStringList expected{"Be KIND today", "kindness" + cr + "grows",
                                   "A kind" + cr + "word", "Be kind"};
        for (const QString& text : expected) {
            control<Command3D>(*w, "Command5")->click();
            QCOMPARE(control<QLabel>(*w, "Label1")->text(), text);
            QCOMPARE(control<Command3D>(*w, "Command5")->text(), QStringLiteral("&Next"));
            QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
        }
        control<Command3D>(*w, "Command5")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("No Additional Matches were Found!"));
        QCOMPARE(control<Command3D>(*w, "Command5")->text(), QStringLiteral("&New"));
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
        QVERIFY(control<QLabel>(*w, "Label1")->isHidden());
        // A phrase split by a line break is not found; Enter searches from the first thought.
        control<thoughts::SearchTextBox>(*w, "Text1")->setText(QStringLiteral("kind word"));
        emit control<thoughts::SearchTextBox>(*w, "Text1")->returnPressed();
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("No Matches were Found!"));
        control<thoughts::SearchTextBox>(*w, "Text1")->setText(QStringLiteral("LAST"));
        emit control<thoughts::SearchTextBox>(*w, "Text1")->returnPressed();
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("Last"));
        emit control<thoughts::SearchTextBox>(*w, "Text1")->returnPressed();
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("No Additional Matches were Found!"));
        control<Command3D>(*w, "Command5")->click(); // "&New" empties the box
        QCOMPARE(control<thoughts::SearchTextBox>(*w, "Text1")->text(), QString());
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("Please Enter Search Text!"));

        // Esc closes only the search box.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        QVERIFY(w->isVisible());
        QVERIFY(control<Command3D>(*w, "Command1")->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOSr"))->isChecked());
        // The found thoughts count as shown: the draw takes the one never found.
        f.tc.random.setScript({0.0, 0.2, 0.4, 0.6, 0.8});
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<QLabel>(*w, "Label1")->text(), QStringLiteral("Other"));
    }

    // The Search item's check mark shows whether the search box is open, however it was opened:
    // the item toggles its own mark when chosen, which must not leave it inverted.
    void searchItemMarksTheOpenSearch()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"One\"\r\n");
        auto w = f.open(0);
        QAction* item = menuItem(*w, QStringLiteral("mOSr"));
        item->trigger();
        QVERIFY(!control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        QVERIFY(!item->isChecked());
        control<Command3D>(*w, "Command4")->click();
        QVERIFY(item->isChecked());
        control<Command3D>(*w, "Command6")->click();
        QVERIFY(!item->isChecked());
    }

    // Copy and Print on the side toolbar are enabled exactly while Edit > Copy and Options > Print
    // are, and a click runs the command; Search there marks the menu item as the item itself does.
    void sideButtonsFollowTheirCommands()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"One\"\r\n\"Two\"\r\n");
        auto w = f.open(0);
        ButtonToolbar* side = w->toolbar2();
        QAction* copy = menuItem(*w, QStringLiteral("mOCop"));
        QAction* print = menuItem(*w, QStringLiteral("mOP"));
        auto agree = [&](bool enabled) {
            QCOMPARE(copy->isEnabled(), enabled);
            QCOMPARE(print->isEnabled(), enabled);
            QCOMPARE(side->isButtonEnabled(4), enabled);
            QCOMPARE(side->isButtonEnabled(5), enabled);
        };
        agree(false);
        side->clickButton(4);
        QCOMPARE(f.tc.clipboard.clears, 0);

        control<Command3D>(*w, "Command1")->click();
        agree(true);
        side->clickButton(3); // the search box: nothing found yet, nothing to copy
        QVERIFY(!control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        QVERIFY(menuItem(*w, QStringLiteral("mOSr"))->isChecked());
        agree(false);
        side->clickButton(3);
        QVERIFY(control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        QVERIFY(!menuItem(*w, QStringLiteral("mOSr"))->isChecked());

        control<Command3D>(*w, "Command1")->click();
        agree(true);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        side->clickButton(4);
        QCOMPARE(f.tc.clipboard.clears, 1);
        side->clickButton(5);
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
    }

    void copyPutsTheThoughtOnTheClipboard()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"One*two\"\r\n");
        auto w = f.open(0);
        QVERIFY(!menuItem(*w, QStringLiteral("mOCop"))->isEnabled());
        control<Command3D>(*w, "Command1")->click();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        menuItem(*w, QStringLiteral("mOCop"))->trigger();
        // The two lines joined by this system's line end, not the lone CR the thought holds.
        QCOMPARE(f.tc.clipboard.text, QStringLiteral("One\ntwo"));
        QCOMPARE(f.tc.clipboard.clears, 1);
        QCOMPARE(f.tc.messageBox.shown.at(0).title, QStringLiteral("Copy Option"));
        QCOMPARE(f.tc.messageBox.shown.at(0).text,
                 QStringLiteral("Thought has been copied to the Windows Clipboard."));

        // The right-click popup offers Copy while it is possible, and only inside the popup.
        QAction* popupCopy = menuItem(*w, QStringLiteral("mOCopy"));
        w->popupOptionsMenu(Qt::RightButton, w->mapToGlobal(QPoint(50, 50)));
        QVERIFY(popupCopy->isVisible());
        w->optionsMenu()->hide();
        QCoreApplication::processEvents();
        QVERIFY(!popupCopy->isVisible());
        control<Command3D>(*w, "Command4")->click(); // the search box disables copying
        w->popupOptionsMenu(Qt::RightButton, w->mapToGlobal(QPoint(50, 50)));
        QVERIFY(!popupCopy->isVisible());
        w->optionsMenu()->hide();
    }

    void displaySettingsAreLoadedAndSaved()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"A\"\r\n");
        auto slot = [](int record) { return SettingSlot{SettingsFile::GColor2, record}; };
        {
            auto w = f.open(0);
            // A first run: every record falls back.
            QCOMPARE(control<Panel3D>(*w, "Panel3D2")->backColor(), QColor(Qt::white));
            QCOMPARE(control<QLabel>(*w, "Label1")->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
            QCOMPARE(control<QLabel>(*w, "Label1")->font().pointSizeF(), 14.0);
            QVERIFY(control<QLabel>(*w, "Label1")->font().bold());
            // A black area under black text is refused.
            f.tc.messageBox.answer(MessageAnswer::Yes);
            f.tc.colorDialog.colors.enqueue(QColor(Qt::black));
            f.tc.messageBox.answer(MessageAnswer::Ok);
            menuItem(*w, QStringLiteral("mOC"))->trigger();
            QCOMPARE(f.tc.messageBox.titles().last(), QStringLiteral("Color Conflict"));
            QCOMPARE(control<Panel3D>(*w, "Panel3D2")->backColor(), QColor(Qt::white));
            // No = the system colour.
            f.tc.messageBox.answer(MessageAnswer::No);
            w->handleSideButton(2);
            QCOMPARE(control<Panel3D>(*w, "Panel3D2")->backColor(), w->defaultColor());
            QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("General Thoughts"));
            // A font too large for the display area is reduced, with one box.
            QFont big(QStringLiteral("DejaVu Sans"));
            big.setPointSizeF(90);
            f.tc.colorDialog.fontChoices.enqueue(
                ColorDialogService::FontChoice{big, QColor(Qt::black)});
            f.tc.messageBox.answer(MessageAnswer::Ok);
            w->handleSideButton(1);
            QCOMPARE(f.tc.messageBox.titles().last(),
                     QStringLiteral("Font Size Reduction Routine"));
            QVERIFY(control<QLabel>(*w, "Label1")->font().pointSizeF() < 90);
            QVERIFY(control<QLabel>(*w, "Label1")->width() <=
                    control<Panel3D>(*w, "Panel3D2")->width());
            QCOMPARE(f.tc.state().ScratchText, QStringLiteral("0"));
            f.tc.messageBox.answer(MessageAnswer::Yes);
            control<Command3D>(*w, "Command3")->click();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Save changes made to Panel and or Display Font or Color?"));
        }
        QCOMPARE(f.tc.ctx().settings.readString(slot(1)), QStringLiteral("Default"));
        QCOMPARE(f.tc.ctx().settings.readString(slot(2)), QStringLiteral("0"));
        QCOMPARE(f.tc.ctx().settings.readString(slot(31)), QStringLiteral("False"));
        const double saved = f.tc.ctx().settings.readString(slot(4)).toDouble();
        QVERIFY(saved > 0 && saved < 90);
        auto w = f.open(0);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->backColor(), w->defaultColor());
        QVERIFY(!control<QLabel>(*w, "Label1")->font().bold());
    }

    // The display font dialog carries the text colour: a red font is taken into the label, the
    // print colour and record 2; red on a red area is refused with nothing changed.
    void displayFontTakesItsColour()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"A\"\r\n");
        auto slot = [](int record) { return SettingSlot{SettingsFile::GColor2, record}; };
        {
            auto w = f.open(0);
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPointSizeF(12);
            f.tc.colorDialog.fontChoices.enqueue(
                ColorDialogService::FontChoice{font, QColor(Qt::red)});
            w->handleSideButton(1);
            QCOMPARE(f.tc.colorDialog.fontChoiceStarts.last().color, QColor(Qt::black));
            QCOMPARE(f.tc.colorDialog.fontChoiceOffers.last(),
                     ColorDialogService::FontOffer::ScreenAndPrinter);
            QCOMPARE(control<QLabel>(*w, "Label1")->palette().color(QPalette::WindowText),
                     QColor(Qt::red));
            QCOMPARE(control<QLabel>(*w, "Label1")->font().family(),
                     QStringLiteral("DejaVu Serif"));
            QCOMPARE(f.tc.state().ScratchText, QStringLiteral("255"));

            // A red area under red text: the next red font is refused.
            f.tc.messageBox.answer(MessageAnswer::Yes);
            f.tc.colorDialog.colors.enqueue(QColor(Qt::green));
            menuItem(*w, QStringLiteral("mOC"))->trigger();
            // The options refuse red on red, so the settings read at the next activation bring it.
            for (const auto& [record, text] :
                 {std::pair{1, "255"}, std::pair{2, "255"}, std::pair{3, "DejaVu Serif"},
                  std::pair{4, "12"}, std::pair{31, "False"}, std::pair{32, "False"}})
                f.tc.ctx().settings.writeString(slot(record), QString::fromLatin1(text));
            w->activate();
            QFont other(QStringLiteral("DejaVu Sans"));
            other.setPointSizeF(10);
            f.tc.colorDialog.fontChoices.enqueue(
                ColorDialogService::FontChoice{other, QColor(Qt::red)});
            f.tc.messageBox.answer(MessageAnswer::Ok);
            w->handleSideButton(1);
            QCOMPARE(f.tc.messageBox.titles().last(), QStringLiteral("Color Conflict"));
            QCOMPARE(control<QLabel>(*w, "Label1")->font().family(),
                     QStringLiteral("DejaVu Serif"));
            QCOMPARE(control<QLabel>(*w, "Label1")->font().pointSizeF(), 12.0);

            // A cancelled dialog changes nothing.
            w->handleSideButton(1);
            QCOMPARE(control<QLabel>(*w, "Label1")->font().family(),
                     QStringLiteral("DejaVu Serif"));
            f.tc.messageBox.answer(MessageAnswer::Yes);
            control<Command3D>(*w, "Command3")->click();
        }
        QCOMPARE(f.tc.ctx().settings.readString(slot(2)), QStringLiteral("255"));
    }

    void humorousPanelsFallBack()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought2.Fil"), "\"S\",\"R\"\r\n");
        auto w = f.open(1);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->backColor(), colorFromVb(0x80FFFF));
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->backColor(), colorFromVb(0x80FFFF));
        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.colorDialog.colors.enqueue(QColor(Qt::green));
        menuItem(*w, QStringLiteral("mOL"))->trigger();
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->backColor(), QColor(Qt::green));
        f.tc.messageBox.answer(MessageAnswer::No);
        w->close();
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Save changes made to Panel Colors?"));
        QCOMPARE(f.tc.ctx().settings.readString(SettingSlot{SettingsFile::GColor2, 8}), QString());
    }

    void missingFileClosesTheWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("place");
        QTest::newRow("general") << 0 << QByteArray() << "Thought1.Fil";
        QTest::newRow("humorous") << 1 << QByteArray() << "Thought2.Fil";
        QTest::newRow("general, cut inside a thought")
            << 0 << QByteArray("\"One\"\r\n\"Two\"\r\n\"Thr") << "Thought1.Fil, record 3";
        QTest::newRow("humorous, a story without its rest")
            << 1 << QByteArray("\"A\",\"a\"\r\n\"B\"\r\n") << "Thought2.Fil, record 2";
        QTest::newRow("general, one good thought, then garbage")
            << 0 << QByteArray("\"One\"\r\n") + garbageBytes(300) << "Thought1.Fil, record 2";
    }
    // A thought file that is missing, or does not read whole, shows the quiet load error naming the
    // place, and the window closes: no part of a damaged file is shown.
    void missingFileClosesTheWindow()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, place);
        ThoughtsFixture f;
        if (!bytes.isEmpty())
            f.tc.writeFile(
                kind == 0 ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil"), bytes);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open(kind);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
        QCOMPARE(f.tc.messageBox.shown.at(0).text, shared::loadingErrorText(place));
        QCOMPARE(f.tc.messageBox.shown.at(0).icon, MessageIcon::Critical);
        QVERIFY(f.tc.sound.events.isEmpty());
        QVERIFY(!w->isVisible());
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    }

    // The display font dialog starts from the font on screen; OK with nothing changed changes
    // nothing: no other face, no fit, no save question.
    void displayFontDialogStartsFromTheThoughtsFont()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"A\"\r\n");
        auto w = f.open(0);
        const QFont shown = control<QLabel>(*w, "Label1")->font();
        f.tc.colorDialog.fontChoices.enqueue(std::nullopt);
        w->handleSideButton(1);
        const ColorDialogService::FontChoice start = f.tc.colorDialog.fontChoiceStarts.last();
        QCOMPARE(start.font.family(), shown.family());
        QCOMPARE(start.font.pointSizeF(), shown.pointSizeF());
        QCOMPARE(start.font.bold(), shown.bold());
        QCOMPARE(start.color, QColor(Qt::black));

        f.tc.colorDialog.fontChoices.enqueue(start);
        w->handleSideButton(1);
        QCOMPARE(control<QLabel>(*w, "Label1")->font(), shown);
        QCOMPARE(w->round().displayChanged(), false);
        control<Command3D>(*w, "Command3")->click();
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    // However large the font chosen in the dialog, every line of every thought shows whole: a
    // size that would cut one is reduced with the "Font Size Reduction Routine" box, in either
    // display. The face and sizes are those at which the longest thoughts were once cut.
    void everyThoughtShowsWholeAtTheLargestSize_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<double>("size");
        QTest::newRow("smaller display, 30 points") << false << 30.0;
        QTest::newRow("smaller display, 72 points") << false << 72.0;
        QTest::newRow("full screen, 30 points") << true << 30.0;
        QTest::newRow("full screen, 72 points") << true << 72.0;
    }
    void everyThoughtShowsWholeAtTheLargestSize()
    {
        QFETCH(bool, fullScreen);
        QFETCH(double, size);
        ThoughtsFixture f;
        if (fullScreen)
            f.fullScreen();
        f.tc.copyContent({QStringLiteral("Thought1.Fil")});
        auto w = f.open(0);
        const int count = w->round().thoughtCount();
        QVERIFY(count >= 40);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(size);
        font.setBold(true);
        f.tc.colorDialog.fontChoices.enqueue(ColorDialogService::FontChoice{font, Qt::black});
        f.tc.messageBox.answer(MessageAnswer::Ok);
        w->handleSideButton(1);
        QCOMPARE(f.tc.messageBox.titles(),
                 QStringList{QStringLiteral("Font Size Reduction Routine")});
        QVERIFY(control<QLabel>(*w, "Label1")->font().pointSizeF() < size);

        QStringList cut;
        for (int slot = 1; slot <= count; ++slot) {
            drawThought(*w, f.tc.random, slot, count);
            QCOMPARE(w->round().currentSlot(), slot);
            if (const QString why = labelCut(*w); !why.isEmpty())
                cut << QStringLiteral("thought %1: %2").arg(slot).arg(why);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The stories of the humorous thoughts show whole in the upper panel, and their rests in the
    // lower one, in either display.
    void everyStoryShowsWhole_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("smaller display") << false;
        QTest::newRow("full screen") << true;
    }
    void everyStoryShowsWhole()
    {
        QFETCH(bool, fullScreen);
        ThoughtsFixture f;
        if (fullScreen)
            f.fullScreen();
        f.tc.copyContent({QStringLiteral("Thought2.Fil")});
        auto w = f.open(1);
        const int count = w->round().thoughtCount();
        QVERIFY(count > 10);
        QStringList cut;
        for (int slot = 1; slot <= count; ++slot) {
            drawThought(*w, f.tc.random, slot, count);
            if (const QString why = labelCut(*w); !why.isEmpty())
                cut << QStringLiteral("story %1: %2").arg(slot).arg(why);
            control<Command3D>(*w, "Command4")->click();
            // The rest, wrapped in the lower panel, as the panel paints it.
            const auto* lower = control<Panel3D>(*w, "Panel3D4");
            const QRect box = lower->innerRect().marginsRemoved(lower->contentsMargins());
            const QRect needed = QFontMetrics(lower->font())
                                     .boundingRect(QRect(0, 0, box.width() - 4, 100000),
                                                   Qt::TextWordWrap, lower->displayedCaption());
            if (needed.height() > box.height() || needed.width() > box.width() - 4)
                cut << QStringLiteral("rest %1: %2x%3 in %4x%5")
                           .arg(slot)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(box.width() - 4)
                           .arg(box.height());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // "The Rest of the Story" keeps room around its caption in either display, short of Exit.
    void restOfTheStoryCaptionHasRoom_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("smaller display") << false;
        QTest::newRow("full screen") << true;
    }
    void restOfTheStoryCaptionHasRoom()
    {
        QFETCH(bool, fullScreen);
        ThoughtsFixture f;
        if (fullScreen)
            f.fullScreen();
        f.tc.copyContent({QStringLiteral("Thought2.Fil")});
        auto w = f.open(1);
        auto* rest = control<Command3D>(*w, "Command4");
        const QFontMetrics metrics(rest->font());
        const int caption = metrics.horizontalAdvance(QStringLiteral("The Rest of the Story"));
        QVERIFY2(
            rest->width() >= caption + 2 * metrics.horizontalAdvance(QLatin1Char('M')),
            qPrintable(
                QStringLiteral("%1 px for a caption of %2 px").arg(rest->width()).arg(caption)));
        QVERIFY(rest->geometry().right() < control<Command3D>(*w, "Command3")->x());
    }

    void largeFontIsFittedToTheDisplayArea()
    {
        ThoughtsFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"A\"\r\n");
        f.tc.state().ThoughtKind = 0;
        // The stored display font is applied at activation, before the fit.
        f.tc.ctx().settings.writeString(SettingSlot{SettingsFile::GColor2, 4}, "60");
        ThoughtsWindow w(f.tc.ctx());
        w.show();
        w.activate();
        QVERIFY(control<QLabel>(w, "Label1")->font().pointSizeF() < 60);
        QCOMPARE(double(w.round().fittedFontSize()),
                 control<QLabel>(w, "Label1")->font().pointSizeF());
        QLabel probe(QString(27, QLatin1Char('N')));
        probe.setFont(control<QLabel>(w, "Label1")->font());
        probe.adjustSize();
        QVERIFY(probe.width() <= control<Panel3D>(w, "Panel3D2")->width());
        QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("Display Area"));
    }
};

KORVEL_TEST_CLASS(ThoughtsWindowTest)
#include "ThoughtsWindowTest.moc"
