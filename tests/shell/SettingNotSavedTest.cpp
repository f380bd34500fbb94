#include <QAction>
#include <QTest>

#include <optional>

#include "files/SettingsRecords.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/FileFaults.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"

using namespace korvel;
using namespace korvel::test;

namespace {
enum class Fault { ReadOnlyFile, FullDisk, OversizedFile };

// The file's GColor3.Fil: record 35 (the display mode) "No"; as a 5 MB file for OversizedFile.
QByteArray displayFile(bool oversized)
{
    QByteArray bytes(oversized ? 5 * 1024 * 1024 : 35 * 20, '\0');
    bytes.replace(34 * 20, 4, QByteArray("\x02\x00No", 4));
    return bytes;
}

QString storedMode(TestContext& tc)
{
    return SettingsStore(tc.ctx().folder).readString(records::DisplayModeSlot);
}

// Whether the two display items show exactly the mode in force, before and after the Options
// menu opens.
bool ticksShowTheMode(TestContext& tc, MainWindow& w)
{
    const bool smaller = tc.state().DisplayMode == 9;
    const auto right = [&] {
        return menuItem(w, "mOPS")->isChecked() == smaller &&
               menuItem(w, "mOPF")->isChecked() == !smaller;
    };
    if (!right())
        return false;
    w.updateDisplayChecks();
    return right();
}

QList<MessageBoxRequest> newBoxes(TestContext& tc, qsizetype& seen)
{
    const QList<MessageBoxRequest> boxes = tc.messageBox.shown.mid(seen);
    seen = tc.messageBox.shown.size();
    return boxes;
}
} // namespace

// A setting that cannot be stored still holds until the program ends, and the user is told once.
class SettingNotSavedTest : public QObject {
    Q_OBJECT

private slots:
    void displayModeChangesWhenItCannotBeSaved_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("read-only file") << Fault::ReadOnlyFile;
        QTest::newRow("full disk") << Fault::FullDisk;
        QTest::newRow("5 MB file") << Fault::OversizedFile;
    }
    void displayModeChangesWhenItCannotBeSaved()
    {
        QFETCH(Fault, fault);
        TestContext tc;
        tc.messageBox.defaultAnswer = MessageAnswer::Ok;
        tc.writeFile("GColor3.Fil", displayFile(fault == Fault::OversizedFile));
        auto w = startMainWindow(tc);
        w->updateDisplayChecks();
        QCOMPARE(tc.state().DisplayMode, qint16(0));
        qsizetype seen = tc.messageBox.shown.size();

        std::optional<ReadOnlyFile> readOnly;
        FullDiskLayer full;
        if (fault == Fault::ReadOnlyFile) {
            readOnly.emplace(tc.filePath("GColor3.Fil"));
            if (!readOnly->active())
                QSKIP("root may not act as another user here");
        } else if (fault == Fault::FullDisk) {
            tc.ctx().folder.setFileLayer(&full);
        }

        // Every choice takes effect, and the marks follow it, however often the save fails.
        bool first = true;
        for (const char* item : {"mOPS", "mOPF", "mOPS"}) {
            triggerMenuItem(*w, item);
            QCOMPARE(tc.state().DisplayMode, qint16(QByteArray(item) == "mOPS" ? 9 : 0));
            QVERIFY(ticksShowTheMode(tc, *w));
            const QList<MessageBoxRequest> boxes = newBoxes(tc, seen);
            if (fault == Fault::OversizedFile) {
                // Such a file is kept aside whole and written anew: the choice is stored, and the
                // first save says where the file went.
                QCOMPARE(boxes.size(), first ? 1 : 0);
                if (first) {
                    QCOMPARE(boxes.first().title, QString("Program Display"));
                    QCOMPARE(boxes.first().text,
                             QString("The file GColor3.Fil was larger than any file of its kind.\r"
                                     "A copy of it was kept as GColor3.Fil.bak before it was "
                                     "saved."));
                }
                first = false;
                QCOMPARE(storedMode(tc), QString(QByteArray(item) == "mOPS" ? "Yes" : "No"));
                continue;
            }
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().title, QString("Program Display"));
            QCOMPARE(boxes.first().text, QString("The program display could not be saved.\r"
                                                 "It will be used until you exit the program."));
            QCOMPARE(storedMode(tc), QString("No"));
        }
        // The smaller display: 12000 x 9000 twips with the window's frame, fixed.
        QCOMPARE(w->frameGeometry().size(), QSize(800, 600));
        QCOMPARE(w->maximumSize(), w->size());

        if (fault == Fault::OversizedFile) {
            QCOMPARE(tc.readFile("GColor3.Fil.bak"), displayFile(true));
            return;
        }
        // The fault mended, the next choice is stored, and with it what was waiting.
        readOnly.reset();
        tc.ctx().folder.setFileLayer(nullptr);
        triggerMenuItem(*w, "mOPF");
        QCOMPARE(tc.state().DisplayMode, qint16(0));
        QVERIFY(ticksShowTheMode(tc, *w));
        QVERIFY(newBoxes(tc, seen).isEmpty());
        QCOMPARE(storedMode(tc), QString("No"));
        triggerMenuItem(*w, "mOPS");
        QCOMPARE(storedMode(tc), QString("Yes"));
        QVERIFY(newBoxes(tc, seen).isEmpty());
    }

    // The other settings the main window stores as the user changes them: each is told once when
    // it could not be stored, and still holds (a display change loads every setting again).
    void otherMainWindowSettingsAreToldOnce()
    {
        TestContext tc;
        tc.messageBox.defaultAnswer = MessageAnswer::Ok;
        auto w = startMainWindow(tc);
        qsizetype seen = tc.messageBox.shown.size();
        FullDiskLayer full;
        tc.ctx().folder.setFileLayer(&full);

        tc.messageBox.answer(MessageAnswer::Yes);
        tc.colorDialog.colors.enqueue(QColor(Qt::red));
        triggerMenuItem(*w, "mOC");
        QCOMPARE(newBoxes(tc, seen).size(), 2); // the question, then the one that tells
        QCOMPARE(tc.messageBox.shown.last().title, QString("Background Color"));
        triggerMenuItem(*w, "mORB");
        QList<MessageBoxRequest> boxes = newBoxes(tc, seen);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QString("Top Toolbar"));
        QCOMPARE(boxes.first().text, QString("The top toolbar setting could not be saved.\r"
                                             "It will be used until you exit the program."));

        triggerMenuItem(*w, "mOPS");
        QCOMPARE(newBoxes(tc, seen).size(), 1);
        QVERIFY(w->toolbar1()->isHidden());
        QCOMPARE(tc.state().BackgroundSetting.integer, qint32(0x0000FF));
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(Qt::red));

        tc.ctx().folder.setFileLayer(nullptr);
        triggerMenuItem(*w, "mORD");
        QVERIFY(newBoxes(tc, seen).isEmpty());
        QCOMPARE(SettingsStore(tc.ctx().folder).readString(records::TopToolbarSlot), QString());
    }
};

KORVEL_TEST_CLASS(SettingNotSavedTest)
#include "SettingNotSavedTest.moc"
