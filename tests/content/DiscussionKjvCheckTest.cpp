/*
 * Checks that the multiple-choice Bible references in the discussion file agree with a King James
 * verse table. loadVerses reads the table, bibleText turns each reference that names a Bible book
 * into its joined verse text, and checkEntry compares the passage with each choice: the first
 * choice must contain it exactly, later ones must not read the same once cut down to lower-case
 * letters. The first test runs checkEntry on hand-made rows after adding a few verses to the
 * table; the second walks every entry of DiscTXT.Fil's sections and wants no problem at all.
 */
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include "files/ProgramFolder.h"
#include "files/TextFieldFile.h"
#include "support/TestMain.h"

using namespace korvel;

// The discussion scriptures ask for the reference of a passage. Where a Bible verse is offered,
// its King James text (tests/content/data/KjvVerses.txt) must hold the passage word for word when
// it is the right choice, and must not read the same as the passage when it is a wrong one: a
// player who picks a verse that says the same thing would be marked wrong.

namespace {

// The number of sections DiscTXT.Fil is read with below.
constexpr int DiscussionSections = 6;

const QStringList& bibleBooks()
{
    // Only references starting with one of these names are checked; both "Psalm" and "Psalms" are
    // listed so either spelling counts, and a name not listed makes the reference no Bible text.
    // Static, so the list is built once.
    static const QStringList books{"Genesis",
                                   "Exodus",
                                   "Leviticus",
                                   "Numbers",
                                   "Deuteronomy",
                                   "Joshua",
                                   "Judges",
                                   "Ruth",
                                   "1 Samuel",
                                   "2 Samuel",
                                   "1 Kings",
                                   "2 Kings",
                                   "1 Chronicles",
                                   "2 Chronicles",
                                   "Ezra",
                                   "Nehemiah",
                                   "Esther",
                                   "Job",
                                   "Psalm",
                                   "Psalms",
                                   "Proverbs",
                                   "Ecclesiastes",
                                   "Song of Solomon",
                                   "Isaiah",
                                   "Jeremiah",
                                   "Lamentations",
                                   "Ezekiel",
                                   "Daniel",
                                   "Hosea",
                                   "Joel",
                                   "Amos",
                                   "Obadiah",
                                   "Jonah",
                                   "Micah",
                                   "Nahum",
                                   "Habakkuk",
                                   "Zephaniah",
                                   "Haggai",
                                   "Zechariah",
                                   "Malachi",
                                   "Matthew",
                                   "Mark",
                                   "Luke",
                                   "John",
                                   "Acts",
                                   "Romans",
                                   "1 Corinthians",
                                   "2 Corinthians",
                                   "Galatians",
                                   "Ephesians",
                                   "Philippians",
                                   "Colossians",
                                   "1 Thessalonians",
                                   "2 Thessalonians",
                                   "1 Timothy",
                                   "2 Timothy",
                                   "Titus",
                                   "Philemon",
                                   "Hebrews",
                                   "James",
                                   "1 Peter",
                                   "2 Peter",
                                   "1 John",
                                   "2 John",
                                   "3 John",
                                   "Jude",
                                   "Revelation"};
    return books;
}

using VerseTable = QHash<QString, QString>;

// Each kept line is "reference<TAB>text"; blank and '#' lines are skipped, as is a line with no
// tab or an empty reference. A later line with the same reference replaces an earlier one, and a
// file that can't be opened gives an empty table, which the file test catches by its size check.
VerseTable loadVerses()
{
    VerseTable verses;
    QFile f(QStringLiteral(KORVEL_SOURCE_DIR "/tests/content/data/KjvVerses.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return verses;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            verses.insert(line.left(tab), line.mid(tab + 1));
    }
    return verses;
}

// Letters only, in lower case: punctuation and capitals do not make two verses differ.
QString letters(const QString& text)
{
    // Only letters survive, lowered: "Nay: but," becomes "naybut".
    QString out;
    for (const QChar c : text) {
        if (c.isLetter())
            out.append(c.toLower());
    }
    return out;
}

// The defaults mean not a Bible reference; text is only used when known is true.
struct BibleText {
    bool isBible = false;
    bool known = false; // every verse of the reference is in the table
    QString text;       // the verses joined by blanks
};

// "Luke 13:3" or "Galatians 5:22-23"; a reference to another book of scripture is no Bible text.
BibleText bibleText(const QString& reference, const VerseTable& verses)
{
    // Captures book, chapter, first verse and an optional last verse; the greedy book group takes
    // everything before the final " chapter:verse", so "1 Samuel 3:10" gives book "1 Samuel", and
    // "Galatians 5:22-23" gives 5, 22 and 23.
    static const QRegularExpression re(QStringLiteral(R"(^(.+) (\d+):(\d+)(?:-(\d+))?$)"));
    const QRegularExpressionMatch m = re.match(reference);
    BibleText result;
    if (!m.hasMatch() || !bibleBooks().contains(m.captured(1)))
        return result;
    result.isBible = true;
    result.known = true;
    const int first = m.captured(3).toInt();
    const int last = m.captured(4).isEmpty() ? first : m.captured(4).toInt();
    QStringList parts;
    // qMax makes a range whose end is below its start read the first verse only.
    for (int v = first; v <= qMax(first, last); ++v) {
        // Keys take the form "Galatians 5:22", one per verse of the range.
        const QString key = QStringLiteral("%1 %2:%3").arg(m.captured(1), m.captured(2)).arg(v);
        const auto it = verses.constFind(key);
        // The first verse missing from the table stops the loop and marks the reference unknown;
        // checkEntry then reports it without looking at the partial text.
        if (it == verses.constEnd()) {
            result.known = false;
            break;
        }
        parts.append(it.value());
    }
    result.text = parts.join(QLatin1Char(' '));
    return result;
}

// A verse "reads the same" as the passage when either holds the other, letters compared.
bool readsTheSame(const QString& passage, const QString& verse)
{
    constexpr int ShortestComparable = 20;
    const QString p = letters(passage);
    const QString v = letters(verse);
    // An empty string is held by every string, so empty text on either side must not count as
    // reading the same.
    if (p.isEmpty() || v.isEmpty())
        return false;
    // The verse may hold the passage at any length, but the passage holding the verse counts only
    // from 20 letters up, so a very short verse is not flagged just for standing inside a long
    // passage.
    return v.contains(p) || (v.size() >= ShortestComparable && p.contains(v));
}

// Every problem of one entry: the passage and its choice list "*right*wrong*wrong*wrong*".
QStringList checkEntry(const QString& passage, const QString& choiceList, const VerseTable& verses)
{
    QStringList problems;
    // SkipEmptyParts drops the pieces before the first and after the last '*', so "*A*B*" gives
    // {A, B} and index 0 is the right choice.
    const QStringList choices = choiceList.split(QLatin1Char('*'), Qt::SkipEmptyParts);
    for (int i = 0; i < choices.size(); ++i) {
        const QString& reference = choices.at(i);
        const BibleText verse = bibleText(reference, verses);
        // References to other scripture raise no problem either way.
        if (!verse.isBible)
            continue;
        if (!verse.known) {
            problems.append(reference + QStringLiteral(": not in the verse table"));
            continue;
        }
        // The right choice is compared exactly, punctuation and case included, so "No" in place of
        // "Nay" is caught.
        if (i == 0 && !verse.text.contains(passage))
            problems.append(reference + QStringLiteral(": the passage is not its exact text"));
        if (i > 0 && readsTheSame(passage, verse.text))
            problems.append(reference +
                            QStringLiteral(": a wrong choice that reads the same as the passage"));
    }
    return problems;
}

} // namespace

class DiscussionKjvCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Luke 13:5 is given the passage's own text, so it reads the same as a wrong choice; Luke 99:1
    // is not in the table; 2 Nephi names no listed book and is skipped. John 13:14-15 joins two
    // verses whose text holds the passage, so it is flagged as a wrong choice.
    void checkFindsTheFaults_data()
    {
        QTest::addColumn<QString>("passage");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<int>("problems");
        const QString repent =
            QStringLiteral("I tell you, Nay: but, except ye repent, ye shall all likewise perish.");
        QTest::newRow("same words, another verse")
            << repent << QStringLiteral("*Luke 13:3*Luke 13:5*Luke 15:7*Luke 24:47*") << 1;
        QTest::newRow("distinct choices")
            << repent << QStringLiteral("*Luke 13:3*Luke 5:32*Luke 15:7*Luke 24:47*") << 0;
        QTest::newRow("misquoted passage")
            << QStringLiteral(
                   "I tell you, No: but, except ye repent, ye shall all likewise perish.")
            << QStringLiteral("*Luke 13:3*Luke 5:32*Luke 15:7*Luke 24:47*") << 1;
        QTest::newRow("a wrong verse inside a longer passage")
            << QStringLiteral("For I have given you an example, that ye should do as I have done "
                              "to you.")
            << QStringLiteral("*John 13:15*John 13:14-15*John 13:34*John 15:12*") << 1;
        QTest::newRow("verse missing from the table")
            << repent << QStringLiteral("*Luke 13:3*Luke 99:1*Luke 15:7*Luke 24:47*") << 1;
        QTest::newRow("other scripture is not checked")
            << QStringLiteral("Adam fell that men might be; and men are, that they might have joy.")
            << QStringLiteral("*2 Nephi 2:25*2 Nephi 2:27*2 Nephi 9:28*2 Nephi 31:20*") << 0;
    }
    void checkFindsTheFaults()
    {
        QFETCH(QString, passage);
        QFETCH(QString, choices);
        QFETCH(int, problems);
        // The added verses are inserted after loading, so they replace any text the file gives for
        // the same references.
        VerseTable verses = loadVerses();
        // The cases above need these verses whatever the file offers.
        verses.insert(QStringLiteral("Luke 13:5"),
                      QStringLiteral("I tell you, Nay: but, except ye repent, ye shall all "
                                     "likewise perish."));
        verses.insert(QStringLiteral("John 13:14"),
                      QStringLiteral("If I then, your Lord and Master, have washed your feet; ye "
                                     "also ought to wash one another's feet."));
        verses.insert(QStringLiteral("John 13:15"),
                      QStringLiteral("For I have given you an example, that ye should do as I "
                                     "have done to you."));
        QCOMPARE(checkEntry(passage, choices, verses).size(), problems);
    }

