#include <QTableWidget>
#include <QTest>

#include "ArticlesWindowFixture.h"
#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/quiz/engine/RoundReport.h"
#include "support/FileFaults.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;
using korvel::test::triggerMenuItem;

namespace {
using F = ArticlesWindowFixture;

// Record 3: article 1 dealt in three boxes, where the rounds below enter.
constexpr int Slot = 3;

QByteArray hallWith(const QByteArray& text)
{
    QByteArray bytes(HallClearedRecords * HallRecordLength, '\0');
    for (int r = 0; r < HallClearedRecords; ++r)
        bytes.replace(r * HallRecordLength, 11, QByteArray("\x09\x00 #       ", 11));
    const QByteArray record = QByteArray(1, char(text.size())) + '\0' + text;
    bytes.replace((Slot - 1) * HallRecordLength, record.size(), record);
    return bytes;
}

// A Two Panels round of article 1 finished by the count-up clock at 1:07, 100%; the prompt, when
// it comes, answered `name`.
void playHallRound(F& f, ArticlesWindow& w, const QString& name)
{
    triggerMenuItem(w, QStringLiteral("mOOpt2"));
    F::control<OptionButton>(w, QStringLiteral("Option3D1_1"))->click();
    f.tc.inputBox.script.enqueue(QStringLiteral("5"));
    f.deal(w, 1);
    for (int i = 0; i < 67; ++i)
        w.tickArticleTimer();
    f.tc.inputBox.script.enqueue(name);
    const QStringList groups = w.round().groups();
    for (int k = 0; k < groups.size(); ++k)
        dragBox(F::lower(w, lowerHolding(w.round(), groups.at(k))), F::upper(w, k));
    F::button(w, QStringLiteral("Command3"))->click();
}

QStringList listedNames(const ArticlesWindow& w)
{
    F::button(w, QStringLiteral("Command3"))->click(); // the report
    F::button(w, QStringLiteral("Command9"))->click(); // its hall-of-fame view
    const auto* grid = F::control<QTableWidget>(w, QStringLiteral("Grid1"));
    QStringList names;
    for (int r = 1; r < grid->rowCount(); ++r) {
        if (grid->item(r, 2) && !grid->item(r, 2)->text().isEmpty())
            names << grid->item(r, 2)->text();
    }
    return names;
}
} // namespace

// The articles hall of fame against records that cannot hold a round, files it cannot read and
// disks that refuse it.
class ArticlesHallFilesTest : public QObject {
    Q_OBJECT

private slots:
    // A holder of 999 percent is an empty place: a real perfect round takes it.
    void impossibleHolderKeepsNoRoundOut()
    {
        F f;
        f.tc.writeFile(HallOfFameFile, hallWith("ZED#9990:01"));
        auto w = f.open();
        playHallRound(f, *w, QStringLiteral("john"));
        QCOMPARE(f.tc.inputBox.asked.last().title, QStringLiteral("Hall of Fame Input Box"));
        QCOMPARE(readHallRecord(f.tc.ctx().folder, Slot), QStringLiteral("JOHN#1001:07"));
    }

    void unreadHallFileSurvivesTheNextEntry()
    {
        F f;
        QByteArray utf16("\xff\xfe", 2);
        for (char c : QByteArray("JOHN#1001:07\r\n"))
            utf16 += QByteArray(1, c) + '\0';
        f.tc.writeFile(HallOfFameFile, utf16);
        auto w = f.open();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        playHallRound(f, *w, QStringLiteral("ann"));
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
        QCOMPARE(f.tc.messageBox.shown[0].title, QStringLiteral("Hall of Fame Entries"));
        QCOMPARE(f.tc.messageBox.shown[0].text,
                 keptCopyText(HallOfFameFile, HallOfFameFile + QStringLiteral(".bak"),
                              CopyReason::NotRecords));
        QCOMPARE(f.tc.readFile(HallOfFameFile + QStringLiteral(".bak")), utf16);
        QCOMPARE(readHallRecord(f.tc.ctx().folder, Slot), QStringLiteral("ANN#1001:07"));
    }

    // A hall file the window may not read: the box says it could not be read (not that it could
    // not be written), the view shows the entry with a note why the stored ones are missing, and
    // the file is left as it is.
    void unreadableHallFile()
    {
        F f;
        const QByteArray before = hallWith("ANN# 509:00");
        f.tc.writeFile(HallOfFameFile, before);
        auto w = f.open();
        {
            const korvel::test::WithoutReadPermission unreadable(f.tc.filePath(HallOfFameFile));
            if (!unreadable.active())
                QSKIP("this user reads every file");
            f.tc.messageBox.answer(MessageAnswer::Ok);
            playHallRound(f, *w, QStringLiteral("john"));
            QCOMPARE(f.tc.messageBox.shown.size(), 1);
            QCOMPARE(f.tc.messageBox.shown[0].text,
                     quiz::hallOfFameWriteErrorText(HallOfFameFile, quiz::HallChange::NewEntry,
                                                    quiz::HallFault::NotRead));
            QCOMPARE(listedNames(*w), QStringList{QStringLiteral("JOHN")});
            const auto* grid = F::control<QTableWidget>(*w, QStringLiteral("Grid1"));
            const QStringList note = quiz::hallOfFameNotReadLines(HallOfFameFile);
            for (int i = 0; i < note.size(); ++i) {
                QVERIFY(grid->item(2 + i, 0));
                QCOMPARE(grid->item(2 + i, 0)->text(), note.at(i));
            }
        }
        QCOMPARE(f.tc.readFile(HallOfFameFile), before);
    }

    // An entry the disk refuses is shown for this opening, and the box says it was not saved;
    // Delete All the disk refuses deletes nothing, and says so.
    void fullDisk()
    {
        F f;
        const QByteArray before = hallWith("ANN# 509:00");
        f.tc.writeFile(HallOfFameFile, before);
        auto w = f.open();
        const korvel::test::FullDiskLayer full;
        f.tc.ctx().folder.setFileLayer(&full);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        playHallRound(f, *w, QStringLiteral("john"));
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
        QCOMPARE(f.tc.messageBox.shown[0].text,
                 quiz::hallOfFameWriteErrorText(HallOfFameFile, quiz::HallChange::NewEntry,
                                                quiz::HallFault::NotWritten));
        QCOMPARE(f.tc.readFile(HallOfFameFile), before);
        QCOMPARE(listedNames(*w), QStringList{QStringLiteral("JOHN")});

        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        F::button(*w, QStringLiteral("Command10"))->click();
        QCOMPARE(f.tc.messageBox.shown.size(), 3);
        QCOMPARE(f.tc.messageBox.shown[2].text,
                 quiz::hallOfFameWriteErrorText(HallOfFameFile, quiz::HallChange::DeleteAll,
                                                quiz::HallFault::NotWritten));
        const auto* grid = F::control<QTableWidget>(*w, QStringLiteral("Grid1"));
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("JOHN"));
        QCOMPARE(f.tc.readFile(HallOfFameFile), before);

        // With room again, the kept entry goes to the file with the emptying.
        f.tc.ctx().folder.setFileLayer(nullptr);
        f.tc.messageBox.answer(MessageAnswer::Yes);
        F::button(*w, QStringLiteral("Command10"))->click();
        QVERIFY(!grid->item(1, 2) || grid->item(1, 2)->text().isEmpty());
        QCOMPARE(readHallRecord(f.tc.ctx().folder, Slot), HallEmptyMark);
    }
};

KORVEL_TEST_CLASS(ArticlesHallFilesTest)
#include "ArticlesHallFilesTest.moc"
