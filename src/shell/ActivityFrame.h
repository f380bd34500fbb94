#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>

#include "files/LaunchEntries.h"
#include "files/ProgramState.h"
#include "files/SettingsStore.h"
#include "platform/Colors.h"
#include "shell/FramedWindow.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QResizeEvent;

namespace korvel {

class ElasticScaler;

// One button of the side toolbar: its caption, its picture and what it does. The buttons are
// numbered 1.. in the order the window lists them. A button that stands for one of the window's
// commands (`command`) is enabled exactly while that command is, and a click triggers it; `run`
// is for a button that stands for none.
struct SideButton {
    QString caption;
    QIcon icon;
    std::function<void()> run;
    QAction* command = nullptr;
};

// The designer names a window gives the frame's own controls: the window itself, the hidden label
// that holds its "Default" colour and the full-window wallpaper. An empty name keeps the frame's.
struct FrameNames {
    QString window;
    QString colorHolder;
    QString wallpaper;
};

// What an activity window tells its frame.
struct FrameParameters {
    QWidget* contentPanel = nullptr; // centred by centerContentPanel, hidden until activation
    // The window size the content panel was designed for; in the full-screen display the panel and
    // its controls grow with the window in these proportions (elastic scaling).
    QSizeF designWindowTwips{12000, 9000};
    double panelTopOffset = 0;      // twips added to its Top while the top toolbar shows
    bool statusShowsCaption = true; // else "Click Start to begin this activity" once at load
    bool servesFamilyNames = false; // launcher button 26 (the matching game only)
    bool servesSoundDialog = true;  // launcher button 28
    bool soundStatusText =
        false; // "Sound Information" in panel 1 while SoundSettingsDialog is open
    bool keepsActivityMode = true; // ActivityMode saved and restored around SoundSettingsDialog
    QList<QWidget*> coloredPanels; // the panels that take the panel colour
    // The launcher layout is restored after every resize of the window (the layout may have been
    // customized meanwhile); a resize that the restore itself brings is let be.
    bool restoresLauncherOnResize = false;
    // The panel colour's record; record 0 is none. A window whose record changes with its mode
    // overrides colorSlot() instead.
    SettingSlot colorSlot{SettingsFile::GColor1, 0};
    VbColor fallbackColor = vb::LightCyan;
    QString colorStatusText = QStringLiteral("Panel Color");
    QString savePrompt = QStringLiteral("Panel Color?");
    // Colours the colour option refuses with the "Color Conflict" box; with refusesDefaultColor
    // the "Default" answer is checked too.
    std::function<bool(const QColor&)> refusesColor;
    bool refusesDefaultColor = false;
    // The Start button, which focusStart focuses, and the Cancel button, which Esc presses.
    QWidget* startButton = nullptr;
    QWidget* cancelButton = nullptr;
    // The help topic F1 and the Help commands show.
    int helpContextId = 0;
    // Launch variables the window owns, set to 0 when it closes.
    QList<qint16 ProgramState::*> launchVariables;
};

// The frame every activity window repeats around its own content. A window builds its controls,
// fills m_frame, then runs its load (construction is the load) calling these operations in the
// documented order; the launcher sets the launch variables before and the caption after.
class ActivityFrame : public FramedWindow {
    Q_OBJECT
public:
    ActivityFrame(AppContext& ctx, const FrameNames& names, QWidget* parent = nullptr);

    // A panel colour was chosen in this opening and not saved: closing asks to save it.
    bool panelColorUnsaved() const { return m_panelColorUnsaved; }

