// Every launch entry that opens a window, opened as the main window's menu opens it, against a
// bare framed window of the same size with as many plain controls. Each pair runs in turn; prints
// one line per entry, "window <entry> <title> controls <n> korvel <median ms> bare <median ms>",
// and quits. The time runs from the menu command to the window shown and painted.
//   korvel_window_bench [runs] [entry]   (one entry alone, for profiling it)
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ActivityTable.h"
#include "platform/DesignFonts.h"
#include "platform/QtServices.h"
#include "shell/AppContext.h"
#include "shell/LaunchTable.h"
#include "shell/MainWindow.h"
#include "widgets/PictureFile.h"
#include "widgets/ToolbarIcons.h"

#include "WaitShown.h"

using namespace korvel;

namespace {
int runs = 9;

// Stands in for the modal loop: shows the window as the program does, notes the time and
// closes it again at once.
class TimingModalRunner : public ModalRunner {
public:
    QElapsedTimer clock;
    double shownMs = -1;
    int controls = 0;
    QSize size;
    QString title;

    void runModal(QWidget* window, const std::function<void()>& afterShow) override
    {
        QPointer<QWidget> guard(window);
        window->show();
        if (afterShow)
            afterShow();
        if (!guard || !guard->isVisible())
            return;
        waitShown(window);
        shownMs = double(clock.nsecsElapsed()) / 1e6;
        controls = int(window->findChildren<QWidget*>().size());
        size = window->size();
        title = window->windowTitle();
        window->close();
    }
};

// Kept out of line, so that a profiler can collect the bare window alone.
[[gnu::noinline]] double openBare(QWidget* parent, int controls, QSize size)
{
    QElapsedTimer clock;
    clock.start();
    auto* window = new QWidget(parent, Qt::Window);
    window->setWindowTitle(QStringLiteral("Bare"));
    window->resize(size);
    const int columns = 8;
    for (int i = 0; i < controls; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), window);
        button->setGeometry(8 + (i % columns) * 80, 8 + (i / columns) * 28, 76, 24);
    }
    window->show();
    waitShown(window);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    delete window;
    return ms;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    // The program's own application set-up, which the bare windows share.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    useToolbarPictureStyle();
    useDesignFonts();
    if (argc > 1)
        runs = std::max(1, QByteArray(argv[1]).toInt());
    const int onlyEntry = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    const QString programFolder = QCoreApplication::applicationDirPath();
    Services services = makeQtServices(programFolder);
    auto runner = std::make_unique<TimingModalRunner>();
    TimingModalRunner* timing = runner.get();
    services.modal = std::move(runner);
    AppContext ctx(programFolder, std::move(services));
    QApplication::setWindowIcon(readIcon(ctx.folder.find(QStringLiteral("KorvelAct.ico"))));
    registerActivityWindows(ctx.activities);
    ctx.state.SplashShown = 99; // the start-up bench times the splash
    ctx.state.CorrectSound = QStringLiteral("10");
    ctx.state.IncorrectSound = QStringLiteral("10");

    MainWindow main(ctx);
    main.load();
    main.show();
    main.activate();
    waitShown(&main);

    // A window that asks something on opening gets its question closed.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    dismiss.start(200);

    for (const LaunchEntry& entry : launchTable()) {
        if (!ctx.activities.has(entry.index) || (onlyEntry && entry.index != onlyEntry))
            continue;
        std::vector<double> korvel, bare;
        for (int run = -1; run < runs; ++run) { // run -1 warms up
            timing->shownMs = -1;
            timing->clock.start();
            main.launchEntry(entry.index);
            if (timing->shownMs < 0)
                break;
            const double b = openBare(&main, timing->controls, timing->size);
            if (run >= 0) {
                korvel.push_back(timing->shownMs);
                bare.push_back(b);
            }
        }
        if (korvel.empty()) {
            std::printf(
                "window %d %s not-shown\n", entry.index,
                qPrintable(entry.toolTip.simplified().replace(QLatin1Char(' '), QLatin1Char('_'))));
            continue;
        }
        QString name = entry.toolTip.simplified();
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        std::printf("window %d %s controls %d korvel %.2f bare %.2f\n", entry.index,
                    qPrintable(name), timing->controls, median(korvel), median(bare));
        std::fflush(stdout);
    }
    return 0;
}
