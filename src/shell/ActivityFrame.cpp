/*
 * A base window for activity screens. It covers the main window, shows either a wallpaper picture
 * or a background colour, and hosts a launcher toolbar, side toolbars and a status bar. The
 * m_frame settings steer most of its behaviour: the content panel, the panels to colour, the
 * colour rules and several feature flags. loadFrameStart fits the window, applies the background
 * and toolbar states and resets state; loadFrameEnd then restores the saved panel colour and
 * redocks the side toolbars. Panel colour changes are tracked by two flags and offered for saving
 * once, when the window closes, and closing also clears the activity mode and the launch
 * variables.
 */
#include "ActivityFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>

#include "files/SettingsRecords.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/LaunchTable.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/ElasticScaler.h"
#include "widgets/Panel3D.h"
#include "widgets/PictureFile.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel {

ActivityFrame::ActivityFrame(AppContext& ctx, const FrameNames& names, QWidget* parent)
    : FramedWindow(ctx, names.window, parent), m_wallpaper(new QLabel(this)),
      m_colorHolder(
          findChild<QLabel*>(QStringLiteral("DefaultColorHolder"), Qt::FindDirectChildrenOnly))
{
    if (m_colorHolder && !names.colorHolder.isEmpty())
        m_colorHolder->setObjectName(names.colorHolder);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    m_wallpaper->setObjectName(names.wallpaper.isEmpty() ? QStringLiteral("Wallpaper")
                                                         : names.wallpaper);
    m_wallpaper->setScaledContents(true);
    m_wallpaper->hide();
    // Lowering puts the wallpaper beneath every sibling, so it stays behind the panels and
    // toolbars.
    m_wallpaper->lower();
    connect(toolbar1(), &ButtonToolbar::buttonClicked, this, &ActivityFrame::handleLauncherButton);
    connect(toolbar2(), &ButtonToolbar::buttonClicked, this, &ActivityFrame::handleSideButton);
    connect(statusBar1(), &StatusBar3::panelClicked, this, &ActivityFrame::handleStatusPanelClick);
}

void ActivityFrame::loadFrameStart()
{
    fitToMainWindow();
    applyBackground();
    disableLauncherButtons({launch::FamilyNamesEntry, launch::NewPresidentEntry});
    applyToolbarStates();
    resetActivityState();
    m_ctx.services.random->reseed();
}

void ActivityFrame::loadFrameEnd()
{
    loadPanelColor();
    redockSideToolbars();
}

void ActivityFrame::fitToMainWindow()
{
    // The window cannot be moved or resized: it covers the main window exactly.
    QWidget* main = m_ctx.mainWindow;
    const QRect outer =
        main ? main->frameGeometry()
             : QRect(0, 0, twipsToPx(m_ctx.state.MainWidth), twipsToPx(m_ctx.state.MainHeight));
    holdFrameAt(outer);
    applyElasticScaling(outer.size());
    m_wallpaper->setGeometry(rect());
}

