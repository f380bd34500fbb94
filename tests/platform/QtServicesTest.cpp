#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "platform/HelpViewer.h"
#include "platform/QtServices.h"
#include "support/TestMain.h"

using namespace korvel;

Q_DECLARE_METATYPE(korvel::MessageButtons)
Q_DECLARE_METATYPE(korvel::MessageAnswer)

namespace {
// Runs `inside` with the first modal widget of type T once it is open (boxes run their own loop).
template <typename T> void whenModalOpens(std::function<void(T*)> inside)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inside] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            inside(w);
        }
    });
    poll->start();
}

// Counts the times a window was blocked by a modal window.
class BlockCounter : public QObject {
public:
    explicit BlockCounter(QWidget* w) { w->installEventFilter(this); }
    int blocked = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            ++blocked;
        return false;
    }
};
} // namespace

// The Qt side of the platform services, driven for real on the offscreen platform.
class QtServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void factoryFillsEveryService();
    void boxTextBreaksLines_data();
    void boxTextBreaksLines();
    void messageBox_data();
    void messageBox();
    void messageBoxIsAsWideAsItsTitle_data();
    void messageBoxIsAsWideAsItsTitle();
    void inputBox();
    void colorAndFontDialogs();
    void webPageOpensOnlyWebAddresses_data();
    void webPageOpensOnlyWebAddresses();
    void toolbarLayoutStore();
    void pointerShapes();
    void randomStaysBelowOne();
    void screenInTwips();
    void modalDialogRunsUntilClosed();
    void modalWidgetRunsUntilClosedOrDestroyed();
    void modalWindowClosedByItsActivate();
    void loneWindowBlocksTheWholeProgram();
    void modalWindowIsItsOwnersDialog_data();
    void modalWindowIsItsOwnersDialog();
    void helpViewerIsNotBlockedByModalWindows();
};

void QtServicesTest::initTestCase()
{
    // Before anything reads the settings locations (the colour dialog does), so the layout store
    // writes under the test folders, never into the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void QtServicesTest::factoryFillsEveryService()
{
    const Services s = makeQtServices(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
    QVERIFY(s.messageBox && s.inputBox && s.colorDialog && s.sound && s.clock && s.random);
    QVERIFY(s.pointer && s.screen && s.help && s.webPage && s.toolbarLayout && s.modal);
    QCOMPARE(s.pointer->shape(), PointerShape::Arrow);
    auto* help = dynamic_cast<QtHelp*>(s.help.get());
    QVERIFY(help);
    QVERIFY(!help->viewer()); // the viewer opens on the first request only
}

void QtServicesTest::boxTextBreaksLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lone CR") << "one\rtwo\rthree"
                             << "one\ntwo\nthree";
    QTest::newRow("CR LF") << "one\r\ntwo"
                           << "one\ntwo";
    QTest::newRow("LF") << "one\ntwo"
                        << "one\ntwo";
    QTest::newRow("CR CR") << "one\r\rtwo"
                           << "one\n\ntwo";
    QTest::newRow("trailing blank kept") << "selecting \rfrom"
                                         << "selecting \nfrom";
}

void QtServicesTest::boxTextBreaksLines()
{
    QFETCH(QString, text);
    QTEST(boxText(text), "shown");
}

void QtServicesTest::messageBox_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("press"); // "" = Enter on the default button
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("OK") << MessageButtons::Ok << 0 << "" << MessageAnswer::Ok;
    QTest::newRow("Yes/No default Yes") << MessageButtons::YesNo << 0 << "" << MessageAnswer::Yes;
    QTest::newRow("Yes/No default No") << MessageButtons::YesNo << 1 << "" << MessageAnswer::No;
    QTest::newRow("Yes/No/Cancel default Cancel")
        << MessageButtons::YesNoCancel << 2 << "" << MessageAnswer::Cancel;
    QTest::newRow("Yes/No/Cancel click No")
        << MessageButtons::YesNoCancel << 0 << "&No" << MessageAnswer::No;
    QTest::newRow("OK/Cancel click Cancel")
        << MessageButtons::OkCancel << 0 << "Cancel" << MessageAnswer::Cancel;
}

