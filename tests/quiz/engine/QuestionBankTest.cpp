/*
 * Tests how quiz question banks are found, read and loaded. Each window has a table of bank
 * layouts, each giving a file name and the room of every section. A bank's bytes are read as
 * two-field records, and END,END records close each section but the last. A failed read gives a
 * BankReadError with a kind, a section and a place for the message. loadQuestionBank fills a
 * QuestionBank's pools from the reading and returns any error as an optional. Later slots cover
 * case-blind names, marks kept over reloads, rereading changed or moved files, random bytes and
 * the read bound.
 */
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include "activities/quiz/engine/QuestionBank.h"
#include "files/FileBounds.h"
#include "files/TextFieldFile.h"
#include "quiz/engine/BankFixtures.h"
#include "support/engine/EngineContext.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::quiz;
using korvel::test::bankBytes;
using korvel::test::EngineContext;
using korvel::test::generatedEntry;

// Lets BankWindow serve as a QTest data column, which QFETCH needs.
Q_DECLARE_METATYPE(korvel::quiz::BankWindow)

namespace {
// Encodes each row as one record with the text-field writer, so fixtures can spell out banks
// record by record.
QByteArray records(const QList<QStringList>& rows)
{
    TextFieldWriter writer;
    for (const QStringList& row : rows)
        writer.record(row);
    return writer.bytes();
}

// A question record with four star-delimited choices.
QStringList entry(const QString& q)
{
    return {q, QStringLiteral("*Yes*No*Maybe*Never*")};
}

// The record that closes a section; only the exact upper-case text counts, as shown further down.
const QStringList End{QStringLiteral("END"), QStringLiteral("END")};
} // namespace

class QuestionBankTest : public QObject {
    Q_OBJECT

private slots:
    void capacityTablesHoldForEveryWindow();
    void capacities_data();
    void capacities();
    void endRecordsCloseEverySectionButTheLast();
    void emptySections_data();
    void emptySections();
    void failedLoadReportsWhatWentWrong_data();
    void failedLoadReportsWhatWentWrong();
    void fileNamesMatchInAnyCase();
    void reloadKeepsMarks();
    void editedBankIsReadAfresh();
    void anyBytesReadSafely();
    void aFileOfCommasIsReadNoFurtherThanItsRoom();
};

void QuestionBankTest::capacityTablesHoldForEveryWindow()
{
    // The three scripture banks that both windows read must fit the smaller capacities first.
    for (const char* file : {"NTSCTXT.Fil", "OTTXT.Fil", "BMTXT.Fil"}) {
        const auto scripture =
            findBankLayout(BankWindow::ScriptureWindow, QString::fromLatin1(file));
        const auto ticTac =
            findBankLayout(BankWindow::ScriptureTicTacToeWindow, QString::fromLatin1(file));
        // The comparison is strict for each of the four sections.
        QVERIFY(scripture && ticTac);
        for (int s = 0; s < 4; ++s)
            QVERIFY(scripture->capacities.at(s) < ticTac->capacities.at(s));
    }
    // The discussion bank has six sections, not four.
    QCOMPARE(discussionBankLayout().capacities, (QList<int>{44, 65, 45, 48, 37, 46}));
    QCOMPARE(scriptureBankLayout(3).fileName, QStringLiteral("BMTXT.Fil"));
    QCOMPARE(scriptureBankLayout(1).capacities, (QList<int>{37, 45, 35, 35}));
    QCOMPARE(ticTacToeBankLayout(BankWindow::ScriptureTicTacToeWindow, 4).fileName,
             QStringLiteral("DCTXT2.Fil"));
    QCOMPARE(ticTacToeBankLayout(BankWindow::KnowledgeTicTacToeWindow, 3).fileName,
             QStringLiteral("HISTXT5.FIL"));
    QCOMPARE(ticTacToeBankLayout(BankWindow::KnowledgeTicTacToeWindow, 1).capacities,
             (QList<int>{64, 59, 59, 60}));
    // Names match in any case, but only among the layouts of the window asked.
    QCOMPARE(
        findBankLayout(BankWindow::KnowledgeTicTacToeWindow, QStringLiteral("dctxt5.fil"))->key, 4);
    QVERIFY(!findBankLayout(BankWindow::KnowledgeTicTacToeWindow, QStringLiteral("BMTXT.Fil")));
    QCOMPARE(bankLayoutsOf(BankWindow::ScriptureWindow).size(), 5);
    QCOMPARE(bankLayoutsOf(BankWindow::ScriptureTicTacToeWindow).size(), 4);
}