void ActivityFrame::changeEvent(QEvent* event)
{
    FramedWindow::changeEvent(event);
    // Not minimizable: the main window under it would be left inert.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void ActivityFrame::applyElasticScaling(const QSize& windowSize)
{
    QWidget* panel = m_frame.contentPanel;
    if (!panel)
        return;
    // The scaler is created only once. The design is captured from the panel's size at that first
    // call, and every later call scales from that size.
    if (!m_scaler) {
        m_scaler = new ElasticScaler(panel);
        m_scaler->captureDesign();
        m_panelDesignSize = panel->size();
    }
    // Off in the smaller-screen display: the controls keep their designed places.
    const bool active = m_ctx.state.DisplayMode != 9;
    // With scaling off, the panel returns to its design size because `size` keeps
    // m_panelDesignSize.
    if (!active)
        m_scaler->setActive(false);
    const QSize design =
        twipsSize(m_frame.designWindowTwips.width(), m_frame.designWindowTwips.height());
    QSize size = m_panelDesignSize;
    if (active && !design.isEmpty()) {
        // Each factor is at least 1, so the panel only grows. Example: a window 1200 px wide over
        // an 800 px design gives sx = 1.5, so a 600 px panel becomes 900 px.
        const double sx = qMax(1.0, double(windowSize.width()) / design.width());
        const double sy = qMax(1.0, double(windowSize.height()) / design.height());
        size =
            QSize(qRound(m_panelDesignSize.width() * sx), qRound(m_panelDesignSize.height() * sy));
    }
    panel->resize(size);
    // Switched on only now, so that the controls are placed once, at the panel's new size.
    if (active)
        m_scaler->setActive(true);
}

void ActivityFrame::resizeEvent(QResizeEvent* event)
{
    FramedWindow::resizeEvent(event);
    m_wallpaper->setGeometry(rect());
    // m_restoringLayout blocks re-entry while a layout restore itself resizes the window.
    if (m_frame.restoresLauncherOnResize && !m_restoringLayout) {
        restoreLauncherLayoutAfterResize();
        launcherRestoredAfterResize();
    }
}

void ActivityFrame::applyBackground()
{
    const TaggedValue& background = m_ctx.state.BackgroundSetting;
    if (background.isWallpaper()) {
        // Stretched over the window, it is decoded at the window's size; where a window shows it
        // at its own size, at that.
        const QSize shown = m_wallpaper->hasScaledContents()
                                ? (QSizeF(m_wallpaper->size()) * devicePixelRatioF()).toSize()
                                : QSize();
        const QImage picture =
            readPicture(m_ctx.folder.find(background.text + QStringLiteral(".jpg")), shown);
        // A missing or unreadable picture leaves the wallpaper label empty but still shown,
        // covering the colour background.
        if (!picture.isNull())
            m_wallpaper->setPixmap(QPixmap::fromImage(picture));
        else
            m_wallpaper->clear();
        m_wallpaper->show();
        m_wallpaper->lower();
    } else {
        // A non-integer setting falls back to colour value 0.
        const QColor color = colorFromVb(VbColor(background.isInteger() ? background.integer : 0));
        QPalette pal = centralWidget()->palette();
        pal.setColor(QPalette::Window, color);
        centralWidget()->setPalette(pal);
        m_wallpaper->hide();
    }
    // Pending events are processed so the new background is painted before loading continues.
    shared::runEvents();
}

void ActivityFrame::applyToolbarStates()
{
    if (m_ctx.state.TopToolbarState == ProgramState::TopToolbarRemoved) {
        toolbar1()->hide();
        // Status panel 2 offers to restore the top toolbar; handleStatusPanelClick matches its
        // text and hides the panel again.
        statusBar1()->setPanelVisible(2, true);
    }
    if (m_ctx.state.SideToolbarState == ProgramState::SideToolbarsRemoved) {
        toolbar2()->hide();
        toolbar3()->hide();
        statusBar1()->setPanelVisible(3, true);
    }
    if (!m_frame.statusShowsCaption)
        statusBar1()->setPanelText(1, QStringLiteral("Click Start to begin this activity"));
}

void ActivityFrame::applyStatusCaption()
{
    statusBar1()->setPanelText(1, windowTitle());
}

void ActivityFrame::disableLauncherButtons(const QList<launch::Entry>& buttons)
{
    for (launch::Entry entry : buttons)
        toolbar1()->setButtonEnabled(entry, false);
    // These two buttons are disabled whenever the frame does not serve their utility, even if the
    // caller's list leaves them out.
    if (!m_frame.servesSoundDialog)
        toolbar1()->setButtonEnabled(launch::SoundInformation, false);
    if (!m_frame.servesFamilyNames)
        toolbar1()->setButtonEnabled(launch::FamilyNamesEntry, false);
}

void ActivityFrame::centerContentPanel()
{
    QWidget* panel = m_frame.contentPanel;
    if (!panel)
        return;
    const double H = m_ctx.state.MainHeight;
    const double W = m_ctx.state.MainWidth;
    const double ph = pxToTwips(panel->height());
    const double pw = pxToTwips(panel->width());
    const double S = pxToTwips(statusBar1()->sizeHint().height());
    double top;
    if (!toolbar1()->isHidden()) {
        // For example, H=9000, ph=5000, S=400 gives t=(4000-200)/2=1900. With barHeight=600,
        // top=(1900-600)/2+600=1250 twips plus panelTopOffset.
        const double t = ((H - ph) - S / 2) / 2;
        const double barHeight = pxToTwips(toolbar1()->sizeHint().height());
        top = (t - barHeight) / 2 + barHeight + m_frame.panelTopOffset;
    } else {
        // With the top toolbar hidden, the panel is centred vertically and raised 400 twips.
        top = H / 2 - ph / 2 - 400;
    }
    const double left = W / 2 - pw / 2 - 30;
    placeTwips(panel, left, top, pw, ph);
}

bool ActivityFrame::closeIfLoadFailed()
{
    if (m_ctx.state.ActivityMode != ProgramState::LoadError)
        return false;
    // The error mode is cleared before closing, and returning true tells the caller to stop
    // loading.
    m_ctx.state.ActivityMode = 0;
    close();
    return true;
}

void ActivityFrame::showUtility(int index, const QString& status)
{
    statusBar1()->setPanelText(1, status);
    if (const auto dialog = m_ctx.activities.create(index, m_ctx)) {
        // The dialog is reparented onto this window and kept a dialog, so the modal run stays over
        // the activity.
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        showModal(m_ctx, dialog.get());
    }
    applyStatusCaption();
}

void ActivityFrame::handleLauncherButton(int index)
{
    m_ctx.state.PendingActivity = qint16(index);
    // Indices 1 to 25 only record the pending activity and close this window. Indices 26 and 28
    // need the matching frame flag, and 27 or other values do nothing beyond recording.
    if (index >= 1 && index <= 25) {
        statusBar1()->setPanelText(1, QStringLiteral("Loading"));
        exitActivity();
    } else if (index == 26 && m_frame.servesFamilyNames) {
        showUtility(26, QStringLiteral("Family Names Entry"));
        activate();
    } else if (index == 28 && m_frame.servesSoundDialog) {
        showUtility(28, QStringLiteral("Sound Information"));
        activate();
    } else if (index == 29) {
        statusBar1()->setPanelText(1, QStringLiteral("Launching Web Site"));
        openWebSite();
        applyStatusCaption();
    } else if (index == 30) {
        showActivityHelp();
    } else if (index == 31) {
        exitActivity();
    }
}

void ActivityFrame::handleStatusPanelClick(int, const QString& text)
{
    if (text == QLatin1String("Click to Restore Top Toolbar")) {
        m_ctx.state.TopToolbarState = 0;
        restoreLauncherLayout();
        toolbar1()->show();
        shared::runEvents();
        // An empty string is written to the top toolbar slot, and the result of the write is
        // reported.
        const bool saved = m_ctx.settings.writeString(records::TopToolbarSlot, QString());
        statusBar1()->setPanelVisible(2, false);
        shared::reportTopToolbarSaved(m_ctx, saved);
    } else if (text == QLatin1String("Click to Restore Side Toolbars")) {
        toolbar2()->show();
        toolbar3()->show();
        m_ctx.state.SideToolbarState = 0;
        m_ctx.settings.writeInteger(records::SideToolbarSlot, 0);
        shared::reportSideToolbarsCopies(m_ctx);
        statusBar1()->setPanelVisible(3, false);
    }
    // This runs after any panel click, including texts that match neither offer.
    placeAfterToolbarRestore();
}

void ActivityFrame::placeAfterToolbarRestore()
{
    QWidget* panel = m_frame.contentPanel;
    if (panel && !toolbar1()->isHidden()) {
        const double H = m_ctx.state.MainHeight;
        const double ph = pxToTwips(panel->height());
        const double S = pxToTwips(statusBar1()->sizeHint().height());
        const double barHeight = pxToTwips(toolbar1()->sizeHint().height());
        const double t = ((H - ph) - S / 2) / 2;
        const double top = (t - barHeight) / 2 + barHeight + m_frame.panelTopOffset;
        // Only the top is recomputed, with the same formula as centerContentPanel; the panel keeps
        // its horizontal position.
        placeTwips(panel, pxToTwips(panel->x()), top, pxToTwips(panel->width()), ph);
    }
}

QMenu* ActivityFrame::addOptionsMenu(const QString& caption)
{
    QMenu* menu = MenuBuilder(this).menu(menuBar(), QStringLiteral("mO"), caption);
    setOptionsMenu(menu);
    return menu;
}

QAction* ActivityFrame::addHelpItem(const QString& caption)
{
    m_helpItem = MenuBuilder(this).barItem(menuBar(), QStringLiteral("mH"), caption,
                                           [this] { showActivityHelp(); });
    return m_helpItem;
}

void ActivityFrame::setSideButtons(const QList<SideButton>& buttons)
{
    m_sideButtons = buttons;
    QList<ToolbarButton> toolbarButtons;
    for (int i = 0; i < buttons.size(); ++i) {
        const SideButton& b = buttons.at(i);
        // Toolbar indices are 1-based, matching the index - 1 lookup in handleSideButton.
        toolbarButtons.append({i + 1, b.caption, b.icon, b.command});
    }
    toolbar2()->setButtons(toolbarButtons);
}

namespace {
// A standard button: for its command when given one, else running `run`.
SideButton standardButton(const QString& caption, const QIcon& icon, QAction* command,
                          std::function<void()> run)
{
    // With a command, run is left empty, so handleSideButton triggers the action instead.
    if (command)
        return {caption, icon, {}, command};
    return {caption, icon, std::move(run)};
}
} // namespace

SideButton ActivityFrame::panelColorButton(QAction* command)
{
    return standardButton(QStringLiteral("Panel Color"),
                          drawnToolbarIcon(QStringLiteral("\u25a7"), QColor(0x1f4e9e)), command,
                          [this] { changePanelColor(); });
}

SideButton ActivityFrame::soundButton(QAction* command)
{
    return standardButton(QStringLiteral("Sound"),
                          drawnToolbarIcon(QStringLiteral("\u266a"), QColor(0x616161)), command,
                          [this] { showSoundSettings(); });
}

SideButton ActivityFrame::helpButton(QAction* command)
{
    return standardButton(QStringLiteral("Help"),
                          drawnToolbarIcon(QStringLiteral("?"), QColor(0x00838f)), command,
                          [this] { showActivityHelp(); });
}

SideButton ActivityFrame::exitButton(QAction* command)
{
    return standardButton(QStringLiteral("Exit"),
                          drawnToolbarIcon(QStringLiteral("\u2715"), QColor(0xb71c1c)), command,
                          [this] { exitActivity(); });
}

SideButton ActivityFrame::commandButton(const QString& caption, const QString& glyph, QRgb tile,
                                        QAction* command)
{
    return {caption, drawnToolbarIcon(glyph, QColor(tile)), {}, command};
}

void ActivityFrame::handleSideButton(int index)
{
    // Indices outside 1..count are ignored.
    if (index < 1 || index > m_sideButtons.size())
        return;
    const SideButton& button = m_sideButtons.at(index - 1);
    // A run function takes precedence over a command; a button with neither does nothing.
    if (button.run)
        button.run();
    else if (button.command)
        button.command->trigger();
}

void ActivityFrame::resetLaunchVariables()
{
    // Each listed pointer-to-member names a ProgramState field, and each is set to zero.
    for (qint16 ProgramState::*variable : m_frame.launchVariables)
        m_ctx.state.*variable = 0;
}

void ActivityFrame::restoreLauncherLayoutAfterResize()
{
    if (m_restoringLayout)
        return;
    // The flag stays set for the whole restore, so resize events it causes do not start another
    // one.
    m_restoringLayout = true;
    restoreLauncherLayout();
    m_restoringLayout = false;
}

void ActivityFrame::showActivityHelp()
{
    m_ctx.services.help->showTopic(helpContextId());
}

void ActivityFrame::showSoundSettings()
{
    if (m_frame.soundStatusText)
        statusBar1()->setPanelText(1, QStringLiteral("Sound Information"));
    // The mode is saved even when it is not cleared, and it is put back after the dialog only when
    // it was cleared.
    const qint16 kept = m_ctx.state.ActivityMode;
    if (m_frame.keepsActivityMode)
        m_ctx.state.ActivityMode = 0;
    if (const auto dialog = m_ctx.activities.create(launch::SoundInformation, m_ctx)) {
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        showModal(m_ctx, dialog.get());
    }
    if (m_frame.keepsActivityMode)
        m_ctx.state.ActivityMode = kept;
    if (m_frame.soundStatusText)
        applyStatusCaption();
    // Focus returns to this window after the modal dialog closes.
    activate();
}

QColor ActivityFrame::panelColor() const
{
    if (m_frame.coloredPanels.isEmpty())
        return QColor();
    // The colour is read from the first coloured panel; an invalid QColor means no panels are
    // configured.
    return m_frame.coloredPanels.constFirst()->palette().color(QPalette::Window);
}

void ActivityFrame::setPanelColor(const QColor& color)
{
    for (QWidget* panel : m_frame.coloredPanels)
        applyPanelColor(panel, color);
}

void ActivityFrame::applyPanelColor(QWidget* panel, const QColor& color)
{
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, color);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    // Panel3D also keeps its own back colour, which is set alongside the palette.
    if (auto* panel3D = qobject_cast<Panel3D*>(panel))
        panel3D->setBackColor(color);
}

