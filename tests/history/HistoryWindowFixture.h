/*
 * Opens HistoryWindow over a TestContext with a plain 800 by 600 main widget and fixed state:
 * display mode 9, the review mode asked for, and both sounds set to "10". Tests write the timeline
 * and script the draws before open(), which builds, shows and activates the window. pressKey and
 * typeDigits then send keys to whichever widget holds the focus, or to the window when none does.
 */
#pragma once

// The church history window opened as the launcher does it, over a small timeline with scripted
// draws.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "HistoryFixtures.h"
#include "activities/history/HistoryWindow.h"
#include "support/Controls.h"
#include "support/FakeServices.h"

namespace korvel::test {

struct HistoryWindowFixture {
    TestContext tc;
    QWidget main;

    explicit HistoryWindowFixture(int reviewMode = 0)
    {
        main.setGeometry(0, 0, 800, 600);
        tc.ctx().mainWindow = &main;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
        tc.state().DisplayMode = 9;
        tc.state().ReviewMode = qint16(reviewMode);
        tc.state().CorrectSound = QStringLiteral("10");
        tc.state().IncorrectSound = QStringLiteral("10");
    }

    void writeTimeline(const QList<TimelineRecord>& records)
    {
        tc.writeFile(QStringLiteral("Tln10.Fil"), timelineBytes(records));
    }

    // The pass laid out at the next BuildHistoryOrder: record numbers in the order wanted.
    void scriptOrder(int count, const QList<int>& order)
    {
        tc.random.script.clear();
        for (int record : order)
            tc.random.script.enqueue((record - 0.5) / count);
    }

    std::unique_ptr<history::HistoryWindow> open()
    {
        auto w = std::make_unique<history::HistoryWindow>(tc.ctx());
        if (tc.state().ReviewMode == 1)
            w->setWindowTitle(QStringLiteral("Church History Review"));
        w->show();
        // The window is made the active one before activate(), so focus and key clicks in the
        // tests land in it.
        QApplication::setActiveWindow(w.get());
        w->activate();
        return w;
    }
};

inline void pressKey(QWidget& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, Qt::Key(key), mods);
}

inline void typeDigits(QWidget& w, const QString& digits)
{
    for (QChar c : digits)
        pressKey(w, Qt::Key_0 + c.digitValue());
}

} // namespace korvel::test
