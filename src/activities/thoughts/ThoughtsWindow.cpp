/*
 * Runs the general or humorous thoughts activity, chosen once when the window is built from
 * ctx.state.ThoughtKind == 1. A ThoughtsRound held in m_round keeps the activity's state. Each
 * handler asks the round to act, passes the returned effects to play(), which routes each one to a
 * matching apply() overload, and then calls render() to bring every control into line with the
 * round. load() runs at construction, after the controls, menus and side buttons exist. activate()
 * reads the stored display settings, renders, and shrinks the display font through measuring
 * callbacks that resize the label. Display settings are read from and written to GColor2 records.
 */
#include "ThoughtsWindow.h"

#include <QAction>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>

#include "activities/thoughts/engine/DisplaySettings.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/FittedCaption.h"
#include "widgets/OptionButton.h"
#include "widgets/PagePreview.h"
#include "widgets/Panel3D.h"
#include "widgets/PictureFile.h"
#include "widgets/ScreenText.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::thoughts {

namespace {

// The least size the rest of a story is made smaller to, so that a long one fits its panel.
constexpr double kRestFloorPoints = 6;
// The narrowest sample fitSample() starts from; a line of a thought replaces it only when that
// line measures wider.
const QString kFitText(27, QLatin1Char('N'));
// The window's own font, which a display font record that does not read falls back to.
const QString kWindowFontFamily = QStringLiteral("MS Sans Serif");
// Used by loadDisplaySettings() when the stored bold flag does not read.
constexpr bool kWindowFontBold = true;
// The general area's colour when its record does not resolve to a colour.
constexpr VbColor kWhite = 0xFFFFFF;
// searchButton shows one of these two captions, depending on the mode.
const QString kSearchCaption = QStringLiteral("Se&arch");
const QString kRestOfStoryCaption = QStringLiteral("&The Rest of the Story");

// Keeps only the six attributes the round stores; displayFont() later fills in the rest from the
// label's own font.
DisplayFont displayFontOf(const QFont& font)
{
    return {font.family(), font.pointSizeF(), font.bold(),
            font.italic(), font.underline(),  font.strikeOut()};
}

// Writes the palette only when the text colour differs, so a render that changes nothing leaves
// the label's palette untouched.
void setLabelColor(QLabel* label, const QColor& color)
{
    if (label->palette().color(QPalette::WindowText) == color)
        return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

} // namespace

// The order matters: load() reads the sizes and fonts of the built controls, and its render() uses
// the menu actions and the side toolbar, so all three must be built first.
ThoughtsWindow::ThoughtsWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form10"), QStringLiteral("Label2"), QStringLiteral("Image2")},
                    parent),
      m_round(ctx.state.ThoughtKind == 1)
{
    setWindowTitle(QStringLiteral("General Thoughts"));
    buildControls();
    buildMenus();
    buildSideButtons();
    load();
}

ThoughtsWindow::~ThoughtsWindow() = default;

