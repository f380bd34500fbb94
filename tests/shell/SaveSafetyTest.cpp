#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/matching/engine/FamilyNamesFile.h"
#include "activities/ordering/engine/NewPresidentEntry.h"
#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "app/WrittenFiles.h"
#include "files/RecordFile.h"
#include "files/SettingsRecords.h"
#include "platform/QtServices.h"
#include "support/FakeServices.h"
#include "support/FileFaults.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {
QByteArray recordString(const QByteArray& text, int length)
{
    return (QByteArray(1, char(text.size())) + '\0' + text).leftJustified(length, '\0');
}

ordering::HallEntries hallOf(const QStringList& names)
{
    ordering::HallEntries hall;
    for (int i = 0; i < names.size(); ++i)
        hall[std::size_t(i)] = {QStringLiteral("03-04-2025"), names.at(i),
                                ordering::hallAccuracyText(100 - i),
                                quiz::ClockTime{1, 5 * i}.text()};
    return hall;
}

QStringList familyNames(const QString& stem)
{
    QStringList names;
    for (int i = 1; i <= matching::FamilyNameCount; ++i)
        names << stem + QString::number(i);
    return names;
}

// How a writer treats an old file it does not understand.
enum class Form {
    Settings, // records of any bytes: changed in place, every other byte kept
    Records,  // fixed records of a form: a file not of that form keeps a copy
    Whole,    // one text file, replaced whole: a file not of its form keeps a copy
};

// One writer of the program: the file it saves, an old file it reads as its own, and the save.
struct Writer {
    QString file;
    Form form;
    QByteArray good;
    std::function<FileSave(TestContext&)> save;
    // Whether it writes through the program folder's file layer (the layout file lies elsewhere).
    bool folderLayer = true;
};

// The launcher layout saved as the running program saves it, by a store whose user settings
// folder holds the test's program folder: its file is "User1.conf" there. A new store each time,
// as at every start, reads the file afresh.
FileSave saveLayout(TestContext& tc, const QString& layout)
{
    const QFileInfo folder(tc.folderPath());
    QtToolbarLayoutStore store(folder.absolutePath());
    return store.save(folder.fileName(), "User1", "Toolbar1", layout);
}

// A settings save as the store reports it: whether it went through, and the copy it noted.
FileSave settingsSave(TestContext& tc, bool saved)
{
    const QList<KeptCopy> copies = tc.ctx().settings.takeCopies();
    return {saved, copies.isEmpty() ? std::nullopt : std::optional(copies.last())};
}

