// The content files the windows read, each loaded as its window loads it (open, read, parse):
// the largest question bank, word file and thoughts file, the timeline, the map questions and
// the largest crossword puzzle. Prints one line per file, "load <file> <median ms>", and quits.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "activities/crossword/engine/CrosswordPuzzleFile.h"
#include "activities/history/engine/HistoryEvents.h"
#include "activities/history/engine/MapQuestions.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "activities/thoughts/engine/ThoughtFile.h"
#include "activities/wordgames/engine/ScrambleWords.h"
#include "files/ProgramFolder.h"

using namespace korvel;

namespace {
constexpr int kRuns = 31;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest of `names` in the folder.
QString largest(const ProgramFolder& folder, const QStringList& names)
{
    QString best;
    qint64 bestSize = -1;
    for (const QString& name : names) {
        const qint64 size = QFileInfo(folder.find(name)).size();
        if (size > bestSize) {
            bestSize = size;
            best = name;
        }
    }
    return best;
}

void timeLoad(const QString& name, const std::function<bool()>& load)
{
    load(); // warm the file cache as a second opening finds it
    std::vector<double> ms;
    bool ok = true;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        ok = load() && ok;
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + kRuns / 2, ms.end());
    std::printf("load %s %.3f%s\n", qPrintable(name), ms[kRuns / 2], ok ? "" : " failed");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ProgramFolder folder(QCoreApplication::applicationDirPath());

    const QList<quiz::BankLayout>& layouts = quiz::bankLayouts();
    QStringList bankNames;
    for (const quiz::BankLayout& l : layouts)
        bankNames << l.fileName;
    const QString bank = largest(folder, bankNames);
    const auto layout = std::find_if(layouts.begin(), layouts.end(),
                                     [&](const auto& l) { return l.fileName == bank; });
    timeLoad(bank, [&] { return quiz::readQuestionBankFile(folder, *layout).ok(); });

    const QString words =
        largest(folder, {QStringLiteral("Wsctxt.Fil"), QStringLiteral("WscOtxt.Fil")});
    timeLoad(words, [&] {
        return wordgames::readScrambleWords(readAll(folder.find(words))).count(1) > 0;
    });

    const QString thoughts =
        largest(folder, {QStringLiteral("Thought1.Fil"), QStringLiteral("Thought2.Fil")});
    const bool humorous = thoughts == QLatin1String("Thought2.Fil");
    timeLoad(thoughts, [&] {
        return !thoughts::readThoughtFile(readAll(folder.find(thoughts)), humorous).texts.isEmpty();
    });

    timeLoad(QStringLiteral("Tln10.Fil"), [&] {
        return history::readHistoryEvents(readAll(folder.find(QStringLiteral("Tln10.Fil")))).ok();
    });
    timeLoad(QStringLiteral("Map1.Fil"), [&] {
        return !history::readMapQuestions(readAll(folder.find(QStringLiteral("Map1.Fil"))))
                    .questions.isEmpty();
    });

    QStringList puzzles;
    for (int n = 1; n <= 20; ++n)
        puzzles << QStringLiteral("Cwpgh%1.Fil").arg(n);
    const QString puzzle = largest(folder, puzzles);
    timeLoad(puzzle, [&] {
        return crossword::readCrosswordPuzzleFile(readAll(folder.find(puzzle)),
                                                  crossword::CrosswordLevel::Level2)
            .ok();
    });
    return 0;
}
