#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/LaunchTable.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CustomizeToolbarDialog.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel {

namespace {
// The help topic of the program overview.
constexpr int kProgramOverviewTopic = 1000;

// Opens help when F1 reaches a window that does not handle it itself, wherever its focus is.
class HelpKey : public QObject {
public:
    // Goes with the window.
    HelpKey(QWidget* window, std::function<void()> help) : QObject(window), m_help(std::move(help))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                m_help();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_help;
};
const QString kMainCaption = QStringLiteral("Korvel Activities For Windows");
const QStringList kLaunchMenus{QStringLiteral("mA"), QStringLiteral("mCH"), QStringLiteral("mT"),
                               QStringLiteral("mS"), QStringLiteral("mU"),  QStringLiteral("mH")};
// The side buttons of the main-menu state: Remove Side Toolbars, Web Site, Help and Exit.
constexpr int kMainMenuSideButtons[] = {5, 6, 7, 8};

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
} // namespace

MainWindow::MainWindow(AppContext& ctx, QWidget* parent)
    : FramedWindow(ctx, QStringLiteral("Startfrm"), parent)
{
    setWindowTitle(kMainCaption);
    setFocusPolicy(Qt::StrongFocus);
    buildMenus();
    buildSideToolbar();
    connect(toolbar1(), &ButtonToolbar::buttonClicked, this, &MainWindow::handleLauncherButton);
    connect(toolbar1(), &ButtonToolbar::layoutChanged, this, &MainWindow::saveToolbarLayout);
    connect(toolbar2(), &ButtonToolbar::buttonClicked, this, &MainWindow::handleSideButton);
    connect(statusBar1(), &StatusBar3::panelClicked, this, &MainWindow::handleStatusPanelClick);
    endProgram = [this] {
        m_ending = true;
        close();
        QCoreApplication::quit();
    };
    m_ctx.mainWindow = this;
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& caption,
                             std::function<void()> handler)
{
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler)
        connect(action, &QAction::triggered, this, std::move(handler));
    return action;
}

QMenu* MainWindow::newMenu(const QString& name, const QString& caption)
{
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus.insert(name, m);
    return m;
}

QMenu* MainWindow::newSubmenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus.insert(name, m);
    return m;
}

void MainWindow::buildMenus()
{
    buildOptionsMenu();
    buildLaunchMenus();
    buildHelpMenu();
}

void MainWindow::buildOptionsMenu()
{
    QMenu* mO = newMenu(QStringLiteral("mO"), QStringLiteral("&Options"));
    setOptionsMenu(mO);
    m_actions.backgroundColor =
        addItem(mO, QStringLiteral("mOC"), QStringLiteral("&Background Color"),
                [this] { backgroundColorCommand(); });
    buildDisplayMenu(mO);
    mO->addSeparator();
    MainWindowActions& a = m_actions;
    a.customizeTop = addItem(mO, QStringLiteral("mORC"), QStringLiteral("&Customize Top Toolbar"),
                             [this] { customizeTopToolbar(); });
    a.removeTop = addItem(mO, QStringLiteral("mORB"), QStringLiteral("&Remove Top Toolbar"),
                          [this] { removeTopToolbar(); });
    a.restoreTop = addItem(mO, QStringLiteral("mORD"), QStringLiteral("&Restore Top Toolbar"),
                           [this] { restoreTopToolbar(); });
    a.restoreTop->setVisible(false);
    a.restoreSide = addItem(mO, QStringLiteral("mORside"), QStringLiteral("Restore &Side Toolbars"),
                            [this] { restoreSideToolbars(); });
    a.restoreSide->setVisible(false);
    mO->addSeparator();
    addItem(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), [this] { exitCommand(); });
    connect(mO, &QMenu::aboutToShow, this, &MainWindow::updateDisplayChecks);
}