void ThoughtsWindow::load()
{
    ProgramState& s = m_ctx.state;
    loadFrameStart();
    // The rest panel's design size becomes the largest size showFittedCaption may use for the rest
    // of a story.
    m_restPoints = restPanel->font().pointSizeF();
    thoughtsPanel->setBackColor(defaultColor());
    const double pw = pxToTwips(thoughtsPanel->width());
    const double ph = pxToTwips(thoughtsPanel->height());
    // Centres the panel in the main area, raised by 150 twips; with a MainWidth of 12000 and a
    // panel 6000 twips wide, the left edge is at 3000 twips.
    thoughtsPanel->move(twipsToPx(s.MainWidth / 2 - pw / 2),
                        twipsToPx(s.MainHeight / 2 - ph / 2 - 150));
    disableLauncherButtons({humorous() ? launch::HumorousThoughts : launch::GeneralThoughts});
    // The label's design font at this display's scale, until the settings are read at activation.
    m_round.setDisplayFont(displayFontOf(thoughtLabel->font()));
    m_round.setAreaColorIsDefault(s.AreaColorIsDefault == 1);

    if (humorous()) {
        setWindowTitle(QStringLiteral("Humorous Thoughts"));
        if (const QIcon icon = readIcon(m_ctx.folder.find(QStringLiteral("2.ico"))); !icon.isNull())
            setWindowIcon(icon);
    }
    // A failed load is reported through the played effects. General mode then stops before render
    // and the print panel set-up, while humorous mode still renders but keeps its design layout.
    const ThoughtsEffects loaded = m_round.load(m_ctx.folder);
    play(loaded);
    const bool failed = hasEffect<effects::LoadError>(loaded);
    if (failed && !humorous())
        return;
    if (humorous() && !failed)
        layOutHumorousPanels();

    render();
    displayFrame->move(thoughtsPanel->width() / 2 - displayFrame->width() / 2, displayFrame->y());
    printPanel->setBackColor(defaultColor());
    printSample->setBackColor(defaultColor());
    preview->setOrientation(QPageLayout::Portrait);
    orientationPanel->setCaption(QStringLiteral(" Portrait"));
    // The text colour is kept in the shared scratch text as a decimal number. The preview's
    // guide-lines option then follows its record: only a trimmed value of 1 selects guide lines,
    // and an empty or unreadable record reads as 0 and selects none.
    s.ScratchText = QString::number(m_round.look().textColor);
    (m_ctx.settings.readString(records::PreviewGuideLinesSlot).trimmed().toInt() == 1
         ? guideLinesOption
         : noGuideLinesOption)
        ->select();
    loadFrameEnd();
}

// Sizes the humorous panels as fractions of the thoughts panel. For a panel 9000 twips wide, the
// display frame is 7200 twips wide and the display area 6912. The rest frame and the rest panel
// then take the frame's left edge and width and the area's width.
void ThoughtsWindow::layOutHumorousPanels()
{
    const double W = pxToTwips(thoughtsPanel->width());
    const double H = pxToTwips(thoughtsPanel->height());
    displayFrame->resize(twipsToPx(0.8 * W), twipsToPx(0.35 * H));
    displayFrame->setBackColor(paletteColor(Palette::Fuchsia));
    displayArea->resize(twipsToPx(0.768 * W), twipsToPx(0.311 * H));
    restFrame->setGeometry(displayFrame->x(), restFrame->y(), displayFrame->width(),
                           restFrame->height());
    restPanel->resize(displayArea->width(), restPanel->height());
}

