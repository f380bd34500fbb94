#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include "platform/QtServices.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"

using namespace korvel;
using namespace korvel::test;

namespace {
// The running program's layout store, over a user settings folder of the test's own, in the
// context's place while it lives.
class RealLayoutStore {
public:
    explicit RealLayoutStore(TestContext& tc)
        : m_tc(tc), m_double(std::exchange(tc.ctx().services.toolbarLayout,
                                           std::make_unique<QtToolbarLayoutStore>(m_home.path())))
    {
        QDir(m_home.path()).mkpath("KorvelAct68");
    }
    ~RealLayoutStore() { m_tc.ctx().services.toolbarLayout = std::move(m_double); }
    RealLayoutStore(const RealLayoutStore&) = delete;
    RealLayoutStore& operator=(const RealLayoutStore&) = delete;

    QString file() const { return m_home.filePath("KorvelAct68/User1.conf"); }

private:
    QTemporaryDir m_home;
    TestContext& m_tc;
    std::unique_ptr<ToolbarLayoutStore> m_double;
};

// Writes `head`, then `piece` again and again up to `bytes` in all, then `tail`, without holding
// more than a megabyte of it.
void writeLargeFile(const QString& path, const QByteArray& head, const QByteArray& piece,
                    qint64 bytes, const QByteArray& tail)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(head) == head.size());
    const QByteArray chunk = piece.repeated(1024 * 1024 / piece.size());
    while (file.size() + chunk.size() <= bytes - tail.size())
        QVERIFY(file.write(chunk) == chunk.size());
    QVERIFY(file.write(tail) == tail.size());
}

qint64 peakMemoryKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

// The launcher layout file as the program finds it in the user's settings folder: a file far
// larger than any layout is never read, and the program starts as without one.
class LayoutFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Once, so that what the first window ever costs is not taken for the file's cost.
        TestContext tc;
        startMainWindow(tc);
    }

    void hugeFilesAreNeverRead_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("198 MB layout value")
            << QByteArray("[General]\nToolbar1=\"") << QByteArray("31,2,") << QByteArray("1\"\n")
            << qint64(198) * 1024 * 1024;
        QTest::newRow("200 MB of short keys")
            << QByteArray("[General]\nToolbar1=\"31,2,1\"\n") << QByteArray("k=1\n") << QByteArray()
            << qint64(200) * 1024 * 1024;
    }
    void hugeFilesAreNeverRead()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, piece);
        QFETCH(QByteArray, tail);
        QFETCH(qint64, bytes);
        TestContext tc;
        const RealLayoutStore store(tc);
        writeLargeFile(store.file(), head, piece, bytes, tail);
        const qint64 size = QFileInfo(store.file()).size();
        QVERIFY(size > bytes - 1024 * 1024);

        const qint64 before = peakMemoryKb();
        auto w = startMainWindow(tc);
        for (int i = 0; i < 3; ++i)
            w->activate();
        // The design layout, and next to nothing spent on the file: reading it would have cost
        // its size at least twice over.
        QCOMPARE(w->toolbar1()->layoutIndexes(), w->toolbar1()->designLayout());
        QVERIFY2(peakMemoryKb() - before < 64 * 1024,
                 qPrintable(QString::number(peakMemoryKb() - before)));
        QCOMPARE(QFileInfo(store.file()).size(), size);

        // A layout the user makes is saved in its place, the huge file kept whole beside it, and
        // the box says where (by its whole path: the file lies outside the program folder).
        QVERIFY(w->toolbar1()->applyLayout({31, 2, 1}));
        tc.messageBox.answer(MessageAnswer::Ok);
        emit w->toolbar1()->layoutChanged();
        QCOMPARE(tc.messageBox.shown.size(), 1);
        QCOMPARE(tc.messageBox.shown[0].title, QStringLiteral("Customize Toolbar"));
        QCOMPARE(tc.messageBox.shown[0].text,
                 keptCopyText(store.file(), store.file() + ".bak", CopyReason::TooLarge));
        QCOMPARE(QFileInfo(store.file() + ".bak").size(), size);
        QVERIFY(QFileInfo(store.file()).size() < 100);
        QCOMPARE(QtToolbarLayoutStore(QFileInfo(store.file()).dir().absolutePath() + "/..")
                     .load("KorvelAct68", "User1", "Toolbar1"),
                 std::optional<QString>("31,2,1"));
    }

    // A layout of more numbers than the launcher has buttons is not a layout of this launcher.
    void layoutOfMoreButtonsThanTheToolbarIsRefused()
    {
        TestContext tc;
        QStringList numbers;
        for (int i = 0; i < 32; ++i)
            numbers << QString::number(i % 31 + 1);
        tc.toolbarLayout.values.insert("KorvelAct68/User1/Toolbar1", numbers.join(','));
        auto w = startMainWindow(tc);
        QCOMPARE(w->toolbar1()->layoutIndexes(), w->toolbar1()->designLayout());
        numbers.removeLast();
        numbers.replace(0, "5");
        tc.toolbarLayout.values.insert("KorvelAct68/User1/Toolbar1", numbers.join(','));
        w->activate();
        QCOMPARE(w->toolbar1()->layoutIndexes().first(), 5);
    }
};

KORVEL_TEST_CLASS(LayoutFileTest)
#include "LayoutFileTest.moc"
