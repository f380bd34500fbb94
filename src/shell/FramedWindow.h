#pragma once

#include <type_traits>

#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include "shell/ProgramWindow.h"

class QLabel;
class QMenu;
class QKeyEvent;
class QMoveEvent;
class QResizeEvent;
class QShowEvent;

namespace korvel {

class AppContext;
class ButtonToolbar;
class StatusBar3;

// The controls that the main window and every activity window carry: the launcher toolbar
// Toolbar1 (31 buttons), the side toolbars Toolbar2 (the window's options) and Toolbar3 (empty),
// the three-panel status bar StatusBar1 and the hidden DefaultColorHolder whose colour is the
// window's "Default" colour. Also the steps the two kinds of window share.
class FramedWindow : public QMainWindow, public Activatable {
    Q_OBJECT
public:
    FramedWindow(AppContext& ctx, const QString& objectName, QWidget* parent = nullptr);
    ~FramedWindow() override;

    ButtonToolbar* toolbar1() const { return m_toolbar1; }
    ButtonToolbar* toolbar2() const { return m_toolbar2; }
    ButtonToolbar* toolbar3() const { return m_toolbar3; }
    StatusBar3* statusBar1() const { return m_statusBar; }
    QColor defaultColor() const;
    // The program's services and state, for what carries out this window's effects.
    AppContext& context() const { return m_ctx; }

    // The Options menu, popped up by a right click on the window or a popup control: the one the
    // window gave setOptionsMenu.
    QMenu* optionsMenu() const { return m_optionsMenu; }

    // Outer geometry in twips.
    double widthTwips() const;
    double heightTwips() const;
    // The window manager's frame around the client area: none until the window has been framed.
    QMargins decorations() const;
    // Places a child of this window in the window's client coordinates (below the menu bar), in
    // twips.
    void placeTwips(QWidget* child, double left, double top, double width, double height) const;
    double childTopTwips(const QWidget* child) const;
    // Keeps the window's outer frame, title bar and borders included, on `frame` (screen pixels):
    // a fixed window. The window manager's frame is only known once the window is on screen, so
    // the client area is fitted again then, and a move by the user is undone.
    void holdFrameAt(const QRect& frame);

    void redockSideToolbars();
    void restoreLauncherLayout();
    void openWebSite();
    // Pops up the Options menu at the pointer when the released button is the right one.
    void popupOptionsMenu(Qt::MouseButton button, const QPoint& globalPos);

protected:
    void setOptionsMenu(QMenu* menu) { m_optionsMenu = menu; }
    // Runs before the Options menu pops up: a window whose popup offers more than its menu bar
    // does shows those items here.
    virtual void preparePopup() {}
    // Right-button releases on these controls pop up the Options menu.
    void addPopupControl(QWidget* control);
    // The same for each argument: a control, or a list or array of controls.
    template <typename... Groups> void addPopupControls(const Groups&... groups)
    {
        (addPopupGroup(groups), ...);
    }
    // Keys reach the window before its controls; return true when the key was handled.
    virtual bool windowKeyDown(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    // The window manager may have framed the window anew (its decorations are known now, or
    // changed with its state) or the user has moved it.
    virtual void frameChanged();

    AppContext& m_ctx;

private:
    template <typename Group> void addPopupGroup(const Group& group)
    {
        if constexpr (std::is_convertible_v<Group, QWidget*>) {
            addPopupControl(group);
        } else {
            for (QWidget* control : group)
                addPopupControl(control);
        }
    }
    void fitToHeldFrame();
    // A look at the frame is posted after a property change and not yet run.
    bool m_frameCheckPending = false;

    ButtonToolbar* m_toolbar1;
    ButtonToolbar* m_toolbar2;
    ButtonToolbar* m_toolbar3;
    StatusBar3* m_statusBar;
    QLabel* m_defaultColorHolder;
    QMenu* m_optionsMenu = nullptr;
    // By address, each with a guard: a control gone leaves no entry that another could match.
    QHash<const QWidget*, QPointer<QWidget>> m_popupControls;
    QPoint m_lastReleasePos;
    quint64 m_lastReleaseTime = 0;
    QRect m_heldFrame; // empty: the window may go where it likes
};

} // namespace korvel