void MainWindow::buildDisplayMenu(QMenu* options)
{
    QMenu* mOP = newSubmenu(options, QStringLiteral("mOP"), QStringLiteral("&Program Display"));
    // The two display items carry check marks that only the commands set: a click must not
    // toggle the mark before the command has looked at it.
    auto displayItem = [this, mOP](const QString& name, const QString& caption,
                                   void (MainWindow::*command)()) {
        QAction* a = addItem(mOP, name, caption, {});
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, command](bool checkedNow) {
            a->setChecked(!checkedNow);
            (this->*command)();
        });
        return a;
    };
    m_actions.fullScreen =
        displayItem(QStringLiteral("mOPF"), QStringLiteral("&Full Screen Display"),
                    &MainWindow::fullScreenDisplay);
    m_actions.smallerScreen =
        displayItem(QStringLiteral("mOPS"), QStringLiteral("&Smaller Screen Display"),
                    &MainWindow::smallerScreenDisplay);
    connect(mOP, &QMenu::aboutToShow, this, &MainWindow::updateDisplayChecks);
}

void MainWindow::buildLaunchMenus()
{
    struct LaunchMenu {
        QString name;
        QString caption;
        QList<int> entries; // in menu order; 0 stands for a separator bar
    };
    const LaunchMenu menus[] = {
        {QStringLiteral("mA"),
         QStringLiteral("Korvel &Activities"),
         {2, 0, 3, 4, 0, 5, 0, 6, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12}},
        {QStringLiteral("mCH"), QStringLiteral("&Church History"), {13, 14, 0, 15}},
        {QStringLiteral("mT"), QStringLiteral("&Thoughts"), {16, 17}},
        {QStringLiteral("mS"),
         QStringLiteral("&Scripture Activities"),
         {18, 0, 19, 20, 21, 22, 0, 23, 24}},
        {QStringLiteral("mU"), QStringLiteral("&Utilities"), {25, 0, 26, 27, 0, 28}},
    };
    for (const LaunchMenu& lm : menus) {
        QMenu* m = newMenu(lm.name, lm.caption);
        for (int index : lm.entries) {
            if (index == 0) {
                m->addSeparator();
                continue;
            }
            const LaunchEntry* e = findLaunchEntry(index);
            addItem(m, e->menuName, e->menuCaption, [this, index] { launchEntry(index); });
        }
    }
}

void MainWindow::buildHelpMenu()
{
    QMenu* mH = newMenu(QStringLiteral("mH"), QStringLiteral("&Help"));
    m_actions.contents = addItem(mH, QStringLiteral("mHCont"), QStringLiteral("Program Contents"),
                                 [this] { programContents(); });
    addItem(mH, QStringLiteral("mHPO"), QStringLiteral("Program Overview"),
            [this] { programOverview(); });
    mH->addSeparator();
    addItem(mH, QStringLiteral("mHKorvel"), QStringLiteral("&About Korvel Activities..."),
            [this] { showAboutBox(); });
    mH->addSeparator();
    m_actions.webSite =
        addItem(mH, QStringLiteral("mHWeb"), QStringLiteral("&Visit ") + m_ctx.config.webSiteName,
                [this] { openWebSite(); });
}

// Buttons 1, 6 and 7 stand for the menu commands Background Color, Visit (the web site) and
// Program Contents: each is enabled exactly while its command is, and a click runs it. The others
// choose between commands or do more than one.
void MainWindow::buildSideToolbar()
{
    const QColor grey(0x5a6f80);
    toolbar2()->setButtons({
        {1, QStringLiteral("Background Color"), drawnToolbarIcon(QStringLiteral("\u25a7"), grey),
         m_actions.backgroundColor},
        {2, QStringLiteral("Program Resize"), drawnToolbarIcon(QStringLiteral("\u21f2"), grey)},
        {3, QStringLiteral("Customize Top Toolbar"),
         drawnToolbarIcon(QStringLiteral("\u2630"), grey)},
        {4, QStringLiteral("Remove/Restore Top Toolbar"),
         drawnToolbarIcon(QStringLiteral("\u21c5"), grey)},
        {5, QStringLiteral("Remove Side Toolbars"),
         drawnToolbarIcon(QStringLiteral("\u21d4"), grey)},
        {6, QStringLiteral("Web Site"), drawnToolbarIcon(QStringLiteral("www"), QColor(0x00838f)),
         m_actions.webSite},
        {7, QStringLiteral("Help"), drawnToolbarIcon(QStringLiteral("?"), QColor(0x00838f)),
         m_actions.contents},
        {8, QStringLiteral("Exit"), drawnToolbarIcon(QStringLiteral("\u2715"), QColor(0xb71c1c))},
    });
}