    void discussionFileOffersNoChoiceThatReadsTheSame()
    {
        const VerseTable verses = loadVerses();
        // loadVerses fails silently, so a missing or cut-short verse file is caught here instead
        // of letting every reference read as unknown.
        QVERIFY2(verses.size() > 100, "tests/content/data/KjvVerses.txt is missing");
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        QFile f(content.find(QStringLiteral("DiscTXT.Fil")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const SectionedReadResult read = readSectionedText(f.readAll(), 2, DiscussionSections);
        QVERIFY(read.ok());
        QStringList problems;
        int bibleChoices = 0;
        for (int s = 0; s < read.sections.size(); ++s) {
            const QList<QStringList>& records = read.sections.at(s).records;
            for (int k = 0; k < records.size(); ++k) {
                // The passage is each record's first field and the choice list its second;
                // sections and entries are counted from 1 in the messages.
                const QString& passage = records.at(k).at(0);
                const QString& choices = records.at(k).at(1);
                for (const QString& c : choices.split(QLatin1Char('*'), Qt::SkipEmptyParts))
                    bibleChoices += bibleText(c, verses).isBible ? 1 : 0;
                for (const QString& p : checkEntry(passage, choices, verses))
                    problems.append(
                        QStringLiteral("discussion %1 entry %2: %3").arg(s + 1).arg(k + 1).arg(p));
            }
        }
        // Guards against a pass that only comes about because no choice was recognized as a Bible
        // reference, as a change in book-name spelling could cause.
        QVERIFY(bibleChoices > 100);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

KORVEL_TEST_CLASS(DiscussionKjvCheckTest)
#include "DiscussionKjvCheckTest.moc"
