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
    std::function<bool(TestContext&)> save;
    // Whether it writes through the program folder's file layer (the layout file lies elsewhere).
    bool folderLayer = true;
};

// The launcher layout saved as the running program saves it, by a store whose user settings
// folder holds the test's program folder: its file is "User1.conf" there. A new store each time,
// as at every start, reads the file afresh.
bool saveLayout(TestContext& tc, const QString& layout)
{
    const QFileInfo folder(tc.folderPath());
    QtToolbarLayoutStore store(folder.absolutePath());
    return store.save(folder.fileName(), "User1", "Toolbar1", layout);
}

QMap<QString, Writer> writers()
{
    QMap<QString, Writer> all;
    QByteArray colors;
    for (int r = 1; r <= 61; ++r)
        colors += recordString(QByteArray::number(r * 1000), 20);
    all.insert("panel colour",
               {"GColor1.Fil", Form::Settings, colors, [](TestContext& tc) {
                    return tc.ctx().settings.writeString(records::PresidentsColorSlot, "255");
                }});
    all.insert("background", {"HINV3.Fil", Form::Settings,
                              QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                         "\x03\0\xff\0\0\0\0\0\0\0",
                                         30),
                              [](TestContext& tc) {
                                  return tc.ctx().settings.writeTagged(
                                      records::BackgroundSlot, TaggedValue::fromText("Def"));
                              }});
    QByteArray sounds;
    for (const char* text : {"", "", "Old.wav", "10", "", "No"})
        sounds += recordString(text, 20);
    all.insert("sound settings",
               {"Quillon2.BMP", Form::Settings, sounds, [](TestContext& tc) {
                    return tc.ctx().settings.writeStrings(SettingsFile::Quillon2,
                                                          {{3, "New.wav"}, {4, "99"}, {6, "Yes"}});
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
                saved = w.save(tc);
                QCOMPARE(layer.replacements(), 1);
                tc.ctx().folder.setFileLayer(nullptr);
            } else {
                const FileSizeLimit limit(1);
                saved = w.save(tc);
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

    void unreadBytesAreKeptAsACopy_data() { addWriterRows(); }
    void unreadBytesAreKeptAsACopy()
    {
        QFETCH(QString, writer);
        const Writer w = writers().value(writer);
        QByteArray utf16("\xff\xfe", 2);
        for (char c : QByteArray("\"Ann\",1,\"ANN\",\"100%\",\"1:00\"\r\n"))
            utf16 += QByteArray(1, c) + '\0';
        QByteArray garbage;
        for (int i = 0; i < 3000; ++i)
            garbage += char((i * 7919 + 13) % 251);
        const QString backup = w.file + QStringLiteral(".bak");

        TestContext tc;
        tc.writeFile(w.file, utf16);
        QVERIFY(w.save(tc));
        const QByteArray saved = tc.readFile(w.file);
        if (w.form == Form::Settings) {
            // Settings are changed record by record: every byte no setting wrote is still there.
            QVERIFY(!QFile::exists(tc.filePath(backup)));
            QVERIFY(saved.size() >= utf16.size());
            int kept = 0;
            for (int i = 0; i < utf16.size(); ++i)
                kept += saved.at(i) == utf16.at(i);
            QVERIFY(kept >= utf16.size() - 60);
            return;
        }
        QCOMPARE(tc.readFile(backup), utf16);
        QVERIFY(saved != utf16);

        // The next good save keeps that copy as it is.
        QVERIFY(w.save(tc));
        QCOMPARE(tc.readFile(backup), utf16);

        // Only the next file that is not understood takes its place.
        tc.writeFile(w.file, garbage);
        QVERIFY(w.save(tc));
        QCOMPARE(tc.readFile(backup), garbage);
        // A whole file is the new one; records are written into the old bytes, which stay past
        // them.
        if (w.form == Form::Whole)
            QCOMPARE(tc.readFile(w.file), saved);
        else
            QVERIFY(tc.readFile(w.file).size() >= garbage.size());
        QVERIFY(tc.readFile(w.file) != garbage);

        // A copy that cannot be made stops the save: the file and the older copy stay.
        tc.writeFile(w.file, utf16);
        {
            const FileSizeLimit limit(1);
            QVERIFY(!w.save(tc));
        }
        QCOMPARE(tc.readFile(w.file), utf16);
        QCOMPARE(tc.readFile(backup), garbage);
        QCOMPARE(entriesOf(tc.folderPath()), QStringList({w.file, backup}));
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
        QVERIFY(w.save(tc));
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
        const QStringList stale{"." + w.file + ".Ab3dE6gH.tmp", "." + w.file + ".bak.Zz09yY12.tmp"};
        const timespec longAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        for (const QString& name : stale) {
            tc.writeFile(name, "cut off");
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(tc.filePath(name)).constData(), longAgo,
                                0) == 0);
        }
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
    }
};

KORVEL_TEST_CLASS(SaveSafetyTest)
#include "SaveSafetyTest.moc"
