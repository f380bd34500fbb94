#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <memory>

#include "content/SpellCheck.h"
#include "files/ProgramFolder.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

namespace {

const QString kSourceDir = QStringLiteral(KORVEL_SOURCE_DIR);
const QString kDataDir = kSourceDir + QStringLiteral("/tests/content/data/spelling");
const QString kDictionary = QStringLiteral(KORVEL_HUNSPELL_DICTIONARY);

// Literals that look like texts but are never shown; "*" stands for every literal of a file.
struct NotShown {
    QString file;
    QString literal;
};
const QList<NotShown> kNotShown{
    // the font families the program substitutes for the ones its windows name
    {QStringLiteral("src/platform/DesignFonts.cpp"), QStringLiteral("*")},
    // the About box's access code: typed, never shown
    {QStringLiteral("src/shell/ProgramConfig.h"), QStringLiteral("QUIL")},
};

bool isShown(const QString& file, const ShownText& text)
{
    return std::none_of(kNotShown.begin(), kNotShown.end(), [&](const NotShown& n) {
        return n.file == file && (n.literal == u'*' || n.literal == text.text);
    });
}

// Crossword answers are written as the grid holds them, without the blank of a two-word answer
// (NORTHPOLE, EGGROLL): a puzzle's one-word text in capitals is right when it is one known word
// or two.
const QList<QRegularExpression> kPuzzleFiles{
    QRegularExpression(QStringLiteral("^src/activities/crossword/engine/CrosswordLevel\\d\\.cpp$")),
    QRegularExpression(QStringLiteral("^content/Cwpg[eh]\\d+\\.Fil$"),
                       QRegularExpression::CaseInsensitiveOption),
};

bool isPuzzleAnswer(const QString& file, const ShownText& text)
{
    static const QRegularExpression answer(QStringLiteral("^[A-Z]{2,}$"));
    return answer.match(text.text).hasMatch() &&
           std::any_of(kPuzzleFiles.begin(), kPuzzleFiles.end(),
                       [&](const QRegularExpression& re) { return re.match(file).hasMatch(); });
}

bool isJoinedAnswer(const Speller& speller, const QString& answer)
{
    if (speller.knows(answer))
        return true;
    for (qsizetype cut = 1; cut < answer.size(); ++cut) {
        if (speller.knows(answer.left(cut)) && speller.knows(answer.mid(cut)))
            return true;
    }
    return false;
}

// A wildcard over paths: "*" any run of characters, "?" one, "[...]" one of a set.
QRegularExpression wildcard(const QString& pattern)
{
    QString re;
    for (const QChar c : pattern) {
        if (c == u'*')
            re += QStringLiteral(".*");
        else if (c == u'?')
            re += u'.';
        else if (c == u'[' || c == u']')
            re += c;
        else
            re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(re));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList contentStems()
{
    QStringList stems;
    for (const QString& name :
         ProgramFolder(kSourceDir + QStringLiteral("/content")).list(QStringLiteral("*")))
        stems.append(QFileInfo(name).completeBaseName().toLower());
    return stems;
}

// The shown texts of one file, by the path from the repository's root.
struct FileTexts {
    QString file;
    QList<ShownText> texts;
};

QList<FileTexts> sourceTexts()
{
    const QStringList stems = contentStems();
    QStringList paths;
    QDirIterator it(kSourceDir + QStringLiteral("/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    QList<FileTexts> files;
    for (const QString& path : paths) {
        const QString file = QDir(kSourceDir).relativeFilePath(path);
        QList<ShownText> texts = ShownSourceTexts(QString::fromUtf8(readAll(path)), stems);
        texts.removeIf([&](const ShownText& t) { return !isShown(file, t); });
        files.append({file, texts});
    }
    return files;
}

FileTexts helpTexts()
{
    const QString file = QStringLiteral("content/KorvelAct.hlp");
    return {file, ShownHelpTexts(QString::fromUtf8(readAll(kSourceDir + u'/' + file)))};
}

QList<FileTexts> contentTexts()
{
    QList<FileTexts> files;
    const ProgramFolder content(kSourceDir + QStringLiteral("/content"));
    for (const QString& name : content.list(QStringLiteral("*.fil"))) {
        const FileRead read =
            content.read(name, ReadBound{kMaxContentFileBytes, PastBound::Refuse});
        files.append({QStringLiteral("content/") + name, ShownContentTexts(name, read.bytes)});
    }
    return files;
}

} // namespace

// Every text a family sees is spelled right: the program's captions, messages and printouts, the
// help file and every content file. Hunspell's en_US dictionary and our word list decide.
class SpellingCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordList();
    void wrongFormList();
    void plantedMisspellingsAreFound();
    void plantedSourceNamesAreNotTexts_data();
    void plantedSourceNamesAreNotTexts();
    void wordsToCheck_data();
    void wordsToCheck();
    void wordListOrder_data();
    void wordListOrder();
    void programTexts();
    void helpFile();
    void contentFiles_data();
    void contentFiles();

private:
    QString misspellingsIn(const QString& filePattern) const;

    QStringList m_words;
    QStringList m_wrongForms; // the deliberate wrong forms of grammar questions
    std::unique_ptr<Speller> m_speller;
    QList<FileTexts> m_files;          // every file's shown texts: sources, help, content
    QList<Misspelling> m_misspellings; // in all of them
};

void SpellingCheckTest::initTestCase()
{
    QVERIFY2(QFile::exists(kDictionary + QStringLiteral(".dic")),
             qPrintable(kDictionary + QStringLiteral(".dic is missing: scripts/setup installs "
                                                     "hunspell-en-us")));
    m_words = ReadWordList(QString::fromUtf8(readAll(kDataDir + QStringLiteral("/words.txt"))));
    QVERIFY(!m_words.isEmpty());
    m_wrongForms =
        ReadWordList(QString::fromUtf8(readAll(kDataDir + QStringLiteral("/wrong-forms.txt"))));
    m_speller = std::make_unique<Speller>(kDictionary, m_words);
    QVERIFY(m_speller->ok());
    m_speller->allowWrongChoices(m_wrongForms);
    m_files = sourceTexts();
    m_files.append(helpTexts());
    m_files.append(contentTexts());
    for (const FileTexts& f : m_files) {
        QList<ShownText> texts = f.texts;
        texts.removeIf([&](const ShownText& t) {
            return isPuzzleAnswer(f.file, t) && isJoinedAnswer(*m_speller, t.text);
        });
        m_misspellings.append(m_speller->check(f.file, texts));
    }
}

// The misspellings of the files a wildcard matches, each on a line of the test's output (a
// failure message is cut short); empty when there are none.
QString SpellingCheckTest::misspellingsIn(const QString& filePattern) const
{
    const QRegularExpression files = wildcard(filePattern);
    int count = 0;
    for (const Misspelling& m : m_misspellings) {
        if (files.match(m.file).hasMatch()) {
            qWarning("%s", qPrintable(m.describe()));
            ++count;
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 misspelled words, listed above: correct each text, or add a name, "
                          "scripture word or abbreviation to tests/content/data/spelling/words.txt")
        .arg(count);
}

// The word list is sorted, holds only words the dictionary does not know, and only words that
// some text uses.
void SpellingCheckTest::wordList()
{
    const QStringList order = WordListOrderProblems(m_words);
    QVERIFY2(order.isEmpty(), qPrintable(order.join(u'\n')));

    QStringList known;
    for (const QString& w : m_words) {
        if (m_speller->dictionaryKnows(w))
            known.append(w);
    }
    QVERIFY2(known.isEmpty(),
             qPrintable(QStringLiteral("the dictionary already knows: ") + known.join(u' ')));

    QSet<QString> used;
    for (const FileTexts& f : m_files) {
        for (const ShownText& t : f.texts) {
            for (const QString& w : WordsToCheck(t.text)) {
                if (!m_speller->dictionaryKnows(w)) {
                    for (const QString& own : m_speller->ownWordsFor(w))
                        used.insert(own);
                }
            }
        }
    }
    QStringList unused;
    for (const QString& w : m_words) {
        if (!used.contains(w))
            unused.append(w);
    }
    QVERIFY2(unused.isEmpty(), qPrintable(QStringLiteral("no text uses: ") + unused.join(u' ')));
}

// The list of deliberate wrong forms is sorted and holds only forms the dictionary does not
// know, each offered as a wrong choice by some question: the list excuses no other text.
void SpellingCheckTest::wrongFormList()
{
    QVERIFY(!m_wrongForms.isEmpty());
    const QStringList order = WordListOrderProblems(m_wrongForms);
    QVERIFY2(order.isEmpty(), qPrintable(order.join(u'\n')));
    QSet<QString> offered;
    for (const FileTexts& f : m_files) {
        for (const ShownText& t : f.texts) {
            for (const QString& choice : WrongChoices(t.text))
                offered.insert(choice);
        }
    }
    QStringList real, unused;
    for (const QString& w : m_wrongForms) {
        if (m_speller->dictionaryKnows(w))
            real.append(w);
        if (!offered.contains(w))
            unused.append(w);
    }
    QVERIFY2(real.isEmpty(), qPrintable(QStringLiteral("real words: ") + real.join(u' ')));
    QVERIFY2(unused.isEmpty(),
             qPrintable(QStringLiteral("no question offers: ") + unused.join(u' ')));
}

// The planted misspellings of the fixtures are found, each by its file, line and word, and
// nothing else is: the names of a small word list of their own pass, and so does a deliberate
// wrong form where a question offers it as a wrong choice.
void SpellingCheckTest::plantedMisspellingsAreFound()
{
    Speller speller(kDictionary, {QStringLiteral("Korvel"), QStringLiteral("Laman"),
                                  QStringLiteral("Lehi"), QStringLiteral("Liahona"),
                                  QStringLiteral("Nephi"), QStringLiteral("Pairquest")});
    speller.allowWrongChoices({QStringLiteral("Geeses"), QStringLiteral("Goosen")});
    const QString source = QStringLiteral("planted-source.txt");
    const QString help = QStringLiteral("planted-help.txt");
    const QString content = QStringLiteral("planted-content.txt");
    QList<Misspelling> found =
        speller.check(source, ShownSourceTexts(QString::fromUtf8(readAll(kDataDir + u'/' + source)),
                                               {QStringLiteral("hcxa")}));
    found +=
        speller.check(help, ShownHelpTexts(QString::fromUtf8(readAll(kDataDir + u'/' + help))));
    found += speller.check(content, ShownContentTexts(content, readAll(kDataDir + u'/' + content)));

    const QList<Misspelling> expected{
        {source, 12, QStringLiteral("Qutoes")},     // a caption, its mnemonic mark taken out
        {source, 13, QStringLiteral("diferent")},   // a message
        {source, 15, QStringLiteral("Calandar")},   // the second of two joined literals
        {source, 17, QStringLiteral("SomeTimes")},  // a word between escapes
        {source, 18, QStringLiteral("BackGround")}, // two words run together
        {source, 19, QStringLiteral("Cemetary")},   // a text in a table
        {help, 5, QStringLiteral("Korvell")},       // a topic title
        {help, 7, QStringLiteral("scrambeler")},    // the text of a link
        {content, 2, QStringLiteral("Laihona")},    // a quoted field
        {content, 3, QStringLiteral("Activites")},  // a Windows-1252 line
        {content, 5, QStringLiteral("Geeses")},     // a wrong form in a question,
        {content, 5, QStringLiteral("Geeses")},     // and as the right answer
        {content, 6, QStringLiteral("Geesen")},     // a wrong choice not on the list
    };
    if (found != expected) {
        QStringList got;
        for (const Misspelling& m : found)
            got.append(m.describe());
        QFAIL(qPrintable(QStringLiteral("found:\n  ") + got.join(QStringLiteral("\n  "))));
    }
}

void SpellingCheckTest::plantedSourceNamesAreNotTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("shown");
    // clang-format off
    QTest::newRow("object name") << "w->setObjectName(QStringLiteral(\"Startfrm\"));" << QStringList();
    QTest::newRow("menu name, then caption") << "b.add(mO, \"mOExSome\", QStringLiteral(\"&SomeTimes\"));" << QStringList{"SomeTimes"};
    QTest::newRow("file name") << "load(\"Nametxt.Fil\");" << QStringList();
    QTest::newRow("picture stem") << "{\"Hcxa\", \"Hill\"}" << QStringList{"Hill"};
    QTest::newRow("settings key") << "store(\"KorvelAct68\", \"User1\");" << QStringList();
    QTest::newRow("scheme") << "scheme == QLatin1String(\"https\")" << QStringList();
    QTest::newRow("date format") << "d.toString(QStringLiteral(\"MM-dd-yyyy\"))" << QStringList();
    QTest::newRow("base window name") << ": FramedWindow(ctx, QStringLiteral(\"Startfrm\"), parent)" << QStringList();
    QTest::newRow("initials") << "{\"WS\", 0x2e7d32}" << QStringList();
    QTest::newRow("comment") << "f(); // \"Qutoes\"\n/* \"Qutoes\" */" << QStringList();
    QTest::newRow("preprocessor") << "#include \"Qutoes.h\"\n#define X \"Qutoes\"" << QStringList();
    QTest::newRow("raw regular expression") << "QRegularExpression(R\"(^\\[(Qutoes)\\])\")" << QStringList();
    QTest::newRow("character literals") << "c == '\"' || c == u'\\'' ? \"One\" : \"Two\"" << QStringList{"One", "Two"};
    QTest::newRow("one word") << "setText(QStringLiteral(\"Qutoes\"))" << QStringList{"Qutoes"};
    QTest::newRow("ampersand") << "S(\"D. && C./Pearl Of Great Price\")" << QStringList{"D. & C./Pearl Of Great Price"};
    QTest::newRow("escapes") << "\"Line one\\rline two\\u2019s\"" << QStringList{"Line one line two\u2019s"};
    // clang-format on
}

// The rules that tell names from texts, on lines of code.
void SpellingCheckTest::plantedSourceNamesAreNotTexts()
{
    QFETCH(QString, code);
    QFETCH(QStringList, shown);
    QStringList texts;
    for (const ShownText& t : ShownSourceTexts(code, {QStringLiteral("hcxa1")}))
        texts.append(t.text);
    QCOMPARE(texts, shown);
}

void SpellingCheckTest::wordsToCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    // clang-format off
    QTest::newRow("punctuation") << "Ready? Set, go!" << QStringList{"Ready", "Set", "go"};
    QTest::newRow("apostrophes") << "Lehi's tent, Nephi’s bow, the Saints'" << QStringList{"Lehi's", "tent", "Nephi’s", "bow", "the", "Saints"};
    QTest::newRow("hyphens") << "Anti-Nephi-Lehies - a people" << QStringList{"Anti-Nephi-Lehies", "a", "people"};
    QTest::newRow("numbers") << "3 Nephi 11:10, the 12th and 1830s" << QStringList{"Nephi", "the", "and"};
    QTest::newRow("choices") << "*Ran*Rang*Running*" << QStringList{"Ran", "Rang", "Running"};
    QTest::newRow("file names") << "The help file KorvelAct.hlp (files ending in .wav)." << QStringList{"The", "help", "file", "files", "ending", "in"};
    QTest::newRow("addresses") << "Contact: info@brannock.example.com or https://brannock.example.com/" << QStringList{"Contact", "or"};
    QTest::newRow("initials") << "Heber J. Grant, D. & C." << QStringList{"Heber", "J", "Grant", "D", "C"};
    // clang-format on
}

void SpellingCheckTest::wordsToCheck()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(WordsToCheck(text), words);
}

