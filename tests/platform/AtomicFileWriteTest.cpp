#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    // What saves killed before their rename left is removed by the next good save of the same
    // file, and only that: names a person gives copies, other files and folders stay.
    void staleTemporariesGoAtTheNextGoodSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("X.Fil");
        put(path, "old");
        const QStringList stale{"X.Fil.AbCdEf", "X.Fil.bak.QwErTy", "x.fil.ZzYyXx"};
        const QStringList kept{"X.Fil.AbCd3f", "X.Fil.AbCdE",   "X.Fil.BACKUP", "X.Fil.backup",
                               "X.Fil.bak",    "XX.Fil.AbCdEf", "Y.Fil.AbCdEf", "X.Fil.AbCdEfG"};
        for (const QString& name : stale + kept)
            put(dir.filePath(name), "left");
        QVERIFY(QDir(dir.path()).mkdir("X.Fil.FoLdEr"));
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
    }

    void backupIsReplacedOnlyByAWholeCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Nametxt.Fil");
        put(path, "first");
        QVERIFY(keepBackup(path, QByteArray("first")));
        QCOMPARE(contents(backupPathOf(path)), QByteArray("first"));
        put(path, "second, longer");
        {
            const FileSizeLimit limit(4);
            QVERIFY(!keepBackup(path, QByteArray("second, longer")));
        }
        QCOMPARE(contents(backupPathOf(path)), QByteArray("first"));
        // Without the bytes, the copy is a second name of the file itself.
        QVERIFY(keepBackup(path, std::nullopt));
        QCOMPARE(contents(backupPathOf(path)), QByteArray("second, longer"));
        QCOMPARE(QFileInfo(backupPathOf(path)).fileName(), QStringLiteral("Nametxt.Fil.bak"));
        QCOMPARE(entriesOf(dir.path()), QStringList({"Nametxt.Fil", "Nametxt.Fil.bak"}));
    }
};

KORVEL_TEST_CLASS(AtomicFileWriteTest)
#include "AtomicFileWriteTest.moc"
