#pragma once

// The ordering window opened over a stand-in main window, with the list files in the program
// folder and deals that the test chooses.

#include <QApplication>
#include <QTest>
#include <memory>

#include "activities/ordering/OrderingWindow.h"
#include "engine/OrderingFixtures.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::test {

struct OrderingWindowFixture {
    TestContext tc;
    QWidget main;

    OrderingWindowFixture()
    {
        main.setGeometry(0, 0, 800, 600);
        tc.ctx().mainWindow = &main;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
        tc.state().DisplayMode = 9;
        tc.state().CorrectSound = QStringLiteral("right.wav");
        tc.state().IncorrectSound = QStringLiteral("wrong.wav");
        tc.writeFile(QStringLiteral("right.wav"), "RIFF");
        tc.writeFile(QStringLiteral("wrong.wav"), "RIFF");
        tc.copyContent({QStringLiteral("Prestxt.Fil"), QStringLiteral("BofMrnd.Fil"),
                        QStringLiteral("NTrnd.Fil"), QStringLiteral("Book01b.ico"),
                        QStringLiteral("Book02.ico")});
    }

    std::unique_ptr<ordering::OrderingWindow> open(ordering::OrderingList list)
    {
        tc.state().ActivityMode = qint16(list);
        auto w = std::make_unique<ordering::OrderingWindow>(tc.ctx());
        w->setWindowTitle(ordering::orderingMode(list).caption);
        w->show();
        QApplication::setActiveWindow(w.get());
        w->activate();
        return w;
    }

    // Scripts a deal that hands name n out first, then names 1, 2, ... (each one index on).
    void scriptRotation(int n)
    {
        tc.random.script.clear();
        for (int p = 1; p < n; ++p)
            tc.random.script.enqueue((p + 0.5) / n);
        tc.random.script.enqueue(0.5 / n);
    }
};

inline Panel3D* slotPanel(const QWidget& w, int i)
{
    return control<Panel3D>(w, QStringLiteral("Panel3D1_%1").arg(i));
}

inline Command3D* ordinalButton(const QWidget& w, int i)
{
    return control<Command3D>(w, QStringLiteral("Command3D1_%1").arg(i));
}

inline Command3D* button(const QWidget& w, const char* name)
{
    return control<Command3D>(w, QString::fromLatin1(name));
}

inline Panel3D* panel(const QWidget& w, const char* name)
{
    return control<Panel3D>(w, QString::fromLatin1(name));
}

// Clicks the ordinal button of the slot where the held name belongs.
inline void placeHeldHome(ordering::OrderingWindow& w)
{
    const int home = int(w.round().names().indexOf(w.round().heldName()));
    ordinalButton(w, home)->click();
}

} // namespace korvel::test
