/*
 * Checks the article texts and the picker that decides which article is dealt next. The
 * data-driven test compares each article row's stated word count with the words its "*"-separated
 * text splits into. wordsKeepTheirPunctuation shows that splitting only on "*" leaves punctuation
 * on the words, and that numbers outside 1..ArticleCount give no words. The picker tests cover
 * each order. In Order cycles without drawing. Random draws again over shown articles and starts
 * over after all thirteen. Select repeats its current number, which increase and decrease move
 * with wrap-around.
 */
#include <QSet>
#include <QTest>

#include "ArticleFixture.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::articles;

class ArticleTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyStatedCountMatchesItsSplit_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("count");
        // counts[a - 1] is article a's expected word count, so a text that gains or loses a word
        // fails its own row.
        const int counts[ArticleCount] = {18, 16, 23, 42, 35, 21, 17, 30, 32, 48, 32, 18, 66};
        for (int a = 1; a <= ArticleCount; ++a)
            QTest::addRow("article %d", a) << a << counts[a - 1];
    }
    void everyStatedCountMatchesItsSplit()
    {
        QFETCH(int, number);
        QFETCH(int, count);
        const ArticleRow& row = articleRow(number);
        QCOMPARE(QString::fromLatin1(row.wordCount).toInt(), count);
        const QString text = QString::fromLatin1(row.text);
        // Asterisks at both ends mean the split has no empty edge pieces: "*a*b*" holds three
        // asterisks and two words.
        QVERIFY(text.startsWith(QLatin1Char('*')) && text.endsWith(QLatin1Char('*')));
        // Every "*" separates two words: the stated count is exactly what the text holds.
        QCOMPARE(int(text.count(QLatin1Char('*'))), count + 1);
        const QStringList words = articleWords(number);
        QCOMPARE(int(words.size()), count);
        for (const QString& w : words)
            QVERIFY2(!w.isEmpty() && !w.contains(QLatin1Char(' ')), qPrintable(w));
        // Rejoining the words must rebuild the text exactly, so the split neither drops nor adds
        // anything between the asterisks.
        QCOMPARE(QLatin1Char('*') + words.join(QLatin1Char('*')) + QLatin1Char('*'), text);
    }

    void wordsKeepTheirPunctuation()
    {
        QCOMPARE(articleWords(1).first(), QStringLiteral("We"));
        QCOMPARE(articleWords(1).last(), QStringLiteral("Ghost."));
        QVERIFY(articleWords(2).contains(QStringLiteral("Adam's")));
        QVERIFY(articleWords(10).contains(QStringLiteral("(the")));
        QVERIFY(articleWords(10).contains(QStringLiteral("Jerusalem)")));
        QVERIFY(articleWords(13).contains(QStringLiteral("Paul-")));
        QVERIFY(articleWords(4).contains(QStringLiteral("are:")));
        // Article numbers just outside 1..13 give an empty list rather than a row.
        QVERIFY(articleWords(0).isEmpty());
        QVERIFY(articleWords(14).isEmpty());
        QCOMPARE(quoteCaption(7), QStringLiteral("Famous Quotes - Quote 7"));
    }

    void inOrderRunsOneToThirteenThenOneAgain()
    {
        korvel::test::FakeRandom random;
        ArticlePicker picker;
        picker.setOrder(ArticleOrder::InOrder, random);
        QList<int> dealt;
        // Fifteen picks go past 13, so the list shows the wrap back to 1 and 2; zero draws proves
        // In Order never consults the random source.
        for (int i = 0; i < 15; ++i)
            dealt.append(picker.next(random).number);
        QCOMPARE(dealt, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2}));
        QCOMPARE(random.draws, 0);
        // Choosing In Order again starts from 1.
        picker.setOrder(ArticleOrder::InOrder, random);
        QCOMPARE(picker.next(random).number, 1);
    }

    void randomGivesThirteenDifferentThenTheNotice()
    {
        articles::test::SeededRandom random(7);
        ArticlePicker picker;
        picker.setOrder(ArticleOrder::Random, random);
        QSet<int> seen;
        for (int i = 0; i < ArticleCount; ++i) {
            const ArticlePicker::Pick pick = picker.next(random);
            QVERIFY(!pick.allShownNotice);
            seen.insert(pick.number);
        }
        QCOMPARE(seen.size(), ArticleCount);
        // After thirteen distinct picks, the fourteenth carries the notice and the shown marks
        // restart with that pick alone, hence a shown count of 1.
        const ArticlePicker::Pick fourteenth = picker.next(random);
        QVERIFY(fourteenth.allShownNotice);
        QCOMPARE(picker.shownCount(), 1);
        QVERIFY(picker.isShown(fourteenth.number));
    }

    void randomDrawsAgainOverAShownArticle()
    {
        korvel::test::FakeRandom random;
        ArticlePicker picker;
        picker.setOrder(ArticleOrder::Random, random);
        // Choosing Random reseeds the source once.
        QCOMPARE(random.reseeds, 1);
        random.setScript({0.5, 0.5, 0.5, 0.0});
        QCOMPARE(picker.next(random).number, 7); // Int(13 x 0.5 + 1)
        QCOMPARE(picker.next(random).number, 1); // 7 twice more, then 0.0 gives 1
        // Four draws: 7, two repeats of 7 that were rejected as shown, then the draw giving 1.
        QCOMPARE(random.draws, 4);
        // Choosing Random again clears the marks at once.
        picker.setOrder(ArticleOrder::Random, random);
        QCOMPARE(picker.shownCount(), 0);
        QVERIFY(!picker.isShown(7));
    }

    void selectRepeatsAndWraps()
    {
        korvel::test::FakeRandom random;
        ArticlePicker picker;
        // Outside the Select order increase reports false and moves nothing.
        QVERIFY(!picker.increase()); // only in the Select order
        picker.setOrder(ArticleOrder::Select, random);
        QCOMPARE(picker.next(random).number, 1); // before any deal: article 1
        QCOMPARE(picker.next(random).number, 1);
        // Decrease from 1 wraps to 13, and increase from 13 wraps back to 1.
        QVERIFY(picker.decrease());
        QCOMPARE(picker.number(), 13);
        QCOMPARE(picker.next(random).number, 13);
        QVERIFY(picker.increase());
        QCOMPARE(picker.number(), 1);

        // After a deal in order, Select repeats the article last dealt.
        picker.setOrder(ArticleOrder::InOrder, random);
        picker.next(random);
        picker.next(random);
        picker.setOrder(ArticleOrder::Select, random);
        // Select takes over the last dealt number (2, after two In Order picks) rather than going
        // back to 1, and draws nothing.
        QCOMPARE(picker.next(random).number, 2);
        QCOMPARE(random.draws, 0);
    }
};

KORVEL_TEST_CLASS(ArticleTextTest)
#include "ArticleTextTest.moc"
