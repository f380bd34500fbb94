#pragma once

// Opens the Pairquest window as the launcher does and plays boards whose layout the test knows:
// item p lies under tiles 2p and 2p + 1.

#include <QTest>
#include <memory>

#include "activities/matching/PairquestWindow.h"
#include "app/ActivityTable.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::test {

struct PairquestFixture : ActivityWindowFixture {

    PairquestFixture()
    {
        beepForAnswers();
        registerActivityWindows(tc.ctx().activities);
    }

    std::unique_ptr<matching::PairquestWindow> open(int level)
    {
        tc.state().PairquestLevel = qint16(level);
        auto w = std::make_unique<matching::PairquestWindow>(tc.ctx());
        return showAndActivate(std::move(w));
    }

    // Start with the draws that put item p under tiles 2p and 2p + 1; `first` are the draws
    // before the placement (the word list).
    void start(matching::PairquestWindow& w, const QList<double>& first = {})
    {
        tc.random.script.clear();
        for (double r : first)
            tc.random.script.enqueue(r);
        const int tiles = w.round().tileCount();
        for (int t = 0; t < tiles; ++t)
            tc.random.script.enqueue((t + 0.5) / tiles);
        control<Command3D>(w, "Command2")->click();
    }

    static void click(matching::PairquestWindow& w, int tile) { w.pairquestTileClick(tile); }
};

} // namespace korvel::test