// Each row fills a bank with the given count per section, and a count one past a section's room
// must refuse the whole file. In the scripture window, BMTXT section 1 loads at 44 but not 45, and
// the last section at 49 but not 50. The tic-tac-toe window takes 45, and 165 but not 166 in
// section 2.
void QuestionBankTest::capacities_data()
{
    QTest::addColumn<BankWindow>("window");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("loads");

    const QString bm = QStringLiteral("BMTXT.Fil");
    QTest::newRow("BMTXT section 1 at 44")
        << BankWindow::ScriptureWindow << bm << QList<int>{44, 1, 1, 1} << true;
    QTest::newRow("BMTXT section 1 at 45")
        << BankWindow::ScriptureWindow << bm << QList<int>{45, 1, 1, 1} << false;
    QTest::newRow("BMTXT last section at 49")
        << BankWindow::ScriptureWindow << bm << QList<int>{1, 1, 1, 49} << true;
    QTest::newRow("BMTXT last section at 50")
        << BankWindow::ScriptureWindow << bm << QList<int>{1, 1, 1, 50} << false;
    QTest::newRow("BMTXT all at capacity")
        << BankWindow::ScriptureWindow << bm << QList<int>{44, 65, 45, 49} << true;
    QTest::newRow("BMTXT 45 fits the tic-tac-toe window")
        << BankWindow::ScriptureTicTacToeWindow << bm << QList<int>{45, 165, 145, 149} << true;
    QTest::newRow("BMTXT tic-tac-toe section 2 at 166")
        << BankWindow::ScriptureTicTacToeWindow << bm << QList<int>{1, 166, 1, 1} << false;
    QTest::newRow("HISTXT5 section 1 at 44")
        << BankWindow::KnowledgeTicTacToeWindow << QStringLiteral("HISTXT5.FIL")
        << QList<int>{44, 1, 1, 1} << true;
    QTest::newRow("HISTXT5 section 1 at 45")
        << BankWindow::KnowledgeTicTacToeWindow << QStringLiteral("HISTXT5.FIL")
        << QList<int>{45, 1, 1, 1} << false;
    QTest::newRow("NTSCTXT5 level 1 at 64")
        << BankWindow::KnowledgeTicTacToeWindow << QStringLiteral("NTSCTXT5.Fil")
        << QList<int>{64, 1, 1, 1} << true;
    QTest::newRow("DiscTXT at capacity")
        << BankWindow::ScriptureWindow << QStringLiteral("DiscTXT.Fil")
        << QList<int>{44, 65, 45, 48, 37, 46} << true;
    QTest::newRow("DiscTXT section 5 at 38")
        << BankWindow::ScriptureWindow << QStringLiteral("DiscTXT.Fil")
        << QList<int>{1, 1, 1, 1, 38, 1} << false;
}

void QuestionBankTest::capacities()
{
    QFETCH(BankWindow, window);
    QFETCH(QString, file);
    QFETCH(QList<int>, counts);
    QFETCH(bool, loads);

    EngineContext t;
    t.writeFile(file, bankBytes(counts));
    QuestionBank bank(*findBankLayout(window, file));
    // An empty result means success, so its absence stands for "loads".
    QCOMPARE(!loadQuestionBank(t.folder(), bank).has_value(), loads);
    if (loads) {
        // Pools and entries count from 1: pool s + 1 is section s, and entry(n) is the last of n
        // entries.
        for (int s = 0; s < counts.size(); ++s) {
            QCOMPARE(bank.pool(s + 1).n(), counts.at(s));
            QCOMPARE(bank.pool(s + 1).entry(counts.at(s)),
                     korvel::test::generatedEntry(s + 1, counts.at(s)));
        }
    } else {
        // A refused file leaves every pool of a fresh bank empty rather than partly filled.
        for (int s = 1; s <= bank.poolCount(); ++s)
            QCOMPARE(bank.pool(s).n(), 0);
    }
}

