#pragma once

// A program folder and a main-window stand-in for driving the tic-tac-toe windows: generated
// banks for the four topics, the opening as the launcher does it, and small helpers to play.

#include <QTest>
#include <memory>

#include "activities/quiz/QuizNotices.h"
#include "activities/tictactoe/KnowledgeTicTacToeWindow.h"
#include "activities/tictactoe/ScriptureTicTacToeWindow.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "tictactoe/engine/TicTacToeBanks.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::test {

struct TicTacToeFixture : ActivityWindowFixture {

    TicTacToeFixture() { beepForAnswers(); }

    // The Knowledge window (form 9) or the Scripture one.
    std::unique_ptr<tictactoe::TicTacToeWindow> openWindow(bool form9)
    {
        if (form9)
            return open<tictactoe::KnowledgeTicTacToeWindow>();
        return open<tictactoe::ScriptureTicTacToeWindow>();
    }

    static QList<quiz::BankLayout> layouts(quiz::BankWindow window)
    {
        return quiz::bankLayoutsOf(window);
    }

    // Both windows' banks, `perLevel` questions in each level.
    void writeBanks(int perLevel = 3)
    {
        for (auto window : {quiz::BankWindow::ScriptureTicTacToeWindow,
                            quiz::BankWindow::KnowledgeTicTacToeWindow}) {
            for (const quiz::BankLayout& l : layouts(window))
                tc.writeFile(l.fileName,
                             topicBank(l.key, {perLevel, perLevel, perLevel, perLevel}));
        }
    }

    // Loads, shows and activates the window as the launcher does; the first deal uses
    // kPlainDeal when the test starts a game.
    template <class W> std::unique_ptr<W> open()
    {
        auto w = std::make_unique<W>(tc.ctx());
        return showAndActivate(std::move(w));
    }

    void start(tictactoe::TicTacToeWindow& w)
    {
        tc.random.setScript({});
        for (double r : kPlainDeal)
            tc.random.script.enqueue(r);
        control<Command3D>(w, "Command2")->click();
    }

    // A box the test expects: answered with OK.
    void expectBox() { tc.messageBox.answer(MessageAnswer::Ok); }
};

inline void clickSquare(tictactoe::TicTacToeWindow& w, int i)
{
    QTest::mouseClick(control<Panel3D>(w, "SSPanel1", i), Qt::LeftButton);
}

inline void clickAnswer(tictactoe::TicTacToeWindow& w, int panel)
{
    QTest::mouseClick(control<Panel3D>(w, "Panel3D4", panel), Qt::LeftButton);
}

// The panel holding the right answer, or one that does not.
inline int rightPanel(const tictactoe::TicTacToeWindow& w)
{
    return w.round().question().current().CorrectPanel;
}
inline int wrongPanel(const tictactoe::TicTacToeWindow& w)
{
    return (w.round().question().current().CorrectPanel + 1) % 4;
}

// Claims a square with a right (or loses it with a wrong) multiple-choice answer.
inline void answerSquare(tictactoe::TicTacToeWindow& w, int square, bool right)
{
    clickSquare(w, square);
    clickAnswer(w, right ? rightPanel(w) : wrongPanel(w));
}

} // namespace korvel::test
