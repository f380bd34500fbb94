/*
 * Checks that ProgramConfig::parse turns INI-style bytes into the web site name, web address and
 * access code, taking each field from a default-constructed ProgramConfig when the bytes do not
 * set it. It also checks that ProgramConfig::load finds the file without regard to case and
 * ignores a file larger than its read bound. parse_data gives one row per input form, and parse
 * compares all three fields against that row.
 */
#include <QTest>

#include "files/ProgramFolder.h"
#include "shell/ProgramConfig.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

// KorvelAct.ini: the maker's site and the About box's code, each kept at its default unless the
// file gives it.
class ProgramConfigTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("code");
        // A default-constructed config gives the expected value of every field that a row's bytes
        // leave unset.
        const ProgramConfig d;
        QTest::newRow("empty") << QByteArray() << d.webSiteName << d.webAddress << d.accessCode;
        QTest::newRow("every value")
            << QByteArray("[WebSite]\nName=Our Site\nAddress=https://example.org/\n"
                          "[About]\nAccessCode=WXYZ\n")
            << "Our Site"
            << "https://example.org/"
            << "WXYZ";
        // Section and key names match without case and with their blanks trimmed. Lines starting
        // with ';' or '#' are skipped even when they hold '=', and the leading byte-order mark
        // does not spoil the first line.
        QTest::newRow("any case, blanks, CRLF, comments, a byte-order mark")
            << QByteArray("\xEF\xBB\xBF; made by hand\r\n[ website ]\r\n  NAME =  Our Site  \r\n"
                          "# not a key=value\r\n[ABOUT]\r\naccesscode=WXYZ\r\n")
            << "Our Site" << d.webAddress << "WXYZ";
        QTest::newRow("quoted values keep their blanks and escapes")
            << QByteArray("[WebSite]\nName=\" Our \\\"Site\\\" \"\n") << " Our \"Site\" "
            << d.webAddress << d.accessCode;
        // Name counts only under [WebSite]. Before any section, or under [About], it is ignored.
        QTest::newRow("a key outside its section")
            << QByteArray("Name=Nowhere\n[About]\nName=Wrong place\n") << d.webSiteName
            << d.webAddress << d.accessCode;
        QTest::newRow("UTF-8") << QByteArray("[WebSite]\nName=Caf\xC3\xA9\n") << "Caf\u00E9"
                               << d.webAddress << d.accessCode;
        QTest::newRow("the last of a key twice")
            << QByteArray("[About]\nAccessCode=ONE\nAccessCode=TWO\n") << d.webSiteName
            << d.webAddress << "TWO";
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, code);
        const ProgramConfig config = ProgramConfig::parse(bytes);
        QCOMPARE(config.webSiteName, name);
        QCOMPARE(config.webAddress, address);
        QCOMPARE(config.accessCode, code);
    }

    // The file is found in any case; one past its bound is not read at all.
    void loadFromTheFolder()
    {
        TestContext tc;
        QCOMPARE(ProgramConfig::load(tc.ctx().folder).accessCode, ProgramConfig().accessCode);
        const QByteArray file = "[About]\nAccessCode=WXYZ\n";
        tc.writeFile(QStringLiteral("korvelact.INI"), file);
        QCOMPARE(ProgramConfig::load(tc.ctx().folder).accessCode, QStringLiteral("WXYZ"));
        // Trailing spaces push an otherwise valid file past the bound, so the access code is lost
        // only because of the file's size.
        tc.writeFile(QStringLiteral("korvelact.INI"),
                     file + QByteArray(readBound(FileKind::ProgramConfig).bytes, ' '));
        QCOMPARE(ProgramConfig::load(tc.ctx().folder).accessCode, ProgramConfig().accessCode);
    }
};

KORVEL_TEST_CLASS(ProgramConfigTest)
#include "ProgramConfigTest.moc"