void QtServicesTest::messageBox()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QString, press);
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    whenModalOpens<QMessageBox>([&](QMessageBox* box) {
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == QString(press).remove(QLatin1Char('&')))
                b->click();
        }
    });
    QtMessageBox service;
    const MessageAnswer answer = service.show({QStringLiteral("Activity Information"),
                                               QStringLiteral("All x have been displayed!\rnext"),
                                               MessageIcon::Critical, buttons, defaultButton});
    QTEST(answer, "answer");
    QCOMPARE(seenTitle, QStringLiteral("Activity Information"));
    QCOMPARE(seenText, QStringLiteral("All x have been displayed!\nnext"));
    QCOMPARE(seenIcon, QMessageBox::Critical);
}

void QtServicesTest::messageBoxIsAsWideAsItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("short title") << "Exit"
                                 << "Do you wish to Exit Korvel Activities?";
    QTest::newRow("title longer than the text")
        << "Hall of Fame Entries"
        << "Do you Really Want to Delete\rAll Hall of Fame Entries!";
    QTest::newRow("title longer than the screen") << QString(400, QLatin1Char('W')) << "OK?";
}

// The title bar shows the whole title beside the window's icon and buttons, however short the
// text; no box grows past the screen.
void QtServicesTest::messageBoxIsAsWideAsItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    QVERIFY(titleBarWidth(title) >= metrics.horizontalAdvance(title) + 4 * metrics.height());
    int width = 0;
    int screenWidth = 0;
    whenModalOpens<QMessageBox>([&](QMessageBox* box) {
        width = box->width();
        screenWidth = box->screen()->availableGeometry().width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtMessageBox service;
    QCOMPARE(service.show({title, text, MessageIcon::Question, MessageButtons::YesNo, 1}),
             MessageAnswer::No);
    QVERIFY(width > 0);
    QVERIFY(width <= screenWidth);
    QVERIFY2(width >= qMin(titleBarWidth(title), screenWidth),
             qPrintable(QStringLiteral("box %1 px wide, title bar %2 px")
                            .arg(width)
                            .arg(titleBarWidth(title))));
}

void QtServicesTest::inputBox()
{
    QtInputBox service;
    QPoint seenPos;
    QString seenLabel;
    whenModalOpens<QInputDialog>([&](QInputDialog* d) {
        seenPos = d->pos();
        seenLabel = d->labelText();
        QCOMPARE(d->textValue(), QStringLiteral("Smith"));
        d->setTextValue(QStringLiteral("Jones"));
        d->accept();
    });
    QCOMPARE(service.ask({QStringLiteral("Name?\rPlease"), QStringLiteral("Hall of Fame"),
                          QStringLiteral("Smith"), QPoint(1500, 3000)}),
             QStringLiteral("Jones"));
    QCOMPARE(seenPos, QPoint(100, 200));
    QCOMPARE(seenLabel, QStringLiteral("Name?\nPlease"));

    whenModalOpens<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("typed"));
        d->reject();
    });
    QCOMPARE(service.ask({QStringLiteral("Name?"), QStringLiteral("t"), QStringLiteral("x"), {}}),
             QString());
}

void QtServicesTest::colorAndFontDialogs()
{
    QtColorDialog service;
    QColor seenStart;
    whenModalOpens<QColorDialog>([&](QColorDialog* d) {
        seenStart = d->currentColor();
        d->setCurrentColor(QColor(0, 0, 128));
        d->accept();
    });
    QCOMPARE(service.chooseColor(QColor(255, 255, 128)), std::optional<QColor>(QColor(0, 0, 128)));
    QCOMPARE(seenStart, QColor(255, 255, 128));

    whenModalOpens<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(Qt::red);
        d->reject();
    });
    QCOMPARE(service.chooseColor(Qt::blue), std::nullopt);

    const QFont start(QStringLiteral("Serif"), 14);
    QFont seenFont, chosen;
    whenModalOpens<QFontDialog>([&](QFontDialog* d) {
        seenFont = d->currentFont();
        QFont bigger = d->currentFont();
        bigger.setPointSize(20);
        d->setCurrentFont(bigger);
        chosen = d->currentFont();
        d->accept();
    });
    const std::optional<QFont> font = service.chooseFont(start);
    QVERIFY(font);
    QCOMPARE(seenFont.pointSize(), 14);
    QCOMPARE(*font, chosen);
    QCOMPARE(font->pointSize(), 20);
    whenModalOpens<QFontDialog>([](QFontDialog* d) { d->reject(); });
    QCOMPARE(service.chooseFont(start), std::nullopt);
}