    // The operations, in order.
    void fitToMainWindow();
    void applyBackground();
    void applyToolbarStates();
    void applyStatusCaption();
    void disableLauncherButtons(const QList<launch::Entry>& buttons);
    // redockSideToolbars and restoreLauncherLayout are shared with the main window.
    void centerContentPanel();
    bool closeIfLoadFailed();
    void handleLauncherButton(int index);
    void handleStatusPanelClick(int panel, const QString& text);
    // The last step of a status-panel click: the content panel's Top again while the top toolbar
    // shows. A window that places its panels its own way does that here.
    virtual void placeAfterToolbarRestore();
    // Runs side button `index` of the window's table.
    virtual void handleSideButton(int index);
    void showActivityHelp();
    void showSoundSettings();
    void changePanelColor();
    // The stored panel colour, as the load's last steps take it; a window whose panels keep
    // colours of their own loads them here.
    virtual void loadPanelColor();
    void savePanelColor();
    void askSavePanelColor();
    void exitActivity();
    virtual void resetActivityState();
    void focusStart();

    // The panel colour as the coloured panels show it.
    QColor panelColor() const;
    void setPanelColor(const QColor& color);

    const FrameParameters& frameParameters() const { return m_frame; }
    // The full-window wallpaper image behind everything (named by the window, e.g. "Image2").
    QLabel* wallpaper() const { return m_wallpaper; }
    // The hidden label whose colour is the window's "Default" colour.
    QLabel* colorHolder() const { return m_colorHolder; }

protected:
    // The marks of the colour operations: a colour chosen in this opening and not saved yet, and
    // whether that colour is the default one (saved as "Default").
    bool m_panelColorUnsaved = false;
    bool m_panelColorIsDefault = false;

    // The load's frame steps before and after the window's own content set-up.
    void loadFrameStart();
    void loadFrameEnd();

    // The menu bar's Options menu, which is also the window's popup menu.
    QMenu* addOptionsMenu(const QString& caption = QStringLiteral("&Options"));
    // The menu bar's Help command (F1 and the Help side button show the same topic).
    QAction* addHelpItem(const QString& caption = QStringLiteral("&Help"));
    QAction* helpItem() const { return m_helpItem; }

    // The side toolbar: the window's table of buttons.
    void setSideButtons(const QList<SideButton>& buttons);
    // The buttons most windows show on it; given its command, a button stands for that command.
    SideButton panelColorButton(QAction* command = nullptr);
    SideButton soundButton(QAction* command = nullptr);
    SideButton helpButton(QAction* command = nullptr);
    SideButton exitButton(QAction* command = nullptr);
    // A button of the window's own that stands for `command`: its caption and a drawn glyph on a
    // tile of the given colour.
    static SideButton commandButton(const QString& caption, const QString& glyph, QRgb tile,
                                    QAction* command);

    // The colour record, per mode.
    virtual SettingSlot colorSlot() const { return m_frame.colorSlot; }
    // The frame parameters; a window whose topic or buttons change with its state overrides them.
    virtual int helpContextId() const { return m_frame.helpContextId; }
    virtual QWidget* startButton() const { return m_frame.startButton; }
    virtual QWidget* cancelButton() const { return m_frame.cancelButton; }
    void resetLaunchVariables();
    // The launcher layout again after a resize. The restore lets queued events run, which may
    // bring another resize; a call from inside it does nothing.
    void restoreLauncherLayoutAfterResize();
    // Runs after the restore that follows a resize (restoresLauncherOnResize).
    virtual void launcherRestoredAfterResize() {}
    // The unload: askSavePanelColor when the colour changed, resetActivityState, the launch
    // variables. Runs once, however the window is closed.
    virtual void unload();
    // How a coloured panel takes a colour: its palette, and a 3-D panel's own back colour, which
    // it may hold from before.
    virtual void applyPanelColor(QWidget* panel, const QColor& color);

    bool windowKeyDown(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    FrameParameters m_frame;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyElasticScaling(const QSize& windowSize);
    QSize m_panelDesignSize;
    QLabel* m_wallpaper;
    QLabel* m_colorHolder;
    ElasticScaler* m_scaler = nullptr;
    bool m_unloaded = false;
    bool m_restoringLayout = false;
    QList<SideButton> m_sideButtons;
    QAction* m_helpItem = nullptr;
    void showUtility(int index, const QString& status);
};

} // namespace korvel