// Derives every caption, visibility and enabled state from the round alone, so calling it again
// with no change in the round changes nothing.
void ThoughtsWindow::render()
{
    const ThoughtsRound& r = m_round;
    const bool humorousMode = r.humorous();
    // The focus rules first: where the focus goes when a control below leaves it.
    searchButton->setFocusPolicy(r.searchOpen() ? Qt::NoFocus : Qt::StrongFocus);

    startNextButton->setText(r.started() ? QStringLiteral("&Next") : QStringLiteral("&Start"));
    searchButton->setText(humorousMode ? kRestOfStoryCaption : kSearchCaption);
    findButton->setText(searchButtonText(r.searchButton()));
    displayArea->setCaption(r.displayCaption());
    if (humorousMode) {
        // Wrapped in the lower panel, and smaller where a long rest would not fit.
        showFittedCaption(restPanel, r.restCaption(), m_restPoints, kRestFloorPoints);
    }

    // What shows: the search box and the print panel, which covers the button row, before what
    // can be used, so that a closing box hands the focus on as the buttons stood.
    restFrame->setVisible(humorousMode);
    searchPanel->setVisible(r.searchOpen());
    printPanel->setVisible(r.printPanelOpen());
    for (QWidget* b : buttonRow())
        b->setVisible(!r.printPanelOpen() && !(humorousMode && b == printButton));
    for (QAction* a : {m_actions.displayFont, m_actions.areaColor, m_actions.search,
                       m_actions.searchSeparator, m_actions.print})
        a->setVisible(!humorousMode);
    for (QAction* a : {m_actions.restOfStory, m_actions.upperColor, m_actions.lowerColor})
        a->setVisible(humorousMode);
    m_actions.popupCopy->setVisible(r.popupOffersCopy());
    m_actions.start->setVisible(!r.started());
    m_actions.next->setVisible(r.started());
    // The humorous thoughts keep only Help and Exit on the side toolbar.
    for (int b = 1; b <= 5; ++b)
        toolbar2()->setButtonVisible(b, !humorousMode);

    for (QAction* a : {m_actions.start, m_actions.next})
        a->setEnabled(r.nextEnabled());
    startNextButton->setEnabled(r.nextEnabled());
    searchButton->setEnabled(!humorousMode || r.restEnabled());
    m_actions.restOfStory->setEnabled(r.restEnabled());
    printButton->setEnabled(r.copyEnabled());
    m_actions.copy->setEnabled(r.copyEnabled());
    m_actions.print->setEnabled(r.copyEnabled());
    m_actions.search->setChecked(r.searchOpen());
    mO->menuAction()->setEnabled(!r.printPanelOpen());
    mEdit->setEnabled(!humorousMode);
    mEdit->menuAction()->setEnabled(!humorousMode && !r.printPanelOpen());
    // The display is drawn last, after the menus and buttons it does not depend on.
    renderDisplay();
}

QFont ThoughtsWindow::displayFont() const
{
    // The label's own font gives what the display font does not say (hinting, the face's
    // strategy).
    const DisplayFont& d = m_round.look().font;
    QFont f = thoughtLabel->font();
    f.setFamily(d.family);
    f.setPointSizeF(d.points);
    f.setBold(d.bold);
    f.setItalic(d.italic);
    f.setUnderline(d.underline);
    f.setStrikeOut(d.strikeOut);
    return f;
}

// Applies the round's look to the label and panels, and only replaces the font when it differs
// from the label's current one.
void ThoughtsWindow::renderDisplay()
{
    const DisplayLook& look = m_round.look();
    if (const QFont font = displayFont(); font != thoughtLabel->font())
        thoughtLabel->setFont(font);
    setLabelColor(thoughtLabel, colorFromVb(look.textColor));
    displayArea->setBackColor(colorFromVb(look.areaColor));
    restPanel->setBackColor(colorFromVb(look.lowerColor));
    restPanel->setForeColor(colorFromVb(look.restTextColor));
    // The label breaks lines at line feeds; the round's text holds carriage returns. Sized to its
    // text, it is centred both ways in the display area.
    thoughtLabel->setText(QString(m_round.labelText()).replace(QChar(13), QChar(10)));
    // The label is sized before it is centred, because centring uses its new size: in an area 400
    // pixels wide, a label 300 wide lands at x = 50.
    thoughtLabel->adjustSize();
    thoughtLabel->move(displayArea->width() / 2 - thoughtLabel->width() / 2,
                       displayArea->height() / 2 - thoughtLabel->height() / 2);
    thoughtLabel->setVisible(m_round.labelShown());
}

void ThoughtsWindow::play(const ThoughtsEffects& effects)
{
    // The generic lambda lets overload resolution pick the apply() that matches each effect's
    // type.
    applyEffects(*this, effects, [this](const auto& effect) { apply(effect); });
}

void ThoughtsWindow::apply(const thoughtEffects::AllThoughtsDisplayed& effect)
{
    shared::pointerNormal(m_ctx);
    // In humorous mode the label is emptied before the message shows.
    if (humorous())
        thoughtLabel->clear();
    shared::messageBox(m_ctx, QStringLiteral("Thoughts Function"),
                       shared::allDisplayedText(effect.items), MessageIcon::Information);
}

