/*
 * Checks the hangman word tables and the draw cycle of HangmanWordLists. One test walks both
 * built-in sets level by level: each word must be capitals only, sit in its level's length band
 * and appear once, and the words per length must match fixed counts. Other tests drive pick with a
 * FakeRandom and count the notice callbacks that mark a used-up level. They also check that
 * switching to the other set keeps the draw counts, while reloading the gospel set clears them. A
 * last test pins the notice text.
 */
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "activities/wordgames/engine/HangmanWords.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::wordgames;

class HangmanWordsTest : public QObject {
    Q_OBJECT

    // Words per length in each level of the built-in tables.
    static QMap<int, int> expectedCounts(HangmanWordSet set, int level)
    {
        // The index is the level, 0 to 4, and each map gives word length to the number of words of
        // that length. For example, gospel level index 2 holds 66 six-letter and 65 seven-letter
        // words.
        static const QMap<int, int> gospel[HangmanLevels] = {{{4, 153}},
                                                             {{5, 127}},
                                                             {{6, 66}, {7, 65}},
                                                             {{8, 50}, {9, 58}},
                                                             {{10, 57}, {11, 37}, {12, 26}}};
        static const QMap<int, int> other[HangmanLevels] = {{{4, 174}},
                                                            {{5, 164}},
                                                            {{6, 87}, {7, 59}},
                                                            {{8, 89}, {9, 59}},
                                                            {{10, 69}, {11, 55}, {12, 24}}};
        // Any set other than Gospel gets the second table.
        return set == HangmanWordSet::Gospel ? gospel[level] : other[level];
    }

private slots:
    void tablesKeepTheirBands()
    {
        const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
        // These are inclusive length bands per level index, the same lengths that key
        // expectedCounts. For example, index 2 accepts 6 or 7 letters.
        const int minLength[] = {4, 5, 6, 8, 10};
        const int maxLength[] = {4, 5, 7, 9, 12};
        for (HangmanWordSet set : {HangmanWordSet::Gospel, HangmanWordSet::Other}) {
            const auto& table = hangmanWordTable(set);
            for (int l = 0; l < HangmanLevels; ++l) {
                QMap<int, int> byLength;
                QSet<QString> seen;
                for (const QString& w : table.at(std::size_t(l))) {
                    QVERIFY2(capitals.match(w).hasMatch(), qPrintable(w));
                    QVERIFY2(w.size() >= minLength[l] && w.size() <= maxLength[l], qPrintable(w));
                    // seen is rebuilt for each level, so only a repeat within one level of one set
                    // is caught.
                    QVERIFY2(!seen.contains(w), qPrintable(QStringLiteral("repeated: ") + w));
                    seen.insert(w);
                    ++byLength[int(w.size())];
                }
                // QMap compares keys as well as values, so a word of an unlisted length fails here
                // even if the totals agree.
                QCOMPARE(byLength, expectedCounts(set, l));
            }
        }
        // A switch keeps the draw counts, so the other set is never smaller.
        for (int l = 0; l < HangmanLevels; ++l)
            QVERIFY(hangmanWordTable(HangmanWordSet::Other).at(std::size_t(l)).size() >=
                    hangmanWordTable(HangmanWordSet::Gospel).at(std::size_t(l)).size());
    }

    void cycleDrawsEveryWordOnceThenNotices()
    {
        test::FakeRandom random; // always 0: every draw falls on slot 1 and must move on
        HangmanWordLists lists;
        lists.loadGospel();
        const int n = lists.wordCount(1);
        QStringList notices;
        QSet<QString> seen;
        for (int i = 0; i < n; ++i) {
            const auto drawn =
                lists.pick(1, random, [&](const QString& level) { notices.append(level); });
            // In the gospel set every level-1 draw carries handicap 6.
            QCOMPARE(drawn.handicap, 6);
            seen.insert(drawn.word);
        }
        QVERIFY(notices.isEmpty());
        QCOMPARE(seen.size(), n);
        QCOMPARE(lists.drawCount(1), n);
        // This is draw n + 1. It finds level 1 used up, reports "Level 1" once, starts the cycle
        // over from the first word and counts itself as draw 1.
        const auto again = lists.pick(1, random, [&](const QString& l) { notices.append(l); });
        QCOMPARE(notices, QStringList{QStringLiteral("Level 1")});
        QCOMPARE(again.word, lists.words(1).first());
        QCOMPARE(lists.drawCount(1), 1);
    }

    void switchingSetsKeepsTheCycle()
    {
        test::FakeRandom random;
        HangmanWordLists lists;
        lists.loadGospel();
        const int drawn = 10;
        for (int i = 0; i < drawn; ++i)
            lists.pick(5, random, {});
        lists.loadOther();
        QCOMPARE(lists.drawCount(5), drawn);
        // Slot 1, marked used by the gospel draws, stays marked after the switch.
        QVERIFY(lists.isUsed(5, 1));
        int notices = 0;
        // The other set has at least as many words per level, checked in tablesKeepTheirBands, so
        // left is never negative.
        const int left = lists.wordCount(5) - drawn;
        for (int i = 0; i < left; ++i) {
            const auto w = lists.pick(5, random, [&](const QString&) { ++notices; });
            // The rest of level 5 now comes from the other set: words of 10 letters or more, drawn
            // with handicap 0.
            QVERIFY(w.word.size() >= 10);
            QCOMPARE(w.handicap, 0);
        }
        QCOMPARE(notices, 0);
        // Only the draw past the last word raises the notice.
        lists.pick(5, random, [&](const QString&) { ++notices; });
        QCOMPARE(notices, 1);
        // The gospel set starts every level afresh.
        lists.loadGospel();
        QCOMPARE(lists.drawCount(5), 0);
        QVERIFY(!lists.isUsed(5, 1));
    }

    void noticeText()
    {
        QCOMPARE(wordUsageText(QStringLiteral("Level 3")),
                 QStringLiteral("All Level 3 Words have been used!\rThe program will begin using "
                                "Level 3 Words again."));
    }
};

// The class declares Q_OBJECT inside this .cpp, so its moc output is included right after.
KORVEL_TEST_CLASS(HangmanWordsTest)
#include "HangmanWordsTest.moc"