void QuestionBankTest::endRecordsCloseEverySectionButTheLast()
{
    EngineContext t;
    // Sections come out as {A}, {B} and {C, D}; the END,END after E falls in the last section and
    // stays as an entry.
    t.writeFile(QStringLiteral("OTTXT.Fil"), records({entry("A"),
                                                      End,
                                                      entry("B"),
                                                      End,
                                                      entry("C"),
                                                      entry("D"),
                                                      End,
                                                      entry("E"),
                                                      End,
                                                      entry("END"),
                                                      {"END", ""}}));
    QuestionBank bank(scriptureBankLayout(2));
    QVERIFY(!loadQuestionBank(t.folder(), bank));
    QCOMPARE(bank.pool(1).n(), 1);
    QCOMPARE(bank.pool(3).n(), 2);
    // In the last section "END" is an ordinary question, with any second field.
    QCOMPARE(bank.pool(4).n(), 4);
    // Entry 1 is E, and entry 2 is the END,END record that follows it.
    QCOMPARE(bank.pool(4).entry(2).questionText, QStringLiteral("END"));
    QCOMPARE(bank.pool(4).entry(4), (QuestionEntry{"END", ""}));

    // "END" closes a section only when written exactly so.
    const BankReadResult lower = readQuestionBankBytes(
        records({entry("end"), entry(" END "), End, entry("B"), End, entry("C"), End, entry("D")}),
        scriptureBankLayout(2));
    QVERIFY(lower.ok());
    // "end" and " END " stay as questions, so section 1 holds both before the first exact END,END
    // closes it.
    QCOMPARE(lower.sections.at(0).size(), 2);
    QCOMPARE(lower.sections.at(1).size(), 1);
}

// readings is how many times the file was read: one for a load, three for an EmptyFirstRecord
// failure. Sections left empty by back-to-back END records load. An empty last section, an empty
// question opening section 1, and an empty choice list opening section 2 or 3 are refused. An
// empty question opening section 2, and blank entries after the first, pass.
void QuestionBankTest::emptySections_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("readings");

    const QStringList a = entry("A");
    QTest::newRow("END,END leaves section 2 empty")
        << records({a, End, End, a, End, a}) << true << 1;
    QTest::newRow("END,END leaves section 1 empty")
        << records({End, a, End, a, End, a}) << true << 1;
    // {"END", ""} does not close a section, so it opens section 3 as an entry with an empty choice
    // list.
    QTest::newRow("END with an empty second field in section 3")
        << records({a, End, a, End, {"END", ""}, a}) << false << 3;
    QTest::newRow("empty last section") << records({a, End, a, End, a, End}) << false << 3;
    QTest::newRow("first question of section 1 empty")
        << records({{"", "*A*B*C*D*"}, End, a, End, a, End, a}) << false << 3;
    QTest::newRow("first question of section 2 is not checked")
        << records({a, End, {"", "*A*B*C*D*"}, End, a, End, a}) << true << 1;
    QTest::newRow("first choice list of section 2 empty")
        << records({a, End, {"Q", ""}, End, a, End, a}) << false << 3;
    QTest::newRow("later empty entries load")
        << records({a, {"", ""}, End, a, End, a, End, a}) << true << 1;
}

void QuestionBankTest::emptySections()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QFETCH(int, readings);

    EngineContext t;
    t.writeFile(QStringLiteral("NTSCTXT.Fil"), bytes);
    // Reads the file without filling a bank, so the result shows the readings count and the error.
    const BankReadResult read = readQuestionBankFile(t.folder(), scriptureBankLayout(1));
    QCOMPARE(read.ok(), loads);
    QCOMPARE(read.readings, readings);
    if (!loads)
        QCOMPARE(read.error->kind, BankReadError::Kind::EmptyFirstRecord);
}