void ThoughtsWindow::apply(const thoughtEffects::CopyText& effect)
{
    // Without a clipboard service the copy does nothing and reports nothing.
    if (ClipboardService* clipboard = m_ctx.services.clipboard.get()) {
        clipboard->clear();
        // The clipboard takes this system's line end: a lone CR is Enter to a terminal.
        clipboard->setText(screenText(effect.text));
    }
}

void ThoughtsWindow::apply(const thoughtEffects::ClearSearchText&)
{
    searchText->clear();
}

void ThoughtsWindow::apply(const thoughtEffects::FitChosenFont&)
{
    // The label, hidden, takes the chosen font and holds the sample while it is measured.
    render();
    thoughtLabel->setText(fitSample());
    thoughtLabel->adjustSize();
    // The first test has no width allowance. The busy pointer shows only when the chosen font does
    // not fit whole and the round must shrink it.
    const bool fitsWhole = sampleFits(0);
    if (!fitsWhole)
        shared::pointerBusy(m_ctx);
    // Measuring here runs no events, unlike the fit at activation.
    play(m_round.fitChosenFont(fitsWhole, displayFontMeasure(false)));
    // Keeps the scratch text in step with the look's text colour, as load() stores it.
    m_ctx.state.ScratchText = QString::number(m_round.look().textColor);
}

void ThoughtsWindow::apply(const thoughtEffects::FontColorConflict&)
{
    m_ctx.services.sound->beep();
    shared::messageBox(
        m_ctx, QStringLiteral("Color Conflict"),
        QStringLiteral("Color selected will cause both the\rPanel and Font color to be "
                       "the same.\rThis would make the words disappear."),
        MessageIcon::Critical, MessageButtons::Ok);
}

void ThoughtsWindow::apply(const thoughtEffects::PanelColorConflict&)
{
    shared::showColorConflict(m_ctx);
}

void ThoughtsWindow::apply(const thoughtEffects::AskSaveDisplaySettings& effect)
{
    // Only a Yes answer writes the records; any other answer leaves them as they were.
    if (shared::messageBox(m_ctx, QStringLiteral("Color Changes"), effect.text,
                           MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes)
        saveDisplaySettings();
}

// Stored settings are loaded before render so the stored look is what gets measured.
// fitDisplayFont() follows render because it measures the label at the rendered font, and the
// buttons are placed after the panels they sit under.
void ThoughtsWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    placePreviewButtons();
    wallpaper()->setGeometry(rect());
    loadDisplaySettings();
    render();
    fitDisplayFont();
    placeButtonRow();
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    thoughtsPanel->show();
    applyStatusCaption();
    // When the load failed, activation stops here, leaving ActivityMode, the focus and the pointer
    // as they were.
    if (closeIfLoadFailed())
        return;
    m_ctx.state.ActivityMode = 0;
    shared::runEvents();
    focusStart();
    shared::pointerNormal(m_ctx);
}

// Example: if the longest thought has 3 lines and some line of any thought is wider than the 27 N,
// the sample is that line three times, joined by line feeds. Slots run from 1 through
// thoughtCount(); with no thoughts the sample is the single line of N.
QString ThoughtsWindow::fitSample() const
{
    // The label never wraps, so what it must show whole at its font is the widest line of any
    // thought, as often as the longest thought has lines. A line of 27 capital N is the least it
    // holds, for a file of short thoughts.
    const QFontMetrics metrics(thoughtLabel->font());
    auto width = [&metrics](const QString& line) {
        // A box far larger than any line, so the measured width is the line's own width.
        return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, line).width();
    };
    QString widest = kFitText;
    int widestWidth = width(widest);
    qsizetype lines = 1;
    for (int slot = 1; slot <= m_round.thoughtCount(); ++slot) {
        const QStringList thoughtLines = m_round.thought(slot).split(QChar(13));
        lines = std::max(lines, thoughtLines.size());
        for (const QString& line : thoughtLines) {
            if (const int w = width(line); w > widestWidth) {
                widest = line;
                widestWidth = w;
            }
        }
    }
    QStringList sample;
    for (qsizetype i = 0; i < lines; ++i)
        sample << widest;
    return sample.join(QChar(10));
}

