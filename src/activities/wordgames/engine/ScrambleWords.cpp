/*
 * Reads a word file of two-field records, word then hint, into six levels. Levels 1..5 each end at
 * an END record or at their capacity, and level 6 takes the records left, up to its capacity. One
 * bad record discards every word and keeps only the problem. checkScrambleWordFile walks the same
 * layout and lists every problem instead of stopping. scrambleWord rearranges a word's letters so
 * the result differs, and the percent helpers show how much of a list was drawn.
 */
#include "ScrambleWords.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "files/FileBounds.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::wordgames {

// Compilation fails if the byte bound cannot hold the records read, or if the character bound does
// not exceed the longest word allowed.
static_assert(bounds::WordRecords >=
                      4 * scrambleCapacity(1) + scrambleCapacity(3) + scrambleCapacity(6) &&
                  bounds::WordRecordChars > ScrambleMaxWordLength,
              "a word file's byte bound holds every record the window reads");

namespace {
// A record with this word closes one of levels 1..5; in level 6 it is read as an ordinary word.
const QString kEnd = QStringLiteral("END");
// Bounds for a generator that keeps falling on marked positions (a scripted one).
constexpr int kMaxRedraws = 64;
constexpr int kMaxArrangements = 200;

int randomPosition(RandomSource& random, int n)
{
    // Clamping keeps r below 1, so r * n stays under n. With n = 5 and r = 0.999999 the position
    // is 4; a negative draw gives 0.
    const double r = std::clamp(random.next(), 0.0, 0.999999);
    return std::min(int(r * n), n - 1);
}
} // namespace

namespace {
// Why a record of a word file does not read, or nothing.
std::optional<QString> whyNotWord(const std::optional<QStringList>& record)
{
    if (!record)
        return QStringLiteral("cannot be read (an unclosed quote or missing fields)");
    if (!isPlainText(record->at(0)) || !isPlainText(record->at(1)))
        return QStringLiteral("a field holds control characters");
    if (record->at(0).size() > ScrambleMaxWordLength)
        return QStringLiteral("word of %1 characters").arg(record->at(0).size());
    return std::nullopt;
}
} // namespace

ScrambleLevels readScrambleWords(const QByteArray& bytes)
{
    ScrambleLevels levels;
    TextFieldReader reader(bytes);
    int recordNumber = 0;
    bool damaged = false;
    // After the first bad record the reader is never touched again, so recordNumber still names
    // the record at fault.
    auto next = [&]() -> std::optional<QStringList> {
        if (damaged || reader.atEnd())
            return std::nullopt;
        std::optional<QStringList> record = reader.readRecord(2);
        ++recordNumber;
        if (const std::optional<QString> why = whyNotWord(record)) {
            levels.problem = RecordProblem{recordNumber, *why};
            damaged = true;
            return std::nullopt;
        }
        return record;
    };
    bool ended = false;
    // A level stops at END, which is consumed, or after its capacity of words; in the second case
    // the next record already belongs to the next level. ended stops all levels when the records
    // run out or one is bad.
    for (int level = 1; level <= 5 && !ended; ++level) {
        auto& words = levels.words.at(std::size_t(level - 1));
        auto& hints = levels.hints.at(std::size_t(level - 1));
        for (int n = 1; n <= scrambleCapacity(level); ++n) {
            const auto record = next();
            if (!record) {
                ended = true;
                break;
            }
            if (record->at(0) == kEnd)
                break;
            words.append(record->at(0));
            hints.append(record->at(1));
        }
    }
    // Level 6 is read only if all five levels closed normally; it stops at its capacity or at the
    // end of the records.
    if (!ended) {
        auto& words = levels.words.at(5);
        auto& hints = levels.hints.at(5);
        while (words.size() < scrambleCapacity(6)) {
            const auto record = next();
            if (!record)
                break;
            words.append(record->at(0));
            hints.append(record->at(1));
        }
    }
    // Running out early keeps the levels read so far with no problem set, but any bad record
    // empties all six levels.
    if (levels.problem) {
        levels.words = {};
        levels.hints = {};
    }
    return levels;
}

ScrambleLevels readScrambleWordFile(const ProgramFolder& folder, const QString& name)
{
    const FileRead file = folder.read(name, FileKind::WordFile);
    if (file.ok())
        return readScrambleWords(file.bytes);
    ScrambleLevels levels;
    // Record number 0 marks a problem with the file as a whole.
    levels.problem = RecordProblem{0, QStringLiteral("missing or cannot be read")};
    return levels;
}

