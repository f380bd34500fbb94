#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/crossword/engine/CrosswordPuzzleSources.h"
#include "activities/history/engine/HistoryEvents.h"
#include "activities/history/engine/MapQuestions.h"
#include "activities/matching/engine/FamilyNamesFile.h"
#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "activities/ordering/engine/OrderingLists.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "activities/thoughts/engine/ThoughtFile.h"
#include "activities/wordgames/engine/ScrambleWords.h"
#include "files/RecordFile.h"
#include "files/SettingsRecords.h"
#include "platform/HelpViewer.h"
#include "platform/WavFile.h"
#include "shell/ProgramConfig.h"
#include "support/DamagedFiles.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// What a reader made of a file.
enum class Outcome {
    Content,  // the good file's values, whole
    Refused,  // nothing of it: the load error, or no record
    Fallback, // the reader's own defaults, or what it held before
    Other,    // anything else: part of the file, or values no good file holds
};

enum class Damage { Good, Empty, Cut, Garbage, Huge, Directory, Fifo, DevZeroLink, Utf16, NoRead };

struct Reader {
    QString file;
    FileKind kind;
    QByteArray good;
    // Reads the file from the folder as the program does, and says what came of it.
    std::function<Outcome(TestContext&)> read;
    // What a damaged file gives when it is not what every other damage gives.
    QHash<int, Outcome> exceptions;
    int readings = 1; // how many times one read may read the file (a bank is read up to three)
};

// A reader of record files uses the file's first records: a huge file gives them all the same.
bool readsFirstBytes(FileKind kind)
{
    return readBound(kind).past == PastBound::FirstBytes;
}

Outcome expectedOutcome(const Reader& r, Damage damage)
{
    if (damage == Damage::Good)
        return Outcome::Content;
    if (r.exceptions.contains(int(damage)))
        return r.exceptions.value(int(damage));
    if (damage == Damage::Huge && readsFirstBytes(r.kind))
        return Outcome::Content;
    // Files read whole are refused; files read by record fall back record by record.
    return readsFirstBytes(r.kind) || r.kind == FileKind::ProgramConfig ? Outcome::Fallback
                                                                        : Outcome::Refused;
}

// Where to cut a file: in the middle, moved on into a quoted text field where the file has them,
// as a full disk cuts a file.
qsizetype cutPoint(const QByteArray& good)
{
    const qsizetype half = good.size() / 2;
    if (!good.contains('"'))
        return half;
    bool inside = good.left(half).count('"') % 2 == 1;
    for (qsizetype p = half; p < good.size(); ++p) {
        if (inside && good.at(p) != '"')
            return p;
        if (good.at(p) == '"')
            inside = !inside;
    }
    return half;
}

QByteArray recordBytes(const QList<QString>& texts, int length)
{
    QByteArray bytes;
    for (const QString& t : texts)
        bytes += *recordfile::encodeString(t, length);
    return bytes;
}

ordering::HallEntries hallOf(const QString& firstName)
{
    ordering::HallEntries hall;
    for (int i = 0; i < ordering::HallPlaces; ++i)
        hall[std::size_t(i)] = {QStringLiteral("01-02-2026"), firstName + QString::number(i),
                                QStringLiteral("100%"), QStringLiteral("1:%1").arg(10 + i)};
    return hall;
}

Outcome outcomeOf(bool ok, bool whole)
{
    return !ok ? Outcome::Refused : whole ? Outcome::Content : Outcome::Other;
}