QMap<QString, Writer> writers()
{
    QMap<QString, Writer> all;
    QByteArray colors;
    for (int r = 1; r <= 61; ++r)
        colors += recordString(QByteArray::number(r * 1000), 20);
    all.insert("panel colour",
               {"GColor1.Fil", Form::Settings, colors, [](TestContext& tc) {
                    return settingsSave(
                        tc, tc.ctx().settings.writeString(records::PresidentsColorSlot, "255"));
                }});
    all.insert("background", {"HINV3.Fil", Form::Settings,
                              QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                         "\x03\0\xff\0\0\0\0\0\0\0",
                                         30),
                              [](TestContext& tc) {
                                  return settingsSave(tc, tc.ctx().settings.writeTagged(
                                                              records::BackgroundSlot,
                                                              TaggedValue::fromText("Def")));
                              }});
    QByteArray sounds;
    for (const char* text : {"", "", "Old.wav", "10", "", "No"})
        sounds += recordString(text, 20);
    all.insert("sound settings",
               {"Quillon2.BMP", Form::Settings, sounds, [](TestContext& tc) {
                    return settingsSave(
                        tc, tc.ctx().settings.writeStrings(
                                SettingsFile::Quillon2, {{3, "New.wav"}, {4, "99"}, {6, "Yes"}}));
                }});
    QByteArray names;
    for (const QString& name : familyNames("Old"))
        names += recordString(name.toLatin1(), matching::FamilyNameRecordLength);
    all.insert("family names", {"FNames.Fil", Form::Records, names, [](TestContext& tc) {
                                    return matching::writeFamilyNames(tc.ctx().folder,
                                                                      familyNames("New"));
                                }});
    all.insert("new president",
               {"Nametxt.Fil", Form::Whole, "\"ANN OLD\",\"OCT. 12 2030   AGE - 75\"\r\n",
                [](TestContext& tc) {
                    return ordering::writeNewPresidentFile(tc.ctx().folder,
                                                           {"BEN NEW", "JAN. 2 2031   AGE - 80"});
                }});
    const struct {
        const char* label;
        ordering::OrderingList list;
    } halls[] = {{"presidents hall", ordering::OrderingList::Presidents},
                 {"Book of Mormon hall", ordering::OrderingList::BookOfMormon},
                 {"New Testament hall", ordering::OrderingList::NewTestament}};
    for (const auto& hall : halls) {
        const ordering::OrderingList list = hall.list;
        all.insert(hall.label, {ordering::hallOfFameFileName(list), Form::Whole,
                                ordering::hallOfFameBytes(hallOf({"ANN", "BEN", "CY"})),
                                [list](TestContext& tc) {
                                    return ordering::writeHallOfFameFile(
                                        tc.ctx().folder, list, hallOf({"DEE", "ANN", "BEN", "CY"}));
                                }});
    }
    QByteArray quotes;
    for (int r = 1; r <= 20; ++r)
        quotes += recordString(r % 3 ? QByteArray(" #       ") : QByteArray("ANN# 901:30"),
                               articles::HallRecordLength);
    all.insert("articles hall entry",
               {articles::HallOfFameFile, Form::Records, quotes, [](TestContext& tc) {
                    return articles::writeHallRecord(tc.ctx().folder, 7, "ZED#1000:59");
                }});
    all.insert("articles hall emptied",
               {articles::HallOfFameFile, Form::Records, quotes,
                [](TestContext& tc) { return articles::clearHallOfFameFile(tc.ctx().folder); }});
    all.insert("toolbar layout", {"User1.conf", Form::Whole, "[General]\nToolbar1=\"1,2,31\"\n",
                                  [](TestContext& tc) { return saveLayout(tc, "1,5,31"); }, false});
    return all;
}

// A file the writer does not read as its own, marked apart from others by `mark`: for a settings
// file (records of any bytes) one larger than any settings file, else the text of another editor.
QByteArray otherEditorText(char mark)
{
    QByteArray utf16("\xff\xfe", 2);
    for (char c : QByteArray("\"Ann\",1,\"ANN\",\"100%\",\"1:00\"\r\n") + mark)
        utf16 += QByteArray(1, c) + '\0';
    return utf16;
}

QByteArray damaged(const Writer& w, char mark)
{
    if (w.form != Form::Settings)
        return otherEditorText(mark);
    QByteArray big(kMaxContentFileBytes + 1, '\0');
    big[0] = mark;
    return big;
}

void addWriterRows()
{
    QTest::addColumn<QString>("writer");
    for (const QString& label : writers().keys())
        QTest::newRow(qPrintable(label)) << label;
}
} // namespace