void QuestionBankTest::failedLoadReportsWhatWentWrong_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("place"); // as the "Loading Error" box names it

    // Section errors name "file, section n". Bad records name "file, record n", counting from 1
    // across the whole file with END records included, while section still gives the section the
    // record fell in. A missing file reports section 0 and the bare name.
    const auto bad = BankReadError::Kind::BadRecord;
    QTest::newRow("missing file") << QByteArray() << int(BankReadError::Kind::MissingFile) << 0
                                  << "DCTXT.Fil";
    QTest::newRow("truncated record")
        << QByteArray("\"A\",\"*1*2*3*4*\"\r\n\"B\"\r\n")
        << int(BankReadError::Kind::TruncatedRecord) << 1 << "DCTXT.Fil, section 1";
    QTest::newRow("unclosed quote")
        << QByteArray("\"A\",\"*1*2*3*4*\r\n") << int(BankReadError::Kind::TruncatedRecord) << 1
        << "DCTXT.Fil, section 1";
    // The third section is still open when the bytes run out.
    QTest::newRow("missing END") << records({entry("A"), End, entry("B"), End, entry("C")})
                                 << int(BankReadError::Kind::MissingEnd) << 3
                                 << "DCTXT.Fil, section 3";
    // A lone line break gives no END, so section 1 never closes.
    QTest::newRow("empty file") << QByteArray("\r\n") << int(BankReadError::Kind::MissingEnd) << 1
                                << "DCTXT.Fil, section 1";
    QTest::newRow("control characters in a question")
        << records({entry("A"), entry("B\x01"), End, entry("C"), End, entry("D"), End, entry("E")})
        << int(bad) << 1 << "DCTXT.Fil, record 2";
    // Record 4 comes after A, End and B; a control byte rejects even a closing record.
    QTest::newRow("control characters in an END record")
        << records({entry("A"), End, entry("B"), {"END", "\x7f"}, entry("D"), End, entry("E")})
        << int(bad) << 2 << "DCTXT.Fil, record 4";
    QTest::newRow("control characters in a choice of the last section")
        << records(
               {entry("A"), End, entry("B"), End, entry("D"), End, entry("E"), {"F", "*1*2*\t*4*"}})
        << int(bad) << 4 << "DCTXT.Fil, record 8";
    // Each comma ends an empty field: the first section runs past its room at once.
    QTest::newRow("a file of commas")
        << QByteArray(2000, ',') << int(BankReadError::Kind::OverCapacity) << 1
        << "DCTXT.Fil, section 1";
}

void QuestionBankTest::failedLoadReportsWhatWentWrong()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, section);
    QFETCH(QString, place);

    EngineContext t;
    // An empty row leaves the folder without the file.
    if (!bytes.isEmpty())
        t.writeFile(QStringLiteral("DCTXT.Fil"), bytes);
    const BankReadResult read = readQuestionBankFile(t.folder(), scriptureBankLayout(4));
    QVERIFY(!read.ok());
    QCOMPARE(int(read.error->kind), kind);
    QCOMPARE(read.error->section, section);
    QCOMPARE(read.error->place(QStringLiteral("DCTXT.Fil")), place);
    QVERIFY(!read.error->describe().isEmpty());

    // The loader reports what went wrong and leaves the load-error path to the window.
    QuestionBank bank(scriptureBankLayout(4));
    // loadQuestionBank returns the same kind and section.
    const auto error = loadQuestionBank(t.folder(), bank);
    QVERIFY(error);
    QCOMPARE(int(error->kind), kind);
    QCOMPARE(error->section, section);
}

