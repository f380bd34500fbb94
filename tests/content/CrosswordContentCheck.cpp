#include "CrosswordContentCheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include "activities/crossword/engine/CheckCrossword.h"
#include "activities/crossword/engine/CrosswordPuzzleFile.h"
#include "activities/crossword/engine/CrosswordPuzzleSources.h"
#include "files/ProgramFolder.h"
#include "files/TextFieldFile.h"

using namespace korvel::crossword;

namespace korvel::test {

namespace {

struct LevelRules {
    int clueMin, clueMax;
    QString clueChars;
    int downMin, downMax, acrossMin, acrossMax;
};

const LevelRules& rules(CrosswordLevel level)
{
    static const QString common = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ',-./:=%_");
    static const LevelRules one{9, 36, common, 7, 14, 8, 15};
    static const LevelRules two{3, 35, common + QStringLiteral("&()"), 10, 22, 10, 15};
    return level == CrosswordLevel::Level1 ? one : two;
}

QString where(CrosswordDirection direction, const CrosswordEntry& e)
{
    return directionName(direction) + QLatin1Char(' ') + QString::number(e.number()) +
           QLatin1Char(' ') + e.answer;
}

// The file as the format writes it: the pattern record, the Down entries, "END", the Across
// entries, every field quoted, CRLF.
QByteArray formatted(const CrosswordPuzzle& puzzle)
{
    TextFieldWriter writer;
    writer.record({puzzle.pattern(), QString(), QString(), QString()});
    const auto write = [&](const CrosswordEntry& e) {
        writer.record({e.numberText, e.answer, e.clue, e.startCell});
    };
    for (int i = 1; i <= puzzle.downCount; ++i)
        write(puzzle.entry(CrosswordDirection::Down, i));
    writer.record({QStringLiteral("END"), QString(), QString(), QString()});
    for (int i = 1; i <= puzzle.acrossCount; ++i)
        write(puzzle.entry(CrosswordDirection::Across, i));
    return writer.bytes();
}

} // namespace

QStringList checkCrosswordClue(CrosswordLevel level, const CrosswordPuzzle& puzzle,
                               CrosswordDirection direction, int index)
{
    static const QRegularExpression runs(QStringLiteral("_+"));
    static const QRegularExpression words(QStringLiteral("[A-Z]+"));
    static const QRegularExpression pointer(
        QStringLiteral("^(?:SAME AS (\\d+) (DOWN|ACROSS)|SEE (\\d+) (DOWN|ACROSS) FOR WORD)$"));
    const LevelRules& r = rules(level);
    const CrosswordEntry& e = puzzle.entry(direction, index);
    const QString clue = e.clue;
    const QString tag = where(direction, e) + QStringLiteral(": ");
    QStringList problems;
    if (clue.size() < r.clueMin || clue.size() > r.clueMax)
        problems << tag + QStringLiteral("clue of %1 characters (%2-%3 allowed)")
                              .arg(clue.size())
                              .arg(r.clueMin)
                              .arg(r.clueMax);
    QString bad;
    for (QChar c : clue)
        if (!r.clueChars.contains(c) && !bad.contains(c))
            bad += c;
    if (!bad.isEmpty())
        problems << tag + QStringLiteral("clue holds ") + bad;
    if (clue.startsWith(QLatin1Char(' ')))
        problems << tag + QStringLiteral("clue starts with a blank");
    for (auto it = runs.globalMatch(clue); it.hasNext();)
        if (it.next().capturedLength() != e.answer.size())
            problems << tag + QStringLiteral("underscore run not of the answer's length");
    for (auto it = words.globalMatch(clue); it.hasNext();)
        if (it.next().captured() == e.answer)
            problems << tag + QStringLiteral("the answer stands in its own clue");
    const auto m = pointer.match(clue);
    if (m.hasMatch()) {
        const int n = (m.captured(1) + m.captured(3)).toInt();
        const auto to = (m.captured(2) + m.captured(4)) == QStringLiteral("DOWN")
                            ? CrosswordDirection::Down
                            : CrosswordDirection::Across;
        const int k = puzzle.findEntry(to, n);
        if (k == 0 || puzzle.entry(to, k).answer != e.answer || (to == direction && k == index))
            problems << tag + clue + QStringLiteral(" points at no other entry with this answer");
    }
    return problems;
}

QStringList checkCrosswordFile(const QString& name, const QByteArray& bytes, CrosswordLevel level)
{
    const QString tag = name + QStringLiteral(": ");
    const CrosswordPuzzleFileResult read = readCrosswordPuzzleFile(bytes, level);
    if (!read.ok())
        return {tag + QStringLiteral("refused by the reader: ") + read.error->text};
    const CrosswordPuzzle& p = read.puzzle;
    QStringList problems;
    if (formatted(p) != bytes)
        problems << tag + QStringLiteral("not written exactly as the format has it (quoted fields, "
                                         "CRLF, nothing after the last Across record)");
    for (const QString& s : checkCrossword(p, level))
        problems << tag + s;
    const LevelRules& r = rules(level);
    if (p.downCount < r.downMin || p.downCount > r.downMax)
        problems << tag + QStringLiteral("%1 Down entries (%2-%3 allowed)")
                              .arg(p.downCount)
                              .arg(r.downMin)
                              .arg(r.downMax);
    if (p.acrossCount < r.acrossMin || p.acrossCount > r.acrossMax)
        problems << tag + QStringLiteral("%1 Across entries (%2-%3 allowed)")
                              .arg(p.acrossCount)
                              .arg(r.acrossMin)
                              .arg(r.acrossMax);
    QSet<QString> answers;
    for (auto d : {CrosswordDirection::Down, CrosswordDirection::Across}) {
        for (int i = 1; i <= p.count(d); ++i) {
            for (const QString& s : checkCrosswordClue(level, p, d, i))
                problems << tag + s;
            const QString& answer = p.entry(d, i).answer;
            if (answers.contains(answer))
                problems << tag + answer + QStringLiteral(" is an answer twice");
            answers.insert(answer);
        }
    }
    return problems;
}

QStringList checkCrosswordFiles(const QString& folder, CrosswordLevel level, QStringList* totals)
{
    const ProgramFolder programFolder(folder);
    QStringList problems;
    std::map<QString, QStringList> filesOf; // answer -> files holding it
    for (int n = 1; n <= PuzzlesPerLevel; ++n) {
        const QString name = puzzleFileName(level, n);
        const QString path = programFolder.find(name);
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            problems << name + QStringLiteral(" is missing");
            continue;
        }
        const QByteArray bytes = file.readAll();
        problems << checkCrosswordFile(name, bytes, level);
        const CrosswordPuzzleFileResult read = readCrosswordPuzzleFile(bytes, level);
        if (!read.ok())
            continue;
        const CrosswordPuzzle& p = read.puzzle;
        if (totals)
            *totals << QStringLiteral("%1: D %2, A %3, words %4")
                           .arg(name)
                           .arg(p.downCount)
                           .arg(p.acrossCount)
                           .arg(p.wordTotal());
        QSet<QString> answers;
        for (auto d : {CrosswordDirection::Down, CrosswordDirection::Across})
            for (int i = 1; i <= p.count(d); ++i)
                answers.insert(p.entry(d, i).answer);
        for (const QString& a : answers)
            filesOf[a] << name;
    }
    for (const auto& [answer, files] : filesOf)
        if (files.size() > 3)
            problems << answer + QStringLiteral(" is in more than three files: ") +
                            files.join(QStringLiteral(", "));
    return problems;
}

