#include "FramedWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/LaunchTable.h"
#include "shell/MenuBarKeys.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/StatusBar3.h"

namespace korvel {

namespace {
const QString kLayoutKey = QStringLiteral("KorvelAct68");
const QString kLayoutSubkey = QStringLiteral("User1");
const QString kLayoutValue = QStringLiteral("Toolbar1");
} // namespace

FramedWindow::FramedWindow(AppContext& ctx, const QString& objectName, QWidget* parent)
    : QMainWindow(parent), m_ctx(ctx),
      m_toolbar1(new ButtonToolbar(QStringLiteral("Toolbar1"), Qt::Horizontal, this)),
      m_toolbar2(new ButtonToolbar(QStringLiteral("Toolbar2"), Qt::Vertical, this)),
      m_toolbar3(new ButtonToolbar(QStringLiteral("Toolbar3"), Qt::Vertical, this)),
      m_statusBar(new StatusBar3(this)), m_defaultColorHolder(new QLabel(this))
{
    setObjectName(objectName);
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("Surface"));
    centralWidget()->setAutoFillBackground(true);
    m_toolbar1->setButtons(launcherButtons());
    addToolBar(Qt::TopToolBarArea, m_toolbar1);
    addToolBar(Qt::LeftToolBarArea, m_toolbar2);
    addToolBar(Qt::RightToolBarArea, m_toolbar3);
    m_toolbar3->setMinimumWidth(m_toolbar2->iconSize().width() / 2);
    setStatusBar(m_statusBar);
    m_defaultColorHolder->setObjectName(QStringLiteral("DefaultColorHolder"));
    m_defaultColorHolder->hide();
    // Installed first, so that it sees a key after this window's filter has let it pass.
    watchMenuBarKeys();
    qApp->installEventFilter(this);
}

FramedWindow::~FramedWindow()
{
    qApp->removeEventFilter(this);
}

QColor FramedWindow::defaultColor() const
{
    return m_defaultColorHolder->palette().color(QPalette::Button);
}

double FramedWindow::widthTwips() const
{
    return pxToTwips(frameGeometry().width());
}

double FramedWindow::heightTwips() const
{
    return pxToTwips(frameGeometry().height());
}

void FramedWindow::placeTwips(QWidget* child, double left, double top, double width,
                              double height) const
{
    const int menuHeight = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    child->setGeometry(twipsToPx(left), twipsToPx(top) + menuHeight, twipsToPx(width),
                       twipsToPx(height));
}

double FramedWindow::childTopTwips(const QWidget* child) const
{
    const int menuHeight = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    return pxToTwips(child->mapTo(this, QPoint(0, 0)).y() - menuHeight);
}

QMargins FramedWindow::decorations() const
{
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void FramedWindow::holdFrameAt(const QRect& frame)
{
    m_heldFrame = frame;
    if (frame.isEmpty()) {
        setGeometry(frame);
        return;
    }
    fitToHeldFrame();
}

void FramedWindow::fitToHeldFrame()
{
    if (m_heldFrame.isEmpty())
        return;
    const QSize client = m_heldFrame.size().shrunkBy(decorations());
    if (size() != client || minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
    // A window's position is that of its frame.
    if (frameGeometry().topLeft() != m_heldFrame.topLeft())
        move(m_heldFrame.topLeft());
}

void FramedWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (isVisible())
        frameChanged();
}

bool FramedWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // A window manager that frames a window anew says so in a property of the window
    // (_NET_FRAME_EXTENTS), and the window need not move. The new frame is read once the event
    // has been taken.
    constexpr quint8 kXcbPropertyNotify = 28;
    constexpr quint8 kXcbSentEvent = 0x80;
    if (eventType == "xcb_generic_event_t" &&
        (*static_cast<const quint8*>(message) & ~kXcbSentEvent) == kXcbPropertyNotify &&
        !m_frameCheckPending) {
        // Properties come in bursts (state, extents, user time): one look after the burst.
        m_frameCheckPending = true;
        QTimer::singleShot(0, this, [this] {
            m_frameCheckPending = false;
            if (isVisible())
                frameChanged();
        });
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}

void FramedWindow::frameChanged()
{
    fitToHeldFrame();
}

void FramedWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // While a window of the program is open over this one (an activity, a dialog, a box), this one
    // takes no input: activating it, by Alt+Tab or a click, brings the open window back instead,
    // with its keyboard focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this && modal->isVisible()) {
            modal->raise();
            modal->activateWindow();
        }
    }
}

void FramedWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, &FramedWindow::frameChanged);
}

void FramedWindow::redockSideToolbars()
{
    // The side areas always lie below the top toolbar: toolbars already docked at their sides
    // end where the detour over the top would put them, without two more layouts of the window.
    const bool inPlace = toolBarArea(m_toolbar2) == Qt::LeftToolBarArea &&
                         toolBarArea(m_toolbar3) == Qt::RightToolBarArea &&
                         m_toolbar2->orientation() == Qt::Vertical &&
                         m_toolbar3->orientation() == Qt::Vertical;
    if (!inPlace) {
        addToolBar(Qt::TopToolBarArea, m_toolbar2);
        addToolBar(Qt::TopToolBarArea, m_toolbar3);
    }
    shared::runEvents();
    if (!inPlace) {
        addToolBar(Qt::LeftToolBarArea, m_toolbar2);
        addToolBar(Qt::RightToolBarArea, m_toolbar3);
        m_toolbar2->setOrientation(Qt::Vertical);
        m_toolbar3->setOrientation(Qt::Vertical);
    }
    shared::runEvents();
}

void FramedWindow::restoreLauncherLayout()
{
    // The toolbar repaints itself whenever its buttons or their layout change; repainting it here
    // as well drew the same launcher again at every activation.
    const std::optional<QString> saved =
        m_ctx.services.toolbarLayout->load(kLayoutKey, kLayoutSubkey, kLayoutValue);
    if (saved) {
        if (const auto layout = ButtonToolbar::parseLayout(*saved, m_toolbar1->buttons().size()))
            m_toolbar1->applyLayout(*layout);
    }
    shared::runEvents();
}

void FramedWindow::openWebSite()
{
    const QUrl address(m_ctx.config.webAddress);
    // Said as the print commands say that no printer is there: else the click shows nothing.
    if (!m_ctx.services.webPage->open(address) && WebPageService::isOpenableAddress(address))
        shared::messageBox(
            m_ctx, QStringLiteral("Web Site"),
            QStringLiteral("No web browser could be started, so the web site was not opened."),
            MessageIcon::Information);
}

void FramedWindow::popupOptionsMenu(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button != Qt::RightButton)
        return;
    if (QMenu* menu = optionsMenu()) {
        preparePopup();
        menu->popup(globalPos);
    }
}

void FramedWindow::addPopupControl(QWidget* control)
{
    // Held by the window rather than marked on each control: a window marks a hundred of them at
    // every opening, and a mark of one's own costs each control a store of extra properties.
    if (control)
        m_popupControls.insert(control, control);
}

void FramedWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // All 31 launcher buttons stay in reach in the smaller window: smaller pictures there.
    const int side = width() < 1000 ? 16 : 24;
    m_toolbar1->setIconSize(QSize(side, side));
}

bool FramedWindow::windowKeyDown(QKeyEvent*)
{
    return false;
}

bool FramedWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the application passes here: only keys and button releases matter.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::MouseButtonRelease) ||
        !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    if (event->type() == QEvent::KeyPress) {
        // Keys on the menu bar are its own (Enter opens a menu, Esc leaves the bar), as is F10,
        // which reaches the bar.
        auto* key = static_cast<QKeyEvent*>(event);
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()) || key->key() == Qt::Key_F10)
            return false;
        // A key reaches the window once, from the widget that has the focus.
        if (widget == QApplication::focusWidget() || widget == this)
            return windowKeyDown(key);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // An unhandled release travels up to the parents (as copies): act on it once.
        const QPoint global = mouse->globalPosition().toPoint();
        const bool seen = mouse->timestamp() == m_lastReleaseTime && global == m_lastReleasePos;
        if (!seen && (widget == this || widget == centralWidget() ||
                      m_popupControls.value(widget) == widget)) {
            m_lastReleasePos = global;
            m_lastReleaseTime = mouse->timestamp();
            popupOptionsMenu(mouse->button(), mouse->globalPosition().toPoint());
        }
    }
    return false;
}

} // namespace korvel
