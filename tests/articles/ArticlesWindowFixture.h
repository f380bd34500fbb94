#pragma once

// The articles window opened as the launcher does it, with helpers that deal a chosen article and
// drag or click word boxes with real mouse events.

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "activities/articles/ArticlesWindow.h"
#include "engine/ArticleFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::articles::test {

struct ArticlesWindowFixture {
    korvel::test::TestContext tc;
    QWidget main;

    explicit ArticlesWindowFixture(int displayMode = 9)
    {
        main.setGeometry(0, 0, 800, 600);
        tc.ctx().mainWindow = &main;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
        tc.state().DisplayMode = qint16(displayMode);
        tc.state().CorrectSound = QStringLiteral("10");
        tc.state().IncorrectSound = QStringLiteral("10");
    }

    std::unique_ptr<ArticlesWindow> open()
    {
        auto w = std::make_unique<ArticlesWindow>(tc.ctx());
        w->show();
        w->activate();
        return w;
    }

    template <typename T> static T* control(const ArticlesWindow& w, const QString& name)
    {
        return korvel::test::control<T>(w, name);
    }
    static Command3D* button(const ArticlesWindow& w, const QString& name)
    {
        return control<Command3D>(w, name);
    }
    static Panel3D* panel(const ArticlesWindow& w, const QString& name)
    {
        return control<Panel3D>(w, name);
    }
    static QLabel* upper(const ArticlesWindow& w, int i)
    {
        return control<QLabel>(w, QStringLiteral("Label1_%1").arg(i));
    }
    static QLabel* lower(const ArticlesWindow& w, int i)
    {
        return control<QLabel>(w, QStringLiteral("Label2_%1").arg(i));
    }

    // Selects article `number` through the Display Option panel and presses Start; the shuffle
    // sends group p into box boxes[p] when given.
    void deal(ArticlesWindow& w, int number, const QList<int>& boxes = {})
    {
        if (w.round().picker().order() != ArticleOrder::Select) {
            button(w, QStringLiteral("Command5"))->click();
            control<OptionButton>(w, QStringLiteral("Option3D4_2"))->click();
            button(w, QStringLiteral("Command6"))->click();
        }
        for (int guard = 0; w.round().picker().number() != number && guard < 13; ++guard)
            button(w, QStringLiteral("Command7"))->click();
        scriptShuffle(tc.random, boxes);
        button(w, QStringLiteral("Command1"))->click();
    }
};

// Presses `from`, moves to the centre of `to` and releases there, as a drag with the left button.
inline void dragBox(QWidget* from, QWidget* to)
{
    const QPoint start = from->rect().center();
    const QPoint end = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTest::mouseMove(from, end);
    QTest::mouseRelease(from, Qt::LeftButton, {}, end);
}

// A drag that passes over `over` on its way to `to`.
inline void dragBoxVia(QWidget* from, QWidget* over, QWidget* to)
{
    const QPoint start = from->rect().center();
    const QPoint via = from->mapFromGlobal(over->mapToGlobal(over->rect().center()));
    const QPoint end = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTest::mouseMove(from, via);
    QTest::mouseMove(from, end);
    QTest::mouseRelease(from, Qt::LeftButton, {}, end);
}

inline void clickBox(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton);
}

// The pointer as the window system moves it: events go to the window, which finds the widget
// under the pointer and holds a pressed widget until the release, as with a real mouse.
struct Pointer {
    QWidget* window;

    QPoint at(QWidget* target, QPoint local = {}) const
    {
        if (local.isNull())
            local = target->rect().center();
        return window->mapFromGlobal(target->mapToGlobal(local));
    }
    void press(QWidget* target, QPoint local = {}) const
    {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at(target, local));
    }
    void move(QWidget* target, QPoint local = {}) const
    {
        QTest::mouseMove(window->windowHandle(), at(target, local));
    }
    void release(QWidget* target, QPoint local = {}) const
    {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at(target, local));
    }
};

} // namespace korvel::articles::test