QList<NamedPuzzle> readCrosswordFolder(const QString& folder)
{
    const ProgramFolder programFolder(folder);
    QList<NamedPuzzle> puzzles;
    for (CrosswordLevel level : {CrosswordLevel::Level1, CrosswordLevel::Level2}) {
        for (int n = 1; n <= PuzzlesPerLevel; ++n) {
            const QString name = puzzleFileName(level, n);
            QFile file(programFolder.find(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const CrosswordPuzzleFileResult read = readCrosswordPuzzleFile(file.readAll(), level);
            if (read.ok())
                puzzles.append({name, read.puzzle});
        }
    }
    return puzzles;
}

QStringList checkRepeatedPairs(const QList<NamedPuzzle>& puzzles, int* pairs, int* entries)
{
    std::map<std::pair<QString, QString>, QStringList> filesOf; // (answer, clue) -> files
    int count = 0;
    for (const NamedPuzzle& named : puzzles) {
        QSet<QString> seen; // a pair counts once per file
        for (auto d : {CrosswordDirection::Down, CrosswordDirection::Across}) {
            for (int i = 1; i <= named.puzzle.count(d); ++i) {
                const CrosswordEntry& e = named.puzzle.entry(d, i);
                ++count;
                if (!seen.contains(e.answer + QLatin1Char('\n') + e.clue))
                    filesOf[{e.answer, e.clue}] << named.name;
                seen.insert(e.answer + QLatin1Char('\n') + e.clue);
            }
        }
    }
    QStringList problems;
    for (const auto& [pair, files] : filesOf)
        if (files.size() > MaxFilesPerPair)
            problems << QStringLiteral("%1 = %2 is in %3 files: %4")
                            .arg(pair.first, pair.second)
                            .arg(files.size())
                            .arg(files.join(QStringLiteral(", ")));
    if (pairs)
        *pairs = int(filesOf.size());
    if (entries)
        *entries = count;
    return problems;
}

} // namespace korvel::test
