#pragma once

// The map window opened over a stand-in main window, with its question file in the program
// folder and a pass order chosen by the test.

#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>

#include "HistoryFixtures.h"
#include "activities/history/MapWindow.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "widgets/Command3D.h"
#include "widgets/ImageBox.h"
#include "widgets/Panel3D.h"

namespace korvel::test {

struct MapFixture {
    TestContext tc;
    QWidget main;

    MapFixture()
    {
        main.setGeometry(0, 0, 800, 600);
        tc.ctx().mainWindow = &main;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
        tc.state().DisplayMode = 9;
        tc.state().CorrectSound = QStringLiteral("10");
        tc.state().IncorrectSound = QStringLiteral("10");
        writeQuestions(goodMapQuestions());
    }

    void writeQuestions(const QList<MapRecord>& records)
    {
        tc.writeFile(QStringLiteral("Map1.Fil"), mapBytes(records));
    }

    // A picture file of the program folder, `width` x `height` pixels.
    void writePicture(const QString& stem, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(tc.filePath(stem + QStringLiteral(".bmp")), "BMP");
    }

    // Opens the window; the pass asks `first` first, then the others in file order.
    std::unique_ptr<history::MapWindow> open(int first = 1, int count = 55)
    {
        tc.random.script.clear();
        tc.random.script.enqueue((first - 0.5) / count);
        auto w = std::make_unique<history::MapWindow>(tc.ctx());
        w->show();
        w->activate();
        return w;
    }
};

inline Command3D* marker(const QWidget& w, int i)
{
    return control<Command3D>(w, QStringLiteral("Command3D1_%1").arg(i));
}

inline QLabel* placeLabel(const QWidget& w, int i)
{
    return control<QLabel>(w, QStringLiteral("Label5_%1").arg(i));
}

inline Panel3D* panel(const QWidget& w, const char* name)
{
    return control<Panel3D>(w, QString::fromLatin1(name));
}

inline QString caption(const QWidget& w, const char* name)
{
    return panel(w, name)->caption();
}

} // namespace korvel::test
