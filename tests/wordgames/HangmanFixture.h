#pragma once

// The hangman window opened as the launcher does it, with no pauses in its animations.

#include <QTest>
#include <memory>

#include "activities/wordgames/HangmanWindow.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/ShapeWidget.h"

namespace korvel::test {

struct HangmanFixture : ActivityWindowFixture {

    HangmanFixture() { beepForAnswers(); }

    std::unique_ptr<wordgames::HangmanWindow> open()
    {
        auto w = std::make_unique<wordgames::HangmanWindow>(tc.ctx());
        w->setAnimationStepMicros(0);
        return showAndActivate(std::move(w));
    }

    // Starts a word; draws r = 0 so the level's first word comes up.
    void start(wordgames::HangmanWindow& w, QList<double> draws = {0.0})
    {
        tc.random.script.clear();
        for (double r : draws)
            tc.random.script.enqueue(r);
        control<Command3D>(w, "Command2")->click();
    }
};

inline void type(wordgames::HangmanWindow& w, const QString& letters)
{
    for (QChar c : letters)
        QTest::keyClick(&w, c.toLatin1());
}

// The gallows (Shape1..Shape3) and the figure (Shape5..Shape20), in the order they are drawn.
inline QList<ShapeWidget*> gallowsShapes(const wordgames::HangmanWindow& w)
{
    QList<ShapeWidget*> shapes;
    for (int n = 1; n <= 3; ++n)
        shapes.append(control<ShapeWidget>(w, QStringLiteral("Shape%1").arg(n)));
    return shapes;
}

inline QList<ShapeWidget*> figureShapes(const wordgames::HangmanWindow& w)
{
    QList<ShapeWidget*> shapes;
    for (int n = 5; n <= 20; ++n)
        shapes.append(control<ShapeWidget>(w, QStringLiteral("Shape%1").arg(n)));
    return shapes;
}

inline QString slotText(const wordgames::HangmanWindow& w)
{
    QString s;
    for (int p = 0; p < w.round().wordLength(); ++p) {
        const QString c = control<Panel3D>(w, "SSPanel3", p)->caption();
        s += c.isEmpty() ? QStringLiteral("_") : c;
    }
    return s;
}

} // namespace korvel::test
