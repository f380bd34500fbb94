/*
 * Checks how the program folder, the settings store and the family-names reader treat a content or
 * settings name taken by something other than a regular file. The entries are a FIFO, a link to
 * /dev/zero, a link out of the folder, a dangling link, a folder, an oversized file or a link to a
 * file inside the folder. make builds the entry under each name before the checks run. The rows
 * give whether find and list serve the name and what a whole read returns. The settings checks
 * also confirm that a linked-to outside file keeps its bytes and that the entry itself is never
 * replaced. boundIsExact pins ReadBound's byte limit under both PastBound policies.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "activities/matching/engine/FamilyNamesFile.h"
#include "activities/quiz/engine/QuestionBank.h"
#include "files/ProgramFolder.h"
#include "files/SettingsRecords.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::quiz;

// What the program folder serves when a content or settings name is taken by something that is
// not a regular file of the folder. Nothing here opens a FIFO for blocking reads, so a fault shows
// as a failure, not a hang.
class FolderSafetyTest : public QObject {
    Q_OBJECT

    enum Entry { Fifo, DevZeroLink, LinkOut, DanglingLink, Folder, Oversized, LinkInside };

    // Puts an entry of the given kind under `name`; `outside` holds the file a link out leads to.
    static void make(const TestContext& tc, const QString& name, Entry entry,
                     const QString& outside)
    {
        // The local 8-bit encoding is what the POSIX calls below need for the path.
        const QByteArray path = QFile::encodeName(tc.filePath(name));
        switch (entry) {
        case Fifo:
            QVERIFY(::mkfifo(path.constData(), 0600) == 0);
            break;
        case DevZeroLink:
            QVERIFY(::symlink("/dev/zero", path.constData()) == 0);
            break;
        case LinkOut:
            QVERIFY(::symlink(QFile::encodeName(outside).constData(), path.constData()) == 0);
            break;
        case DanglingLink:
            // The relative target resolves against the link's own folder, where no such file
            // exists, so the link dangles.
            QVERIFY(::symlink("NoSuchFile.Fil", path.constData()) == 0);
            break;
        case Folder:
            QVERIFY(QDir(tc.folderPath()).mkdir(name));
            break;
        case Oversized: {
            QFile file(tc.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing extends the empty file with zero bytes to exactly one byte past
            // kMaxContentFileBytes.
            QVERIFY(file.resize(kMaxContentFileBytes + 1));
            break;
        }
        case LinkInside:
            // The explicit length 5 is needed because the record holds a zero byte, at which a
            // C-string constructor would stop. The record is a two-byte length of 3 followed by
            // "Yes".
            tc.writeFile(QStringLiteral("Real") + name, QByteArray("\x03\x00Yes", 5));
            QVERIFY(::symlink(QFile::encodeName(QStringLiteral("Real") + name).constData(),
                              path.constData()) == 0);
            break;
        }
    }

private slots:
    void badEntries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("found");     // the folder serves the name
        QTest::addColumn<int>("readStatus"); // what reading the whole file gives
        QTest::newRow("FIFO") << int(Fifo) << false << int(FileRead::Status::Missing);
        QTest::newRow("link to /dev/zero")
            << int(DevZeroLink) << false << int(FileRead::Status::Missing);
        QTest::newRow("link out of the folder")
            << int(LinkOut) << false << int(FileRead::Status::Missing);
        QTest::newRow("dangling link")
            << int(DanglingLink) << false << int(FileRead::Status::Missing);
        QTest::newRow("folder") << int(Folder) << false << int(FileRead::Status::Missing);
        // An oversized file is still served by find and list; only reading it whole is refused.
        QTest::newRow("oversized") << int(Oversized) << true << int(FileRead::Status::TooLarge);
        QTest::newRow("link inside the folder")
            << int(LinkInside) << true << int(FileRead::Status::Ok);
    }

    // Under a content name: the reader's missing-file error, at once.
    void badEntries()
    {
        QFETCH(int, entry);
        QFETCH(bool, found);
        QFETCH(int, readStatus);
        TestContext tc;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("secret"));
        QFile out(outside);
        // The outside file holds a well-formed quoted record, so a reader that followed the link
        // would get content instead of an error.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write("\"outside\",\"x\"\r\n") > 0);
        out.close();

        make(tc, QStringLiteral("BMTXT.Fil"), Entry(entry), outside);
        make(tc, QStringLiteral("Evil.wav"), Entry(entry), outside);
        const ProgramFolder& folder = tc.ctx().folder;
        // The lower-case query still finds BMTXT.Fil in the found rows, so find ignores case.
        QCOMPARE(!folder.find(QStringLiteral("bmtxt.fil")).isEmpty(), found);
        QCOMPARE(int(folder.read(QStringLiteral("BMTXT.Fil"), FileKind::QuestionBank).status),
                 readStatus);
        QCOMPARE(folder.list(QStringLiteral("*.wav")).contains(QStringLiteral("Evil.wav")), found);

        // Every row expects an error. The link-inside row's target holds only the short settings
        // record, which is no bank. Every row whose read is not Ok, oversized included, must give
        // MissingFile.
        const BankReadResult bank = readQuestionBankFile(folder, scriptureBankLayout(3));
        QVERIFY(bank.error);
        if (readStatus != int(FileRead::Status::Ok))
            QCOMPARE(bank.error->kind, BankReadError::Kind::MissingFile);
    }

    void badSettingsEntries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("FIFO") << int(Fifo);
        QTest::newRow("link to /dev/zero") << int(DevZeroLink);
        QTest::newRow("link out of the folder") << int(LinkOut);
        QTest::newRow("dangling link") << int(DanglingLink);
        QTest::newRow("folder") << int(Folder);
    }

    // Under a settings name: the fallback value, no write, and nothing outside the folder touched.
    void badSettingsEntries()
    {
        QFETCH(int, entry);
        TestContext tc;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("GColor3.Fil"));
        // The outside copy is a valid settings file whose display-mode record reads "Yes". Any
        // read that followed the link would return "Yes" instead of the empty string expected
        // below.
        const QByteArray outsideBytes = QByteArray(680, '\0') + QByteArray("\x03\x00Yes", 5);
        QFile out(outside);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(outsideBytes) > 0);
        out.close();

        make(tc, QStringLiteral("GColor3.Fil"), Entry(entry), outside);
        make(tc, QStringLiteral("FNames.Fil"), Entry(entry), outside);
        const SettingsStore& s = tc.ctx().settings;
        QCOMPARE(s.readString(records::DisplayModeSlot), QString());
        QVERIFY(!s.writeString(records::DisplayModeSlot, QStringLiteral("No")));
        QStringList names;
        // A refused read still leaves a list of 3 empty names, the size asked for.
        QVERIFY(!matching::readFamilyNames(tc.ctx().folder, 3, names));
        QCOMPARE(names, QStringList(3));
        QVERIFY(!matching::writeFamilyNames(tc.ctx().folder, {QStringLiteral("Ann")}));

        QFile check(outside);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), outsideBytes);
        // lstat does not follow links, so this checks the entry itself: a write that replaced it
        // with a regular file would fail here.
        struct stat st {};
        QCOMPARE(
            ::lstat(QFile::encodeName(tc.filePath(QStringLiteral("GColor3.Fil"))).constData(), &st),
            0);
        QVERIFY(!S_ISREG(st.st_mode));
    }

    // A link to a regular file inside the folder is followed for reads and writes alike.
    void linkInsideTheFolderIsUsed()
    {
        TestContext tc;
        make(tc, QStringLiteral("GColor3.Fil"), LinkInside, QString());
        const SettingsStore& s = tc.ctx().settings;
        QCOMPARE(s.readString(SettingSlot{SettingsFile::GColor3, 1}), QStringLiteral("Yes"));
        QVERIFY(s.writeString(SettingSlot{SettingsFile::GColor3, 2}, QStringLiteral("No")));
        // Slot 1 sits at byte 0 and slot 2 at byte 20. Writing "No" into slot 2 therefore pads the
        // 5-byte "Yes" record with 15 zero bytes, then appends the 4-byte record for "No". The
        // write goes through the link into the real file.
        QCOMPARE(tc.readFile(QStringLiteral("RealGColor3.Fil")),
                 QByteArray("\x03\x00Yes", 5) + QByteArray(15, '\0') + QByteArray("\x02\x00No", 4));
        QFileInfo link(tc.filePath(QStringLiteral("GColor3.Fil")));
        // The write must not replace the link with a regular file of its own.
        QVERIFY(link.isSymLink());
    }

    // A file exactly at its bound reads whole; one byte past it, a file read whole is refused and
    // a file read by its first records gives those bytes alone.
    void boundIsExact()
    {
        TestContext tc;
        QFile file(tc.filePath(QStringLiteral("Thought1.Fil")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(1000));
        file.close();
        const ProgramFolder& folder = tc.ctx().folder;
        const QString name = QStringLiteral("Thought1.Fil");
        // At a bound equal to the size, both policies return all 1000 bytes with cut left false.
        for (const PastBound past : {PastBound::Refuse, PastBound::FirstBytes}) {
            const FileRead atBound = folder.read(name, ReadBound{1000, past});
            QVERIFY(atBound.ok() && !atBound.cut);
            QCOMPARE(atBound.bytes.size(), 1000);
        }
        // At 999, one byte short, Refuse gives TooLarge while FirstBytes returns the first 999
        // bytes and sets cut.
        QCOMPARE(folder.read(name, ReadBound{999, PastBound::Refuse}).status,
                 FileRead::Status::TooLarge);
        const FileRead first = folder.read(name, ReadBound{999, PastBound::FirstBytes});
        QVERIFY(first.ok() && first.cut);
        QCOMPARE(first.bytes.size(), 999);
        // An empty path reads as Missing.
        QCOMPARE(readRegularFile(QString(), 10).status, FileRead::Status::Missing);
    }
};

KORVEL_TEST_CLASS(FolderSafetyTest)
#include "FolderSafetyTest.moc"
