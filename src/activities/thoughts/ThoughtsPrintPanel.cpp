// The print panel of the general thoughts: the page preview of the shown thought, the printer
// font, page setup, copying the page and printing it.
#include <QLabel>
#include <QPagedPaintDevice>

#include "NoPrinterMessage.h"
#include "ThoughtPrint.h"
#include "ThoughtsWindow.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/PrintModule.h"
#include "platform/TextPrinter.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/PagePreview.h"
#include "widgets/Panel3D.h"

namespace korvel::thoughts {

namespace {

constexpr double kPreviewLeft = 3555;
constexpr double kPreviewTop = 118;
constexpr double kEnlargedInset = 60;
const QString kEnlarge = QStringLiteral("Enlarge");
const QString kNormal = QStringLiteral("Normal");

} // namespace

void ThoughtsWindow::buildPrintPanel()
{
    printPanel = new Panel3D(thoughtsPanel);
    printPanel->setObjectName(QStringLiteral("SSPanel80"));
    printPanel->setGeometry(twipsRect(0, 0, 8940, 6705));
    printPanel->hide();
    auto field = [this](const QString& label, const QString& name, double top) {
        auto* l = new QLabel(label, printPanel);
        l->setGeometry(twipsRect(150, top, 1300, 300));
        auto* p = new Panel3D(printPanel);
        p->setObjectName(name);
        p->setBevelInner(Bevel::Inset);
        p->setGeometry(twipsRect(1450, top, 1900, 300));
        return p;
    };
    auto* range = new Frame3D(QStringLiteral("Print Range"), printPanel);
    range->setGeometry(twipsRect(150, 150, 3200, 650));
    auto* entire = new OptionButton(QStringLiteral("Entire Thought"), range);
    entire->setGeometry(twipsRect(150, 300, 2800, 280));
    entire->setChecked(true);
    auto* display = new Frame3D(QStringLiteral("Display Options"), printPanel);
    display->setGeometry(twipsRect(150, 900, 3200, 950));
    noGuideLinesOption = new OptionButton(QStringLiteral("Do Not Display Guide Lines"), display);
    noGuideLinesOption->setObjectName(QStringLiteral("SSOption82_0"));
    noGuideLinesOption->setGeometry(twipsRect(150, 300, 2900, 280));
    guideLinesOption = new OptionButton(QStringLiteral("Display Guide Lines"), display);
    guideLinesOption->setObjectName(QStringLiteral("SSOption82_1"));
    guideLinesOption->setGeometry(twipsRect(150, 600, 2900, 280));
    connect(noGuideLinesOption, &OptionButton::optionClicked, this,
            [this] { setPreviewGuideLines(0); });
    connect(guideLinesOption, &OptionButton::optionClicked, this,
            [this] { setPreviewGuideLines(1); });
    orientationPanel = field(QStringLiteral("Orientation:"), QStringLiteral("Panel3D80_2"), 2000);
    printerFontPanel = field(QStringLiteral("Printer Font:"), QStringLiteral("Panel3D80_0"), 2400);
    fontSizePanel = field(QStringLiteral("Font Size:"), QStringLiteral("Panel3D80_1"), 2800);
    auto command = [this](const QString& name, const QString& caption, double left, double top,
                          double width) {
        auto* c = new Command3D(caption, printPanel);
        c->setObjectName(name);
        c->setGeometry(twipsRect(left, top, width, 400));
        return c;
    };
    printerFontButton =
        command(QStringLiteral("SSCommand80_0"), QStringLiteral("Printer &Font"), 150, 5050, 1570);
    pageSetupButton =
        command(QStringLiteral("SSCommand80_1"), QStringLiteral("Pa&ge Setup"), 1780, 5050, 1570);
    copyPageButton = command(QStringLiteral("SSCommand80_3"), QStringLiteral("Cop&y Current Page"),
                             150, 5500, 3200);
    printPageButton =
        command(QStringLiteral("SSCommand80_4"), QStringLiteral("&Print"), 150, 5950, 1570);
    printCancelButton =
        command(QStringLiteral("SSCommand80_2"), QStringLiteral("&Cancel"), 1780, 5950, 1570);
    const std::pair<Command3D*, int> commands[] = {{printerFontButton, 0},
                                                   {pageSetupButton, 1},
                                                   {printCancelButton, 2},
                                                   {copyPageButton, 3},
                                                   {printPageButton, 4}};
    for (const auto& [button, index] : commands)
        connect(button, &QPushButton::clicked, this, [this, i = index] { printPanelCommand(i); });
    auto* sample = new Frame3D(QStringLiteral("Sample"), printPanel);
    sample->setGeometry(twipsRect(150, 3250, 3200, 1650));
    printSample = new Panel3D(sample);
    printSample->setObjectName(QStringLiteral("Panel3d82"));
    printSample->setCaption(QStringLiteral("AaBbYyZz"));
    printSample->setGeometry(twipsRect(100, 250, 3000, 1300));

    preview = new PagePreview(printPanel);
    preview->setObjectName(QStringLiteral("VSPrinter1"));
    preview->setGeometry(twipsRect(kPreviewLeft, kPreviewTop, 5330, 6525));
    enlargeButton = command(QStringLiteral("SSCommand1"), kEnlarge, kPreviewLeft + 60, 115, 1000);
    autoSizeButton = command(QStringLiteral("SSCommand2"), QStringLiteral("Auto Size"),
                             kPreviewLeft + 1100, 115, 1000);
    connect(enlargeButton, &QPushButton::clicked, this, [this] { toggleEnlargePreview(); });
    connect(autoSizeButton, &QPushButton::clicked, this, [this] { fitPrintFont(); });
}

bool ThoughtsWindow::printPanelShown() const
{
    return m_round.printPanelOpen();
}

bool ThoughtsWindow::previewEnlarged() const
{
    return m_previewEnlarged;
}

void ThoughtsWindow::placePreviewButtons()
{
    const double top = m_ctx.state.DisplayMode != 0 ? 115 : 30;
    for (QWidget* b : {static_cast<QWidget*>(enlargeButton), static_cast<QWidget*>(autoSizeButton)})
        b->move(b->x(), twipsToPx(top));
    m_previewNormalWidth = qint16(qRound(pxToTwips(preview->width())));
    m_previewNormalLeft = qint16(qRound(pxToTwips(preview->x())));
}

QFont ThoughtsWindow::printFont() const
{
    QFont font(m_printFont.name);
    const double size = m_printFont.size.toDouble();
    font.setPointSizeF(size > 0 ? size : 24);
    font.setBold(m_printFont.bold);
    font.setItalic(m_printFont.italic);
    font.setUnderline(m_printFont.underline);
    font.setStrikeOut(m_printFont.strikethru);
    return font;
}

QColor ThoughtsWindow::printTextColor() const
{
    const auto number = parseVbColor(m_ctx.state.ScratchText);
    return number ? colorFromVb(*number) : QColor(Qt::black);
}

void ThoughtsWindow::raisePreviewButtons()
{
    preview->raise();
    enlargeButton->raise();
    autoSizeButton->raise();
}

void ThoughtsWindow::openPrintPreview()
{
    if (humorous())
        return;
    if (!m_paperChosen) {
        // The paper of every printout, until page setup chooses another.
        QPageLayout layout = preview->pageLayout();
        layout.setPageSize(printPageSize());
        preview->setPageLayout(layout);
        m_paperChosen = true;
    }
    m_printFont.size = QStringLiteral("24");
    const DisplayFont& display = m_round.look().font;
    m_printFont.name = choosePrintFont(m_ctx.services.printer.get(), display.family);
    m_printFont.bold = display.bold;
    m_printFont.italic = display.italic;
    m_printFont.underline = display.underline;
    m_printFont.strikethru = display.strikeOut;
    printerFontPanel->setCaption(QStringLiteral(" ") + m_printFont.name);
    fontSizePanel->setCaption(QStringLiteral(" ") + m_printFont.size);
    showPrintSample();
    printPanel->move(thoughtsPanel->width() / 2 - printPanel->width() / 2,
                     thoughtsPanel->height() / 2 - printPanel->height() / 2);
    // The button row lies under the panel: out of reach of Tab and Alt while the panel is open.
    m_round.openPrintPanel();
    render();
    printPanel->raise();
    enlargeButton->raise();
    autoSizeButton->raise();
    printCancelButton->setFocus();
    shared::runEvents();
    renderThoughtPage();
}

void ThoughtsWindow::renderThoughtPage()
{
    PagePreview& page = *preview;
    m_ctx.state.ScratchText2 = m_round.currentThought();
    page.setTextFont(printFont());
    page.setTextColor(printTextColor());
    page.setCurrentX(0);
    page.startDoc();
    // Each line centred as on screen; a line wider than the space between the margins is broken
    // between words into centred lines of its own rather than wrapped from the left margin.
    const double space = page.pageWidth() - page.marginLeft() - page.marginRight();
    QStringList lines;
    for (const QString& line : thoughtPageLines(m_ctx.state.ScratchText2))
        lines << pageLinePieces(line, space,
                                [&page](const QString& t) { return page.textWidth(t); });
    // The block is measured as it is printed, so a trailing CR does not move it off centre.
    const double h = lines.isEmpty() ? 0 : page.paragraphHeight(lines.join(QChar(13))) / 2;
    page.setCurrentY((page.pageHeight() + page.marginTop() - page.marginBottom()) / 2 - h);
    shared::runEvents();
    for (const QString& line : lines) {
        const double x = (page.pageWidth() + page.marginLeft() - page.marginRight()) / 2 -
                         page.textWidth(line) / 2;
        page.setCurrentX(std::max(x, page.marginLeft()));
        page.addParagraph(line);
    }
    page.endDoc();
}

void ThoughtsWindow::printPanelCommand(int index)
{
    switch (index) {
    case 0:
        choosePrinterFont();
        break;
    case 1:
        if (QPageLayout layout = preview->pageLayout();
            m_ctx.services.pageSetup && m_ctx.services.pageSetup->setupPage(layout))
            preview->setPageLayout(layout);
        orientationPanel->setCaption(preview->orientation() == QPageLayout::Landscape
                                         ? QStringLiteral(" Landscape")
                                         : QStringLiteral(" Portrait"));
        shared::runEvents();
        renderThoughtPage();
        break;
    case 2:
        m_round.closePrintPanel();
        render();
        shared::runEvents();
        applyStatusCaption();
        break;
    case 3:
        // The box only when the page really reached the clipboard.
        if (m_ctx.services.clipboard && preview->hasPage() &&
            m_ctx.services.clipboard->setImage(preview->pageImage()))
            shared::messageBox(
                m_ctx, QStringLiteral("Copy Option"),
                QStringLiteral("Current Page has been copied to the Windows Clipboard."),
                MessageIcon::Information, MessageButtons::Ok);
        printCancelButton->setFocus();
        break;
    case 4:
        if (!preview->hasPage())
            break;
        if (!m_ctx.services.pagePrinter ||
            !m_ctx.services.pagePrinter->print(
                preview->pageLayout(),
                [this](QPagedPaintDevice& printer) { return preview->printTo(printer); }))
            showNoPrinterMessage(m_ctx);
        break;
    default:
        break;
    }
}

void ThoughtsWindow::choosePrinterFont()
{
    using FontOffer = ColorDialogService::FontOffer;
    const auto chosen = m_ctx.services.colorDialog->chooseFontAndColor(
        {printFont(), printTextColor()}, FontOffer::ScalableOnly);
    if (!chosen)
        return;
    m_printFont.name = chosen->font.family();
    m_printFont.size = QString::number(chosen->font.pointSizeF());
    m_printFont.bold = chosen->font.bold();
    m_printFont.italic = chosen->font.italic();
    m_printFont.underline = chosen->font.underline();
    m_printFont.strikethru = chosen->font.strikeOut();
    m_ctx.state.ScratchText = QString::number(vbFromColor(chosen->color));
    printerFontPanel->setCaption(QStringLiteral(" ") + m_printFont.name);
    fontSizePanel->setCaption(QStringLiteral(" ") + m_printFont.size);
    showPrintSample();
    renderThoughtPage();
}

void ThoughtsWindow::showPrintSample()
{
    printSample->setFont(printFont());
    printSample->setForeColor(printTextColor());
}

void ThoughtsWindow::fitPrintFont()
{
    PagePreview& page = *preview;
    page.setMargins(0, 0, 0, 0);
    const QString sample(42, QLatin1Char('n'));
    constexpr double kMinSize = 1;
    constexpr double kMaxSize = 1000;
    QFont font = printFont();
    auto measure = [&] {
        page.setTextFont(font);
        shared::runEvents();
        return page.textWidth(sample);
    };
    double w = measure();
    while (w < page.pageWidth() && font.pointSizeF() + 1 <= kMaxSize) {
        font.setPointSizeF(font.pointSizeF() + 1);
        w = measure();
    }
    while (w > page.pageWidth() && font.pointSizeF() - 1 >= kMinSize) {
        font.setPointSizeF(font.pointSizeF() - 1);
        w = measure();
    }
    m_printFont.size = QString::number(int(font.pointSizeF()));
    fontSizePanel->setCaption(QStringLiteral(" ") + m_printFont.size);
    showPrintSample();
    raisePreviewButtons();
    printCancelButton->setFocus();
    renderThoughtPage();
}

void ThoughtsWindow::toggleEnlargePreview()
{
    if (!previewEnlarged()) {
        m_previewEnlarged = true;
        enlargeButton->setText(kNormal);
        preview->setGeometry(twipsToPx(kEnlargedInset), preview->y(),
                             printPanel->width() - twipsToPx(2 * kEnlargedInset),
                             preview->height());
        preview->setZoom(PagePreview::PageWidth);
        raisePreviewButtons();
        return;
    }
    m_previewEnlarged = false;
    enlargeButton->setText(kEnlarge);
    preview->setGeometry(twipsToPx(m_previewNormalLeft), preview->y(),
                         twipsToPx(m_previewNormalWidth), preview->height());
    preview->setZoom(PagePreview::WholePage);
    raisePreviewButtons();
    printCancelButton->setFocus();
}

void ThoughtsWindow::setPreviewGuideLines(int index)
{
    preview->setGuideLines(index == 1);
    shared::reportSettingNotSaved(
        m_ctx, m_ctx.settings.writeString(records::PreviewGuideLinesSlot, QString::number(index)),
        QStringLiteral("Display Options"), QStringLiteral("The guide lines choice"));
}

} // namespace korvel::thoughts