void SpellingCheckTest::wordListOrder_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("problems");
    // clang-format off
    QTest::newRow("sorted without regard to case") << QStringList{"Abinadi", "alway", "Amulek"} << QStringList();
    QTest::newRow("capitals before small letters") << QStringList{"ZCMI", "Zcmi"} << QStringList();
    QTest::newRow("out of order") << QStringList{"Amulek", "Abinadi"} << QStringList{"\"Abinadi\" comes before \"Amulek\""};
    QTest::newRow("case out of order") << QStringList{"Nephi", "NEPHI"} << QStringList{"\"NEPHI\" comes before \"Nephi\""};
    QTest::newRow("twice") << QStringList{"Lehi", "Lehi"} << QStringList{"\"Lehi\" is listed twice"};
    // clang-format on
}

void SpellingCheckTest::wordListOrder()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, problems);
    QCOMPARE(WordListOrderProblems(words), problems);
}

void SpellingCheckTest::programTexts()
{
    const QString found = misspellingsIn(QStringLiteral("src/*"));
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void SpellingCheckTest::helpFile()
{
    QVERIFY(std::any_of(m_files.begin(), m_files.end(), [](const FileTexts& f) {
        return f.file.endsWith(QLatin1String(".hlp")) && !f.texts.isEmpty();
    }));
    const QString found = misspellingsIn(QStringLiteral("content/*.hlp"));
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void SpellingCheckTest::contentFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& name :
         ProgramFolder(kSourceDir + QStringLiteral("/content")).list(QStringLiteral("*.fil")))
        QTest::newRow(qPrintable(name)) << QStringLiteral("content/") + name;
}

void SpellingCheckTest::contentFiles()
{
    QFETCH(QString, file);
    const auto f = std::find_if(m_files.begin(), m_files.end(),
                                [&](const FileTexts& t) { return t.file == file; });
    QVERIFY(f != m_files.end());
    QVERIFY2(!f->texts.isEmpty(), qPrintable(file + QStringLiteral(": no text")));
    const QString found = misspellingsIn(file);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

KORVEL_TEST_CLASS(SpellingCheckTest)
#include "SpellingCheckTest.moc"
