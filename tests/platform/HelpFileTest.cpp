#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"
#include "support/TestMain.h"

using namespace korvel;

namespace {
const QString kRealHelp = QStringLiteral(KORVEL_SOURCE_DIR "/content/KorvelAct.hlp");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The help file's format, the real help content, and the help viewer.
class HelpFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsSectionsAndMarkup();
    void reportsErrorsWithLineNumbers_data();
    void reportsErrorsWithLineNumbers();
    void reportsTheFirstErrorsOfAFileOfErrors();
    void realHelpFileHasEveryTopic();
    void viewerShowsTopicsAndContents();
    void viewerReportsMissingTopicAndFile();
};

void HelpFileTest::readsSectionsAndMarkup()
{
    const QByteArray text = "\xEF\xBB\xBF; comment\r\n"
                            "[contents] All Topics\r\n"
                            "Pick one.\r\n"
                            "[topic 20] Second <b>\r\n"
                            "See [[10]] and [[10|the first one]].\r\n"
                            "[topic 10] First\r\n"
                            "One paragraph\r\n"
                            "over two lines.\r\n"
                            "\r\n"
                            "= Sub & heading\r\n"
                            "- item one\r\n"
                            "  continued\r\n"
                            "- item two\r\n"
                            "; not shown\r\n"
                            "after the list\r\n";
    const HelpFile help = HelpFile::parse(text);
    QVERIFY2(help.errors().isEmpty(), qPrintable(help.errors().join('\n')));
    QVERIFY(help.hasContents());
    QCOMPARE(help.contentsTitle(), QStringLiteral("All Topics"));
    QCOMPARE(help.topicOrder(), (QList<int>{20, 10}));
    QCOMPARE(help.topic(20)->title, QStringLiteral("Second <b>"));
    QVERIFY(!help.topic(30));

    const QString first = help.topicHtml(10);
    QVERIFY(first.contains("<h2>First</h2>"));
    QVERIFY(first.contains("<p>One paragraph over two lines.</p>"));
    QVERIFY(first.contains("<h3>Sub &amp; heading</h3>"));
    QVERIFY(first.contains("<ul><li>item one continued</li><li>item two</li></ul>"));
    QVERIFY(first.contains("<p>after the list</p>"));
    QVERIFY(!first.contains("not shown"));

    const QString second = help.topicHtml(20);
    QVERIFY(second.contains("<h2>Second &lt;b&gt;</h2>"));
    QVERIFY(second.contains("<a href=\"topic:10\">First</a> and <a href=\"topic:10\">the first "
                            "one</a>"));

    const QString contents = help.contentsHtml();
    QVERIFY(contents.contains("<p>Pick one.</p>"));
    // Topics are listed in file order, not by number.
    QVERIFY(contents.indexOf("topic:20") < contents.indexOf("topic:10"));
    QVERIFY(help.topicHtml(30).isEmpty());
}

void HelpFileTest::reportsErrorsWithLineNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QList<int>>("topics");

    QTest::newRow("text before the first section")
        << "hello\n[topic 1] A\n"
        << QStringList{"line 1: text before the first section"} << QList<int>{1};
    QTest::newRow("bad headers") << "[topic x] A\n[topic 0] B\n[chapter 3] C\n[topic 2] D\ntext\n"
                                 << QStringList{"line 1: unknown header [topic x]",
                                                "line 2: unknown header [topic 0]",
                                                "line 3: unknown header [chapter 3]"}
                                 << QList<int>{2};
    QTest::newRow("repeated topic keeps the first")
        << "[topic 5] A\nfirst\n[topic 5] B\nsecond\n"
        << QStringList{"line 3: topic 5 again"} << QList<int>{5};
    QTest::newRow("second contents") << "[contents] A\n[contents] B\n"
                                     << QStringList{"line 2: a second [contents]"} << QList<int>{};
    QTest::newRow("topic without title")
        << "[topic 7]\ntext\n"
        << QStringList{"line 1: topic 7 has no title"} << QList<int>{7};
    QTest::newRow("link to a missing topic")
        << "[topic 1] A\nsee [[2]]\n[topic 3] C\n[[1]] [[9|x]]\n"
        << QStringList{"line 2: link to missing topic 2", "line 4: link to missing topic 9"}
        << QList<int>{1, 3};
    QTest::newRow("empty file") << "" << QStringList{} << QList<int>{};
    QTest::newRow("huge id") << "[topic 99999999999] A\n"
                             << QStringList{"line 1: unknown header [topic 99999999999]"}
                             << QList<int>{};
}

void HelpFileTest::reportsErrorsWithLineNumbers()
{
    QFETCH(QString, text);
    const HelpFile help = HelpFile::parse(text);
    QTEST(help.errors(), "errors");
    QTEST(help.topicOrder(), "topics");
    // A bad link is still shown, as plain text.
    for (const int id : help.topicOrder())
        QVERIFY(!help.topicHtml(id).contains("topic:9\""));
}