bool ThoughtsWindow::sampleFits(int widthAllowance) const
{
    // The allowance, in pixels, narrows only the width; the height must fit the area as it is.
    return thoughtLabel->width() <= displayArea->width() - widthAllowance &&
           thoughtLabel->height() <= displayArea->height();
}

DisplayFontMeasure ThoughtsWindow::displayFontMeasure(bool runEvents)
{
    // The first callback sets the requested size, rebuilds and resizes the sample, and returns the
    // size the font actually took, which can differ from the one asked for. The second turns a
    // twips allowance into pixels and tests the fit.
    return {[this, runEvents](double points) {
                QFont f = thoughtLabel->font();
                f.setPointSizeF(points);
                thoughtLabel->setFont(f);
                // The widest line may be another one at the new size.
                thoughtLabel->setText(fitSample());
                thoughtLabel->adjustSize();
                if (runEvents)
                    shared::runEvents();
                return thoughtLabel->font().pointSizeF();
            },
            [this](double allowanceTwips) { return sampleFits(twipsToPx(allowanceTwips)); }};
}

void ThoughtsWindow::fitDisplayFont()
{
    // The label must hold the sample at its current font before the round's first fit test.
    thoughtLabel->setText(fitSample());
    thoughtLabel->adjustSize();
    m_round.fitDisplayFont(displayFontMeasure(true));
    // The label still holds the sample; render puts the thought's own text back.
    render();
}

std::array<QWidget*, 4> ThoughtsWindow::buttonRow() const
{
    // The order used by render() and placeButtonRow(); the print panel covers this row.
    return {startNextButton, searchButton, printButton, exitActivityButton};
}

void ThoughtsWindow::placeButtonRow()
{
    const double W = pxToTwips(thoughtsPanel->width());
    const double H = pxToTwips(thoughtsPanel->height());
    auto left = [](QWidget* w, double twips) { w->move(twipsToPx(twips), w->y()); };
    left(startNextButton, 0.124 * W);
    left(searchButton, humorous() ? 0.4 * W : 0.33 * W);
    if (humorous()) {
        // The longer caption with room to spare at both ends, at whatever size the display gives
        // its font, and short of the Exit button at 0.73 W.
        const int room = 2 * searchButton->fontMetrics().horizontalAdvance(QLatin1Char('M'));
        // The search button may not reach past the Exit button, less 100 twips; for a panel 9000
        // twips wide the limit is 2870 twips.
        const int widest = twipsToPx((0.73 - 0.4) * W - 100);
        searchButton->resize(std::min(searchButton->sizeHint().width() + room, widest),
                             searchButton->height());
    }
    left(printButton, 0.53 * W);
    left(exitActivityButton, 0.73 * W);
    restFrame->move(displayFrame->x(), restFrame->y());
    double buttonsTop;
    if (humorous()) {
        displayFrame->move(displayFrame->x(), twipsToPx(0.15 * H));
        restFrame->move(restFrame->x(), twipsToPx(0.55 * H));
        // The row sits 500 twips below the lowest frame. In general mode, with H = 6000 and a
        // frame 3000 twips high, the frame's top is at 600 and the buttons at 4100.
        buttonsTop = 0.55 * H + pxToTwips(restFrame->height()) + 500;
    } else {
        displayFrame->move(displayFrame->x(), twipsToPx(H / 2 * 0.2));
        buttonsTop = H / 2 * 0.2 + pxToTwips(displayFrame->height()) + 500;
    }
    for (QWidget* b : buttonRow())
        b->move(b->x(), twipsToPx(buttonsTop));
    // The search box sits 190 twips above the row's top, level with the start button's left edge.
    searchPanel->move(startNextButton->x(), twipsToPx(buttonsTop - 190));
}

