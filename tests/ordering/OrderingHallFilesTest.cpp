#include <QFile>
#include <QTableWidget>
#include <QTest>

#include "OrderingWindowFixture.h"
#include "activities/quiz/engine/RoundReport.h"
#include "support/FileFaults.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::ordering;

namespace {
// Plays a Book of Mormon round timed by the count-up clock to an all-correct end in 0:03, the
// hall-of-fame prompt answered `name`.
void playHallRound(OrderingWindowFixture& f, OrderingWindow& w, const QString& name)
{
    control<OptionButton>(w, QStringLiteral("Option3D1_1"))->click();
    f.tc.inputBox.script.enqueue(QStringLiteral("0"));
    f.scriptRotation(15);
    button(w, "Command2")->click();
    for (int i = 0; i < 3; ++i)
        w.tickTimer();
    while (!w.round().heldName().isEmpty())
        placeHeldHome(w);
    f.tc.inputBox.script.enqueue(name);
    button(w, "Command4")->click();
}

// Plays a hall round whose entry the file does not take: the text of the one box that says so,
// or nothing when there is not exactly one box.
QString refusedEntryText(OrderingWindowFixture& f, OrderingWindow& w)
{
    f.tc.messageBox.answer(MessageAnswer::Ok);
    playHallRound(f, w, QStringLiteral("dee"));
    return f.tc.messageBox.shown.size() == 1 ? f.tc.messageBox.shown[0].text : QString();
}

HallEntries holders(int count)
{
    HallEntries hall;
    for (int i = 0; i < count; ++i)
        hall[std::size_t(i)] = {QStringLiteral("01-0%1-2025").arg(i + 1),
                                QString(QChar('A' + i)).repeated(3), QStringLiteral("100%"),
                                quiz::ClockTime{0, 10 + i}.text()};
    return hall;
}

QStringList gridNames(const OrderingWindow& w)
{
    const auto* grid = control<QTableWidget>(w, QStringLiteral("Grid1"));
    QStringList names;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->item(r, 2) && !grid->item(r, 2)->text().isEmpty())
            names << grid->item(r, 2)->text();
    }
    return names;
}

void openHallView(OrderingWindow& w)
{
    button(w, "Command1")->click();
    button(w, "Command8")->click();
    QCOMPARE(panel(w, "Panel3D17")->caption(), QStringLiteral("Hall of Fame (Top 10)"));
}
} // namespace