QList<Reader> readers()
{
    using namespace korvel::ordering;
    QList<Reader> list;
    const auto orderingList = [](OrderingList which) {
        return [which](TestContext& tc) {
            const OrderingListData data = readOrderingList(tc.ctx().folder, which);
            return outcomeOf(data.ok(), data.names.size() >= 15);
        };
    };
    list.append({QStringLiteral("BMTXT.Fil"),
                 FileKind::QuestionBank,
                 shippedContent(QStringLiteral("BMTXT.Fil")),
                 [](TestContext& tc) {
                     return outcomeOf(
                         readQuestionBankFile(tc.ctx().folder, quiz::scriptureBankLayout(3)).ok(),
                         true);
                 },
                 {},
                 3});
    list.append({QStringLiteral("Prestxt.Fil"),
                 FileKind::PresidentsList,
                 shippedContent(QStringLiteral("Prestxt.Fil")),
                 orderingList(OrderingList::Presidents),
                 {}});
    list.append({QStringLiteral("BofMrnd.Fil"),
                 FileKind::BookOfMormonList,
                 shippedContent(QStringLiteral("BofMrnd.Fil")),
                 orderingList(OrderingList::BookOfMormon),
                 // A list file without its names takes the load error, not a fallback.
                 {{int(Damage::Empty), Outcome::Refused},
                  {int(Damage::Cut), Outcome::Refused},
                  {int(Damage::Garbage), Outcome::Refused},
                  {int(Damage::Directory), Outcome::Refused},
                  {int(Damage::Fifo), Outcome::Refused},
                  {int(Damage::DevZeroLink), Outcome::Refused},
                  {int(Damage::Utf16), Outcome::Refused},
                  {int(Damage::NoRead), Outcome::Refused}}});
    list.append({QStringLiteral("NTrnd.Fil"), FileKind::NewTestamentList,
                 shippedContent(QStringLiteral("NTrnd.Fil")),
                 orderingList(OrderingList::NewTestament), list.last().exceptions});
    list.append({QStringLiteral("BMhof.Fil"),
                 FileKind::OrderingHallOfFame,
                 hallOfFameBytes(hallOf(QStringLiteral("GOOD"))),
                 [](TestContext& tc) {
                     // What the window held before: kept where the file gives nothing.
                     HallEntries entries = hallOf(QStringLiteral("HELD"));
                     readHallOfFameFile(tc.ctx().folder, OrderingList::BookOfMormon, entries);
                     return entries == hallOf(QStringLiteral("GOOD"))   ? Outcome::Content
                            : entries == hallOf(QStringLiteral("HELD")) ? Outcome::Fallback
                                                                        : Outcome::Other;
                 },
                 // The lines before the cut are read; the places after it keep what they held.
                 {{int(Damage::Cut), Outcome::Other}}});
    list.append(
        {QStringLiteral("QuotHof.Fil"),
         FileKind::ArticlesHallOfFame,
         recordBytes({articles::hallRecordText(QStringLiteral("ANN"), 100, QStringLiteral("1:05")),
                      articles::hallRecordText(QStringLiteral("BO"), 90, QStringLiteral("2:10"))},
                     articles::HallRecordLength),
         [](TestContext& tc) {
             const QList<QStringList> rows = articles::hallListing(tc.ctx().folder);
             return rows.size() == 2 ? Outcome::Content
                    : rows.isEmpty() ? Outcome::Fallback
                                     : Outcome::Other;
         },
         // Cut inside its second record: the first holder stays.
         {{int(Damage::Cut), Outcome::Other}}});
    list.append({QStringLiteral("Nametxt.Fil"),
                 FileKind::NewPresident,
                 QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n"),
                 [](TestContext& tc) {
                     const NewPresidentRead read = readNewPresidentFile(tc.ctx().folder);
                     return outcomeOf(read.status == NewPresidentRead::Status::Ok,
                                      read.record.name == QStringLiteral("THOMAS S. MONSON"));
                 },
                 // No record is the entry file's fallback.
                 {{int(Damage::Empty), Outcome::Refused},
                  {int(Damage::Cut), Outcome::Refused},
                  {int(Damage::Garbage), Outcome::Refused},
                  {int(Damage::Directory), Outcome::Refused},
                  {int(Damage::Fifo), Outcome::Refused},
                  {int(Damage::DevZeroLink), Outcome::Refused},
                  {int(Damage::Utf16), Outcome::Refused},
                  {int(Damage::NoRead), Outcome::Refused}}});
    const QStringList goodNames{QStringLiteral("ANN"), QStringLiteral("BO"), QStringLiteral("CY")};
    list.append({QStringLiteral("FNames.Fil"),
                 FileKind::FamilyNames,
                 recordBytes(goodNames + QStringList(matching::FamilyNameCount - 3),
                             matching::FamilyNameRecordLength),
                 [goodNames](TestContext& tc) {
                     QStringList names;
                     matching::readFamilyNames(tc.ctx().folder, matching::FamilyNameCount, names);
                     const QStringList empty(matching::FamilyNameCount);
                     return names.mid(0, 3) == goodNames && names.mid(3) == empty.mid(3)
                                ? Outcome::Content
                            : names == empty ? Outcome::Fallback
                                             : Outcome::Other;
                 },
                 // Cut in the second half: the names before it stay.
                 {{int(Damage::Cut), Outcome::Content}}});
    list.append({QStringLiteral("GColor3.Fil"),
                 FileKind::Settings,
                 QByteArray(680, '\0') + *recordfile::encodeString(QStringLiteral("Yes"), 20),
                 [](TestContext& tc) {
                     // As the main window takes the record: "Yes" first, or the full screen.
                     const QString text = tc.ctx().settings.readString(records::DisplayModeSlot);
                     return text.startsWith(QStringLiteral("Yes")) ? Outcome::Content
                                                                   : Outcome::Fallback;
                 },
                 {}});
    list.append({QStringLiteral("Wsctxt.Fil"),
                 FileKind::WordFile,
                 shippedContent(QStringLiteral("Wsctxt.Fil")),
                 [](TestContext& tc) {
                     const wordgames::ScrambleLevels levels =
                         wordgames::readScrambleWordFile(tc.ctx().folder, "Wsctxt.Fil");
                     return outcomeOf(!levels.problem && !levels.isEmpty(), true);
                 },
                 {}});
    list.append({QStringLiteral("Cwpge1.Fil"),
                 FileKind::CrosswordPuzzle,
                 shippedContent(QStringLiteral("Cwpge1.Fil")),
                 [](TestContext& tc) {
                     return outcomeOf(crossword::readPuzzleFile(tc.ctx().folder, "Cwpge1.Fil",
                                                                crossword::CrosswordLevel::Level1)
                                          .ok(),
                                      true);
                 },
                 {}});
    list.append({QStringLiteral("Tln10.Fil"),
                 FileKind::Timeline,
                 shippedContent(QStringLiteral("Tln10.Fil")),
                 [](TestContext& tc) {
                     const history::HistoryEventsRead read =
                         history::readTimelineFile(tc.ctx().folder);
                     return outcomeOf(read.ok(), read.events.size() == 105);
                 },
                 {}});
    list.append({QStringLiteral("Map1.Fil"),
                 FileKind::MapQuestions,
                 shippedContent(QStringLiteral("Map1.Fil")),
                 [](TestContext& tc) {
                     const history::MapQuestionsRead read =
                         history::readMapQuestionsFile(tc.ctx().folder);
                     return outcomeOf(read.ok(), read.questions.size() >= 55);
                 },
                 {}});
    list.append({QStringLiteral("Thought1.Fil"),
                 FileKind::Thoughts,
                 shippedContent(QStringLiteral("Thought1.Fil")),
                 [](TestContext& tc) {
                     const thoughts::ThoughtFile file =
                         thoughts::readThoughtFile(tc.ctx().folder, "Thought1.Fil", false);
                     return outcomeOf(!file.problem, file.texts.size() >= 50);
                 },
                 {{int(Damage::Empty), Outcome::Other}}});
    list.append({QStringLiteral("KorvelAct.hlp"),
                 FileKind::HelpFile,
                 shippedContent(QStringLiteral("KorvelAct.hlp")),
                 [](TestContext& tc) {
                     QtHelp help(tc.folderPath());
                     help.showTopic(1000);
                     const QString text = help.viewer()->currentText();
                     help.viewer()->close();
                     return text.contains(QStringLiteral("Program Overview")) ? Outcome::Content
                                                                              : Outcome::Refused;
                 },
                 // The topics before the cut still read.
                 {{int(Damage::Cut), Outcome::Content}}});
    list.append({QStringLiteral("Chime.wav"),
                 FileKind::SoundFile,
                 shippedContent(QStringLiteral("Chime.wav")),
                 [](TestContext& tc) {
                     // The sound service is handed paths; it must not trust them.
                     const WavFileRead wav = readWavFile(tc.filePath(QStringLiteral("Chime.wav")));
                     return outcomeOf(wav.parsed.ok(), wav.parsed.sound.samples.size() > 15000);
                 },
                 // A cut sound plays what it holds.
                 {{int(Damage::Cut), Outcome::Other}}});
    list.append({QStringLiteral("KorvelAct.ini"),
                 FileKind::ProgramConfig,
                 QByteArray("[WebSite]\r\nName=Our Site\r\nAddress=https://example.org/\r\n"
                            "[About]\r\nAccessCode=\"ABCD\"\r\n"),
                 [](TestContext& tc) {
                     const ProgramConfig config = ProgramConfig::load(tc.ctx().folder);
                     const ProgramConfig defaults;
                     if (config.webSiteName == QStringLiteral("Our Site") &&
                         config.accessCode == QStringLiteral("ABCD"))
                         return Outcome::Content;
                     return config.webSiteName == defaults.webSiteName &&
                                    config.webAddress == defaults.webAddress &&
                                    config.accessCode == defaults.accessCode
                                ? Outcome::Fallback
                                : Outcome::Other;
                 },
                 // The lines before the cut are read.
                 {{int(Damage::Cut), Outcome::Other}}});
    return list;
}