void QuestionBankTest::fileNamesMatchInAnyCase()
{
    EngineContext t;
    // Neither name matches the layout's case, yet both banks load.
    t.writeFile(QStringLiteral("bmtxt.fil"), bankBytes({2, 3, 4, 5}));
    t.writeFile(QStringLiteral("HisTxt5.fil"), bankBytes({1, 1, 1, 1}));
    QuestionBank bm(scriptureBankLayout(3));
    QuestionBank history(ticTacToeBankLayout(BankWindow::KnowledgeTicTacToeWindow, 3));
    QVERIFY(!loadQuestionBank(t.folder(), bm));
    QVERIFY(!loadQuestionBank(t.folder(), history));
    QCOMPARE(bm.pool(4).n(), 5);
}

void QuestionBankTest::reloadKeepsMarks()
{
    EngineContext t;
    t.writeFile(QStringLiteral("BMTXT.Fil"), bankBytes({3, 3, 3, 3}));
    QuestionBank bank(scriptureBankLayout(3));
    QVERIFY(!loadQuestionBank(t.folder(), bank));
    // Marks belong to entry numbers, not texts.
    bank.pool(1).marks.mark(2);
    t.writeFile(QStringLiteral("BMTXT.Fil"), bankBytes({4, 2, 3, 3}));
    // Pool 1 grows from 3 to 4, keeps mark 2, starts entry 4 unused and keeps usedCount at 1; pool
    // 2's marks shrink to its 2 entries.
    QVERIFY(!loadQuestionBank(t.folder(), bank));
    QCOMPARE(bank.pool(1).n(), 4);
    QVERIFY(bank.pool(1).marks.isUsed(2));
    QVERIFY(!bank.pool(1).marks.isUsed(4));
    QCOMPARE(bank.pool(1).marks.usedCount, qint16(1));
    QCOMPARE(bank.pool(2).marks.size(), 2);
    // resetMarks clears every mark and the count.
    bank.resetMarks();
    QCOMPARE(bank.pool(1).marks.usedCount, qint16(0));
    QVERIFY(!bank.pool(1).marks.isUsed(2));
}

void QuestionBankTest::editedBankIsReadAfresh()
{
    // Banks read before are kept: an edit of the same size and time, a broken file, the earlier
    // bytes again and the same bytes in another folder must each load as a fresh reading would.
    EngineContext t;
    const QString name = QStringLiteral("OTTXT.Fil");
    const QString path = t.filePath(name);
    const QByteArray first = bankBytes({3, 3, 3, 3});
    QByteArray edited = first;
    // The edit keeps the length, so size cannot tell the files apart; the timestamp is set back
    // below.
    edited.replace("Question 1-2", "Question 9-2");
    QCOMPARE(edited.size(), first.size());

    t.writeFile(name, first);
    const QDateTime written = QFileInfo(path).lastModified();
    QuestionBank bank(scriptureBankLayout(2));
    QVERIFY(!loadQuestionBank(t.folder(), bank));
    QCOMPARE(bank.pool(1).entry(2).questionText, QStringLiteral("Question 1-2"));

    t.writeFile(name, edited);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // With size and time unchanged, only the bytes show the edit.
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(!loadQuestionBank(t.folder(), bank));
    QCOMPARE(bank.pool(1).entry(2).questionText, QStringLiteral("Question 9-2"));

    // Dropping five bytes cuts the last record short; the failed load keeps the entries of the
    // last good load.
    t.writeFile(name, first.left(first.size() - 5));
    const auto error = loadQuestionBank(t.folder(), bank);
    QVERIFY(error);
    QCOMPARE(error->kind, BankReadError::Kind::TruncatedRecord);
    QCOMPARE(bank.pool(1).entry(2).questionText, QStringLiteral("Question 9-2"));

    // The first bytes again must replace the edited ones.
    t.writeFile(name, first);
    QVERIFY(!loadQuestionBank(t.folder(), bank));
    QCOMPARE(bank.pool(1).entry(2).questionText, QStringLiteral("Question 1-2"));

    // The same file read by a window with other capacities is read for that window.
    QuestionBank ticTac(ticTacToeBankLayout(BankWindow::ScriptureTicTacToeWindow, 2));
    QVERIFY(!loadQuestionBank(t.folder(), ticTac));
    // The same file loads under the tic-tac-toe capacities, with section 4 holding 3 entries.
    QCOMPARE(ticTac.pool(4).n(), 3);

    EngineContext other;
    other.writeFile(name, first);
    QuestionBank again(scriptureBankLayout(2));
    QVERIFY(!loadQuestionBank(other.folder(), again));
    QCOMPARE(again.pool(3).entry(3), generatedEntry(3, 3));
    QVERIFY(QFile::remove(other.filePath(name)));
    // Once the file is gone, what was read from it earlier must not stand in for it.
    QCOMPARE(loadQuestionBank(other.folder(), again)->kind, BankReadError::Kind::MissingFile);
}