void ThoughtsWindow::nextThought()
{
    // The round draws from the shared random service; in humorous mode the focus then goes to the
    // Rest of the Story button.
    play(m_round.next(*m_ctx.services.random));
    render();
    if (humorous())
        searchButton->setFocus();
}

void ThoughtsWindow::showRestOfStory()
{
    // Does nothing in general mode.
    if (!humorous())
        return;
    m_round.showRest();
    render();
    startNextButton->setFocus();
}

SettingSlot ThoughtsWindow::colorSlot() const
{
    // The window keeps its colours through its display settings, not the frame's panel colour.
    return SettingSlot{SettingsFile::GColor2, 1};
}

void ThoughtsWindow::preparePopup()
{
    m_round.popupOpened();
    render();
}

QWidget* ThoughtsWindow::cancelButton() const
{
    // The Cancel target follows what is on top: the open search box first, then the print panel
    // (its enlarge button while the preview is enlarged), else Exit.
    if (m_round.searchOpen())
        return searchCloseButton;
    if (printPanelShown())
        return previewEnlarged() ? enlargeButton : printCancelButton;
    return exitActivityButton;
}

void ThoughtsWindow::handleSideButton(int index)
{
    // The side buttons rest while the print panel is open.
    if (printPanelShown()) {
        m_ctx.services.sound->beep();
        return;
    }
    ActivityFrame::handleSideButton(index);
}

void ThoughtsWindow::resetActivityState()
{
    // Clears the round, the shared scratch texts and the chosen print font, and sets the mode back
    // to 0.
    m_round.reset();
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_ctx.state.ActivityMode = 0;
    m_printFont.name.clear();
    m_printFont.size.clear();
}

void ThoughtsWindow::unload()
{
    // exitActivity's save question; every way of closing passes here.
    play(m_round.closing());
    resetActivityState();
}

void ThoughtsWindow::launcherRestoredAfterResize()
{
    focusStart();
}

void SearchTextBox::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first; the callback fires only when one is set.
    QLineEdit::focusInEvent(event);
    if (gotFocus)
        gotFocus();
}

// Acts as a toggle: a second call while the box is open closes it. In humorous mode this button
// shows the rest of the story instead.
void ThoughtsWindow::openSearch()
{
    if (humorous()) {
        showRestOfStory();
        return;
    }
    statusBar1()->setPanelText(1, QStringLiteral("Search"));
    if (m_round.searchOpen()) {
        closeSearch();
        return;
    }
    m_round.openSearch();
    render();
    searchPanel->raise();
    searchText->setFocus();
}

void ThoughtsWindow::closeSearch()
{
    m_round.closeSearch();
    // The text is cleared so a reopened box starts empty, and the status caption goes back to its
    // usual text.
    searchText->clear();
    render();
    applyStatusCaption();
}

void ThoughtsWindow::pressSearchButton()
{
    play(m_round.pressSearchButton(searchText->text()));
    render();
    focusAfterSearch();
}

void ThoughtsWindow::focusAfterSearch()
{
    // A miss leaves the focus on the Find button and an empty search on the text box; Found and
    // None leave the focus where it is.
    switch (m_round.searchOutcome()) {
    case SearchOutcome::NotFound:
        findButton->setFocus();
        break;
    case SearchOutcome::NoText:
        searchText->setFocus();
        break;
    case SearchOutcome::Found:
    case SearchOutcome::None:
        break;
    }
}

void ThoughtsWindow::copy()
{
    play(m_round.copy());
}

void ThoughtsWindow::chooseDisplayFont()
{
    statusBar1()->setPanelText(1, QStringLiteral("Display Font"));
    const ColorDialogService::FontChoice current{displayFont(),
                                                 colorFromVb(m_round.look().textColor)};
    // Cancelling the dialog leaves the look unchanged, but the status caption is still restored.
    if (const auto chosen = m_ctx.services.colorDialog->chooseFontAndColor(
            current, ColorDialogService::FontOffer::ScreenAndPrinter)) {
        play(m_round.chooseDisplayFont(displayFontOf(chosen->font), vbFromColor(chosen->color)));
        render();
    }
    applyStatusCaption();
}