QStringList checkScrambleWordFile(const QByteArray& bytes)
{
    QStringList problems;
    TextFieldReader reader(bytes);
    int section = 1;
    int inSection = 0;
    int recordNumber = 0;
    while (!reader.atEnd()) {
        const auto record = reader.readRecord(2);
        ++recordNumber;
        if (!record) {
            problems.append(QStringLiteral("record %1: incomplete").arg(recordNumber));
            break;
        }
        if (!isPlainText(record->at(0)) || !isPlainText(record->at(1)))
            problems.append(
                QStringLiteral("record %1: a field holds control characters").arg(recordNumber));
        const QString& word = record->at(0);
        // section is the number of END records seen plus one. After the fifth END it is 6, and END
        // then counts as a word.
        if (section <= 5 && word == kEnd) {
            ++section;
            inSection = 0;
            continue;
        }
        ++inSection;
        // Levels 1..5 keep one record of their capacity for END, while level 6 gets all of it.
        // Example: a capacity of 10 allows 9 words, and the excess is reported once, at the tenth.
        const int room = section <= 5 ? scrambleCapacity(section) - 1 : scrambleCapacity(6);
        if (inSection == room + 1)
            problems.append(QStringLiteral("level %1: more than %2 words").arg(section).arg(room));
        if (word.isEmpty() || word.size() > ScrambleMaxWordLength)
            problems.append(QStringLiteral("record %1: word of %2 characters")
                                .arg(recordNumber)
                                .arg(word.size()));
        if (word != word.toUpper())
            problems.append(
                QStringLiteral("record %1: \"%2\" is not in capitals").arg(recordNumber).arg(word));
        if (word.trimmed().isEmpty() || word.size() < 2)
            problems.append(QStringLiteral("record %1: too short to scramble").arg(recordNumber));
        else if (word.count(word.at(0)) == word.size())
            problems.append(QStringLiteral("record %1: cannot be scrambled").arg(recordNumber));
        if (record->at(1).trimmed().isEmpty())
            problems.append(QStringLiteral("record %1: no hint").arg(recordNumber));
    }
    if (section < 6)
        problems.append(QStringLiteral("only %1 END records, 5 expected").arg(section - 1));
    else if (inSection == 0)
        problems.append(QStringLiteral("level 6 has no words"));
    return problems;
}

QString scrambleWord(const QString& word, RandomSource& random)
{
    const int n = std::min(int(word.size()), ScrambleMaxWordLength);
    const QString source = word.left(n);
    // Single letters and words of one repeated letter come back unchanged, since no arrangement
    // can differ.
    if (n < 2 || source.count(source.at(0)) == n)
        return source;
    for (int attempt = 0; attempt < kMaxArrangements; ++attempt) {
        QString scrambled;
        QList<bool> marked(n, false);
        // Each output letter takes an unmarked position, so the result is a rearrangement of
        // source. After 64 redraws the scan takes the next free position, which exists because
        // fewer than n positions are marked.
        for (int k = 0; k < n; ++k) {
            int p = randomPosition(random, n);
            for (int tries = 0; marked.at(p) && tries < kMaxRedraws; ++tries)
                p = randomPosition(random, n);
            // A generator stuck on marked positions takes the next free one.
            while (marked.at(p))
                p = (p + 1) % n;
            marked[p] = true;
            scrambled.append(source.at(p));
        }
        // An arrangement equal to source is retried, up to 200 times; "AB", for example, has only
        // one arrangement that differs.
        if (scrambled != source)
            return scrambled;
    }
    // Never alike: turn the word by one place until it differs.
    QString turned = source;
    // Since the letters are not all alike, the first turn already differs: "ABAB" becomes "BABA".
    for (int k = 0; k < n && turned == source; ++k)
        turned = turned.mid(1) + turned.at(0);
    return turned;
}

int scrambleWordsUsedPercent(int drawn, int size)
{
    if (size <= 0)
        return 0;
    // Adding 0.005 before flooring rounds to the nearest percent: 2 of 3 gives 0.6717, so 67.
    return int(std::floor((double(drawn) / size + 0.005) * 100));
}

QString wordsUsedPercentText(int drawn, int size)
{
    return QString::number(scrambleWordsUsedPercent(drawn, size)) + QLatin1Char('%');
}

} // namespace korvel::wordgames
