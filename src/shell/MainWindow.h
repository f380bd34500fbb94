#pragma once

#include <QHash>
#include <QList>
#include <functional>

#include "files/FileSave.h"
#include "shell/FramedWindow.h"

class QAction;
class QMenu;

namespace korvel {

// The main window's commands that change with the display and the toolbars.
struct MainWindowActions {
    QAction* backgroundColor = nullptr;
    QAction* fullScreen = nullptr;
    QAction* smallerScreen = nullptr;
    QAction* customizeTop = nullptr;
    QAction* removeTop = nullptr;
    QAction* restoreTop = nullptr;
    QAction* restoreSide = nullptr;
    QAction* contents = nullptr;
    QAction* webSite = nullptr;
};

// The main window: the program's start-up, its main-menu and launching states, its own options
// and the activity launcher.
class MainWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Runs at start-up and again whenever a display command stores a display mode.
    void load();
    void activate() override;
    void applyTopToolbarState();
    void onResized();

    // Commands
    void exitCommand();
    void backgroundColorCommand();
    void fullScreenDisplay();
    void smallerScreenDisplay();
    void removeTopToolbar();
    void restoreTopToolbar();
    void removeSideToolbars();
    void restoreSideToolbars();
    void customizeTopToolbar();
    void programContents();
    void programOverview();
    void showAboutBox();
    // Launches entry 2..28 as its menu item does.
    void launchEntry(int index);
    void handleLauncherButton(int index);
    void handleSideButton(int index);
    void handleStatusPanelClick(int panel, const QString& text);
    // Sets the display check marks as opening the Options menu does.
    void updateDisplayChecks();

    QMenu* menu(const QString& name) const;
    bool isMenuVisible(const QString& name) const;

    // True from each load until a return to the main menu has played the welcome sound.
    bool firstActivation() const { return m_welcomePending; }
    // What ends the program (the real program quits the application).
    std::function<void()> endProgram;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void frameChanged() override;

private:
    bool m_ending = false; // Exit was answered Yes
    QMenu* newMenu(const QString& name, const QString& caption);
    QMenu* newSubmenu(QMenu* parent, const QString& name, const QString& caption);
    void buildMenus();
    void buildOptionsMenu();
    void buildDisplayMenu(QMenu* options);
    void buildLaunchMenus();
    void buildHelpMenu();
    void buildSideToolbar();
    // Side buttons 5 to 8 belong to the main-menu state: hidden while an entry launches, shown
    // and enabled again in the main menu.
    void showMainMenuSideButtons(bool shown);
    void enableMainMenuSideButtons();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     std::function<void()> handler);
    void checkDisplaySize();
    // The smaller display's fixed size and centred place, the window manager's frame counted.
    void fitSmallerDisplay();
    void loadWindowSettings();
    void applyBarStates();
    void mainMenuState();
    void launchingState(int index);
    void runPendingLaunches();
    // Creates, loads and shows the entry's window modally; false when there is none.
    bool openEntryWindow(int index);
    void showUtility(int index);
    void setBackground(const QColor& color);
    // The display commands: check the own item, store the mode and load again.
    void storeDisplayMode(QAction* own, QAction* other, const QString& stored);
    void saveToolbarLayout();
    // Say when a setting could not be stored (it still holds until the program ends).
    void reportBackgroundSaved(bool saved);
    void reportLayoutSaved(bool saved);
    void refreshMainSize();

    bool m_welcomePending = false;
    QHash<QString, QMenu*> m_menus;
    MainWindowActions m_actions;
    bool m_loading = false;
    bool m_inLaunchLoop = false;
    int m_loadDepth = 0;
    // While the customize dialog is open, and whether a layout save failed meanwhile.
    bool m_customizing = false;
    bool m_layoutSaveFailed = false;
    // The copies the layout's saves kept (or could not keep) since they were last told.
    QList<KeptCopy> m_layoutCopies;
    // The window manager's frame as the smaller display's size last counted it.
    QMargins m_smallerDisplayMargins;
    // Where the smaller display's frame is centred, whether it has stood there since, and how
    // many more times the window is put back there when the window manager has placed it
    // elsewhere.
    QPoint m_smallerDisplayPlace;
    bool m_smallerDisplayCentred = false;
    int m_smallerDisplayPlacings = 0;
    static constexpr int kSmallerDisplayPlacings = 3;
};

} // namespace korvel