void QuestionBankTest::anyBytesReadSafely()
{
    // Random files of records built from the pieces that matter to the format, now and then
    // with a stray byte: the reader must never crash, and whatever it accepts keeps within the
    // capacities.
    const QList<QByteArray> firsts{"\"Q\"", "END", "END", "\"END\"", "\"\"", "x", "\"open"};
    const QList<QByteArray> seconds{"\"*A*B*C*D*\"", "END", "\"\"", "*", "\"*\xE9**\""};
    const QList<QByteArray> separators{",", ",", "\r\n", " , "};
    const QList<QByteArray> ends{"\r\n", "\n", "\r", ""};
    const QByteArray stray("\",\r\n*E \xEF");
    // A fixed seed makes every run test the same 5000 files.
    QRandomGenerator generator(2024);
    const auto pick = [&](const QList<QByteArray>& list) {
        return list.at(int(generator.bounded(int(list.size()))));
    };
    // Small capacities, so random files run over them often.
    const BankLayout small{BankWindow::ScriptureWindow, 0, QStringLiteral("X.Fil"), {2, 3, 1, 2}};
    int loaded = 0;
    for (int n = 0; n < 5000; ++n) {
        QByteArray bytes;
        // From 0 to 13 records, each built from a random first field, separator, second field and
        // line end.
        const int records = int(generator.bounded(14));
        for (int r = 0; r < records; ++r) {
            bytes += pick(firsts) + pick(separators) + pick(seconds) + pick(ends);
            // About one record in eight is followed by a stray byte put anywhere in the bytes so
            // far.
            if (generator.bounded(8) == 0)
                bytes.insert(int(generator.bounded(int(bytes.size()) + 1)),
                             stray.at(int(generator.bounded(int(stray.size())))));
        }
        const BankReadResult read = readQuestionBankBytes(bytes, small);
        // Refusals are allowed; only accepted readings are checked.
        if (!read.ok())
            continue;
        ++loaded;
        QCOMPARE(read.sections.size(), 4);
        for (int s = 0; s < 4; ++s)
            QVERIFY(read.sections.at(s).size() <= small.capacities.at(s));
        for (const auto& section : read.sections) {
            for (const QuestionEntry& e : section)
                splitChoiceList(e.choiceList);
        }
    }
    // Shows some files were accepted, so the checks above ran at all.
    QVERIFY(loaded > 0);
}

// A bank of commas within the byte bound is some 900,000 empty records; the reading holds no more
// than the slot past the first section's room before it refuses the file.
void QuestionBankTest::aFileOfCommasIsReadNoFurtherThanItsRoom()
{
    const BankLayout layout = ticTacToeBankLayout(BankWindow::ScriptureTicTacToeWindow, 3);
    // One byte under the question-bank read bound, so size alone does not refuse it.
    const QByteArray commas(qsizetype(readBound(FileKind::QuestionBank).bytes) - 1, ',');
    const BankReadResult read = readQuestionBankBytes(commas, layout);
    QVERIFY(!read.ok());
    QCOMPARE(read.error->kind, BankReadError::Kind::OverCapacity);
    QCOMPARE(read.error->section, 1);
    // Reading stops in section 1: only it is returned, holding its capacity plus one entry.
    QCOMPARE(read.sections.size(), 1);
    QCOMPARE(read.sections.first().size(), layout.capacities.first() + 1);
}

KORVEL_TEST_CLASS(QuestionBankTest)
#include "QuestionBankTest.moc"
