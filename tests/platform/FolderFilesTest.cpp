#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

#include "files/FolderFiles.h"
#include "support/TestMain.h"

using namespace korvel;

namespace {
constexpr qint64 kSecondNs = 1'000'000'000;
// A time long before any test runs, to put a folder's modification time back to.
constexpr time_t kLongAgo = 978'307'200; // 2001-01-01

struct stat stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("cannot look at %s", qPrintable(path));
    return st;
}

qint64 ns(const timespec& t)
{
    return qint64(t.tv_sec) * kSecondNs + t.tv_nsec;
}

bool putModifiedBack(const QString& path)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {kLongAgo, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// A clock that reads well after the folder's last change, so that its listings are kept.
qint64 settledClock(const QString& path)
{
    const struct stat st = stampOf(path);
    return std::max(ns(st.st_mtim), ns(st.st_ctim)) + 3600 * kSecondNs;
}

void write(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

// Folder listings kept while the folder is unchanged, and listed again as soon as it may not be.
class FolderFilesTest : public QObject {
    Q_OBJECT

private slots:
    void entriesMadeRemovedOrRenamedAreSeenAtOnce_data();
    void entriesMadeRemovedOrRenamedAreSeenAtOnce();
    void listingTakenRightAfterAChangeIsNotKept();
    void modificationTimePutBackStillShowsTheChange();
};

void FolderFilesTest::entriesMadeRemovedOrRenamedAreSeenAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("made") << "make C.wav" << QStringList{"A.wav", "B.wav", "C.wav"};
    QTest::newRow("removed") << "remove A.wav" << QStringList{"B.wav"};
    QTest::newRow("renamed") << "rename A.wav" << QStringList{"B.wav", "a.WAV"};
}

void FolderFilesTest::entriesMadeRemovedOrRenamedAreSeenAtOnce()
{
    QFETCH(QString, change);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    const QString folder = dir.path();
    write(dir.filePath("A.wav"));
    write(dir.filePath("B.wav"));
    // Put back, so that the change below stamps the folder differently whatever the clock's
    // granularity, and the kept listing must be given up for it.
    QVERIFY(putModifiedBack(folder));
    FolderListings listings;
    const qint64 now = settledClock(folder);
    const QStringList before = listings.names(folder, now);
    QCOMPARE(before, (QStringList{"A.wav", "B.wav"}));
    QVERIFY(listings.names(folder, now).isSharedWith(before)); // kept
    QCOMPARE(folderEntryNames(folder), before);

    if (change == "make C.wav")
        write(dir.filePath("C.wav"));
    else if (change == "remove A.wav")
        QVERIFY(QFile::remove(dir.filePath("A.wav")));
    else
        QVERIFY(QFile::rename(dir.filePath("A.wav"), dir.filePath("a.WAV")));

    QCOMPARE(listings.names(folder, now), after);
    // With the real clock, in the same second as the change.
    QCOMPARE(folderEntryNames(folder), after);

    // A folder that is gone lists nothing and is not kept.
    QVERIFY(dir.remove());
    QCOMPARE(listings.names(folder, now), QStringList());
    QCOMPARE(folderEntryNames(folder), QStringList());
}

void FolderFilesTest::listingTakenRightAfterAChangeIsNotKept()
{
    // A change made in the same clock tick as the one before may leave the stamps as they were, so
    // a listing taken so soon is not handed out again.
    QTemporaryDir dir;
    write(dir.filePath("A.wav"));
    const struct stat st = stampOf(dir.path());
    const qint64 lastChange = std::max(ns(st.st_mtim), ns(st.st_ctim));
    for (const qint64 after : {qint64(0), kSecondNs, 2 * kSecondNs - 1}) {
        FolderListings listings;
        const QStringList first = listings.names(dir.path(), lastChange + after);
        QCOMPARE(first, QStringList{"A.wav"});
        QVERIFY2(!listings.names(dir.path(), lastChange + after).isSharedWith(first),
                 qPrintable(QString::number(after)));
    }
    FolderListings listings;
    const QStringList first = listings.names(dir.path(), lastChange + 2 * kSecondNs);
    QVERIFY(listings.names(dir.path(), lastChange + 2 * kSecondNs).isSharedWith(first));
}

void FolderFilesTest::modificationTimePutBackStillShowsTheChange()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    write(dir.filePath("A.wav"));
    QVERIFY(putModifiedBack(folder));
    const struct stat listed = stampOf(folder);
    FolderListings listings;
    const qint64 now = settledClock(folder);
    QCOMPARE(listings.names(folder, now), QStringList{"A.wav"});

    write(dir.filePath("B.wav"));
    // The modification time reads as it did when the folder was listed; only the change time,
    // which no program can set, has moved (once the file system's clock has ticked).
    QTRY_VERIFY(putModifiedBack(folder) && ns(stampOf(folder).st_ctim) != ns(listed.st_ctim));
    QCOMPARE(ns(stampOf(folder).st_mtim), ns(listed.st_mtim));

    QCOMPARE(listings.names(folder, now), (QStringList{"A.wav", "B.wav"}));
}

KORVEL_TEST_CLASS(FolderFilesTest)
#include "FolderFilesTest.moc"
