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
const QString kFitText(27, QLatin1Char('N'));

} // namespace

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
    fitToMainWindow();
    m_restPoints = restPanel->font().pointSizeF();
    applyBackground();
    thoughtsPanel->setBackColor(defaultColor());
    applyToolbarStates();
    const double pw = pxToTwips(thoughtsPanel->width());
    const double ph = pxToTwips(thoughtsPanel->height());
    thoughtsPanel->move(twipsToPx(s.MainWidth / 2 - pw / 2),
                        twipsToPx(s.MainHeight / 2 - ph / 2 - 150));
    resetActivityState();
    disableLauncherButtons({launch::FamilyNamesEntry, launch::NewPresidentEntry,
                            launch::SoundInformation,
                            humorous() ? launch::HumorousThoughts : launch::GeneralThoughts});

    if (humorous()) {
        m_actions.searchSeparator->setVisible(false);
        setWindowTitle(QStringLiteral("Humorous Thoughts"));
        if (const QIcon icon = readIcon(m_ctx.folder.find(QStringLiteral("2.ico"))); !icon.isNull())
            setWindowIcon(icon);
    }
    const ThoughtsEffects loaded = m_round.load(m_ctx.folder);
    apply(loaded);
    const bool failed = hasEffect<thoughtEffects::QuietLoadError>(loaded);
    if (humorous()) {
        if (!failed)
            layOutHumorousPanels();
        for (int b = 1; b <= 5; ++b)
            toolbar2()->setButtonVisible(b, false);
    } else if (failed) {
        return;
    }

    m_ctx.services.random->reseed();
    if (humorous())
        thoughtLabel->clear();
    thoughtLabel->adjustSize();
    centerThought();
    displayFrame->move(thoughtsPanel->width() / 2 - displayFrame->width() / 2, displayFrame->y());
    restPanel->setForeColor(paletteColor(9));
    printPanel->setBackColor(defaultColor());
    printSample->setBackColor(defaultColor());
    preview->setOrientation(QPageLayout::Portrait);
    orientationPanel->setCaption(QStringLiteral(" Portrait"));
    m_ctx.state.ScratchText =
        QString::number(vbFromColor(thoughtLabel->palette().color(QPalette::WindowText)));
    (m_ctx.settings.readString(records::PreviewGuideLinesSlot).trimmed().toInt() == 1
         ? guideLinesOption
         : noGuideLinesOption)
        ->select();
    redockSideToolbars();
}

void ThoughtsWindow::layOutHumorousPanels()
{
    const double W = pxToTwips(thoughtsPanel->width());
    const double H = pxToTwips(thoughtsPanel->height());
    displayFrame->resize(twipsToPx(0.8 * W), twipsToPx(0.35 * H));
    displayFrame->setBackColor(paletteColor(13));
    displayArea->resize(twipsToPx(0.768 * W), twipsToPx(0.311 * H));
    thoughtLabel->clear();
    restFrame->setGeometry(displayFrame->x(), restFrame->y(), displayFrame->width(),
                           restFrame->height());
    restFrame->show();
    restPanel->resize(displayArea->width(), restPanel->height());

    printButton->hide();
    searchButton->setText(QStringLiteral("&The Rest of the Story"));
    searchButton->setEnabled(false);
    for (QAction* a :
         {m_actions.displayFont, m_actions.print, m_actions.search, m_actions.areaColor})
        a->setVisible(false);
    mEdit->setEnabled(false);
    mEdit->menuAction()->setEnabled(false);
    for (QAction* a : {m_actions.restOfStory, m_actions.upperColor, m_actions.lowerColor})
        a->setVisible(true);
}

void ThoughtsWindow::apply(const ThoughtsEffects& effects)
{
    applyEffects(*this, effects, [this](const auto& effect) {
        using Effect = std::decay_t<decltype(effect)>;
        if constexpr (std::is_same_v<Effect, thoughtEffects::QuietLoadError>) {
            m_ctx.state.ActivityMode = ProgramState::LoadError;
            shared::pointerNormal(m_ctx);
            shared::messageBox(m_ctx, QStringLiteral("Loading Error"),
                               shared::loadingErrorText(effect.place), MessageIcon::Critical);
        } else if constexpr (std::is_same_v<Effect, thoughtEffects::AllThoughtsDisplayed>) {
            shared::pointerNormal(m_ctx);
            if (humorous())
                thoughtLabel->clear();
            shared::messageBox(m_ctx, QStringLiteral("Thoughts Function"),
                               shared::allDisplayedText(effect.items), MessageIcon::Information);
        } else if constexpr (std::is_same_v<Effect, thoughtEffects::CopyText>) {
            if (ClipboardService* clipboard = m_ctx.services.clipboard.get()) {
                clipboard->clear();
                // The clipboard takes this system's line end: a lone CR is Enter to a terminal.
                clipboard->setText(screenText(effect.text));
            }
        } else if constexpr (std::is_same_v<Effect, thoughtEffects::SetDisplayFontSize>) {
            QFont f = thoughtLabel->font();
            f.setPointSizeF(effect.points);
            thoughtLabel->setFont(f);
        } else if constexpr (std::is_same_v<Effect, thoughtEffects::ClearSearchText>) {
            searchText->clear();
        } else if constexpr (std::is_same_v<Effect, thoughtEffects::AskSaveDisplaySettings>) {
            askSaveDisplaySettings(effect.text);
        }
    });
}

void ThoughtsWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    placePreviewButtons();
    wallpaper()->setGeometry(rect());
    loadDisplaySettings();
    fitDisplayFont();
    placeButtonRow();
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    thoughtsPanel->show();
    applyStatusCaption();
    if (closeIfLoadFailed())
        return;
    m_ctx.state.ActivityMode = 0;
    shared::runEvents();
    focusStart();
    shared::pointerNormal(m_ctx);
}

QString ThoughtsWindow::fitSample() const
{
    // The label never wraps, so what it must show whole at its font is the widest line of any
    // thought, as often as the longest thought has lines. A line of 27 capital N is the least it
    // holds, for a file of short thoughts.
    const QFontMetrics metrics(thoughtLabel->font());
    auto width = [&metrics](const QString& line) {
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
    return thoughtLabel->width() <= displayArea->width() - widthAllowance &&
           thoughtLabel->height() <= displayArea->height();
}

DisplayFontMeasure ThoughtsWindow::displayFontMeasure(bool runEvents)
{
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
    const QString caption = thoughtLabel->text();
    thoughtLabel->setText(fitSample());
    thoughtLabel->adjustSize();
    m_round.fitDisplayFont(thoughtLabel->font().pointSizeF(), displayFontMeasure(true));
    thoughtLabel->setText(caption);
    thoughtLabel->adjustSize();
    centerThought();
}

std::array<QWidget*, 4> ThoughtsWindow::buttonRow() const
{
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
        buttonsTop = 0.55 * H + pxToTwips(restFrame->height()) + 500;
    } else {
        displayFrame->move(displayFrame->x(), twipsToPx(H / 2 * 0.2));
        buttonsTop = H / 2 * 0.2 + pxToTwips(displayFrame->height()) + 500;
    }
    for (QWidget* b : buttonRow())
        b->move(b->x(), twipsToPx(buttonsTop));
    searchPanel->move(startNextButton->x(), twipsToPx(buttonsTop - 190));
}

void ThoughtsWindow::showCommandStates()
{
    startNextButton->setText(m_round.started() ? QStringLiteral("&Next")
                                               : QStringLiteral("&Start"));
    m_actions.start->setVisible(!m_round.started());
    m_actions.next->setVisible(m_round.started());
    startNextButton->setEnabled(m_round.nextEnabled());
    m_actions.start->setEnabled(m_round.nextEnabled());
    m_actions.next->setEnabled(m_round.nextEnabled());
    if (humorous()) {
        searchButton->setEnabled(m_round.restEnabled());
        m_actions.restOfStory->setEnabled(m_round.restEnabled());
        return;
    }
    const bool copying = m_round.copyEnabled();
    printButton->setEnabled(copying);
    m_actions.copy->setEnabled(copying);
    m_actions.print->setEnabled(copying);
    m_actions.search->setChecked(m_round.searchOpen());
}

void ThoughtsWindow::nextThought()
{
    const ThoughtsEffects effects = m_round.next(*m_ctx.services.random);
    displayArea->setCaption(m_round.displayCaption());
    if (humorous())
        restPanel->setCaption(QString());
    showCommandStates();
    if (humorous())
        searchButton->setFocus();
    apply(effects);
    showThought();
}

void ThoughtsWindow::showThought()
{
    thoughtLabel->hide();
    thoughtLabel->clear();
    // The label breaks lines at line feeds; the stored thought holds carriage returns.
    thoughtLabel->setText(m_round.currentThought().replace(QChar(13), QChar(10)));
    thoughtLabel->adjustSize();
    centerThought();
}

void ThoughtsWindow::centerThought()
{
    thoughtLabel->move(displayArea->width() / 2 - thoughtLabel->width() / 2,
                       displayArea->height() / 2 - thoughtLabel->height() / 2);
    thoughtLabel->show();
}