void QtServicesTest::webPageOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    QTest::newRow("http") << "http://www.example.org/" << true;
    QTest::newRow("https with path") << "https://example.org/family/activities?x=1" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://EXAMPLE.ORG" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("bare path") << "/usr/bin/xterm" << false;
    QTest::newRow("no scheme") << "www.example.org" << false;
    QTest::newRow("mailto") << "mailto:someone@example.org" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.org/file" << false;
    QTest::newRow("custom scheme") << "korvel://run" << false;
    QTest::newRow("no host") << "http:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void QtServicesTest::webPageOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, openable);
    const QUrl url(address);
    QCOMPARE(QtWebPage::isOpenableAddress(url), openable);
    if (!openable)
        QVERIFY(!QtWebPage().open(url));
}

void QtServicesTest::toolbarLayoutStore()
{
    QTemporaryDir home;
    const QString key = QStringLiteral("KorvelAct68"), sub = QStringLiteral("User1"),
                  value = QStringLiteral("Toolbar1");
    const QString folder = home.filePath(key);
    const QString file = folder + QStringLiteral("/User1.conf");
    const auto newStore = [&] { return QtToolbarLayoutStore(home.path()); };

    QtToolbarLayoutStore store = newStore();
    QCOMPARE(store.load(key, sub, value), std::nullopt);
    QVERIFY(store.save(key, sub, value, QStringLiteral("2,3,5,4,|,6")));
    QCOMPARE(store.load(key, sub, value), std::optional<QString>(QStringLiteral("2,3,5,4,|,6")));
    QCOMPARE(store.load(key, sub, QStringLiteral("Toolbar2")), std::nullopt);
    // Nothing but the file itself: the save's temporary file went into its place.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"User1.conf"});
    // In the form of the platform's user settings, which read it as the same text.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(value), QVariant("2,3,5,4,|,6"));
    QCOMPARE(newStore().load(key, sub, value), std::optional<QString>("2,3,5,4,|,6"));

    // A file the platform's settings wrote: its texts read, other values (a list) read as
    // missing and stay as they were when the layout is saved.
    QFile::remove(file);
    {
        QSettings other(file, QSettings::IniFormat);
        other.setValue(value, QStringLiteral("1,2,3"));
        other.setValue(QStringLiteral("Toolbar3"), QStringList{"a", "b"});
        other.setValue(QStringLiteral("Group/Quoted"), QStringLiteral("say \"hi\", \\ok"));
    }
    store = newStore();
    QCOMPARE(store.load(key, sub, value), std::optional<QString>("1,2,3"));
    QCOMPARE(store.load(key, sub, QStringLiteral("Toolbar3")), std::nullopt);
    QCOMPARE(store.load(key, sub, QStringLiteral("Group/Quoted")),
             std::optional<QString>("say \"hi\", \\ok"));
    QVERIFY(store.save(key, sub, value, QStringLiteral("4,5")));
    {
        QSettings again(file, QSettings::IniFormat);
        QCOMPARE(again.value(value), QVariant("4,5"));
        QCOMPARE(again.value(QStringLiteral("Toolbar3")), QVariant(QStringList{"a", "b"}));
        QCOMPARE(again.value(QStringLiteral("Group/Quoted")), QVariant("say \"hi\", \\ok"));
    }

    // Read once and kept: what the file holds later is seen at the next start only.
    {
        QSettings later(file, QSettings::IniFormat);
        later.setValue(value, QStringLiteral("7,8"));
    }
    QCOMPARE(store.load(key, sub, value), std::optional<QString>("4,5"));
    QCOMPARE(newStore().load(key, sub, value), std::optional<QString>("7,8"));

    // A file past a few kilobytes is not one the program wrote and is never read.
    {
        QFile big(file);
        QVERIFY(big.open(QIODevice::Append));
        big.write(QByteArray(QtToolbarLayoutStore::kMaxFileBytes, '\n'));
    }
    QCOMPARE(newStore().load(key, sub, value), std::nullopt);
    QFile::remove(file);

    // Only a regular file is opened: a FIFO in its place would hold the program in open() for
    // ever.
    QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    store = newStore();
    QCOMPARE(store.load(key, sub, value), std::nullopt);
    QVERIFY(!store.save(key, sub, value, QStringLiteral("2,3")));
    QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
    // The layout holds for the run all the same.
    QCOMPARE(store.load(key, sub, value), std::optional<QString>("2,3"));
    QFile::remove(file);
    // A layout with a line break is no line of the file.
    QVERIFY(!store.save(key, sub, value, QStringLiteral("1\n[Other]")));
}