// A file that is all errors keeps the first hundred in file order, whichever pass found them,
// and counts the rest: not a text for each of its lines.
void HelpFileTest::reportsTheFirstErrorsOfAFileOfErrors()
{
    // Topics without a title, each with a link to a missing topic.
    QString text;
    for (int i = 1; i <= 2500; ++i)
        text += QStringLiteral("[topic %1]\n[[9999]]\n").arg(i);
    const HelpFile help = HelpFile::parse(text);
    QCOMPARE(help.errors().size(), 101);
    QCOMPARE(help.errors().at(0), QStringLiteral("line 1: topic 1 has no title"));
    QCOMPARE(help.errors().at(1), QStringLiteral("line 2: link to missing topic 9999"));
    QCOMPARE(help.errors().at(98), QStringLiteral("line 99: topic 50 has no title"));
    QCOMPARE(help.errors().at(99), QStringLiteral("line 100: link to missing topic 9999"));
    QCOMPARE(help.errors().last(), QStringLiteral("and 4900 more errors"));
    QCOMPARE(help.topics().size(), 2500);
}

void HelpFileTest::realHelpFileHasEveryTopic()
{
    const QByteArray bytes = readAll(kRealHelp);
    QVERIFY(!bytes.isEmpty());
    const HelpFile help = HelpFile::parse(bytes);
    QVERIFY2(help.errors().isEmpty(), qPrintable(help.errors().join('\n')));
    QVERIFY(help.hasContents());
    // The context ids the windows ask for.
    for (const int id : {1000, 1010, 4030, 4035, 4025, 2008}) {
        const HelpTopic* topic = help.topic(id);
        QVERIFY2(topic, qPrintable(QString::number(id)));
        QVERIFY(!topic->title.isEmpty());
        QVERIFY(help.topicHtml(id).size() > 400);
    }
    // The help file is plain text that every editor shows alike.
    for (const char c : bytes)
        QVERIFY2((c >= 32 && c < 127) || c == '\n' || c == '\r', "non-ASCII byte in the help");
}

void HelpFileTest::viewerShowsTopicsAndContents()
{
    QTemporaryDir folder;
    // The file is found whatever the case of its name.
    QVERIFY(QFile::copy(kRealHelp, folder.filePath(QStringLiteral("korvelact.HLP"))));
    QtHelp help(folder.path());
    help.showTopic(1000);
    HelpViewer* viewer = help.viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->parentWidget());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->currentPage(), 1000);
    QVERIFY(viewer->currentText().contains(QStringLiteral("Program Overview")));

    // A link inside the page, then back.
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    QVERIFY(browser);
    QVERIFY(QMetaObject::invokeMethod(browser, "anchorClicked", Q_ARG(QUrl, QUrl("topic:1010"))));
    QCOMPARE(viewer->currentPage(), 1010);
    QVERIFY(viewer->currentText().contains(QStringLiteral("Sound When Correct")));
    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("HelpBack"));
    QVERIFY(back && back->isEnabled());
    back->click();
    QCOMPARE(viewer->currentPage(), 1000);

    // The contents page lists every topic by title; the same viewer is reused.
    help.showContents();
    QCOMPARE(help.viewer(), viewer);
    QCOMPARE(viewer->currentPage(), int(HelpViewer::kContentsPage));
    for (const char* title :
         {"Program Overview", "Sound Settings", "Scripture Activities",
          "Discussion Scriptures Activity", "Discussion Scriptures Review", "Tic-Tac-Toe Games"})
        QVERIFY2(viewer->currentText().contains(QLatin1String(title)), title);

    help.showTopic(2008);
    QCOMPARE(viewer->currentPage(), 2008);
}

void HelpFileTest::viewerReportsMissingTopicAndFile()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(kRealHelp, folder.filePath(QStringLiteral("KorvelAct.hlp"))));
    QtHelp help(folder.path());
    help.showTopic(4444);
    HelpViewer* viewer = help.viewer();
    QCOMPARE(viewer->currentPage(), int(HelpViewer::kNotFoundPage));
    QVERIFY(viewer->currentText().contains(QStringLiteral("Help topic 4444 was not found")));
    // From there the contents are one click away.
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    QVERIFY(QMetaObject::invokeMethod(browser, "anchorClicked", Q_ARG(QUrl, QUrl("contents:"))));
    QCOMPARE(viewer->currentPage(), int(HelpViewer::kContentsPage));

    QTemporaryDir empty;
    QtHelp noFile(empty.path());
    noFile.showTopic(1000);
    QVERIFY(noFile.viewer()->isVisible());
    QCOMPARE(noFile.viewer()->currentPage(), int(HelpViewer::kNotFoundPage));
    QVERIFY(noFile.viewer()->currentText().contains(QStringLiteral("KorvelAct.hlp was not found")));
    noFile.showContents();
    QCOMPARE(noFile.viewer()->currentPage(), int(HelpViewer::kNotFoundPage));
}

KORVEL_TEST_CLASS(HelpFileTest)
#include "HelpFileTest.moc"
