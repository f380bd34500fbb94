/*
 * Checks the about box against the fake services in TestContext: its credits text and layout, the
 * three ways it closes, its web link, a menu that stays hidden until a right click, and a typed
 * code that reveals an authorship note. Each test builds its own TestContext, so settings, fakes
 * and recorded requests do not carry over from one test to the next. Scripted modal and input
 * answers must be queued before the call that consumes them.
 */
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "platform/Twips.h"
#include "shell/AboutBox.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"
#include "widgets/Command3D.h"
#include "widgets/ImageBox.h"

using namespace korvel;
using namespace korvel::test;

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsCreditsCentredOverMainWindow();
    void closingWays_data();
    void closingWays();
    void linkOpensTheWebPage();
    void rightClickPopsUpTheHiddenMenu();
    void accessCode_data();
    void accessCode();
};

void AboutBoxTest::showsCreditsCentredOverMainWindow()
{
    TestContext tc;
    tc.copyContent({"KorvelAct.ico"});
    // The main window is 18000 by 13500 twips, so its centre is at (9000, 6750). The 6300 by 4500
    // twip form is placed half its size up and left of that, at (5850, 4500) twips.
    tc.state().MainWidth = 18000;
    tc.state().MainHeight = 13500;
    AboutBox form(tc.ctx());
    QCOMPARE(form.windowTitle(), QString("About Korvel Activities"));
    // The credits are one label split on line feeds into nine lines; lines four to six are not
    // checked here.
    const QStringList lines = control<QLabel>(form, "Label1")->text().split(QChar(10));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(0), QString("Korvel Activities For Windows"));
    QCOMPARE(lines.at(1), QString("Version 7.0"));
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3), QString("Brannock Software"));
    QCOMPARE(lines.at(7), QString());
    QVERIFY(lines.at(8).contains(".example.com"));
    QCOMPARE(control<QLabel>(form, "Label5")->text(), QString("Web Site:"));
    auto* link = control<QLabel>(form, "Label6");
    QCOMPARE(link->text(), tc.ctx().config.webSiteName);
    QVERIFY(link->font().underline() && link->font().bold());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(control<QLabel>(form, "Label2")->isHidden());
    QVERIFY(control<ImageBox>(form, "Image1")->hasPicture());
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.pos(), QPoint(twipsToPx(9000 - 6300 / 2.0), twipsToPx(6750 - 4500 / 2.0)));
    // The expected size is the 6300 by 4500 twip design less 40 twips across and 300 down.
    QCOMPARE(form.size(), twipsSize(6300 - 40, 4500 - 300));
}

void AboutBoxTest::closingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("menu OK") << "menu";
}

void AboutBoxTest::closingWays()
{
    QFETCH(QString, way);
    TestContext tc;
    AboutBox form(tc.ctx());
    // The scripted step runs once the modal dialog is up, so the close happens inside showModal
    // and the visibility check already sees the form hidden.
    tc.modal.script.enqueue([&](QWidget*) {
        auto* ok = control<Command3D>(form, "Command1");
        if (way == "ok")
            ok->click();
        else if (way == "esc")
            QTest::keyClick(ok, Qt::Key_Escape);
        else
            control<QAction>(form, "mOOK")->trigger();
        QVERIFY(!form.isVisible());
    });
    showModal(tc.ctx(), &form);
    // One modal showing under the form's title and no message box mean each of the three ways
    // closes the box directly.
    QCOMPARE(tc.modal.shownTitles, QStringList{"About Korvel Activities"});
    QVERIFY(tc.messageBox.shown.isEmpty());
}

void AboutBoxTest::linkOpensTheWebPage()
{
    TestContext tc;
    AboutBox form(tc.ctx());
    form.show();
    // A left click on the link label passes the configured address to the web page fake exactly
    // once, and the box stays open afterwards.
    QTest::mouseClick(control<QLabel>(form, "Label6"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(tc.webPage.opened, QList<QUrl>{QUrl(tc.ctx().config.webAddress)});
    QVERIFY(form.isVisible());
}

void AboutBoxTest::rightClickPopsUpTheHiddenMenu()
{
    TestContext tc;
    AboutBox form(tc.ctx());
    form.show();
    QMenu* menu = form.optionsMenu();
    QCOMPARE(menu->title(), QString("Opt"));
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->isVisible());
    // The menu opens on a right click over Label3 and also over the bare form near its bottom left
    // corner; it is hidden between the clicks so each check starts from closed.
    QTest::mouseClick(control<QLabel>(form, "Label3"), Qt::RightButton, {}, QPoint(40, 40));
    QVERIFY(menu->isVisible());
    menu->hide();
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(5, form.height() - 5));
    QVERIFY(menu->isVisible());
    menu->hide();
}

void AboutBoxTest::accessCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    // The code matches regardless of case but must otherwise be exact: an extra letter, a leading
    // blank or a cancelled box, which gives empty text, shows nothing.
    QTest::newRow("small letters") << "quil" << true;
    QTest::newRow("capitals") << "QUIL" << true;
    QTest::newRow("mixed") << "qUiL" << true;
    QTest::newRow("other text") << "quill" << false;
    QTest::newRow("blanks around") << " quil" << false;
    QTest::newRow("cancel") << "" << false;
}

void AboutBoxTest::accessCode()
{
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    TestContext tc;
    tc.ctx().config.accessCode = QStringLiteral("QUIL");
    AboutBox form(tc.ctx());
    form.show();
    // Both answers are queued before F9, since the code box and the note both appear during that
    // one key click.
    tc.inputBox.script.enqueue(typed);
    tc.messageBox.answer(MessageAnswer::Ok);
    auto* ok = control<Command3D>(form, "Command1");
    QTest::keyClick(ok, Qt::Key_F9);

    QCOMPARE(tc.inputBox.asked.size(), 1);
    const InputBoxRequest& asked = tc.inputBox.asked.first();
    QCOMPARE(asked.title, QString("Code Box"));
    QCOMPARE(asked.prompt, QString());
    QCOMPARE(asked.defaultText, QString());
    // For every row the code box is asked once, titled Code Box, with no prompt or default text
    // and placed at 2800, 1800 twips.
    QCOMPARE(asked.positionTwips, std::optional<QPoint>(QPoint(2800, 1800)));

    QCOMPARE(tc.messageBox.shown.size(), shown ? 1 : 0);
    if (shown) {
        const MessageBoxRequest& box = tc.messageBox.shown.first();
        QCOMPARE(box.title, QString("Software Information"));
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QCOMPARE(box.text, AboutBox::authorshipNote());
    }
    // Neither outcome closes the about box.
    QVERIFY(form.isVisible());

    // Other keys on "OK" ask for nothing.
    QTest::keyClick(ok, Qt::Key_F8);
    QCOMPARE(tc.inputBox.asked.size(), 1);
}

KORVEL_TEST_CLASS(AboutBoxTest)
#include "AboutBoxTest.moc"
