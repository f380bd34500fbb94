#include <QRandomGenerator>
#include <QTest>

#include "content/BankCheck.h"
#include "quiz/engine/BankFixtures.h"
#include "support/TestMain.h"

using namespace korvel::quiz;
using namespace korvel::test;

namespace {
using Sections = QList<QList<QuestionEntry>>;

Sections generated(const QList<int>& counts)
{
    Sections sections;
    for (int s = 0; s < counts.size(); ++s)
        sections.append(generatedSection(s + 1, counts.at(s)));
    return sections;
}

// A scripture bank of 20 entries a section with one entry replaced.
QByteArray withEntry(int section, int k, const QuestionEntry& e,
                     QList<int> counts = {20, 20, 20, 20})
{
    Sections sections = generated(counts);
    sections[section - 1][k - 1] = e;
    return bankBytes(sections);
}

QByteArray withChoices(const QString& list)
{
    return withEntry(2, 5, {QStringLiteral("Who led them?"), list});
}

QByteArray withQuestion(const QString& text)
{
    return withEntry(3, 7, {text, QStringLiteral("*Lehi*Nephi*Laman*Lemuel*")});
}

// The first record of a generated BMTXT file, replaced by raw bytes.
QByteArray withRawFirstRecord(const QByteArray& record)
{
    QByteArray bytes = bankBytes(generated({20, 20, 20, 20}));
    const qsizetype end = bytes.indexOf("\r\n");
    return record + bytes.mid(end);
}
} // namespace

class BankCheckTest : public QObject {
    Q_OBJECT

private slots:
    void goodBanksPass_data();
    void goodBanksPass();
    void badBanksFail_data();
    void badBanksFail();
    void anyBytesAreCheckedSafely();
};

void BankCheckTest::goodBanksPass_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("BMTXT at 20 a section") << "BMTXT.Fil" << bankBytes(generated({20, 20, 20, 20}));
    QTest::newRow("BMTXT at capacity") << "BMTXT.Fil" << bankBytes(generated({44, 65, 45, 49}));
    QTest::newRow("DCTXT in any case") << "dctxt.fil" << bankBytes(generated({34, 34, 34, 35}));
    QTest::newRow("DiscTXT at capacity")
        << "DiscTXT.Fil" << bankBytes(generated({44, 65, 45, 48, 37, 46}));
    QTest::newRow("DiscTXT at its least")
        << "DiscTXT.Fil" << bankBytes(generated({37, 60, 40, 45, 30, 42}));
    QTest::newRow("HISTXT5 small levels") << "HISTXT5.FIL" << bankBytes(generated({3, 3, 3, 3}));
    QTest::newRow("type codes") << "OTTXT.Fil" << withQuestion("2Who was the father?");
    QTest::newRow("type code 1") << "OTTXT.Fil" << withQuestion("1Which of these came first?");
    QTest::newRow("numbers inside the text")
        << "OTTXT.Fil" << withChoices("*1 Nephi*2 Nephi*Jacob 5*Alma 32:21*");
    QTest::newRow("bare fields") << "BMTXT.Fil"
                                 << withRawFirstRecord("Who was first?, *Lehi*Nephi*Sam*Jacob*");
}

