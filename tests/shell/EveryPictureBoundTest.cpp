#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "app/ActivityTable.h"
#include "files/LaunchEntries.h"
#include "files/SettingsRecords.h"
#include "shell/ActivityFrame.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/ImageBox.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// What a window holds of its pictures that it should not: a picture box holding more pixels
// than it shows, a wallpaper or a window icon at all (every picture of the folder is a bomb).
QStringList overHeld(QWidget* window)
{
    QStringList found;
    const QString name = window->objectName();
    for (const ImageBox* box : window->findChildren<ImageBox*>()) {
        const QSize held = box->picture().size();
        if (box->hasPicture() && (held.width() > box->shownPixels().width() ||
                                  held.height() > box->shownPixels().height()))
            found += name + QLatin1Char('.') + box->objectName();
    }
    if (auto* frame = qobject_cast<ActivityFrame*>(window); frame && frame->wallpaper()) {
        if (!frame->wallpaper()->pixmap().isNull())
            found += name + QStringLiteral(" wallpaper");
    }
    if (!window->windowIcon().isNull())
        found += name + QStringLiteral(" icon");
    return found;
}

} // namespace

// Every picture of the program folder (question, event, map and president pictures, the intro
// pictures, the splash, the icons, a wallpaper) replaced by a file of a few hundred bytes that
// claims too many pixels: the program starts, its About box and every launcher entry's window
// open, and none of them decodes a picture.
class EveryPictureBoundTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOpensOverBombPictures_data() { addPictureBombRows(); }

    void everyWindowOpensOverBombPictures()
    {
        QFETCH(QByteArray, bytes);
        TestContext tc;
        const QStringList names =
            QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files);
        tc.copyContent(names);
        int pictures = 0;
        for (const QString& name : names) {
            const QString suffix = QFileInfo(name).suffix().toLower();
            if (suffix == QLatin1String("ico"))
                tc.writeFile(name, iconPngBomb());
            else if (suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg"))
                tc.writeFile(name, bytes);
            else
                continue;
            ++pictures;
        }
        QVERIFY(pictures > 50);
        tc.writeFile(QStringLiteral("WPbomb.jpg"), bytes);
        QVERIFY(tc.ctx().settings.writeTagged(records::BackgroundSlot,
                                              TaggedValue::fromText(QStringLiteral("WPbomb"))));
        registerActivityWindows(tc.ctx().activities);
        const PeakWatch peak;

        QStringList found;
        auto main = startMainWindow(tc);
        bool aboutOpened = false;
        tc.modal.script.enqueue([&](QWidget* window) {
            aboutOpened = true;
            found += overHeld(window);
            if (const auto* icon = window->findChild<ImageBox*>(QStringLiteral("Image1")))
                QVERIFY(!icon->hasPicture());
        });
        main->showAboutBox();
        QVERIFY(aboutOpened);

        tc.messageBox.defaultAnswer = MessageAnswer::No;
        for (int entry = launch::ArticlesOfFaith; entry <= launch::SoundInformation; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            bool opened = false;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                found += overHeld(window);
            });
            main->launchEntry(entry);
            QVERIFY2(opened, qPrintable(QStringLiteral("entry %1 opened no window").arg(entry)));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
        // Decoded, the presidents' pictures alone would take gigabytes; the windows themselves
        // take a few tens of megabytes.
        qInfo() << "peak resident size grew by" << peak.grownKb() / 1024 << "MB";
        QVERIFY(peak.grewLessThan(512 * 1024));
    }
};

KORVEL_TEST_CLASS(EveryPictureBoundTest)
#include "EveryPictureBoundTest.moc"