void QtServicesTest::pointerShapes()
{
    QtPointer pointer;
    pointer.setShape(PointerShape::Hourglass);
    QCOMPARE(pointer.shape(), PointerShape::Hourglass);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    pointer.setShape(PointerShape::IBeam);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    pointer.setShape(PointerShape::NoDrop);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    pointer.setShape(PointerShape::NoDrop);
    // Shapes replace each other; they never pile up.
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
    pointer.setShape(PointerShape::Hourglass);
    pointer.setShape(PointerShape::Arrow);
    QCOMPARE(pointer.shape(), PointerShape::Arrow);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void QtServicesTest::randomStaysBelowOne()
{
    QtRandom random;
    double low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const double r = random.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        low = qMin(low, r);
        high = qMax(high, r);
        if (i % 5000 == 0)
            random.reseed();
    }
    QVERIFY(low < 0.01 && high > 0.99);

    QtClock clock;
    const int second = clock.currentSecond();
    QVERIFY(second >= 0 && second <= 59);
    const qint64 before = clock.monotonicMs();
    clock.sleepBriefly();
    QVERIFY(clock.monotonicMs() >= before);
}

void QtServicesTest::screenInTwips()
{
    QtScreen screen;
    QCOMPARE(screen.sizeTwips(), QGuiApplication::primaryScreen()->size() * 15);
}

void QtServicesTest::modalDialogRunsUntilClosed()
{
    QWidget owner;
    owner.show();
    QDialog dialog(&owner);
    int activations = 0;
    bool visibleAtActivate = false;
    QtModalRunner runner;
    runner.runModal(&dialog, [&] {
        ++activations;
        visibleAtActivate = dialog.isVisible();
        QTimer::singleShot(20, &dialog, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            dialog.close();
        });
    });
    QCOMPARE(activations, 1);
    QVERIFY(visibleAtActivate);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
}

void QtServicesTest::modalWidgetRunsUntilClosedOrDestroyed()
{
    QWidget owner;
    owner.show();
    QtModalRunner runner;

    auto* window = new QWidget(&owner, Qt::Window);
    int activations = 0;
    runner.runModal(window, [&] {
        ++activations;
        QTimer::singleShot(20, window, [window] { window->close(); });
    });
    QCOMPARE(activations, 1);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    delete window;

    // A window that deletes itself on close ends the wait as well.
    auto* selfDeleting = new QWidget(&owner, Qt::Window);
    selfDeleting->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(selfDeleting);
    runner.runModal(selfDeleting, [selfDeleting] {
        QTimer::singleShot(20, selfDeleting, [selfDeleting] { selfDeleting->close(); });
    });
    QTRY_VERIFY(!guard);
}