void ThoughtsWindow::chooseDisplayColor(ColorTarget target)
{
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Panel Color"));
    if (answer == MessageAnswer::Yes) {
        const DisplayLook& look = m_round.look();
        // The dialog opens at the target's current colour: the lower panel's for LowerPanel, the
        // area's for any other target.
        const auto chosen = m_ctx.services.colorDialog->chooseColor(
            colorFromVb(target == ColorTarget::LowerPanel ? look.lowerColor : look.areaColor));
        // A cancelled dialog returns before the shared flag and the display are updated.
        if (!chosen)
            return;
        play(m_round.choosePanelColor(target, vbFromColor(*chosen)));
    } else if (answer == MessageAnswer::No) {
        // Any answer other than Yes or No changes no colour but still syncs and renders below.
        play(m_round.chooseDefaultPanelColor(target, vbFromColor(defaultColor())));
    }
    // load() hands this flag back to the round the next time the window is built.
    m_ctx.state.AreaColorIsDefault = m_round.areaColorIsDefault() ? 1 : 0;
    render();
}

void ThoughtsWindow::loadDisplaySettings()
{
    auto read = [this](int record) {
        return m_ctx.settings.readString(SettingSlot{SettingsFile::GColor2, record});
    };
    auto colour = [this](const QString& stored, VbColor fallback) {
        return vbFromColor(PanelColorSetting::parse(stored).resolve(defaultColor(), fallback));
    };
    // The look starts from the current one, so any field not read here, such as underline, keeps
    // its value.
    DisplayLook look = m_round.look();
    if (humorous()) {
        // Humorous mode reads only its two panel colours, each falling back to light yellow.
        look.areaColor = colour(read(displayRecords::HumorousUpperColor), vb::LightYellow);
        look.lowerColor = colour(read(displayRecords::HumorousLowerColor), vb::LightYellow);
    } else {
        look.areaColor = colour(read(displayRecords::AreaColor), kWhite);
        // Black, the palette's first colour, where the record does not read.
        look.textColor = parseVbColor(read(displayRecords::TextColor)).value_or(VbColor(0));
        const DisplayFontRecord stored = readDisplayFont(read);
        look.font.family = stored.family.isEmpty() ? kWindowFontFamily : stored.family;
        look.font.bold = stored.bold.value_or(kWindowFontBold);
        look.font.italic = stored.italic.value_or(false);
        // The size is taken as read, with no fallback.
        look.font.points = stored.points;
    }
    m_round.showStoredLook(look);
}

void ThoughtsWindow::saveDisplaySettings()
{
    // All records in one write, so that an interrupted save keeps the old display whole.
    const DisplayLook& look = m_round.look();
    // The area record carries the default flag as well as the colour, so reading it back can
    // resolve to defaultColor() rather than a fixed value.
    const QString area = PanelColorSetting::format(m_round.areaColorIsDefault(), look.areaColor);
    QList<std::pair<int, QString>> records;
    if (humorous()) {
        records = {{displayRecords::HumorousUpperColor, area},
                   {displayRecords::HumorousLowerColor, QString::number(look.lowerColor)}};
    } else {
        records = {{displayRecords::AreaColor, area},
                   {displayRecords::TextColor, QString::number(look.textColor)}};
        records += displayFontRecords(look.font.family, look.font.points, look.font.bold,
                                      look.font.italic);
    }
    // The font's name may also be too long for its record.
    shared::reportSettingNotSaved(
        m_ctx, m_ctx.settings.writeStrings(SettingsFile::GColor2, records),
        QStringLiteral("Color Changes"), QStringLiteral("The display change"));
}

} // namespace korvel::thoughts