void ActivityFrame::changePanelColor()
{
    statusBar1()->setPanelText(1, m_frame.colorStatusText);
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Panel Color"));
    // Yes opens the colour dialog, No applies the default colour, and any other answer changes
    // nothing.
    if (answer == MessageAnswer::Yes) {
        // A dialog that returns no colour, such as a cancelled one, leaves the panels unchanged.
        if (const auto chosen = m_ctx.services.colorDialog->chooseColor(panelColor())) {
            if (m_frame.refusesColor && m_frame.refusesColor(*chosen)) {
                shared::showColorConflict(m_ctx);
            } else {
                setPanelColor(*chosen);
                m_panelColorIsDefault = false;
                m_panelColorUnsaved = true;
            }
        }
    } else if (answer == MessageAnswer::No) {
        const QColor fallback = defaultColor();
        // The default colour is checked against refusesColor only when refusesDefaultColor is set.
        if (m_frame.refusesDefaultColor && m_frame.refusesColor && m_frame.refusesColor(fallback)) {
            shared::showColorConflict(m_ctx);
        } else {
            setPanelColor(fallback);
            m_panelColorIsDefault = true;
            m_panelColorUnsaved = true;
        }
    }
    applyStatusCaption();
}

void ActivityFrame::loadPanelColor()
{
    const QString stored = m_ctx.settings.readString(colorSlot());
    // The stored text is parsed and then resolved against the default colour and the frame's
    // fallback colour; an empty or unreadable setting relies on that resolution.
    setPanelColor(PanelColorSetting::parse(stored).resolve(defaultColor(), m_frame.fallbackColor));
}

