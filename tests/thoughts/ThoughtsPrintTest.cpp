#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "activities/thoughts/ThoughtsWindow.h"
#include "files/SettingsRecords.h"
#include "platform/PrintModule.h"
#include "platform/Twips.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/OptionButton.h"
#include "widgets/PagePreview.h"
#include "widgets/Panel3D.h"

using namespace korvel;
using namespace korvel::test;
using korvel::thoughts::ThoughtsWindow;

namespace {

struct PrintFixture : ActivityWindowFixture {

    PrintFixture()
    {
        tc.writeFile(QStringLiteral("Thought1.Fil"), "\"Love is patient*and kind\"\r\n");
    }

    std::unique_ptr<ThoughtsWindow> open()
    {
        tc.state().ThoughtKind = 0;
        auto w = std::make_unique<ThoughtsWindow>(tc.ctx());
        return showAndActivate(std::move(w));
    }
};

} // namespace

class ThoughtsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printPanelPrintsTheShownThought()
    {
        PrintFixture f;
        // The display font the settings keep.
        f.tc.ctx().settings.writeString(SettingSlot{SettingsFile::GColor2, 3},
                                        QStringLiteral("MS Serif"));
        auto w = f.open();
        QCOMPARE(f.tc.state().ScratchText, QStringLiteral("0")); // black label text at load
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_2")->caption(), QStringLiteral(" Portrait"));
        QVERIFY(control<Panel3D>(*w, "SSPanel80")->isHidden());
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
        control<Command3D>(*w, "Command1")->click();
        QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());

        control<Command3D>(*w, "Command2")->click();
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_0")->caption(),
                 QStringLiteral(" Times New Roman"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_1")->caption(), QStringLiteral(" 24"));
        QVERIFY(!menuItem(*w, QStringLiteral("mEdit"))->isEnabled());
        QVERIFY(!w->optionsMenu()->menuAction()->isEnabled());
        QCOMPARE(control<Panel3D>(*w, "Panel3d82")->font().pointSizeF(), 24.0);
        QCOMPARE(control<Panel3D>(*w, "Panel3d82")->foreColor(), QColor(Qt::black));

        const auto& page = control<PagePreview>(*w, "VSPrinter1")->paragraphs();
        QCOMPARE(page.size(), 2);
        QCOMPARE(page[0].text, QStringLiteral("Love is patient"));
        QCOMPARE(page[1].text, QStringLiteral("and kind"));
        QCOMPARE(page[0].font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(page[0].font.pointSizeF(), 24.0);

        // No printer reachable: nothing printed, the user told so, the panel stays.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<Command3D>(*w, "SSCommand80_4")->click();
        QCOMPARE(f.tc.pagePrinter.refused, 1);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Print")});
        QCOMPARE(f.tc.messageBox.shown.at(0).text,
                 QStringLiteral("No printer could be reached, so nothing was printed."));
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
    }

    // A three-line thought printed to PDF: the lines in order and centred, in a bold italic face;
    // two CRs in a row give an empty line, a trailing CR none.
    void printedPageIsCentredTextInTheStyledFont()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
            QSKIP("poppler-utils missing");
        PrintFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"),
                       "\"Faith*hope and charity*the greatest of these is charity\"\r\n");
        // The display font the settings keep.
        for (const auto& [record, text] :
             {std::pair{3, "DejaVu Serif"}, std::pair{31, "True"}, std::pair{32, "True"}})
            f.tc.ctx().settings.writeString(SettingSlot{SettingsFile::GColor2, record},
                                            QString::fromLatin1(text));
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        const QString pdf = f.tc.filePath(QStringLiteral("page.pdf"));
        f.tc.pagePrinter.pdfPath = pdf;
        control<Command3D>(*w, "SSCommand80_4")->click();
        QCOMPARE(f.tc.pagePrinter.printed, 1);

        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        QStringList lines;
        for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split(QChar(10)))
            if (!line.trimmed().isEmpty())
                lines << line;
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].trimmed(), QStringLiteral("Faith"));
        QCOMPARE(lines[1].trimmed(), QStringLiteral("hope and charity"));
        QCOMPARE(lines[2].trimmed(), QStringLiteral("the greatest of these is charity"));
        auto centre = [](const QString& line) {
            return line.indexOf(line.trimmed()) + line.trimmed().size() / 2.0;
        };
        QVERIFY(qAbs(centre(lines[0]) - centre(lines[2])) <= 2);
        QVERIFY(qAbs(centre(lines[1]) - centre(lines[2])) <= 2);

        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), {pdf});
        QVERIFY(fonts.waitForFinished(20000));
        QVERIFY(QString::fromUtf8(fonts.readAllStandardOutput())
                    .contains(QStringLiteral("BoldItalic")));
    }

    void lineBreaksOfThePage_data()
    {
        QTest::addColumn<QByteArray>("thought");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("two CRs") << QByteArray("\"A**B\"") << QStringList{"A", "", "B"};
        QTest::newRow("trailing CR") << QByteArray("\"A*\"") << QStringList{"A"};
        QTest::newRow("one line") << QByteArray("\"A\"") << QStringList{"A"};
    }
    void lineBreaksOfThePage()
    {
        QFETCH(QByteArray, thought);
        QFETCH(QStringList, paragraphs);
        PrintFixture f;
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), thought + "\r\n");
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        QStringList texts;
        for (const auto& p : control<PagePreview>(*w, "VSPrinter1")->paragraphs())
            texts << p.text;
        QCOMPARE(texts, paragraphs);
    }

    void pageLayoutBetweenTheMargins()
    {
        PrintFixture f;
        const QByteArray longLine(120, 'w');
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"short*" + longLine + "\"\r\n");
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        const PagePreview& page = *control<PagePreview>(*w, "VSPrinter1");
        QCOMPARE(page.marginLeft(), 1440.0);
        const auto& p = page.paragraphs();
        QCOMPARE(p.size(), 2);
        // The short line is centred between the margins; the overlong one starts at the left
        // margin and wraps inside them.
        const double middle = (page.pageWidth() + page.marginLeft() - page.marginRight()) / 2;
        QVERIFY(qAbs(p[0].rect.x() + page.textWidth(QStringLiteral("short")) / 2 - middle) < 2);
        QCOMPARE(p[1].rect.x(), page.marginLeft());
        QVERIFY(p[1].rect.right() <= page.pageWidth() - page.marginRight() + 1);
        // The block is centred between top and bottom margins.
        const double top = p[0].rect.top();
        const double bottom = p[1].rect.bottom();
        QVERIFY(qAbs((top + bottom) / 2 - page.pageHeight() / 2) < 2);
    }

    // A line wider than the space between the margins is broken between words into lines that
    // are each centred, as the screen centres the lines of a thought; the page is on the paper
    // of every printout.
    void aLongLineBreaksIntoCentredLines()
    {
        PrintFixture f;
        const QString words = QStringLiteral(
            "Kindness is the language which the deaf can hear and the blind can see and the "
            "young can learn");
        f.tc.writeFile(QStringLiteral("Thought1.Fil"), "\"Short*" + words.toLatin1() + "\"\r\n");
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        const PagePreview& page = *control<PagePreview>(*w, "VSPrinter1");
        QCOMPARE(page.pageLayout().pageSize().id(), printPageSize().id());
        const auto& p = page.paragraphs();
        QVERIFY(p.size() >= 3);
        QCOMPARE(p[0].text, QStringLiteral("Short"));
        QStringList pieces;
        const double middle = (page.pageWidth() + page.marginLeft() - page.marginRight()) / 2;
        for (qsizetype i = 1; i < p.size(); ++i) {
            pieces << p[i].text;
            const double width = page.textWidth(p[i].text);
            QVERIFY(width <= page.pageWidth() - page.marginLeft() - page.marginRight());
            QVERIFY2(qAbs(p[i].rect.x() + width / 2 - middle) < 2, qPrintable(p[i].text));
            // One line each: nothing wraps inside a piece.
            QVERIFY(p[i].rect.height() < 2 * p[0].rect.height());
        }
        QCOMPARE(pieces.join(QLatin1Char(' ')), words);
    }

    void autoSizeFitsThePageAndReopeningKeepsWhatLasts()
    {
        PrintFixture f;
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        control<OptionButton>(*w, "SSOption82_1")->select();
        control<Command3D>(*w, "SSCommand1")->click(); // Enlarge
        control<Command3D>(*w, "SSCommand2")->click(); // Auto Size, portrait
        const int portrait = control<Panel3D>(*w, "Panel3D80_1")->caption().trimmed().toInt();
        QCOMPARE(w->printFont().pointSizeF(), double(portrait));
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->marginLeft(), 0.0);
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->marginTop(), 0.0);
        const QString n42(42, QLatin1Char('n'));
        QVERIFY(control<PagePreview>(*w, "VSPrinter1")->textWidth(n42) <=
                control<PagePreview>(*w, "VSPrinter1")->pageWidth());

        f.tc.pageSetup.script.enqueue(QPageLayout::Landscape);
        control<Command3D>(*w, "SSCommand80_1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_2")->caption(), QStringLiteral(" Landscape"));
        QVERIFY(control<PagePreview>(*w, "VSPrinter1")->pageWidth() >
                control<PagePreview>(*w, "VSPrinter1")->pageHeight());
        control<Command3D>(*w, "SSCommand2")->click();
        QVERIFY(control<Panel3D>(*w, "Panel3D80_1")->caption().trimmed().toInt() > portrait);

        f.tc.state().ScratchText = QStringLiteral("255");
        w->printPanelCommand(2);
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_1")->caption(), QStringLiteral(" 24"));
        QCOMPARE(control<Panel3D>(*w, "Panel3d82")->foreColor(), QColor(Qt::red));
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->marginLeft(), 0.0);
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_2")->caption(), QStringLiteral(" Landscape"));
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->orientation(), QPageLayout::Landscape);
        QVERIFY(control<PagePreview>(*w, "VSPrinter1")->guideLines());
        QCOMPARE(control<Command3D>(*w, "SSCommand1")->text(), QStringLiteral("Normal"));
    }

    void printerFontAndPageSetupDialogs()
    {
        PrintFixture f;
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        const QFont displayBefore = control<QLabel>(*w, "Label1")->font();
        // Cancel changes nothing.
        control<Command3D>(*w, "SSCommand80_0")->click();
        QCOMPARE(f.tc.colorDialog.fontChoiceOffers.last(),
                 ColorDialogService::FontOffer::ScalableOnly);
        QCOMPARE(f.tc.colorDialog.fontChoiceStarts.last().font.pointSizeF(), 24.0);
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_1")->caption(), QStringLiteral(" 24"));

        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(13.5);
        chosen.setItalic(true);
        f.tc.colorDialog.fontChoices.enqueue(
            ColorDialogService::FontChoice{chosen, QColor(0, 0, 128)});
        control<Command3D>(*w, "SSCommand80_0")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_0")->caption(), QStringLiteral(" DejaVu Sans"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_1")->caption(), QStringLiteral(" 13.5"));
        QCOMPARE(control<Panel3D>(*w, "Panel3d82")->font().family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(control<Panel3D>(*w, "Panel3d82")->font().italic());
        QCOMPARE(control<Panel3D>(*w, "Panel3d82")->foreColor(), QColor(0, 0, 128));
        QCOMPARE(f.tc.state().ScratchText, QString::number(0x800000));
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->paragraphs().first().color,
                 QColor(0, 0, 128));
        QCOMPARE(control<QLabel>(*w, "Label1")->font(), displayBefore);

        // A cancelled page setup keeps portrait.
        control<Command3D>(*w, "SSCommand80_1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_2")->caption(), QStringLiteral(" Portrait"));
    }

    void copyCurrentPage()
    {
        PrintFixture f;
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        w->printPanelCommand(3); // no page built yet: nothing copied, no box
        QVERIFY(f.tc.clipboard.image.isNull());
        QVERIFY(f.tc.messageBox.shown.isEmpty());

        control<Command3D>(*w, "Command2")->click();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<Command3D>(*w, "SSCommand80_3")->click();
        const QImage& image = f.tc.clipboard.image;
        QVERIFY(!image.isNull());
        const double ratio = control<PagePreview>(*w, "VSPrinter1")->pageWidth() /
                             control<PagePreview>(*w, "VSPrinter1")->pageHeight();
        QVERIFY(qAbs(double(image.width()) / image.height() - ratio) < 0.01);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        QVERIFY(dark > 50);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{"Copy Option"});
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Current Page has been copied to the Windows Clipboard."));
    }

    void enlargeThenEscTwice()
    {
        PrintFixture f;
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        const QRect normal = control<PagePreview>(*w, "VSPrinter1")->geometry();
        QVERIFY(qAbs(pxToTwips(normal.width()) - 5330) < 15); // whole pixels of 15 twips
        QVERIFY(qAbs(pxToTwips(normal.x()) - 3555) < 15);
        control<Command3D>(*w, "SSCommand1")->click();
        QCOMPARE(control<Command3D>(*w, "SSCommand1")->text(), QStringLiteral("Normal"));
        QVERIFY(control<PagePreview>(*w, "VSPrinter1")->width() > normal.width());
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->zoom(), PagePreview::PageWidth);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(control<Command3D>(*w, "SSCommand1")->text(), QStringLiteral("Enlarge"));
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->geometry(), normal);
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->zoom(), PagePreview::WholePage);
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(control<Panel3D>(*w, "SSPanel80")->isHidden());
    }

    void panelChangesHelpSideButtonsAndEsc()
    {
        PrintFixture f;
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        w->handleSideButton(5); // the side toolbar's Print
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
        const int beeps = f.tc.sound.describe().count(QStringLiteral("beep"));
        w->handleSideButton(3); // search refused while the panel is shown
        QCOMPARE(f.tc.sound.describe().count(QStringLiteral("beep")), beeps + 1);
        QVERIFY(control<Panel3D>(*w, "Panel3D3_4")->isHidden());
        w->showActivityHelp();
        QCOMPARE(f.tc.help.calls.last().contextId, 1014);

        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(control<Panel3D>(*w, "SSPanel80")->isHidden());
        QVERIFY(w->isVisible()); // Esc closed only the panel
        QVERIFY(menuItem(*w, QStringLiteral("mEdit"))->isEnabled());
        w->showActivityHelp();
        QCOMPARE(f.tc.help.calls.last().contextId, 2007);

        // The Options menu's Print opens it again, from 24 points.
        menuItem(*w, QStringLiteral("mOP"))->trigger();
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_1")->caption(), QStringLiteral(" 24"));
    }

    void noPrinterStillOpensThePanel()
    {
        PrintFixture f;
        f.tc.printer.missing = true;
        auto w = f.open();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command2")->click();
        QVERIFY(!control<Panel3D>(*w, "SSPanel80")->isHidden());
        QCOMPARE(control<Panel3D>(*w, "Panel3D80_0")->caption(), QStringLiteral(" Courier"));
        f.tc.pagePrinter.missing = true;
        f.tc.messageBox.answer(MessageAnswer::Ok);
        control<Command3D>(*w, "SSCommand80_4")->click();
        QCOMPARE(f.tc.pagePrinter.printed, 0);
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Print")});
    }

    void guideLineChoiceIsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("not a number") << "x" << false;
    }
    void guideLineChoiceIsStored()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        PrintFixture f;
        if (!stored.isEmpty())
            f.tc.ctx().settings.writeString(records::PreviewGuideLinesSlot, stored);
        auto w = f.open();
        QCOMPARE(control<OptionButton>(*w, "SSOption82_1")->isChecked(), shown);
        QCOMPARE(control<PagePreview>(*w, "VSPrinter1")->guideLines(), shown);
        QCOMPARE(control<OptionButton>(*w, "SSOption82_0")->isChecked(), !shown);
        QCOMPARE(f.tc.ctx().settings.readString(records::PreviewGuideLinesSlot),
                 QString(shown ? "1" : "0"));
        (shown ? control<OptionButton>(*w, "SSOption82_0")
               : control<OptionButton>(*w, "SSOption82_1"))
            ->select();
        QCOMPARE(f.tc.ctx().settings.readString(records::PreviewGuideLinesSlot),
                 QString(shown ? "0" : "1"));
    }
};

KORVEL_TEST_CLASS(ThoughtsPrintTest)
#include "ThoughtsPrintTest.moc"
