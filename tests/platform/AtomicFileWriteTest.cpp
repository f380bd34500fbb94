#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FolderFiles.h"
#include "support/FileFaults.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Stamps the entry (not a link's target) two minutes back: what a save cut off long ago left.
void makeOld(const QString& path)
{
    const timespec old{::time(nullptr) - 120, 0};
    const timespec times[2] = {old, old};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times,
                        AT_SYMLINK_NOFOLLOW) == 0);
}

bool save(const QString& path, const QByteArray& bytes)
{
    AtomicFileWrite file(path);
    return file.open() && file.write(bytes) && file.commit();
}
} // namespace

// A file replaced whole or not at all, whatever the disk does.
class AtomicFileWriteTest : public QObject {
    Q_OBJECT

private slots:
    void fullDiskLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("BMhof.Fil");
        put(path, QByteArray(600, 'o'));
        {
            const FileSizeLimit limit(100);
            AtomicFileWrite file(path);
            QVERIFY(file.open());
            QVERIFY(!file.write(QByteArray(700, 'n')));
            // Once a write fell short, nothing more is taken and nothing is put in place.
            QVERIFY(!file.write("x"));
            QVERIFY(!file.commit());
        }
        QCOMPARE(contents(path), QByteArray(600, 'o'));
        QCOMPARE(entriesOf(dir.path()), QStringList{"BMhof.Fil"});
        // A replacement dropped unfinished leaves nothing behind either.
        {
            AtomicFileWrite file(path);
            QVERIFY(file.open());
            QVERIFY(file.write("half"));
        }
        QCOMPARE(entriesOf(dir.path()), QStringList{"BMhof.Fil"});
        QCOMPARE(contents(path), QByteArray(600, 'o'));
    }

    void linkInTheFolderIsFollowedAndModeKept()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("Real.Fil");
        put(real, "old");
        QVERIFY(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
        QVERIFY(::symlink("Real.Fil", QFile::encodeName(dir.filePath("Link.Fil")).constData()) ==
                0);
        QVERIFY(save(dir.filePath("Link.Fil"), "new"));
        QCOMPARE(contents(real), QByteArray("new"));
        QVERIFY(QFileInfo(dir.filePath("Link.Fil")).isSymLink());
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(real).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        // Nothing but a regular file is replaced.
        QVERIFY(QDir(dir.path()).mkdir("Folder.Fil"));
        QVERIFY(!save(dir.filePath("Folder.Fil"), "new"));
        QVERIFY(QFileInfo(dir.filePath("Folder.Fil")).isDir());
    }

    // A save's temporary file is hidden beside the file and carries a marker no person chooses.
    void temporaryFileIsHiddenAndMarked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("X.Fil");
        AtomicFileWrite file(path);
        QVERIFY(file.open());
        const QStringList during = entriesOf(dir.path());
        QCOMPARE(during.size(), 1);
        QVERIFY2(QRegularExpression(R"(^\.X\.Fil\.[A-Za-z0-9]{8}\.tmp$)")
                     .match(during.first())
                     .hasMatch(),
                 qPrintable(during.first()));
        QVERIFY(file.write("new"));
        QVERIFY(file.commit());
        QCOMPARE(entriesOf(dir.path()), QStringList{"X.Fil"});
    }

    // What saves killed before their rename left is removed by the next good save of the same
    // file once it is a minute old (its own and its kept copies' temporary files), and by the sweep
    // at start-up for the files the program writes, in any case. Nothing else: not the names a
    // person gives copies, not a younger temporary file (a save may still be writing it), not
    // another program's hidden temporary file, not a folder or a link.
    void staleTemporariesGoAndNothingElse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("X.Fil");
        put(path, "old");
        const QStringList stale{".X.Fil.Ab3dE6gH.tmp", ".X.Fil.bak.QwErTy12.tmp",
                                ".X.Fil.bak2.Zz09yY12.tmp", ".X.Fil.bak99.Zz09yY12.tmp"};
        const QStringList atStart{".x.fil.Ab3dE6gH.tmp", ".X.FIL.BAK3.Ab3dE6gH.tmp",
                                  ".Y.Fil.Ab3dE6gH.tmp"};
        const QStringList othersHidden{".Family photo.jpg.Q1w2E3r4.tmp",
                                       ".notes.txt.12345678.tmp",
                                       "..X.Fil.Ab3dE6gH.tmp",
                                       ".X.Fil.bak1.Ab3dE6gH.tmp",
                                       ".X.Fil.bak02.Ab3dE6gH.tmp",
                                       ".X.Fil.bak100.Ab3dE6gH.tmp",
                                       ".X.Fil.bakup.Ab3dE6gH.tmp",
                                       ".Z.Fil.Ab3dE6gH.tmp",
                                       ".Fil.Ab3dE6gH.tmp"};
        const QStringList kept{
            "X.Fil.AbCdEf",        "X.Fil.bak.QwErTy",     "X.Fil.Backup",
            "X.Fil.Before",        "X.Fil.bak.Oldest",     "X.Fil.Copy01",
            "X.Fil.bak",           ".X.Fil.Backup.tmp",    ".X.Fil.Ab3dE6gH.tmp.old",
            "X.Fil.Ab3dE6gH.tmp",  ".X.Fil.Ab3dE6gH7.tmp", ".X.Fil.Ab3dE6g.tmp",
            ".X.Fil.Ab3dE_gH.tmp", ".X.Fil.Ab3dE6gH.TMP",  ".Ab3dE6gH.tmp"};
        for (const QString& name : stale + atStart + othersHidden + kept)
            put(dir.filePath(name), "left");
        QVERIFY(QDir(dir.path()).mkdir(".X.Fil.FoLdEr12.tmp"));
        QVERIFY(QFile::link(dir.filePath("X.Fil.Backup"), dir.filePath(".X.Fil.LiNkEd12.tmp")));
        for (const QString& name : entriesOf(dir.path()))
            makeOld(dir.filePath(name));
        const QString young = ".X.Fil.Young123.tmp";
        put(dir.filePath(young), "a save still writing");
        QStringList all = entriesOf(dir.path());

        {
            const FileSizeLimit limit(1);
            QVERIFY(!save(path, "a new file"));
        }
        QCOMPARE(entriesOf(dir.path()), all);

        QVERIFY(save(path, "a new file"));
        for (const QString& name : stale)
            all.removeOne(name);
        QCOMPARE(entriesOf(dir.path()), all);
        QCOMPARE(contents(path), QByteArray("a new file"));
        for (const QString& name : kept)
            QCOMPARE(contents(dir.filePath(name)), QByteArray("left"));

        removeStaleTemporaries(dir.path(), {"X.Fil", "y.fil"});
        for (const QString& name : atStart)
            all.removeOne(name);
        QCOMPARE(entriesOf(dir.path()), all);
        QVERIFY(all.contains(young));
        for (const QString& name : othersHidden)
            QCOMPARE(contents(dir.filePath(name)), QByteArray("left"));
    }

    // A copy takes the first name beside the file that no entry holds in any case, and nothing
    // is ever put in an entry's place: a copy that cannot be written whole, or finds no free name,
    // leaves no entry behind.
    void copiesTakeFreeNamesOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Nametxt.Fil");
        put(path, "first");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QCOMPARE(keepBackup(path, QByteArray("first")), std::optional(path + ".bak"));
        QCOMPARE(contents(path + ".bak"), QByteArray("first"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path + ".bak").constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));

        put(path, "second, longer");
        {
            const FileSizeLimit limit(4);
            QCOMPARE(keepBackup(path, QByteArray("second, longer")), std::nullopt);
        }
        QCOMPARE(entriesOf(dir.path()), QStringList({"Nametxt.Fil", "Nametxt.Fil.bak"}));

        // A name held in another case is taken; without the bytes, the copy is a second name of
        // the file itself.
        put(dir.filePath("NAMETXT.FIL.BAK2"), "a person's own");
        QCOMPARE(keepBackup(path, std::nullopt), std::optional(path + ".bak3"));
        struct stat copy {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QVERIFY(::stat(QFile::encodeName(path + ".bak3").constData(), &copy) == 0);
        QCOMPARE(copy.st_ino, st.st_ino);
        QCOMPARE(contents(path + ".bak"), QByteArray("first"));
        QCOMPARE(contents(dir.filePath("NAMETXT.FIL.BAK2")), QByteArray("a person's own"));

        for (int n = 4; n <= kCopyNames; ++n)
            put(copyPathOf(path, n), "taken");
        const QStringList full = entriesOf(dir.path());
        QCOMPARE(full.size(), 1 + kCopyNames);
        QCOMPARE(keepBackup(path, QByteArray("third")), std::nullopt);
        QCOMPARE(keepBackup(path, std::nullopt), std::nullopt);
        QCOMPARE(entriesOf(dir.path()), full);
        QCOMPARE(contents(copyPathOf(path, kCopyNames)), QByteArray("taken"));
    }
};

KORVEL_TEST_CLASS(AtomicFileWriteTest)
#include "AtomicFileWriteTest.moc"