void BankCheckTest::goodBanksPass()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    const QStringList problems = CheckBankFile(file, bytes);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void BankCheckTest::badBanksFail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QString bm = QStringLiteral("BMTXT.Fil");
    QTest::newRow("over capacity in Form9a")
        << bm << bankBytes(generated({45, 20, 20, 20})) << "does not load in Form9a";
    QTest::newRow("over capacity in TicTacFrm")
        << "NTSCTXT.Fil" << bankBytes(generated({20, 146, 20, 20})) << "does not load in TicTacFrm";
    QTest::newRow("missing END") << bm << bankBytes(generated({20, 20, 20})) << "does not load";
    QTest::newRow("truncated record")
        << bm << QByteArray(bankBytes(generated({20, 20, 20, 20})) + "\"Q\"\r\n")
        << "does not load";
    QTest::newRow("empty last section")
        << bm << bankBytes(generated({20, 20, 20, 0})) << "does not load";
    QTest::newRow("fewer than 20")
        << bm << bankBytes(generated({20, 20, 19, 20})) << "section 3: 19 entries";
    QTest::newRow("empty level in a tic-tac-toe bank")
        << "DCTXT5.Fil" << bankBytes(generated({3, 0, 3, 3})) << "section 2: no entries";
    QTest::newRow("four stars") << bm << withChoices("*Lehi*Nephi*Sam*Jacob") << "not four choices";
    QTest::newRow("six stars") << bm << withChoices("*Lehi*Nephi*Sam*Jacob*Enos*")
                               << "not four choices";
    QTest::newRow("text before the first star")
        << bm << withChoices("Sons *Lehi*Nephi*Sam*Jacob*") << "text before the first star";
    QTest::newRow("empty choice") << bm << withChoices("*Lehi**Sam*Jacob*") << "empty choice";
    QTest::newRow("blank choice") << bm << withChoices("*Lehi* *Sam*Jacob*") << "empty choice";
    QTest::newRow("wrong choice equals the right one")
        << bm << withChoices("*Nephi*Sam*Nephi*Jacob*") << "comes twice";
    QTest::newRow("duplicate wrong choices")
        << bm << withChoices("*Nephi*Sam*Jacob*jacob*") << "comes twice";
    QTest::newRow("blanks around a choice")
        << bm << withChoices("*Nephi*Sam *Jacob*Enos*") << "blanks around the choice";
    QTest::newRow("book number first")
        << bm << withQuestion("1 Nephi begins with whom?") << "no type code";
    QTest::newRow("number first") << bm << withQuestion("12 tribes came from whom?")
                                  << "no type code";
    QTest::newRow("type code 7") << bm << withQuestion("7Who?") << "no type code";
    QTest::newRow("type code 0") << bm << withQuestion("0Who?") << "no type code";
    QTest::newRow("code without a question") << bm << withQuestion("2") << "no type code";
    QTest::newRow("empty question") << bm << withQuestion("") << "empty question";
    QTest::newRow("END as the last section's question")
        << bm << withEntry(4, 20, {"END", "*Lehi*Nephi*Sam*Jacob*"}) << "END record";
    QTest::newRow("double quote inside quotes")
        << bm << withRawFirstRecord("\"Who said \"go\" first?\",\"*Lehi*Nephi*Sam*Jacob*\"")
        << "text after a closing quote";
    QTest::newRow("double quote in a bare field")
        << bm << withRawFirstRecord("Who said \"go,\"*Lehi*Nephi*Sam*Jacob*\"") << "double quote";
    QTest::newRow("field over two lines")
        << bm << withRawFirstRecord("\"Who went\r\nfirst?\",\"*Lehi*Nephi*Sam*Jacob*\"")
        << "runs over lines";
    QTest::newRow("discussion section too short")
        << "DiscTXT.Fil" << bankBytes(generated({37, 60, 40, 45, 29, 42}))
        << "section 5: 29 entries, its principles need 30";
    QTest::newRow("discussion passage too long")
        << "DiscTXT.Fil"
        << withEntry(2, 3,
                     {QString(251, QLatin1Char('a')), "*John 3:16*John 1:1*Acts 2:38*Alma 7:11*"},
                     {37, 60, 40, 45, 30, 42})
        << "longer than 250";
    QTest::newRow("unknown file") << "Notabank.Fil" << bankBytes(generated({3, 3, 3, 3}))
                                  << "no window reads";
}

void BankCheckTest::badBanksFail()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QStringList problems = CheckBankFile(file, bytes);
    QVERIFY2(!problems.isEmpty(), "the check passed a bad bank");
    bool found = false;
    for (const QString& p : problems)
        found = found || p.contains(problem);
    QVERIFY2(
        found,
        qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(problem, problems.join('\n'))));
}

void BankCheckTest::anyBytesAreCheckedSafely()
{
    const QByteArray alphabet("\"\",,**\r\n\nEND ab1\xE9\xEF\xBB\xBF");
    QRandomGenerator generator(99);
    for (int n = 0; n < 2000; ++n) {
        QByteArray bytes;
        const int length = int(generator.bounded(120));
        for (int i = 0; i < length; ++i)
            bytes.append(alphabet.at(int(generator.bounded(int(alphabet.size())))));
        // Every file of this kind breaks some rule; what matters is that the check says so.
        QVERIFY(!CheckBankFile(QStringLiteral("BMTXT.Fil"), bytes).isEmpty());
    }
}

KORVEL_TEST_CLASS(BankCheckTest)
#include "BankCheckTest.moc"