// Lowers the calling thread's power to read files whatever their permissions, so that a test run
// as root meets a file it may not read as anyone else would.
class FileOverrideLowered {
public:
    FileOverrideLowered()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FileOverrideLowered()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// Every entry of a folder: its name, kind, size and, for a small file, its bytes.
QStringList snapshot(const QString& folder)
{
    QStringList lines;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System)) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat st {};
        ::lstat(path.constData(), &st);
        QString line = QStringLiteral("%1 %2 %3").arg(name).arg(st.st_mode).arg(st.st_size);
        if (S_ISREG(st.st_mode) && st.st_size < 1024 * 1024) {
            QFile file(QString::fromLocal8Bit(path));
            if (file.open(QIODevice::ReadOnly))
                line += QString::fromLatin1(file.readAll().toHex());
        }
        lines.append(line);
    }
    return lines;
}

} // namespace

// Every reader of the program folder over the files a family's folder can hold: each takes its
// specified path (its load error, no record, or its fallback; never part of a damaged file or
// values no good file holds), reads no more than its bound, and leaves the folder as it was (a
// reader writes nothing, and creates no file in the place of an entry that is not one).
class EveryReaderTest : public QObject {
    Q_OBJECT

private slots:
    void damagedFiles_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("damage");
        const QList<Reader> all = readers();
        const char* damages[] = {"good",   "empty",    "cut",  "garbage",
                                 "200 MB", "a folder", "FIFO", "link /dev/zero",
                                 "UTF-16", "no read"};
        for (int r = 0; r < all.size(); ++r) {
            QVERIFY2(!all.at(r).good.isEmpty(), qPrintable(all.at(r).file));
            for (int d = 0; d <= int(Damage::NoRead); ++d)
                QTest::addRow("%s, %s", qPrintable(all.at(r).file), damages[d]) << r << d;
        }
    }

    void damagedFiles()
    {
        QFETCH(int, reader);
        QFETCH(int, damage);
        const Reader r = readers().at(reader);
        TestContext tc;
        const QString path = tc.filePath(r.file);
        const QByteArray local = QFile::encodeName(path);
        switch (Damage(damage)) {
        case Damage::Good:
            tc.writeFile(r.file, r.good);
            break;
        case Damage::Empty:
            tc.writeFile(r.file, QByteArray());
            break;
        case Damage::Cut:
            tc.writeFile(r.file, r.good.left(cutPoint(r.good)));
            break;
        case Damage::Garbage:
            tc.writeFile(r.file, garbageBytes(4000));
            break;
        case Damage::Huge: {
            tc.writeFile(r.file, r.good);
            QFile file(path);
            QVERIFY(file.resize(qint64(200) * 1024 * 1024));
            break;
        }
        case Damage::Directory:
            QVERIFY(QDir(tc.folderPath()).mkdir(r.file));
            break;
        case Damage::Fifo:
            QVERIFY(::mkfifo(local.constData(), 0600) == 0);
            break;
        case Damage::DevZeroLink:
            QVERIFY(::symlink("/dev/zero", local.constData()) == 0);
            break;
        case Damage::Utf16:
            tc.writeFile(r.file, asUtf16(r.good));
            break;
        case Damage::NoRead:
            tc.writeFile(r.file, r.good);
            QVERIFY(::chmod(local.constData(), 0) == 0);
            break;
        }

        const QStringList before = snapshot(tc.folderPath());
        const qint64 read = bytesReadByProcess();
        Outcome outcome;
        {
            FileOverrideLowered lowered;
            if (Damage(damage) == Damage::NoRead) {
                const int fd = ::open(local.constData(), O_RDONLY);
                if (fd >= 0) {
                    ::close(fd);
                    QSKIP("this process reads files whatever their permissions");
                }
            }
            outcome = r.read(tc);
        }
        const qint64 readNow = bytesReadByProcess();

        QCOMPARE(int(outcome), int(expectedOutcome(r, Damage(damage))));
        // The bound, for every reading the reader may make, and a little for what the process
        // reads besides (its own counters, the folder's listing).
        const qint64 allowed = r.readings * readBound(r.kind).bytes + 16 * 1024;
        QVERIFY2(readNow - read <= allowed,
                 qPrintable(QStringLiteral("read %1 bytes").arg(readNow - read)));
        QCOMPARE(snapshot(tc.folderPath()), before);
    }

    // The table's kinds hold what their readers read: every bank layout's records fit the banks'
    // bound.
    void boundsHoldTheLayouts()
    {
        for (const quiz::BankLayout& layout : quiz::bankLayouts()) {
            int records = layout.sectionCount() - 1; // the END records
            for (int capacity : layout.capacities)
                records += capacity;
            QVERIFY2(records <= bounds::BankRecords, qPrintable(layout.fileName));
        }
    }
};

KORVEL_TEST_CLASS(EveryReaderTest)
#include "EveryReaderTest.moc"