void ActivityFrame::savePanelColor()
{
    const QString text =
        PanelColorSetting::format(m_panelColorIsDefault, vbFromColor(panelColor()));
    shared::reportColorsSaved(m_ctx, m_ctx.settings.writeString(colorSlot(), text));
    // Only the default mark is cleared here; m_panelColorUnsaved is cleared by unload.
    m_panelColorIsDefault = false;
}

void ActivityFrame::askSavePanelColor()
{
    const MessageAnswer answer =
        shared::messageBox(m_ctx, QStringLiteral("Color Changes"),
                           QStringLiteral("Save changes made to ") + m_frame.savePrompt,
                           MessageIcon::Question, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes)
        savePanelColor();
}

void ActivityFrame::exitActivity()
{
    close();
}

void ActivityFrame::resetActivityState()
{
    m_panelColorUnsaved = false;
    m_panelColorIsDefault = false;
    m_ctx.state.ActivityMode = 0;
}

void ActivityFrame::focusStart()
{
    QWidget* start = startButton();
    if (start && start->isEnabled() && !start->isHidden())
        start->setFocus();
}

void ActivityFrame::unload()
{
    if (m_panelColorUnsaved)
        askSavePanelColor();
    // Asked once: a window whose reset keeps the colour marks is not asked again.
    m_panelColorUnsaved = false;
    resetActivityState();
    resetLaunchVariables();
}

void ActivityFrame::closeEvent(QCloseEvent* event)
{
    // m_unloaded makes unload run once, even if close events arrive more than once.
    if (!m_unloaded) {
        m_unloaded = true;
        unload();
    }
    event->accept();
}

bool ActivityFrame::windowKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        showActivityHelp();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        if (auto* cancel = cancelButton(); cancel && cancel->isEnabled()) {
            // The click is called by name through Qt's meta-object system, so the cancel widget's
            // concrete type is not needed.
            QMetaObject::invokeMethod(cancel, "click");
            return true;
        }
    }
    // Returning false leaves every other key to the caller's normal handling.
    return false;
}

} // namespace korvel