// The hall of fame of the ordering window against files it cannot read and disks that refuse it.
class OrderingHallFilesTest : public QObject {
    Q_OBJECT

private slots:
    void unreadHallFilesSurviveTheNextEntry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray utf16("\xff\xfe", 2);
        for (char c : hallOfFameBytes(holders(3)))
            utf16 += QByteArray(1, c) + '\0';
        QByteArray garbage;
        for (int i = 0; i < 700; ++i)
            garbage += char((i * 37 + 11) % 256);
        QTest::newRow("UTF-16") << utf16;
        QTest::newRow("garbage") << garbage;
    }
    void unreadHallFilesSurviveTheNextEntry()
    {
        QFETCH(QByteArray, bytes);
        OrderingWindowFixture f;
        f.tc.writeFile(QStringLiteral("BMhof.Fil"), bytes);
        // A copy the family made themselves keeps its name and bytes.
        f.tc.writeFile(QStringLiteral("BMhof.Fil.bak"), "the family's own copy");
        auto w = f.open(OrderingList::BookOfMormon);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        playHallRound(f, *w, QStringLiteral("dee"));
        // The file the window could not read is kept whole beside the new hall, and the box
        // names the copy.
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
        QCOMPARE(f.tc.messageBox.shown[0].title, QStringLiteral("Hall of Fame Entries"));
        QCOMPARE(f.tc.messageBox.shown[0].text,
                 QStringLiteral("The file BMhof.Fil could not be read as its records.\r"
                                "A copy of it was kept as BMhof.Fil.bak2 before it was saved."));
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil.bak2")), bytes);
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil.bak")),
                 QByteArray("the family's own copy"));
        HallEntries now;
        QCOMPARE(readHallOfFameFile(f.tc.ctx().folder, OrderingList::BookOfMormon, now),
                 HallFileStatus::Ok);
        QVERIFY(holdsHallOfFame(f.tc.readFile(QStringLiteral("BMhof.Fil"))));
        QCOMPARE(now[0].name, QStringLiteral("DEE"));
    }

    // With every name a copy may take held by other files, a hall the window could not read is
    // left as it was: the box says so and that the entry was not saved, and the entry is shown.
    void hallWithoutAFreeCopyNameIsNotReplaced()
    {
        OrderingWindowFixture f;
        const QByteArray garbage(300, '\x9d');
        f.tc.writeFile(QStringLiteral("BMhof.Fil"), garbage);
        for (int n = 1; n <= kCopyNames; ++n)
            f.tc.writeFile(copyPathOf(QStringLiteral("BMhof.Fil"), n), "taken");
        auto w = f.open(OrderingList::BookOfMormon);
        const QString said = refusedEntryText(f, *w);
        QCOMPARE(said, quiz::hallOfFameWriteErrorText(QStringLiteral("BMhof.Fil"),
                                                      quiz::HallChange::NewEntry,
                                                      quiz::HallFault::NoCopy));
        QVERIFY(said.startsWith(noCopyKeptText(QStringLiteral("BMhof.Fil"))));
        QVERIFY(said.contains(QStringLiteral("not saved")));
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil")), garbage);
        QCOMPARE(w->hall().entries[0].name, QStringLiteral("DEE"));
    }

    // A hall the window may not read is not replaced by the next entry: the box says that the
    // file could not be read and the entry was not saved, and the hall view shows the entry
    // with a note that the stored entries could not be read and the file was left as it is.
    // Delete All says the same and deletes nothing.
    void unreadableHallIsNotReplaced()
    {
        OrderingWindowFixture f;
        const QByteArray ten = hallOfFameBytes(holders(10));
        f.tc.writeFile(QStringLiteral("BMhof.Fil"), ten);
        std::unique_ptr<OrderingWindow> w;
        {
            const WithoutReadPermission unreadable(f.tc.filePath(QStringLiteral("BMhof.Fil")));
            if (!unreadable.active())
                QSKIP("this user reads every file");
            w = f.open(OrderingList::BookOfMormon);
            const QString said = refusedEntryText(f, *w);
            QCOMPARE(said, quiz::hallOfFameWriteErrorText(QStringLiteral("BMhof.Fil"),
                                                          quiz::HallChange::NewEntry,
                                                          quiz::HallFault::NotRead));
            QVERIFY(said.contains(QStringLiteral("BMhof.Fil could not be read")));
            QVERIFY(!said.contains(QStringLiteral("written")));
            QVERIFY(said.contains(QStringLiteral("not saved")));
            openHallView(*w);
            QCOMPARE(gridNames(*w).value(0), QStringLiteral("DEE"));
            const auto* grid = control<QTableWidget>(*w, QStringLiteral("Grid1"));
            const QStringList note = quiz::hallOfFameNotReadLines(QStringLiteral("BMhof.Fil"));
            for (int i = 0; i < note.size(); ++i) {
                QVERIFY(grid->item(1 + i, 0));
                QCOMPARE(grid->item(1 + i, 0)->text(), note.at(i));
                QCOMPARE(grid->columnSpan(1 + i, 0), 5);
            }
            QVERIFY(note.first().contains(QStringLiteral("could not be read")));

            f.tc.messageBox.answer(MessageAnswer::Yes);
            f.tc.messageBox.answer(MessageAnswer::Ok);
            button(*w, "Command9")->click();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     quiz::hallOfFameWriteErrorText(QStringLiteral("BMhof.Fil"),
                                                    quiz::HallChange::DeleteAll,
                                                    quiz::HallFault::NotRead));
            // Read again at the next activation, the entry stays for this opening.
            w->activate();
            QCOMPARE(w->hall().entries[0].name, QStringLiteral("DEE"));
        }
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil")), ten);
        w.reset();
        QCOMPARE(entriesOf(f.tc.folderPath()).filter(QStringLiteral("hof")),
                 QStringList{QStringLiteral("BMhof.Fil")});
    }

    // Entries of an opening that could not read the file never take its place: with read
    // permission back, a later entry still leaves the file alone, and says so. The next opening
    // reads the file again and writes as ever.
    void hallNotReadIsNeverWrittenOverInThatOpening()
    {
        test::TestContext tc;
        const ProgramFolder& folder = tc.ctx().folder;
        const QByteArray ten = hallOfFameBytes(holders(10));
        tc.writeFile(QStringLiteral("BMhof.Fil"), ten);
        const HallEntry dee{QStringLiteral("01-05-2026"), QStringLiteral("DEE"),
                            QStringLiteral("100%"), QStringLiteral("0:03")};
        OrderingHall hall;
        {
            const WithoutReadPermission unreadable(tc.filePath(QStringLiteral("BMhof.Fil")));
            if (!unreadable.active())
                QSKIP("this user reads every file");
            hall.reload(folder);
            QVERIFY(hall.fileUnread);
            QVERIFY(hall.enter(folder, 1, dee).fault == quiz::HallFault::NotRead);
        }
        hall.reload(folder);
        QVERIFY(hall.enter(folder, 2, dee).fault == quiz::HallFault::NotRead);
        QVERIFY(hall.clear(folder).fault == quiz::HallFault::NotRead);
        QCOMPARE(tc.readFile(QStringLiteral("BMhof.Fil")), ten);

        OrderingHall next;
        next.reload(folder);
        QVERIFY(!next.fileUnread);
        QCOMPARE(next.entries[0].name, QStringLiteral("AAA"));
        QVERIFY(!next.enter(folder, 1, dee).fault);
        HallEntries now;
        readHallOfFameFile(folder, OrderingList::BookOfMormon, now);
        QCOMPARE(now[0].name, QStringLiteral("DEE"));
        QCOMPARE(now[1].name, QStringLiteral("AAA"));
    }

    // Delete All that cannot be written empties nothing and says so; the grid and the file keep
    // the holders. With room again it empties both.
    void deleteAllOnAFullDisk()
    {
        OrderingWindowFixture f;
        const QByteArray three = hallOfFameBytes(holders(3));
        f.tc.writeFile(QStringLiteral("BMhof.Fil"), three);
        auto w = f.open(OrderingList::BookOfMormon);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        button(*w, "Command4")->click();
        openHallView(*w);
        QCOMPARE(gridNames(*w), QStringList({"AAA", "BBB", "CCC"}));

        const FullDiskLayer full;
        f.tc.ctx().folder.setFileLayer(&full);
        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        button(*w, "Command9")->click();
        QCOMPARE(f.tc.messageBox.shown.size(), 2);
        QCOMPARE(f.tc.messageBox.shown[1].text,
                 quiz::hallOfFameWriteErrorText(QStringLiteral("BMhof.Fil"),
                                                quiz::HallChange::DeleteAll,
                                                quiz::HallFault::NotWritten));
        QVERIFY(f.tc.messageBox.shown[1].text.contains(QStringLiteral("could not be written")));
        QCOMPARE(panel(*w, "Panel3D17")->caption(), QStringLiteral("Hall of Fame (Top 10)"));
        QCOMPARE(gridNames(*w), QStringList({"AAA", "BBB", "CCC"}));
        QCOMPARE(w->hall().entries[2].name, QStringLiteral("CCC"));
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil")), three);

        f.tc.ctx().folder.setFileLayer(nullptr);
        f.tc.messageBox.answer(MessageAnswer::Yes);
        button(*w, "Command9")->click();
        QCOMPARE(panel(*w, "Panel3D17")->caption(), QStringLiteral("Performance Report"));
        QVERIFY(w->hall().entries[0].isEmpty());
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil")), hallOfFameBytes(HallEntries{}));
    }
};

KORVEL_TEST_CLASS(OrderingHallFilesTest)
#include "OrderingHallFilesTest.moc"
