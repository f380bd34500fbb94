#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "DrawWithoutRepeat.h"
#include "PrepareChoices.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::quiz {

// One record of a question bank: the question (or, in the discussions, the scripture) and its
// ChoiceList.
struct QuestionEntry {
    QString questionText;
    QString choiceList;
    bool operator==(const QuestionEntry&) const = default;
};

// One section of a loaded bank: entries 1..n with the used marks of DrawWithoutRepeat.
struct LevelPool {
    QList<QuestionEntry> entries;
    int capacity = 0;
    DrawWithoutRepeat marks;
    // Entries still empty after a reload of the bank; the picker passes them over.
    QList<bool> unusable;

    int n() const { return int(entries.size()); }
    const QuestionEntry& entry(int i) const { return entries.at(i - 1); }
    bool isUnusable(int i) const { return i >= 1 && i <= unusable.size() && unusable.at(i - 1); }
};

// The windows that read question banks; each has its own capacities for the same file.
enum class BankWindow { ScriptureWindow, ScriptureTicTacToeWindow, KnowledgeTicTacToeWindow };

struct BankLayout {
    BankWindow window = BankWindow::ScriptureWindow;
    // ScriptureWindow: the ScriptureSet 1..4, or 6 for the discussions; the tic-tac-toe windows:
    // the topic 1..4.
    int key = 0;
    QString fileName;
    // The most entries each section takes; one per section.
    QList<int> capacities;

    int sectionCount() const { return int(capacities.size()); }
    bool operator==(const BankLayout&) const = default;
};

// Every bank of every window, in the order the windows load them.
const QList<BankLayout>& bankLayouts();
QList<BankLayout> bankLayoutsOf(BankWindow window);
// The layout of a file in a window, the file name matched in any case.
std::optional<BankLayout> findBankLayout(BankWindow window, const QString& fileName);
// ScriptureSet 1..4 in ScriptureWindow.
BankLayout scriptureBankLayout(int scriptureSet);
// "DiscTXT.Fil" in ScriptureWindow.
BankLayout discussionBankLayout();
// Topic 1..4 of ScriptureTicTacToeWindow or KnowledgeTicTacToeWindow.
BankLayout ticTacToeBankLayout(BankWindow window, int topic);

struct BankReadError {
    enum class Kind {
        MissingFile,      // missing, too large, or not a regular file the folder serves
        TruncatedRecord,  // the file ends inside a record
        MissingEnd,       // the file ends before the END record of a section that needs one
        OverCapacity,     // a section holds more entries than the window takes
        EmptyFirstRecord, // a checked field of a section's first record is still empty
        BadRecord,        // record `record` holds control characters: the bytes are no bank
    };
    Kind kind = Kind::MissingFile;
    int section = 0; // 1-based; 0 for the file as a whole
    int record = 0;  // 1-based in file order (END records counted); 0 when no one record is meant

    QString describe() const;
    // Where the bank failed, as the "Loading Error" box names it: "BMTXT.Fil, record 12".
    QString place(const QString& fileName) const;
};

struct BankReadResult {
    QList<QList<QuestionEntry>> sections;
    // The END record that closed each section; absent for the last one.
    QList<std::optional<QuestionEntry>> endRecords;
    std::optional<BankReadError> error;
    int readings = 0;

    bool ok() const { return !error.has_value(); }
};

// One reading of a bank's bytes: the sections with their END records, the capacities, every
// record's fields free of control characters, and the check of the first record of each section
// (question text and choice list of the first and the fourth section, and of the fifth and sixth
// in the discussions; the choice list of the second and third). An empty section passes that check
// through its END record.
BankReadResult readQuestionBankBytes(const QByteArray& bytes, const BankLayout& layout);

// Reads the bank's file from the program folder, up to three times while only the first-record
// check fails.
BankReadResult readQuestionBankFile(const ProgramFolder& folder, const BankLayout& layout);

// A window's copy of one bank: its pools with their marks, and the file to read them from.
class QuestionBank {
public:
    explicit QuestionBank(BankLayout layout = {});

    const BankLayout& layout() const { return m_layout; }
    int poolCount() const { return int(m_pools.size()); }
    LevelPool& pool(int level) { return m_pools[level - 1]; }
    const LevelPool& pool(int level) const { return m_pools.at(level - 1); }

    // Replaces the entries from a successful reading; marks and used counts stay.
    void setSections(const QList<QList<QuestionEntry>>& sections);
    // Clears every pool's marks and used count (the window's reset).
    void resetMarks();

private:
    BankLayout m_layout;
    QList<LevelPool> m_pools;
};

// Reads the bank's file into its pools, leaving marks and used counts as they are; a file whose
// bytes are those of a recent reading takes that reading's result unparsed. Returns what
// went wrong, or nothing when the bank loaded; on failure the window takes its load-error path and
// loads no further bank.
std::optional<BankReadError> loadQuestionBank(const ProgramFolder& folder, QuestionBank& bank);

enum class PickResult {
    Drawn,
    EmptyPool,     // the level has no entries: nothing was drawn
    NoUsableEntry, // every entry of the level is unusable or was rejected in this draw
    LoadFailed,    // the reload for an empty entry failed; the window takes its load-error path
};

// The notice for an exhausted pool, given the pool's number: the level 1..4, whose point value is
// 10 x level, or in the discussions the discussion 1..6.
using AllDisplayedNotice = std::function<void(int pool)>;

// Draws an entry of level `QuestionLevel` without repetition into `current` and sets
// `DrawnIndex`. An exhausted pool first clears its marks and shows `notice`. An empty entry
// makes the bank reload once per draw; what stays empty is marked unusable and passed over from
// then on. `rejected` lists entries the caller refused in this draw (type code 1 in self-graded
// play); they are passed over too, so a caller that adds every refused entry ends within one
// pass of the pool. On EmptyPool and NoUsableEntry `current` and `DrawnIndex` are left as they
// were; on LoadFailed `current`'s texts are empty.
PickResult pickQuestion(RandomSource& random, const ProgramFolder& folder, QuestionBank& bank,
                        int QuestionLevel, CurrentQuestion& current, qint16& DrawnIndex,
                        const AllDisplayedNotice& notice, const QSet<int>& rejected = {});

// pickQuestion and prepareChoices, drawing again while prepareChoices rejects the question; ends
// with NoUsableEntry once every entry of the level was refused in this draw, leaving `current`
// and `DrawnIndex` as they were.
PickResult pickPreparedQuestion(RandomSource& random, const ProgramFolder& folder,
                                QuestionBank& bank, int QuestionLevel, int QuestionDifficulty,
                                CurrentQuestion& current, qint16& DrawnIndex,
                                const AllDisplayedNotice& notice);

} // namespace korvel::quiz
