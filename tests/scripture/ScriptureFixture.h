#pragma once

// A program folder and a main-window stand-in for driving the scripture window: generated banks,
// the launch of a mode as the main window does it, and small helpers to read the window.

#include <QAction>
#include <QLabel>
#include <QTest>
#include <memory>

#include "activities/quiz/QuizNotices.h"
#include "activities/scripture/ScriptureWindow.h"
#include "scripture/engine/ScriptureBanks.h"
#include "shell/LaunchTable.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::test {

// Random numbers that put choices 1..4 into panels A..D in order (no re-draws).
inline const QList<double> kInOrder{0.0, 0.25, 0.5, 0.75};

struct ScriptureFixture : ActivityWindowFixture {

    ScriptureFixture() { beepForAnswers(); }

    // Small banks for every scripture set: 3 questions per level.
    void writeBanks(int perLevel = 3)
    {
        const QList<int> sizes{perLevel, perLevel, perLevel, perLevel};
        tc.writeFile(QStringLiteral("NTSCTXT.Fil"), generatedBank(QStringLiteral("NT"), sizes));
        tc.writeFile(QStringLiteral("OTTXT.Fil"), generatedBank(QStringLiteral("OT"), sizes));
        tc.writeFile(QStringLiteral("BMTXT.Fil"), generatedBank(QStringLiteral("BM"), sizes));
        tc.writeFile(QStringLiteral("DCTXT.Fil"), generatedBank(QStringLiteral("DC"), sizes));
        tc.writeFile(QStringLiteral("DiscTXT.Fil"), discussionFixture());
    }

    // Opens a launch entry (18..24) as the main window does: launch variables, load, caption,
    // show, activation.
    std::unique_ptr<scripture::ScriptureWindow> open(int entry)
    {
        const LaunchEntry* e = findLaunchEntry(entry);
        e->setVariables(tc.state());
        auto w = std::make_unique<scripture::ScriptureWindow>(tc.ctx());
        w->setWindowTitle(e->caption);
        return showAndActivate(std::move(w));
    }
};

inline QString answerCaption(scripture::ScriptureWindow& w, int i)
{
    return control<Panel3D>(w, "Panel3D4", i)->caption();
}

} // namespace korvel::test
