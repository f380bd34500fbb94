#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "activities/thoughts/DateWindow.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using korvel::thoughts::CivilDate;
using korvel::thoughts::DateWindow;

namespace {

struct DateFixture : ActivityWindowFixture {

    DateFixture() { tc.clock.todayDate = QDate(2026, 12, 13); }

    std::unique_ptr<DateWindow> open()
    {
        auto w = std::make_unique<DateWindow>(tc.ctx());
        return showAndActivate(std::move(w));
    }

    QString record91() { return tc.ctx().settings.readString(records::DateFunctionColorSlot); }
};

QList<int> disabledLauncherButtons(const DateWindow& w)
{
    QList<int> disabled;
    for (int b = 1; b <= 31; ++b) {
        if (!w.toolbar1()->isButtonEnabled(b))
            disabled.append(b);
    }
    return disabled;
}

QColor areaColor(const DateWindow& w)
{
    return control<QLabel>(w, "Label2")->palette().color(QPalette::Window);
}

// Shows a date as the user would pick it on the calendar.
void pick(DateWindow& w, const QDate& date)
{
    control<QCalendarWidget>(w, "MonthView1")->setSelectedDate(date);
}

} // namespace

class DateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void launchedFromMainWindow()
    {
        DateFixture f;
        registerActivityWindows(f.tc.ctx().activities);
        f.tc.ctx().mainWindow = nullptr;
        MainWindow main(f.tc.ctx());
        main.endProgram = [] {};
        main.load();
        main.show();
        main.activate();

        f.tc.modal.script.enqueue([&](QWidget* window) {
            auto* w = qobject_cast<DateWindow*>(window);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), QStringLiteral("Date Function"));
            QCOMPARE(disabledLauncherButtons(*w), (QList<int>{25, 26, 27, 28}));
            QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Date Function"));
            QVERIFY(!control<Panel3D>(*w, "Panel3D1")->isHidden());
            QCOMPARE(control<QLineEdit>(*w, "Text1")->text(), QStringLiteral("December"));
            QCOMPARE(control<QLineEdit>(*w, "Text2")->text(), QStringLiteral("13"));
            QCOMPARE(control<QLineEdit>(*w, "Text3")->text(), QStringLiteral("2026"));
            QCOMPARE(control<QLabel>(*w, "Label3")->text(), QStringLiteral("Sunday"));
            QCOMPARE(control<QCalendarWidget>(*w, "MonthView1")->selectedDate(),
                     QDate(2026, 12, 13));
            QCOMPARE(control<thoughts::DropList>(*w, "Combo3")->count(), 748);
            QCOMPARE(control<thoughts::DropList>(*w, "Combo3")->itemText(0),
                     QStringLiteral("1753"));
            QCOMPARE(control<thoughts::DropList>(*w, "Combo3")->itemText(747),
                     QStringLiteral("2500"));
            w->toolbar1()->clickButton(1);
        });
        main.toolbar1()->clickButton(25);
        QCOMPARE(f.tc.modal.shownNames, QStringList{QStringLiteral("DateF")});
        QCOMPARE(main.statusBar1()->panelText(1), QStringLiteral("Main Menu"));
    }

    void theControlsFollowTheSelection()
    {
        DateFixture f;
        auto w = f.open();
        pick(*w, QDate(2004, 1, 31));
        QCOMPARE(control<QLineEdit>(*w, "Text1")->text(), QStringLiteral("January"));
        QCOMPARE(control<QLabel>(*w, "Label3")->text(), QStringLiteral("Saturday"));

        emit control<thoughts::DropList>(*w, "Combo1")->activated(3); // April
        QCOMPARE(control<QLineEdit>(*w, "Text2")->text(), QStringLiteral("30"));
        QCOMPARE(control<QCalendarWidget>(*w, "MonthView1")->selectedDate(), QDate(2004, 4, 30));
        QCOMPARE(control<QLabel>(*w, "Label3")->text(), QStringLiteral("Friday"));
        control<thoughts::DropList>(*w, "Combo2")->aboutToOpen();
        QCOMPARE(control<thoughts::DropList>(*w, "Combo2")->currentText(), QStringLiteral("30"));

        // Typing a year: nothing until the fourth character, then the warning and 1753.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<QLineEdit>(*w, "Text3")->selectAll();
        QTest::keyClicks(control<QLineEdit>(*w, "Text3"), QStringLiteral("170"));
        QCOMPARE(control<QCalendarWidget>(*w, "MonthView1")->selectedDate(), QDate(2004, 4, 30));
        QTest::keyClick(control<QLineEdit>(*w, "Text3"), Qt::Key_0);
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
        QCOMPARE(f.tc.messageBox.shown.at(0).title, QStringLiteral("Minimum Year"));
        QCOMPARE(f.tc.messageBox.shown.at(0).text,
                 QStringLiteral("Lower value cannot be less then 1753!"));
        QCOMPARE(f.tc.messageBox.shown.at(0).icon, MessageIcon::Information);
        QCOMPARE(control<QLineEdit>(*w, "Text3")->text(), QStringLiteral("1753"));
        QCOMPARE(control<QCalendarWidget>(*w, "MonthView1")->selectedDate(), QDate(1753, 4, 30));
        QCOMPARE(control<QLabel>(*w, "Label3")->text(), QStringLiteral("Monday"));

        // Paging the calendar past December 2500 comes back to 2500.
        pick(*w, QDate(2500, 12, 31));
        QCOMPARE(control<QLabel>(*w, "Label3")->text(), QStringLiteral("Friday"));
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<QCalendarWidget>(*w, "MonthView1")->showNextMonth();
        QCOMPARE(f.tc.messageBox.shown.last().title, QStringLiteral("Maximum Year"));
        QCOMPARE(control<QCalendarWidget>(*w, "MonthView1")->selectedDate(), QDate(2500, 1, 31));
        QCOMPARE(control<QLineEdit>(*w, "Text3")->text(), QStringLiteral("2500"));
    }

    void printout()
    {
        DateFixture f;
        auto w = f.open();
        pick(*w, QDate(2004, 4, 30));
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(f.tc.printer.pages.size(), 1);
        const auto& lines = f.tc.printer.pages.at(0).lines;
        QStringList texts;
        for (const auto& line : lines)
            texts << line.text;
        QCOMPARE(texts,
                 (QStringList{"", "", "Calendar Function Printout", "", "Friday - April 30, 2004",
                              "", "Korvel Activities", "Printed on 12-13-2026"}));
        QCOMPARE(lines.at(2).font, QStringLiteral("Times New Roman"));
        QCOMPARE(lines.at(2).size, 24.0);
        // The title starts one small line below the top, centred on the printable width.
        QCOMPARE(lines.at(2).y, lines.at(0).size * 20);
        // The double measures ten twips per character and point.
        QCOMPARE(lines.at(2).x, 10000 / 2 - texts.at(2).size() * 24 * 10 / 2.0);
        QCOMPARE(lines.at(4).x, 10000 / 2 - texts.at(4).size() * 24 * 10 / 2.0);
        QCOMPARE(lines.at(6).size, 6.0);
        QCOMPARE(lines.at(6).x, 0.0);
        QCOMPARE(f.tc.printer.size, 12.0);
        QCOMPARE(f.tc.pointer.shape(), PointerShape::Arrow);
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Date Function"));

        // The font falls back to Courier.
        f.tc.printer.refusedFonts = {QStringLiteral("Times New Roman")};
        w->handleSideButton(2);
        QCOMPARE(f.tc.printer.pages.size(), 2);
        QCOMPARE(f.tc.printer.pages.at(1).lines.at(2).font, QStringLiteral("Courier"));
        QVERIFY(f.tc.messageBox.shown.isEmpty());

        // Without a printer nothing is printed, and the user is told so once the pointer and
        // the status line are back.
        f.tc.printer.missing = true;
        PointerShape pointerDuringBox = PointerShape::Hourglass;
        f.tc.messageBox.onShow = [&](const MessageBoxRequest&) {
            pointerDuringBox = f.tc.pointer.shape();
        };
        f.tc.messageBox.answer(MessageAnswer::Ok);
        menuItem(*w, QStringLiteral("mOPrint"))->trigger();
        QCOMPARE(f.tc.printer.pages.size(), 2);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Print")});
        QCOMPARE(f.tc.messageBox.shown.at(0).text,
                 QStringLiteral("No printer could be reached, so nothing was printed."));
        QCOMPARE(pointerDuringBox, PointerShape::Arrow);
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Date Function"));
    }

    void panelColorRecord()
    {
        DateFixture f;
        {
            auto w = f.open();
            QCOMPARE(areaColor(*w), paletteColor(11));
            // No = the system colour; saving it writes "Default".
            f.tc.messageBox.answer(MessageAnswer::No);
            w->handleSideButton(1);
            QCOMPARE(areaColor(*w), w->defaultColor());
            f.tc.messageBox.answer(MessageAnswer::Yes);
            control<Command3D>(*w, "Command1")->click();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Save changes made to Panel and or Text Color?"));
        }
        QCOMPARE(f.record91(), QStringLiteral("Default"));

        f.tc.ctx().settings.writeString(records::DateFunctionColorSlot, "Default   ");
        {
            auto w = f.open();
            QCOMPARE(areaColor(*w), w->defaultColor());
            // A chosen colour answered No at closing is not written.
            f.tc.messageBox.answer(MessageAnswer::Yes);
            f.tc.colorDialog.colors.enqueue(QColor(Qt::red));
            menuItem(*w, QStringLiteral("mOColor"))->trigger();
            QCOMPARE(areaColor(*w), QColor(Qt::red));
            f.tc.messageBox.answer(MessageAnswer::No);
            w->close();
        }
        QCOMPARE(f.record91(), QStringLiteral("Default   "));

        f.tc.ctx().settings.writeString(records::DateFunctionColorSlot, "blue");
        auto w = f.open();
        QCOMPARE(areaColor(*w), paletteColor(11));
    }

    void layoutWithoutTopToolbar()
    {
        DateFixture f;
        f.tc.state().TopToolbarState = 99;
        auto w = f.open();
        QVERIFY(w->toolbar1()->isHidden());
        const double ph = pxToTwips(control<Panel3D>(*w, "Panel3D1")->height());
        QCOMPARE(w->childTopTwips(control<Panel3D>(*w, "Panel3D1")),
                 double(twipsToPx(9000 / 2 - ph / 2 - 400)) * 15);
        const int top = control<Panel3D>(*w, "Panel3D1")->y();
        w->handleStatusPanelClick(3, QStringLiteral("Click to Restore Side Toolbars"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D1")->y(), top);
    }
};

KORVEL_TEST_CLASS(DateWindowTest)
#include "DateWindowTest.moc"