// Every writer of the program on a full disk and over files it could not read: a save that does
// not reach the disk whole leaves the old file as it was and says so; a file the program could not
// read is never lost to a save.
class SaveSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data() { addWriterRows(); }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, writer);
        const Writer w = writers().value(writer);
        // A disk full from the first byte, one that fills part way, and the real thing: the
        // system refusing every byte past the first (what a full disk does to the program).
        for (int run = 0; run < 3; ++run) {
            TestContext tc;
            tc.writeFile(w.file, w.good);
            const QStringList before = entriesOf(tc.folderPath());
            bool saved = true;
            if (run < 2 && !w.folderLayer)
                continue;
            if (run < 2) {
                const FullDiskLayer layer(run == 0 ? 0 : 25);
                tc.ctx().folder.setFileLayer(&layer);
                saved = w.save(tc).saved;
                QCOMPARE(layer.replacements(), 1);
                tc.ctx().folder.setFileLayer(nullptr);
            } else {
                const FileSizeLimit limit(1);
                saved = w.save(tc).saved;
            }
            QVERIFY2(!saved, qPrintable(QStringLiteral("run %1").arg(run)));
            QCOMPARE(tc.readFile(w.file), w.good);
            // Nothing is left beside it: no temporary file, no copy.
            QCOMPARE(entriesOf(tc.folderPath()), before);
            // Room again: the same save goes through.
            QVERIFY(w.save(tc));
            QVERIFY(tc.readFile(w.file) != w.good);
            QCOMPARE(entriesOf(tc.folderPath()), before);
        }
    }

    // Settings are records of any bytes, changed record by record: a file of other bytes keeps
    // every byte no setting wrote, and needs no copy.
    void settingsFilesKeepTheirOtherBytes()
    {
        const QByteArray utf16 = otherEditorText('1');
        for (const Writer& w : writers()) {
            if (w.form != Form::Settings)
                continue;
            TestContext tc;
            tc.writeFile(w.file, utf16);
            const FileSave save = w.save(tc);
            QVERIFY(save);
            QVERIFY(!save.copy);
            const QByteArray saved = tc.readFile(w.file);
            QVERIFY(saved.size() >= utf16.size());
            int kept = 0;
            for (int i = 0; i < utf16.size(); ++i)
                kept += saved.at(i) == utf16.at(i);
            QVERIFY(kept >= utf16.size() - 60);
            QCOMPARE(entriesOf(tc.folderPath()), QStringList{w.file});
        }
    }

    // A file the program could not read as its records (a settings file: one larger than any of
    // its kind) is never lost to a save, nor is any file beside it: its copy takes the first name
    // of "<name>.bak", "<name>.bak2", ... that nothing holds in any case, and the save names it.
    // A file damaged again keeps its copy under the next name. With no name free the save is
    // refused, and the file and every copy stay as they were.
    void damagedFilesKeepCopiesUnderFreeNames_data() { addWriterRows(); }
    void damagedFilesKeepCopiesUnderFreeNames()
    {
        QFETCH(QString, writer);
        const Writer w = writers().value(writer);
        const CopyReason reason =
            w.form == Form::Settings ? CopyReason::TooLarge : CopyReason::NotRecords;
        const QByteArray own("the family's own copy");
        TestContext tc;
        tc.writeFile(w.file + ".bak", own);
        const auto saveKeepsCopy = [&](const QByteArray& damage, int n) {
            tc.writeFile(w.file, damage);
            const FileSave save = w.save(tc);
            QVERIFY(save);
            QVERIFY(save.keptCopy());
            const KeptCopy copy = *save.keptCopy();
            QCOMPARE(QFileInfo(copy.file).fileName(), w.file);
            QCOMPARE(QFileInfo(copy.copy).fileName(), QFileInfo(copyPathOf(w.file, n)).fileName());
            QCOMPARE(QFileInfo(copy.copy).absolutePath(), QFileInfo(copy.file).absolutePath());
            QCOMPARE(copy.reason, reason);
            QCOMPARE(tc.readFile(QFileInfo(copy.copy).fileName()), damage);
            QVERIFY(tc.readFile(w.file) != damage);
        };

        saveKeepsCopy(damaged(w, '1'), 2);
        // A good save keeps no copy and leaves every one as it is.
        const FileSave good = w.save(tc);
        QVERIFY(good);
        QVERIFY(!good.copy);
        tc.writeFile(w.file.toUpper() + ".BAK3", own);
        saveKeepsCopy(damaged(w, '2'), 4);
        QCOMPARE(tc.readFile(w.file + ".bak2"), damaged(w, '1'));
        QCOMPARE(tc.readFile(w.file + ".bak"), own);
        QCOMPARE(tc.readFile(w.file.toUpper() + ".BAK3"), own);

        for (int n = 5; n <= kCopyNames; ++n)
            tc.writeFile(copyPathOf(w.file, n), own);
        tc.writeFile(w.file, damaged(w, '3'));
        const QStringList before = entriesOf(tc.folderPath());
        const FileSave refused = w.save(tc);
        QVERIFY(!refused);
        QVERIFY(refused.noCopyKept());
        QCOMPARE(QFileInfo(refused.copy->file).fileName(), w.file);
        QCOMPARE(tc.readFile(w.file), damaged(w, '3'));
        QCOMPARE(entriesOf(tc.folderPath()), before);
        QCOMPARE(tc.readFile(w.file + ".bak4"), damaged(w, '2'));

        // A name free again, on a full disk: a copy that cannot be written whole is none, and a
        // copy kept by a save that then fails (a second name, which takes no room) is taken back.
        QVERIFY(QFile::remove(tc.filePath(copyPathOf(w.file, kCopyNames))));
        const QStringList room = entriesOf(tc.folderPath());
        {
            const FileSizeLimit limit(1);
            const FileSave full = w.save(tc);
            QVERIFY(!full);
            QCOMPARE(full.noCopyKept(), w.form != Form::Settings);
        }
        QCOMPARE(entriesOf(tc.folderPath()), room);
        QCOMPARE(tc.readFile(w.file), damaged(w, '3'));
    }

    void unreadableFilesAreNotReplaced_data() { addWriterRows(); }
    void unreadableFilesAreNotReplaced()
    {
        QFETCH(QString, writer);
        const Writer w = writers().value(writer);
        {
            TestContext tc;
            tc.writeFile(w.file, w.good);
            {
                const WithoutReadPermission unreadable(tc.filePath(w.file));
                if (!unreadable.active())
                    QSKIP("this user reads every file");
                QVERIFY(!w.save(tc));
            }
            QCOMPARE(tc.readFile(w.file), w.good);
            QCOMPARE(entriesOf(tc.folderPath()), QStringList{w.file});
        }
        for (const bool folder : {true, false}) {
            TestContext tc;
            const QByteArray path = QFile::encodeName(tc.filePath(w.file));
            QVERIFY(folder ? ::mkdir(path.constData(), 0700) == 0
                           : ::mkfifo(path.constData(), 0600) == 0);
            QVERIFY(!w.save(tc));
            struct stat st {};
            QVERIFY(::lstat(path.constData(), &st) == 0);
            QVERIFY(folder ? S_ISDIR(st.st_mode) : S_ISFIFO(st.st_mode));
            QCOMPARE(entriesOf(tc.folderPath()), QStringList{w.file});
        }
    }

    // A file too large to be read is never read, nor does it stop the save: it is kept whole as
    // its copy under a second name (nothing is copied), and the new file holds what the program
    // saves (for a record file, the records its readers use with the new ones).
    void oversizedFiles_data() { addWriterRows(); }
    void oversizedFiles()
    {
        QFETCH(QString, writer);
        const Writer w = writers().value(writer);
        TestContext tc;
        tc.writeFile(w.file, w.good);
        QFile file(tc.filePath(w.file));
        QVERIFY(file.resize(kMaxContentFileBytes + 1));
        struct stat old {};
        QVERIFY(::stat(QFile::encodeName(tc.filePath(w.file)).constData(), &old) == 0);
        const FileSave save = w.save(tc);
        QVERIFY(save);
        QVERIFY(save.keptCopy());
        QCOMPARE(QFileInfo(save.keptCopy()->copy).fileName(), w.file + ".bak");
        QCOMPARE(save.keptCopy()->reason, CopyReason::TooLarge);
        struct stat copy {};
        QVERIFY(::stat(QFile::encodeName(tc.filePath(w.file + ".bak")).constData(), &copy) == 0);
        QCOMPARE(copy.st_ino, old.st_ino);
        QCOMPARE(copy.st_size, kMaxContentFileBytes + 1);
        const QByteArray now = tc.readFile(w.file);
        // Never the whole of it again: at most the records the program reads.
        QVERIFY(now.size() < 8000);
        if (w.form != Form::Whole)
            QVERIFY(now.size() >= w.good.size());
        QCOMPARE(entriesOf(tc.folderPath()), QStringList({w.file, w.file + ".bak"}));
        // The next save finds a file of its own and leaves the copy as it is.
        QVERIFY(w.save(tc));
        QCOMPARE(QFileInfo(tc.filePath(w.file + ".bak")).size(), kMaxContentFileBytes + 1);
    }

    // Copies a person made beside a file, under names of their own, survive every save of it,
    // good or failed; what saves cut off long ago left (the program's own hidden temporary files)
    // goes with the next good one.
    void copiesBesideTheFileSurvive_data() { addWriterRows(); }
    void copiesBesideTheFileSurvive()
    {
        QFETCH(QString, writer);
        const Writer w = writers().value(writer);
        TestContext tc;
        tc.writeFile(w.file, w.good);
        const QStringList copies{w.file + ".Backup", w.file + ".Before", w.file + ".bak.Oldest",
                                 w.file + ".Copy01", w.file + ".AbCdEf", w.file + ".bak.QwErTy"};
        for (const QString& name : copies)
            tc.writeFile(name, "the family's own copy");
        const QStringList stale{"." + w.file + ".Ab3dE6gH.tmp", "." + w.file + ".bak.Zz09yY12.tmp",
                                "." + w.file + ".bak2.Zz09yY12.tmp"};
        const auto leaveOld = [&](const QStringList& names) {
            const timespec longAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
            for (const QString& name : names) {
                tc.writeFile(name, "cut off");
                QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(tc.filePath(name)).constData(),
                                    longAgo, 0) == 0);
            }
        };
        leaveOld(stale);
        QStringList all = entriesOf(tc.folderPath());

        {
            const FileSizeLimit limit(1);
            QVERIFY(!w.save(tc));
        }
        QCOMPARE(tc.readFile(w.file), w.good);
        QCOMPARE(entriesOf(tc.folderPath()), all);

        QVERIFY(w.save(tc));
        QVERIFY(tc.readFile(w.file) != w.good);
        for (const QString& name : stale)
            all.removeOne(name);
        QCOMPARE(entriesOf(tc.folderPath()), all);
        for (const QString& name : copies)
            QCOMPARE(tc.readFile(name), QByteArray("the family's own copy"));

        // The sweep at start-up takes what cut-off saves of the program's own files and their
        // copies left, in any case, and leaves other hidden temporary files alone.
        if (!w.folderLayer)
            return;
        QVERIFY(hasEntryNamed(writtenFileNames(), w.file));
        const QStringList ownStale{"." + w.file.toLower() + ".Ab3dE6gH.tmp",
                                   "." + w.file + ".BAK7.Zz09yY12.tmp"};
        const QStringList others{".Family photo.jpg.Q1w2E3r4.tmp", ".notes.txt.12345678.tmp",
                                 "." + w.file + ".old.Ab3dE6gH.tmp"};
        leaveOld(ownStale + others);
        all = entriesOf(tc.folderPath());
        removeStaleTemporaries(tc.folderPath(), writtenFileNames());
        for (const QString& name : ownStale)
            all.removeOne(name);
        QCOMPARE(entriesOf(tc.folderPath()), all);
    }
};

KORVEL_TEST_CLASS(SaveSafetyTest)
#include "SaveSafetyTest.moc"