void ThoughtsWindow::showRestOfStory()
{
    if (!humorous())
        return;
    m_round.showRest();
    showCommandStates();
    // Wrapped in the lower panel, and smaller where a long rest would not fit.
    showFittedCaption(restPanel, m_round.restCaption(), m_restPoints, kRestFloorPoints);
    startNextButton->setFocus();
}

SettingSlot ThoughtsWindow::colorSlot() const
{
    // The window keeps its colours through its display settings, not the frame's panel colour.
    return SettingSlot{SettingsFile::GColor2, 1};
}

void ThoughtsWindow::preparePopup()
{
    m_actions.popupCopy->setVisible(!humorous() && m_round.copyEnabled());
}

QWidget* ThoughtsWindow::cancelButton() const
{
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
    apply(m_round.closing());
    resetActivityState();
}

void ThoughtsWindow::launcherRestoredAfterResize()
{
    focusStart();
}

void SearchTextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (gotFocus)
        gotFocus();
}

void ThoughtsWindow::openSearch()
{
    if (humorous()) {
        showRestOfStory();
        return;
    }
    statusBar1()->setPanelText(1, QStringLiteral("Search"));
    m_actions.popupCopy->setVisible(false);
    if (m_round.searchOpen()) {
        closeSearch();
        return;
    }
    m_round.openSearch();
    searchButton->setFocusPolicy(Qt::NoFocus);
    displayArea->setCaption(m_round.displayCaption());
    thoughtLabel->clear();
    thoughtLabel->hide();
    showCommandStates();
    searchPanel->show();
    searchPanel->raise();
    searchText->show();
    searchText->setFocus();
    showFindButton();
}

void ThoughtsWindow::closeSearch()
{
    m_round.closeSearch();
    searchButton->setFocusPolicy(Qt::StrongFocus);
    searchPanel->hide();
    searchText->clear();
    showCommandStates();
    displayArea->setCaption(m_round.displayCaption());
    applyStatusCaption();
}

void ThoughtsWindow::showFindButton()
{
    findButton->setText(searchButtonText(m_round.searchButton()));
}

void ThoughtsWindow::pressSearchButton()
{
    apply(m_round.pressSearchButton(searchText->text()));
    showSearchOutcome();
}

void ThoughtsWindow::showSearchOutcome()
{
    displayArea->setCaption(m_round.displayCaption());
    showFindButton();
    showCommandStates();
    switch (m_round.searchOutcome()) {
    case SearchOutcome::Found:
        showThought();
        break;
    case SearchOutcome::NotFound:
        thoughtLabel->clear();
        thoughtLabel->hide();
        findButton->setFocus();
        break;
    case SearchOutcome::NoText:
        searchText->setFocus();
        break;
    case SearchOutcome::None:
        break;
    }
}

void ThoughtsWindow::copy()
{
    apply(m_round.copy());
}