void MainWindow::showMainMenuSideButtons(bool shown)
{
    for (int b : kMainMenuSideButtons)
        toolbar2()->setButtonVisible(b, shown);
}

void MainWindow::enableMainMenuSideButtons()
{
    // A button that stands for a command keeps its command's state.
    for (int b : kMainMenuSideButtons) {
        if (!toolbar2()->command(b))
            toolbar2()->setButtonEnabled(b, true);
    }
}

QMenu* MainWindow::menu(const QString& name) const
{
    return m_menus.value(name);
}

bool MainWindow::isMenuVisible(const QString& name) const
{
    const QMenu* m = menu(name);
    return m && m->menuAction()->isVisible();
}

void MainWindow::refreshMainSize()
{
    m_ctx.state.MainHeight = float(heightTwips());
    m_ctx.state.MainWidth = float(widthTwips());
}

void MainWindow::load()
{
    QScopedValueRollback<bool> loading(m_loading, true);
    statusBar1()->setPanelText(1, QStringLiteral("Main Menu"));
    toolbar1()->setButtonEnabled(1, false);
    m_ctx.state.PendingActivity = 0;

    m_ctx.folder.makeCurrent();

    const QString display = m_ctx.settings.readString(records::DisplayModeSlot);
    if (display.left(3) == QLatin1String("Yes")) {
        m_ctx.state.DisplayMode = 9;
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    } else {
        m_ctx.state.DisplayMode = 0;
        // The smaller display's fixed size gives way to the screen's.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager a maximized state alone leaves the size as it was.
        if (QScreen* s = screen())
            setGeometry(s->availableGeometry());
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
    shared::runEvents();

    checkDisplaySize();
    refreshMainSize();
    loadWindowSettings();

    const QList<QString> sounds = m_ctx.settings.readStrings(SettingsFile::Quillon2, {3, 4, 6});
    m_ctx.state.CorrectSound = sounds.at(0);
    m_ctx.state.IncorrectSound = sounds.at(1);
    m_ctx.state.WelcomeExitSounds = sounds.at(2);

    if (m_ctx.state.SplashShown == 0) {
        if (auto splash = m_ctx.activities.create(ActivityRegistry::SplashWindowEntry, m_ctx)) {
            // The splash closes itself and goes with its closing.
            splash->setAttribute(Qt::WA_DeleteOnClose);
            splash.release()->show();
        }
        shared::runEvents();
        m_ctx.state.SplashShown = ProgramState::SplashDone;
    }

    m_welcomePending = true;
    redockSideToolbars();
    m_ctx.state.PictureSwitch = ProgramState::NoPictureActivity;
    shared::runEvents();
}

void MainWindow::checkDisplaySize()
{
    if (m_ctx.state.DisplayMode == 0)
        return;
    const QSize screen = m_ctx.services.screen->sizeTwips();
    if (screen.width() < 9945 || screen.height() < 7590) {
        shared::messageBox(m_ctx, QStringLiteral("Program Display Option"),
                           QStringLiteral("Due to current Monitor Resolution Settings and Program "
                                          "Size requirements, the Full Screen Option is the only "
                                          "Program Display Option that is available at this "
                                          "time."),
                           MessageIcon::Information);
        fullScreenDisplay();
        return;
    }
    fitSmallerDisplay();
}

void MainWindow::fitSmallerDisplay()
{
    // 12000 x 9000 twips is the window's outer size, the window manager's frame included, so
    // that on a screen of that size the whole window, title bar and status bar, is on it. The
    // frame is known once the window manager has framed the window: until then it counts as none.
    m_smallerDisplayMargins = decorations();
    // A fixed border: the smaller window cannot be sized by dragging.
    setFixedSize(QSize(twipsToPx(12000), twipsToPx(9000)).shrunkBy(m_smallerDisplayMargins));
    const QSize screen = m_ctx.services.screen->sizeTwips();
    const double top = screen.height() / 2.0 - heightTwips() / 2;
    const double left = screen.width() / 2.0 - widthTwips() / 2;
    m_smallerDisplayPlace = QPoint(twipsToPx(left), twipsToPx(top));
    m_smallerDisplayPlacings = kSmallerDisplayPlacings;
    m_smallerDisplayCentred = false;
    move(m_smallerDisplayPlace);
}

void MainWindow::frameChanged()
{
    FramedWindow::frameChanged();
    if (m_ctx.state.DisplayMode != 9 || (windowState() & Qt::WindowMaximized))
        return;
    // Framed anew by the window manager since the smaller display was sized: sized and centred
    // again with the frame counted.
    if (decorations() != m_smallerDisplayMargins) {
        fitSmallerDisplay();
        return;
    }
    // A window manager leaving a maximized window may put it back where it was before, even after
    // the window was centred, with its title bar above the screen: centred again, a few times at
    // most, so as not to fight one that keeps it elsewhere. Once the window has stood centred, a
    // move by the user is kept.
    const QPoint place = frameGeometry().topLeft();
    if (place == m_smallerDisplayPlace) {
        m_smallerDisplayCentred = true;
        return;
    }
    const QScreen* s = screen();
    const bool titleHidden = s && place.y() < s->geometry().top();
    if (m_smallerDisplayPlacings > 0 && (!m_smallerDisplayCentred || titleHidden)) {
        --m_smallerDisplayPlacings;
        move(m_smallerDisplayPlace);
    }
}

void MainWindow::loadWindowSettings()
{
    TaggedValue background = m_ctx.settings.readTagged(records::BackgroundSlot);
    if (background.isEmpty()) {
        background = TaggedValue::fromInteger(qint32(vb::Blue));
    } else if (background.isText()) {
        const QString text = withoutTrailingBlanks(background.text);
        bool numeric = false;
        const qint32 number = text.trimmed().toInt(&numeric);
        if (text == QLatin1String("Def"))
            background = TaggedValue::fromInteger(qint32(vbFromColor(defaultColor())));
        else if (numeric)
            background = TaggedValue::fromInteger(number);
    }
    m_ctx.state.BackgroundSetting = background;
    if (background.isInteger())
        setBackground(colorFromVb(VbColor(background.integer)));

    if (withoutTrailingBlanks(m_ctx.settings.readString(records::TopToolbarSlot)) ==
        QLatin1String("OFF")) {
        toolbar1()->hide();
        m_ctx.state.TopToolbarState = ProgramState::TopToolbarRemoved;
        m_actions.removeTop->setVisible(false);
        m_actions.restoreTop->setVisible(true);
    } else {
        m_actions.removeTop->setVisible(true);
        m_actions.restoreTop->setVisible(false);
        m_ctx.state.TopToolbarState = 0;
    }
}

void MainWindow::setBackground(const QColor& color)
{
    QPalette pal = centralWidget()->palette();
    pal.setColor(QPalette::Window, color);
    centralWidget()->setPalette(pal);
}

void MainWindow::applyBarStates()
{
    const bool sideRemoved = m_ctx.state.SideToolbarState == ProgramState::SideToolbarsRemoved;
    statusBar1()->setPanelVisible(3, sideRemoved);
    toolbar2()->setHidden(sideRemoved);
    toolbar3()->setHidden(sideRemoved);
    const bool topRemoved = m_ctx.state.TopToolbarState == ProgramState::TopToolbarRemoved;
    statusBar1()->setPanelVisible(2, topRemoved);
    toolbar1()->setHidden(topRemoved);
    m_actions.restoreTop->setVisible(topRemoved);
    m_actions.removeTop->setVisible(!topRemoved);
}

void MainWindow::activate()
{
    applyBarStates();
    const qint16 pending = m_ctx.state.PendingActivity;
    if (pending >= 2 && pending <= 25)
        runPendingLaunches();
    else
        mainMenuState();
}

void MainWindow::runPendingLaunches()
{
    // A chain of launches from the activity windows' toolbars runs as a loop: each window has
    // closed before the next one opens.
    if (m_inLaunchLoop)
        return;
    QScopedValueRollback<bool> inLoop(m_inLaunchLoop, true);
    while (m_ctx.state.PendingActivity >= 2 && m_ctx.state.PendingActivity <= 25) {
        const int index = m_ctx.state.PendingActivity;
        launchingState(index);
        openEntryWindow(index);
        applyBarStates();
    }
    mainMenuState();
}

void MainWindow::mainMenuState()
{
    ProgramState& s = m_ctx.state;
    s.PendingActivity = 0;
    setWindowTitle(kMainCaption);
    statusBar1()->setPanelText(1, QStringLiteral("Main Menu"));
    shared::runEvents();
    for (const QString& name : kLaunchMenus)
        menu(name)->menuAction()->setVisible(true);
    shared::runEvents();
    restoreLauncherLayout();
    showMainMenuSideButtons(true);
    shared::runEvents();
    refreshMainSize();
    if (s.BackgroundSetting.isInteger())
        setBackground(colorFromVb(VbColor(s.BackgroundSetting.integer)));
    applyTopToolbarState();
    s.ActivityMode = 0;
    s.IntroPictureShrink = 0;
    if (s.WelcomeExitSounds == QLatin1String("Yes") && m_welcomePending) {
        shared::playWelcomeSound(m_ctx);
        m_welcomePending = false;
    }
    shared::runEvents();
    m_ctx.folder.makeCurrent();
    setFocus();
    // What taking the focus does.
    applyTopToolbarState();
    enableMainMenuSideButtons();
    shared::runEvents();
    shared::pointerNormal(m_ctx);
}

void MainWindow::launchingState(int index)
{
    setWindowTitle(QString());
    statusBar1()->setPanelText(1, QStringLiteral("Loading"));
    showMainMenuSideButtons(false);
    shared::runEvents();
    shared::runEvents();
    for (const QString& name : kLaunchMenus)
        menu(name)->menuAction()->setVisible(false);
    shared::runEvents();
    m_ctx.state.PendingActivity = 0;
    if (const LaunchEntry* e = findLaunchEntry(index))
        setWindowTitle(e->pendingCaption);
}

bool MainWindow::openEntryWindow(int index)
{
    const LaunchEntry* entry = findLaunchEntry(index);
    if (!entry)
        return false;
    entry->setVariables(m_ctx.state);
    const std::unique_ptr<QWidget> window = m_ctx.activities.create(index, m_ctx);
    if (!window)
        return false;
    window->setParent(this, window->windowFlags() | Qt::Window);
    if (!entry->caption.isEmpty())
        window->setWindowTitle(entry->caption);
    showModal(m_ctx, window.get());
    return true;
}

void MainWindow::launchEntry(int index)
{
    if (index >= 26 && index <= 28) {
        showUtility(index);
    } else {
        openEntryWindow(index);
    }
    activate();
}

void MainWindow::showUtility(int index)
{
    if (const auto dialog = m_ctx.activities.create(index, m_ctx)) {
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        showModal(m_ctx, dialog.get());
    }
}

void MainWindow::handleLauncherButton(int index)
{
    statusBar1()->setPanelText(1, QStringLiteral("Loading"));
    if (index >= 2 && index <= 25) {
        launchEntry(index);
    } else if (index >= 26 && index <= 28) {
        toolbar1()->setButtonEnabled(index, false);
        showUtility(index);
        toolbar1()->setButtonEnabled(index, true);
        activate();
    } else if (index == 29) {
        openWebSite();
    } else if (index == 30) {
        programContents();
    } else if (index == 31) {
        exitCommand();
    }
}

void MainWindow::handleSideButton(int index)
{
    if (QAction* command = toolbar2()->command(index)) {
        command->trigger();
        return;
    }
    switch (index) {
    case 2:
        if (m_actions.fullScreen->isChecked())
            smallerScreenDisplay();
        else
            fullScreenDisplay();
        break;
    case 3:
        if (!toolbar1()->isHidden())
            customizeTopToolbar();
        else
            shared::messageBox(m_ctx, QStringLiteral("Customize Toolbar"),
                               QStringLiteral("Please Restore Top Toolbar before Customizing!"),
                               MessageIcon::Critical);
        break;
    case 4:
        if (m_ctx.state.TopToolbarState == ProgramState::TopToolbarRemoved)
            restoreTopToolbar();
        else
            removeTopToolbar();
        activate();
        break;
    case 5:
        removeSideToolbars();
        break;
    case 8:
        statusBar1()->setPanelText(1, QString());
        exitCommand();
        break;
    default:
        break;
    }
}

void MainWindow::handleStatusPanelClick(int, const QString& text)
{
    if (text == QLatin1String("Click to Restore Top Toolbar"))
        restoreTopToolbar();
    else if (text == QLatin1String("Click to Restore Side Toolbars"))
        restoreSideToolbars();
}

void MainWindow::applyTopToolbarState()
{
    if (m_ctx.state.TopToolbarState == 0) {
        restoreLauncherLayout();
        shared::runEvents();
        m_actions.customizeTop->setVisible(true);
        shared::runEvents();
        toolbar1()->show();
        shared::runEvents();
    } else if (m_ctx.state.TopToolbarState == ProgramState::TopToolbarRemoved) {
        toolbar1()->hide();
        m_actions.customizeTop->setVisible(false);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    FramedWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        onResized();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    FramedWindow::resizeEvent(event);
    onResized();
}

void MainWindow::onResized()
{
    // While Load runs, the state it sets already matches the display mode; the window manager's
    // own changes are what this follows.
    if (!m_loading && isVisible()) {
        const Qt::WindowStates state = windowState();
        const bool minimized = state & Qt::WindowMinimized;
        if (!minimized && !(state & Qt::WindowMaximized) && m_ctx.state.DisplayMode == 0)
            smallerScreenDisplay();
        if (!minimized && (windowState() & Qt::WindowMaximized) && m_ctx.state.DisplayMode == 9)
            fullScreenDisplay();
    }
    refreshMainSize();
}

void MainWindow::exitCommand()
{
    if (m_ctx.state.WelcomeExitSounds == QLatin1String("Yes"))
        shared::playExitSound(m_ctx);
    shared::runEvents();
    const MessageAnswer answer = shared::messageBox(
        m_ctx, QStringLiteral("Exit"), QStringLiteral("Do you wish to Exit Korvel Activities?"),
        MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Yes) {
        if (endProgram)
            endProgram();
        return;
    }
    if (m_ctx.state.WelcomeExitSounds == QLatin1String("Yes")) {
        shared::playWelcomeSound(m_ctx);
        shared::runEvents();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 ask as Exit does; Yes ends the program through Exit itself.
    if (!m_ending) {
        event->ignore();
        exitCommand();
        return;
    }
    FramedWindow::closeEvent(event);
}

void MainWindow::backgroundColorCommand()
{
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Background Color"));
    if (answer == MessageAnswer::Yes) {
        const QColor current = centralWidget()->palette().color(QPalette::Window);
        const std::optional<QColor> chosen = m_ctx.services.colorDialog->chooseColor(current);
        if (!chosen)
            return;
        const auto number = qint32(vbFromColor(*chosen));
        m_ctx.state.BackgroundSetting = TaggedValue::fromInteger(number);
        setBackground(*chosen);
        reportBackgroundSaved(
            m_ctx.settings.writeTagged(records::BackgroundSlot, TaggedValue::fromInteger(number)));
    } else if (answer == MessageAnswer::No) {
        m_ctx.state.BackgroundSetting =
            TaggedValue::fromInteger(qint32(vbFromColor(defaultColor())));
        setBackground(defaultColor());
        reportBackgroundSaved(m_ctx.settings.writeTagged(
            records::BackgroundSlot, TaggedValue::fromText(QStringLiteral("Def"))));
    }
}

void MainWindow::reportBackgroundSaved(bool saved)
{
    shared::reportSettingNotSaved(m_ctx, saved, QStringLiteral("Background Color"),
                                  QStringLiteral("The background color"));
}

void MainWindow::updateDisplayChecks()
{
    if (m_ctx.state.DisplayMode == 9)
        m_actions.smallerScreen->setChecked(true);
    else
        m_actions.fullScreen->setChecked(true);
}

void MainWindow::fullScreenDisplay()
{
    storeDisplayMode(m_actions.fullScreen, m_actions.smallerScreen, QStringLiteral("No"));
}

void MainWindow::smallerScreenDisplay()
{
    storeDisplayMode(m_actions.smallerScreen, m_actions.fullScreen, QStringLiteral("Yes"));
}

void MainWindow::storeDisplayMode(QAction* own, QAction* other, const QString& stored)
{
    if (own->isChecked())
        return;
    own->setChecked(true);
    other->setChecked(false);
    // A mode that cannot be stored still holds for this run: the store gives it to the load.
    const bool saved = m_ctx.settings.writeString(records::DisplayModeSlot, stored);
    load();
    // Told only while the chosen mode is the one in force: the load may have fallen back to the
    // full screen, which said so itself.
    const bool inForce = (m_ctx.state.DisplayMode == 9) == (own == m_actions.smallerScreen);
    shared::reportSettingNotSaved(m_ctx, saved || !inForce, QStringLiteral("Program Display"),
                                  QStringLiteral("The program display"));
}

void MainWindow::removeTopToolbar()
{
    m_actions.restoreTop->setVisible(true);
    m_actions.removeTop->setVisible(false);
    m_actions.customizeTop->setVisible(false);
    toolbar1()->hide();
    const bool saved = m_ctx.settings.writeString(records::TopToolbarSlot, QStringLiteral("OFF"));
    m_ctx.state.TopToolbarState = ProgramState::TopToolbarRemoved;
    statusBar1()->setPanelVisible(2, true);
    shared::reportTopToolbarSaved(m_ctx, saved);
}

void MainWindow::restoreTopToolbar()
{
    m_ctx.state.TopToolbarState = 0;
    m_actions.restoreTop->setVisible(false);
    m_actions.removeTop->setVisible(true);
    restoreLauncherLayout();
    shared::runEvents();
    toolbar1()->show();
    shared::runEvents();
    m_actions.customizeTop->setVisible(true);
    const bool saved = m_ctx.settings.writeString(records::TopToolbarSlot, QString());
    statusBar1()->setPanelVisible(2, false);
    shared::reportTopToolbarSaved(m_ctx, saved);
}

void MainWindow::removeSideToolbars()
{
    toolbar2()->hide();
    toolbar3()->hide();
    m_ctx.state.SideToolbarState = ProgramState::SideToolbarsRemoved;
    m_ctx.settings.writeInteger(records::SideToolbarSlot, ProgramState::SideToolbarsRemoved);
    shared::reportSideToolbarsCopies(m_ctx);
    m_actions.restoreSide->setVisible(true);
    activate();
}

void MainWindow::restoreSideToolbars()
{
    toolbar2()->show();
    toolbar3()->show();
    m_actions.restoreSide->setVisible(false);
    m_ctx.state.SideToolbarState = 0;
    m_ctx.settings.writeInteger(records::SideToolbarSlot, 0);
    shared::reportSideToolbarsCopies(m_ctx);
    statusBar1()->setPanelVisible(3, false);
}

void MainWindow::customizeTopToolbar()
{
    statusBar1()->setPanelText(1, QStringLiteral("Customize Toolbar"));
    auto* dialog = new CustomizeToolbarDialog(toolbar1(), this);
    // F1 there opens the overview, whose page tells how the top toolbar is customized.
    new HelpKey(dialog, [this] { programOverview(); });
    // Every change is saved at once; a layout that could not be saved is told once, afterwards.
    m_layoutSaveFailed = false;
    {
        const QScopedValueRollback<bool> customizing(m_customizing, true);
        showModal(m_ctx, dialog);
    }
    delete dialog;
    statusBar1()->setPanelText(1, QStringLiteral("Main Menu"));
    reportLayoutSaved(!m_layoutSaveFailed);
}

void MainWindow::saveToolbarLayout()
{
    const FileSave save =
        m_ctx.services.toolbarLayout->save(QStringLiteral("KorvelAct68"), QStringLiteral("User1"),
                                           QStringLiteral("Toolbar1"), toolbar1()->layoutText());
    if (save.copy)
        m_layoutCopies.append(*save.copy);
    if (m_customizing)
        m_layoutSaveFailed = m_layoutSaveFailed || !save;
    else
        reportLayoutSaved(save.saved);
}

void MainWindow::reportLayoutSaved(bool saved)
{
    shared::reportSettingNotSaved(m_ctx, saved, QStringLiteral("Customize Toolbar"),
                                  QStringLiteral("The top toolbar layout"),
                                  std::exchange(m_layoutCopies, {}));
}

void MainWindow::programContents()
{
    m_ctx.services.help->showContents();
}

void MainWindow::programOverview()
{
    m_ctx.services.help->showTopic(kProgramOverviewTopic);
}

void MainWindow::showAboutBox()
{
    if (const auto about = m_ctx.activities.create(ActivityRegistry::AboutBoxEntry, m_ctx)) {
        about->setParent(this, about->windowFlags() | Qt::Dialog);
        showModal(m_ctx, about.get());
    }
    activate();
}

} // namespace korvel