void QtServicesTest::modalWindowClosedByItsActivate()
{
    // A window whose content failed to load closes itself in its first Activate: no wait at all.
    QtModalRunner runner;
    QWidget window;
    QDialog dialog;
    QElapsedTimer timer;
    timer.start();
    runner.runModal(&window, [&] { window.close(); });
    runner.runModal(&dialog, [&] { dialog.reject(); });
    QVERIFY(!window.isVisible());
    QVERIFY(!dialog.isVisible());
}

void QtServicesTest::loneWindowBlocksTheWholeProgram()
{
    // With no program window to belong to (the splash window at start-up, say), a modal window
    // must still block, or the program would go on under it.
    if (programParentWindow())
        QSKIP("another window of the test is still open");
    QtModalRunner runner;
    QWidget lone;
    Qt::WindowModality modality = Qt::NonModal;
    runner.runModal(&lone, [&] {
        modality = lone.windowModality();
        lone.close();
    });
    QCOMPARE(modality, Qt::ApplicationModal);

    QtMessageBox boxes;
    whenModalOpens<QMessageBox>([&](QMessageBox* box) {
        modality = box->windowModality();
        box->accept();
    });
    boxes.show(
        {QStringLiteral("t"), QStringLiteral("x"), MessageIcon::None, MessageButtons::Ok, 0});
    QCOMPARE(modality, Qt::ApplicationModal);
}

void QtServicesTest::modalWindowIsItsOwnersDialog_data()
{
    QTest::addColumn<bool>("parented");
    QTest::newRow("parentless, as activity windows come") << false;
    QTest::newRow("child of the owner") << true;
}

void QtServicesTest::modalWindowIsItsOwnersDialog()
{
    // The window manager keeps a modal window over its owner (and brings it back when the owner
    // is chosen) only for a dialog with a transient parent: a plain window gets neither.
    QFETCH(bool, parented);
    QMainWindow owner;
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    const Qt::WindowFlags asDesigned =
        Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    QMainWindow window(parented ? &owner : nullptr, asDesigned);
    window.move(40, 30);
    Qt::WindowFlags flagsWhileOpen;
    QWindow* transientParent = nullptr;
    QPoint posWhileOpen;
    QtModalRunner runner;
    runner.runModal(&window, [&] {
        flagsWhileOpen = window.windowFlags();
        transientParent = window.windowHandle()->transientParent();
        posWhileOpen = window.pos();
        window.close();
    });
    QCOMPARE(flagsWhileOpen & Qt::WindowType_Mask, Qt::Dialog);
    // Its buttons stay as designed: a close box and no minimize or maximize box.
    QVERIFY(flagsWhileOpen.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!(flagsWhileOpen & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(transientParent, owner.windowHandle());
    QCOMPARE(posWhileOpen, QPoint(40, 30));
}

void QtServicesTest::helpViewerIsNotBlockedByModalWindows()
{
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("main"));
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    BlockCounter mainBlocks(&main);

    QtHelp help(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
    help.showContents();
    HelpViewer* viewer = help.viewer();
    QVERIFY(viewer && viewer->isVisible());
    BlockCounter viewerBlocks(viewer);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    QtModalRunner runner;
    // Shows `window` modally and reads the block counts while it is open.
    auto countsWhileOpen = [&](QWidget* window) {
        QPair<int, int> counts{-1, -1};
        runner.runModal(window, [&] {
            QTimer::singleShot(50, window, [&] {
                counts = {mainBlocks.blocked, viewerBlocks.blocked};
                window->close();
            });
        });
        return counts;
    };

    // A window with the main window as its parent, and a parentless one, as program windows come.
    auto* child = new QWidget(&main, Qt::Window);
    QCOMPARE(countsWhileOpen(child), qMakePair(1, 0));
    delete child;

    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget parentless;
    QCOMPARE(countsWhileOpen(&parentless), qMakePair(2, 0));

    // While the user reads help, a window the program opens still belongs to the main window.
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QWidget whileReading;
    QCOMPARE(countsWhileOpen(&whileReading), qMakePair(3, 0));
    QCOMPARE(viewerBlocks.blocked, 0);
}

KORVEL_TEST_CLASS(QtServicesTest)
#include "QtServicesTest.moc"