namespace {

QColor labelColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

void setLabelColor(QLabel* label, const QColor& color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

bool sameFontChoice(const ColorDialogService::FontChoice& a,
                    const ColorDialogService::FontChoice& b)
{
    return a.color == b.color && a.font.family() == b.font.family() &&
           a.font.pointSizeF() == b.font.pointSizeF() && a.font.bold() == b.font.bold() &&
           a.font.italic() == b.font.italic() && a.font.underline() == b.font.underline() &&
           a.font.strikeOut() == b.font.strikeOut();
}

} // namespace

void ThoughtsWindow::showFontColorConflict()
{
    m_ctx.services.sound->beep();
    shared::messageBox(
        m_ctx, QStringLiteral("Color Conflict"),
        QStringLiteral("Color selected will cause both the\rPanel and Font color to be "
                       "the same.\rThis would make the words disappear."),
        MessageIcon::Critical, MessageButtons::Ok);
}

void ThoughtsWindow::chooseDisplayFont()
{
    statusBar1()->setPanelText(1, QStringLiteral("Display Font"));
    const ColorDialogService::FontChoice current{thoughtLabel->font(), labelColor(thoughtLabel)};
    const auto chosen = m_ctx.services.colorDialog->chooseFontAndColor(
        current, ColorDialogService::FontOffer::ScreenAndPrinter);
    // OK on the font as it was is no change: nothing to fit, nothing to save.
    if (chosen && !sameFontChoice(*chosen, current)) {
        if (chosen->color == displayArea->backColor())
            showFontColorConflict();
        else
            applyDisplayFont(*chosen);
    }
    applyStatusCaption();
}

void ThoughtsWindow::applyDisplayFont(const ColorDialogService::FontChoice& chosen)
{
    m_round.markDisplayChanged();
    thoughtLabel->hide();
    const QString caption = thoughtLabel->text();
    thoughtLabel->clear();
    thoughtLabel->setFont(chosen.font);
    setLabelColor(thoughtLabel, chosen.color);
    thoughtLabel->setText(fitSample());
    thoughtLabel->adjustSize();
    if (!sampleFits(0)) {
        shared::pointerBusy(m_ctx);
        apply(
            m_round.reduceChosenFont(thoughtLabel->font().pointSizeF(), displayFontMeasure(false)));
    }
    thoughtLabel->setText(caption);
    thoughtLabel->adjustSize();
    centerThought();
    m_ctx.state.ScratchText = QString::number(vbFromColor(labelColor(thoughtLabel)));
}

void ThoughtsWindow::chooseDisplayColor()
{
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Panel Color"));
    Panel3D* target = m_colorTarget == ColorTarget::LowerPanel ? restPanel : displayArea;
    if (answer == MessageAnswer::Yes) {
        const auto chosen = m_ctx.services.colorDialog->chooseColor(target->backColor());
        if (!chosen)
            return;
        const QColor text = m_colorTarget == ColorTarget::LowerPanel ? restPanel->foreColor()
                                                                     : labelColor(thoughtLabel);
        if (*chosen == text) {
            shared::showColorConflict(m_ctx);
            return;
        }
        target->setBackColor(*chosen);
        m_round.markDisplayChanged();
        if (m_colorTarget == ColorTarget::UpperPanel)
            m_ctx.state.AreaColorIsDefault = 0;
    } else if (answer == MessageAnswer::No) {
        const QColor d = defaultColor();
        if (d == labelColor(thoughtLabel)) {
            shared::showColorConflict(m_ctx);
            return;
        }
        target->setBackColor(d);
        m_round.markDisplayChanged();
        if (m_colorTarget == ColorTarget::UpperPanel)
            m_ctx.state.AreaColorIsDefault = 1;
    }
}

void ThoughtsWindow::loadDisplaySettings()
{
    auto read = [this](int record) {
        return m_ctx.settings.readString(SettingSlot{SettingsFile::GColor2, record});
    };
    auto colour = [this](const QString& stored, VbColor fallback) {
        return PanelColorSetting::parse(stored).resolve(defaultColor(), fallback);
    };
    if (humorous()) {
        displayArea->setBackColor(
            colour(read(displayRecords::HumorousUpperColor), vb::LightYellow));
        restPanel->setBackColor(colour(read(displayRecords::HumorousLowerColor), vb::LightYellow));
        return;
    }
    displayArea->setBackColor(colour(read(displayRecords::AreaColor), VbColor(0xFFFFFF)));
    const auto text = parseVbColor(read(displayRecords::TextColor));
    setLabelColor(thoughtLabel, text ? colorFromVb(*text) : paletteColor(0));
    const DisplayFontRecord stored = readDisplayFont(read);
    const QFont windowFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold);
    QFont f = thoughtLabel->font();
    f.setFamily(stored.family.isEmpty() ? windowFont.family() : stored.family);
    f.setBold(stored.bold.value_or(windowFont.bold()));
    f.setItalic(stored.italic.value_or(windowFont.italic()));
    f.setPointSizeF(stored.points);
    thoughtLabel->setFont(f);
    thoughtLabel->adjustSize();
}

void ThoughtsWindow::saveDisplaySettings()
{
    // All records in one write, so that an interrupted save keeps the old display whole.
    const bool isDefault = m_ctx.state.AreaColorIsDefault == 1;
    const QString area =
        PanelColorSetting::format(isDefault, vbFromColor(displayArea->backColor()));
    QList<std::pair<int, QString>> records;
    if (humorous()) {
        records = {{displayRecords::HumorousUpperColor, area},
                   {displayRecords::HumorousLowerColor,
                    QString::number(vbFromColor(restPanel->backColor()))}};
    } else {
        const QFont f = thoughtLabel->font();
        records = {
            {displayRecords::AreaColor, area},
            {displayRecords::TextColor, QString::number(vbFromColor(labelColor(thoughtLabel)))}};
        records += displayFontRecords(f.family(), f.pointSizeF(), f.bold(), f.italic());
    }
    // The font's name may also be too long for its record.
    shared::reportSettingNotSaved(
        m_ctx, m_ctx.settings.writeStrings(SettingsFile::GColor2, records),
        QStringLiteral("Color Changes"), QStringLiteral("The display change"));
}

void ThoughtsWindow::askSaveDisplaySettings(const QString& question)
{
    if (shared::messageBox(m_ctx, QStringLiteral("Color Changes"), question, MessageIcon::Question,
                           MessageButtons::YesNo) == MessageAnswer::Yes)
        saveDisplaySettings();
}
} // namespace korvel::thoughts
