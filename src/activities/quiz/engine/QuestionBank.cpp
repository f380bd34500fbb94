/*
 * Describes, reads and draws from the question bank files. A fixed table of BankLayouts ties each
 * window and key to a file name and per-section capacities. readQuestionBankBytes parses a file
 * into sections of question/choice-list entries and reports the first problem it finds as a
 * BankReadError. readBankFile reads the file again, up to MaxReadings times, while the only
 * problem is an empty first record. A QuestionBank holds one LevelPool per section; pickQuestion
 * draws without repeat from a level's pool, and pickPreparedQuestion prepares each draw and draws
 * again when the mode rejects it.
 */
#include "QuestionBank.h"

#include <QFile>

#include "files/KeptReadings.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"
#include "files/TextFieldFile.h"

namespace korvel::quiz {

namespace {

// This is how many times readBankFile reads a file before it gives up on an empty first record.
constexpr int MaxReadings = 3;

BankLayout layout(BankWindow window, int key, const char* file, QList<int> capacities)
{
    return BankLayout{window, key, QString::fromLatin1(file), std::move(capacities)};
}

// Which fields of a section's first record must not be empty: question text, choice list.
struct FirstRecordCheck {
    bool question;
    bool choices;
};

FirstRecordCheck firstRecordCheck(int section)
{
    // Sections 2 and 3 may start with an empty question text, but every section's first record
    // needs a choice list.
    if (section == 2 || section == 3)
        return {false, true};
    return {true, true};
}

} // namespace

const QList<BankLayout>& bankLayouts()
{
    using W = BankWindow;
    // The table is a function-local static built on first use. Its section count is the number of
    // capacities, and one file name can appear for two windows with different capacities.
    static const QList<BankLayout> layouts{
        layout(W::ScriptureWindow, 1, "NTSCTXT.Fil", {37, 45, 35, 35}),
        layout(W::ScriptureWindow, 2, "OTTXT.Fil", {34, 34, 34, 35}),
        layout(W::ScriptureWindow, 3, "BMTXT.Fil", {44, 65, 45, 49}),
        layout(W::ScriptureWindow, 4, "DCTXT.Fil", {34, 34, 34, 35}),
        layout(W::ScriptureWindow, 6, "DiscTXT.Fil", {44, 65, 45, 48, 37, 46}),
        layout(W::ScriptureTicTacToeWindow, 1, "NTSCTXT.Fil", {137, 145, 137, 138}),
        layout(W::ScriptureTicTacToeWindow, 2, "OTTXT.Fil", {137, 137, 137, 138}),
        layout(W::ScriptureTicTacToeWindow, 3, "BMTXT.Fil", {144, 165, 145, 149}),
        layout(W::ScriptureTicTacToeWindow, 4, "DCTXT2.Fil", {137, 137, 137, 138}),
        layout(W::KnowledgeTicTacToeWindow, 1, "NTSCTXT5.Fil", {64, 59, 59, 60}),
        layout(W::KnowledgeTicTacToeWindow, 2, "OTTXT5.Fil", {37, 37, 37, 38}),
        layout(W::KnowledgeTicTacToeWindow, 3, "HISTXT5.FIL", {44, 65, 45, 49}),
        layout(W::KnowledgeTicTacToeWindow, 4, "DCTXT5.Fil", {51, 51, 54, 52}),
    };
    return layouts;
}

QList<BankLayout> bankLayoutsOf(BankWindow window)
{
    QList<BankLayout> result;
    for (const BankLayout& l : bankLayouts()) {
        if (l.window == window)
            result.append(l);
    }
    return result;
}

std::optional<BankLayout> findBankLayout(BankWindow window, const QString& fileName)
{
    for (const BankLayout& l : bankLayouts()) {
        // File names match case-insensitively, so "histxt5.fil" finds "HISTXT5.FIL".
        if (l.window == window && l.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return l;
    }
    return std::nullopt;
}

namespace {
BankLayout byKey(BankWindow window, int key)
{
    for (const BankLayout& l : bankLayouts()) {
        if (l.window == window && l.key == key)
            return l;
    }
    // With no match the layout is the default one, whose empty file name readBankFile reports as
    // MissingFile.
    return {};
}
} // namespace

BankLayout scriptureBankLayout(int scriptureSet)
{
    // Only sets 1..4 are taken here; key 6 is reached through discussionBankLayout.
    return scriptureSet >= 1 && scriptureSet <= 4 ? byKey(BankWindow::ScriptureWindow, scriptureSet)
                                                  : BankLayout{};
}

BankLayout discussionBankLayout()
{
    return byKey(BankWindow::ScriptureWindow, 6);
}

BankLayout ticTacToeBankLayout(BankWindow window, int topic)
{
    // Only the tic-tac-toe windows and topics 1..4 are taken; anything else gives the empty
    // layout.
    return window != BankWindow::ScriptureWindow && topic >= 1 && topic <= 4 ? byKey(window, topic)
                                                                             : BankLayout{};
}

QString BankReadError::describe() const
{
    const QString where = QStringLiteral("section %1").arg(section);
    switch (kind) {
    case Kind::MissingFile:
        return QStringLiteral("the file is missing or cannot be read");
    case Kind::TruncatedRecord:
        return QStringLiteral("the file ends inside a record (%1)").arg(where);
    case Kind::MissingEnd:
        return QStringLiteral("the file ends before the END record of %1").arg(where);
    case Kind::OverCapacity:
        return QStringLiteral("%1 holds more entries than the window takes").arg(where);
    case Kind::EmptyFirstRecord:
        return QStringLiteral("the first record of %1 has an empty field").arg(where);
    case Kind::BadRecord:
        return QStringLiteral("record %1 (%2) holds control characters").arg(record).arg(where);
    }
    return {};
}

QString BankReadError::place(const QString& fileName) const
{
    // A record number takes precedence over a section number, e.g. "BMTXT.Fil, record 47".
    if (record > 0)
        return QStringLiteral("%1, record %2").arg(fileName).arg(record);
    if (section > 0)
        return QStringLiteral("%1, section %2").arg(fileName).arg(section);
    return fileName;
}

BankReadResult readQuestionBankBytes(const QByteArray& bytes, const BankLayout& layout)
{
    BankReadResult result;
    // readBankFile overwrites this with the number of its attempt.
    result.readings = 1;
    const int sectionCount = layout.sectionCount();
    // No section is read past the slot after its capacity.
    const SectionedReadResult read = readSectionedText(bytes, 2, sectionCount, layout.capacities);

    int recordsBefore = 0; // of the sections before this one, END records counted
    for (int s = 0; s < read.sections.size(); ++s) {
        const TextSection& section = read.sections.at(s);
        QList<QuestionEntry> entries;
        entries.reserve(section.records.size());
        for (const QStringList& r : section.records)
            entries.append({r.at(0), r.at(1)});
        result.sections.append(entries);
        if (section.endRecord)
            result.endRecords.append(
                QuestionEntry{section.endRecord->at(0), section.endRecord->at(1)});
        else
            result.endRecords.append(std::nullopt);

        // Reading stops at the slot past the capacity, before any later trouble in the file.
        if (entries.size() > layout.capacities.at(s)) {
            // Section numbers in errors are 1-based.
            result.error = BankReadError{BankReadError::Kind::OverCapacity, s + 1};
            return result;
        }
        // i runs one past the entries, so the section's END record is checked as well.
        for (qsizetype i = 0; i <= entries.size(); ++i) {
            const QStringList* r = i < entries.size()  ? &section.records.at(i)
                                   : section.endRecord ? &*section.endRecord
                                                       : nullptr;
            if (r && (!isPlainText(r->at(0)) || !isPlainText(r->at(1)))) {
                // The record number counts every earlier entry and END record. For example, when
                // section 1 holds 37 entries plus END and the third entry of section 2 is bad, the
                // number is 38 + 2 + 1 = 41.
                result.error = BankReadError{BankReadError::Kind::BadRecord, s + 1,
                                             recordsBefore + int(i) + 1};
                return result;
            }
        }
        recordsBefore += int(entries.size()) + (section.endRecord ? 1 : 0);
    }
    // A read error is reported only after the parsed sections pass their capacity and character
    // checks, so a problem earlier in the file is named first. TruncatedRecord and TooManyRecords
    // map to TruncatedRecord and OverCapacity, and any other read error maps to MissingEnd.
    if (read.error) {
        BankReadError::Kind kind = BankReadError::Kind::MissingEnd;
        if (read.error->kind == SectionedReadError::Kind::TruncatedRecord)
            kind = BankReadError::Kind::TruncatedRecord;
        else if (read.error->kind == SectionedReadError::Kind::TooManyRecords)
            kind = BankReadError::Kind::OverCapacity;
        result.error = BankReadError{kind, read.error->section + 1};
        return result;
    }

    for (int s = 0; s < sectionCount; ++s) {
        const QList<QuestionEntry>& entries = result.sections.at(s);
        // A section's first record is its first entry or, when it has no entries, its END record;
        // with neither, both fields are empty.
        QuestionEntry first;
        if (!entries.isEmpty())
            first = entries.first();
        else if (result.endRecords.at(s))
            first = *result.endRecords.at(s);
        const FirstRecordCheck check = firstRecordCheck(s + 1);
        if ((check.question && first.questionText.isEmpty()) ||
            (check.choices && first.choiceList.isEmpty())) {
            result.error = BankReadError{BankReadError::Kind::EmptyFirstRecord, s + 1};
            return result;
        }
    }
    return result;
}

namespace {

// Banks as last read by the windows; Standard Works and the tic-tac-toe windows read four each.
using KeptBanks = KeptReadings<BankReadResult, 6, BankLayout>;

BankReadResult readBankFile(const ProgramFolder& folder, const BankLayout& layout, KeptBanks* kept)
{
    BankReadResult result;
    // Only an EmptyFirstRecord error leads to another reading; success and every other error
    // return at once.
    for (int reading = 1; reading <= MaxReadings; ++reading) {
        // An empty file name, as in the default layout, reads as a failed file.
        const FileRead file = layout.fileName.isEmpty()
                                  ? FileRead{}
                                  : folder.read(layout.fileName, FileKind::QuestionBank);
        if (!file.ok()) {
            // A missing file replaces whatever an earlier reading produced.
            result = {};
            result.error = BankReadError{BankReadError::Kind::MissingFile, 0};
            result.readings = reading;
            return result;
        }
        const auto readBytes = [&layout](const QByteArray& bytes) {
            return readQuestionBankBytes(bytes, layout);
        };
        // With a cache, the parse goes through kept->read keyed by the layout and the bytes;
        // otherwise the bytes are parsed directly.
        result = kept ? kept->read(layout, file.bytes, readBytes) : readBytes(file.bytes);
        result.readings = reading;
        if (!result.error || result.error->kind != BankReadError::Kind::EmptyFirstRecord)
            return result;
    }
    // After MaxReadings readings that all had an empty first record, the last result is returned
    // with its error.
    return result;
}

} // namespace

BankReadResult readQuestionBankFile(const ProgramFolder& folder, const BankLayout& layout)
{
    // This path passes no cache, unlike loadQuestionBank.
    return readBankFile(folder, layout, nullptr);
}

QuestionBank::QuestionBank(BankLayout layout) : m_layout(std::move(layout))
{
    // There is one pool per layout section, each with that section's capacity.
    m_pools.resize(m_layout.sectionCount());
    for (int s = 0; s < m_pools.size(); ++s)
        m_pools[s].capacity = m_layout.capacities.at(s);
}

void QuestionBank::setSections(const QList<QList<QuestionEntry>>& sections)
{
    for (int s = 0; s < m_pools.size(); ++s) {
        LevelPool& pool = m_pools[s];
        // A section the reading lacks becomes an empty pool. Resizing keeps the marks and unusable
        // flags of items still present, and new items start unmarked and usable.
        pool.entries = s < sections.size() ? sections.at(s) : QList<QuestionEntry>{};
        pool.marks.resize(pool.n());
        pool.unusable.resize(pool.n(), false);
    }
}

void QuestionBank::resetMarks()
{
    // Only the used marks are cleared; the unusable flags stay.
    for (LevelPool& pool : m_pools)
        pool.marks.clear();
}

std::optional<BankReadError> loadQuestionBank(const ProgramFolder& folder, QuestionBank& bank)
{
    // The cache is shared by every bank and lasts for the program's life.
    static KeptBanks kept;
    const BankReadResult read = readBankFile(folder, bank.layout(), &kept);
    // On an error the bank keeps the sections it already had.
    if (!read.ok())
        return read.error;
    bank.setSections(read.sections);
    return std::nullopt;
}

PickResult pickQuestion(RandomSource& random, const ProgramFolder& folder, QuestionBank& bank,
                        int QuestionLevel, CurrentQuestion& current, qint16& DrawnIndex,
                        const AllDisplayedNotice& notice, const QSet<int>& rejected)
{
    // QuestionLevel is 1-based and selects the pool of that section.
    if (QuestionLevel < 1 || QuestionLevel > bank.poolCount())
        return PickResult::EmptyPool;

    bool reloaded = false;
    // Every pass either returns, reloads (once), or marks one more entry unusable, so the loop
    // ends within one pass of the pool.
    while (true) {
        LevelPool& pool = bank.pool(QuestionLevel);
        const int n = pool.n();
        if (n == 0)
            return PickResult::EmptyPool;
        // An entry is passed over when it is flagged unusable or this pick has already rejected
        // it.
        const auto passOver = [&](int i) { return pool.isUnusable(i) || rejected.contains(i); };

        bool anyEligible = false;
        bool anyFree = false;
        for (int i = 1; i <= n; ++i) {
            if (passOver(i))
                continue;
            anyEligible = true;
            anyFree = anyFree || !pool.marks.isUsed(i);
        }
        if (!anyEligible)
            return PickResult::NoUsableEntry;

        // The marks are cleared when all are used or when every eligible entry is marked, and
        // notice is then told the level. For example, in a pool of 10 with 1 unusable entry and
        // the other 9 marked, anyFree is false and the pool resets.
        if (pool.marks.exhausted() || !anyFree) {
            pool.marks.clear();
            if (notice)
                notice(QuestionLevel);
        }

        // After the reset above a free eligible entry exists, so a result of 0 here is only a
        // guard.
        const int i = pool.marks.draw(random, passOver);
        if (i == 0)
            return PickResult::NoUsableEntry;
        const QuestionEntry entry = pool.entry(i);
        // Usability is checked after the draw, so entry i stays marked whether or not it can be
        // shown.
        if (isUsableEntry(entry.questionText, entry.choiceList)) {
            current.clearTexts();
            current.questionText = entry.questionText;
            current.choiceList = entry.choiceList;
            // DrawnIndex is the 1-based item number within the pool.
            DrawnIndex = qint16(i);
            return PickResult::Drawn;
        }

        // The first unusable draw reads the bank again once. If that read fails, the texts are
        // emptied and LoadFailed reports the drawn index.
        if (!reloaded) {
            reloaded = true;
            if (loadQuestionBank(folder, bank)) {
                current.clearTexts();
                DrawnIndex = qint16(i);
                return PickResult::LoadFailed;
            }
        }
        // The pool is fetched again because the reload may have changed it. Entry i is flagged
        // unusable only if it still exists and is still unusable, and the loop then draws again.
        LevelPool& after = bank.pool(QuestionLevel);
        if (i <= after.n() &&
            !isUsableEntry(after.entry(i).questionText, after.entry(i).choiceList))
            after.unusable[i - 1] = true;
    }
}

PickResult pickPreparedQuestion(RandomSource& random, const ProgramFolder& folder,
                                QuestionBank& bank, int QuestionLevel, int QuestionDifficulty,
                                CurrentQuestion& current, qint16& DrawnIndex,
                                const AllDisplayedNotice& notice)
{
    // This snapshot is restored on EmptyPool and NoUsableEntry; LoadFailed keeps the emptied
    // texts.
    const CurrentQuestion before = current;
    const qint16 drawnBefore = DrawnIndex;
    QSet<int> rejected;
    while (true) {
        const PickResult result = pickQuestion(random, folder, bank, QuestionLevel, current,
                                               DrawnIndex, notice, rejected);
        if (result == PickResult::NoUsableEntry || result == PickResult::EmptyPool) {
            current = before;
            DrawnIndex = drawnBefore;
        }
        if (result != PickResult::Drawn)
            return result;
        prepareChoices(random, current, QuestionDifficulty);
        // Only a question rejected by prepareChoices leads to another draw; any other status
        // returns the prepared question.
        if (current.QuestionStatus != CurrentQuestion::StatusRejected)
            return result;
        // The rejected set lives only for this call and grows with each refusal, so once every
        // eligible entry is refused pickQuestion returns NoUsableEntry.
        rejected.insert(DrawnIndex);
    }
}

} // namespace korvel::quiz
