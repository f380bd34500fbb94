#include "MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace korvel {

namespace {

// The menu bar whose title opens `menu`, if it is one of a menu bar's own menus.
QMenuBar* barOfMenu(const QMenu* menu)
{
    for (QObject* user : menu->menuAction()->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(user))
            return bar;
    }
    return nullptr;
}

QMenuBar* barOfWindow(const QWidget* widget)
{
    auto* bar = widget->window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar && bar->isVisible() && bar->isEnabled() ? bar : nullptr;
}

bool isPlainKey(const QKeyEvent* key, int code)
{
    return key->key() == code && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class MenuBarKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            if (isPlainKey(key, Qt::Key_Escape))
                return closeMenu(menu, key);
            return false;
        }
        if (isPlainKey(key, Qt::Key_F10))
            return openFirstMenu(static_cast<QWidget*>(watched));
        return false;
    }

private:
    // The menu takes its Esc as always; then its menu bar, which has just taken the focus to
    // stand highlighted, gives it back (as its own Esc does).
    static bool closeMenu(QMenu* menu, QKeyEvent* key)
    {
        QPointer<QMenuBar> bar = barOfMenu(menu);
        if (!bar)
            return false;
        static_cast<QObject*>(menu)->event(key);
        if (bar && bar->hasFocus() && !QApplication::activePopupWidget()) {
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &leave);
        }
        return true;
    }

    static bool openFirstMenu(QWidget* target)
    {
        if (target != QApplication::focusWidget() && target != target->window())
            return false;
        QMenuBar* bar = barOfWindow(target);
        if (!bar)
            return false;
        for (QAction* title : bar->actions()) {
            if (title->menu() && title->isVisible() && title->isEnabled()) {
                bar->setActiveAction(title);
                return true;
            }
        }
        return false;
    }
};

} // namespace

void watchMenuBarKeys()
{
    static QPointer<MenuBarKeys> keys;
    if (keys)
        return;
    keys = new MenuBarKeys(qApp);
    qApp->installEventFilter(keys);
}

} // namespace korvel
