#pragma once

// The crossword window opened as the launcher opens it, over a stand-in main window, with
// scripted draws, recorded sounds and a fake clock.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "activities/crossword/CrosswordWindow.h"
#include "engine/CrosswordFixtures.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"

namespace korvel::test {

struct CrosswordWindowFixture {
    TestContext tc;
    QWidget main;

    explicit CrosswordWindowFixture(qint16 displayMode = 9)
    {
        main.setGeometry(0, 0, 800, 600);
        tc.ctx().mainWindow = &main;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
        tc.state().DisplayMode = displayMode;
        tc.state().CorrectSound = QStringLiteral("Right.wav");
        tc.state().IncorrectSound = QStringLiteral("Wrong.wav");
        tc.writeFile(QStringLiteral("Right.wav"), QByteArray("RIFF"));
        tc.writeFile(QStringLiteral("Wrong.wav"), QByteArray("RIFF"));
    }

    std::unique_ptr<crossword::CrosswordWindow> open()
    {
        auto w = std::make_unique<crossword::CrosswordWindow>(tc.ctx());
        w->show();
        QApplication::setActiveWindow(w.get());
        w->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(w.get());
        w->activate();
        return w;
    }

    // The draw of puzzle `number` (1 to 20) of the current pool.
    static double drawOf(int number) { return (number - 1) / 20.0 + 0.01; }

    // Start (or Next) drawing puzzle `number`.
    void start(crossword::CrosswordWindow& w, int number)
    {
        tc.random.script.enqueue(drawOf(number));
        button(w, "Command1")->click();
    }

    // Start, then Use Puzzle: the focus lands in the answer box on Across 1.
    void play(crossword::CrosswordWindow& w, int number)
    {
        start(w, number);
        button(w, "Command5")->click();
    }

    static Command3D* button(const QWidget& w, const char* name)
    {
        return w.findChild<Command3D*>(QString::fromLatin1(name));
    }
    static Panel3D* panel(const QWidget& w, const QString& name)
    {
        return w.findChild<Panel3D*>(name);
    }
    static QListWidget* list(const QWidget& w, int n)
    {
        return w.findChild<QListWidget*>(QStringLiteral("List") + QString::number(n));
    }
    static Panel3D* cell(const QWidget& w, int i)
    {
        return panel(w, QStringLiteral("Panel3D14_") + QString::number(i));
    }
    static QString letter(const QWidget& w, int i)
    {
        return w.findChild<QLabel*>(QStringLiteral("Label3_") + QString::number(i))->text();
    }
};

// Keys go where the focus is, as the keyboard sends them.
inline void typeKeys(const QString& text)
{
    for (QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        if (c == QLatin1Char('\r'))
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, c.toLatin1());
    }
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace korvel::test
