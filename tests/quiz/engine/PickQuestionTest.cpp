#include <QRandomGenerator>
#include <QTest>

#include "activities/quiz/engine/QuestionBank.h"
#include "activities/quiz/engine/QuizTexts.h"
#include "quiz/engine/BankFixtures.h"
#include "support/engine/EngineContext.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::quiz;
using korvel::test::bankBytes;
using korvel::test::EngineContext;
using korvel::test::generatedEntry;
using korvel::test::generatedSection;

namespace {
// A long run of uniform numbers from a fixed seed, so draws are random but repeatable.
void scriptRandom(EngineContext& t, int count = 2000, quint32 seed = 7)
{
    QRandomGenerator generator(seed);
    for (int i = 0; i < count; ++i)
        t.random.script.enqueue(generator.generateDouble());
}

QuestionBank loadedBank(EngineContext& t, const BankLayout& layout,
                        const QList<QList<QuestionEntry>>& sections)
{
    t.writeFile(layout.fileName, bankBytes(sections));
    QuestionBank bank(layout);
    if (loadQuestionBank(t.folder(), bank))
        qWarning("fixture bank did not load");
    return bank;
}

// A notice that notes the levels it was given.
AllDisplayedNotice noting(QList<int>& levels)
{
    return [&levels](int level) { levels.append(level); };
}
} // namespace

class PickQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryEntryOnceThenTheNotice();
    void topicLevelNoticeNamesTheLevel();
    void standardWorksPoolsAreIndependent();
    void discussionNoticeNamesTheDiscussion();
    void usedCountAtOrAboveTheSizeExhausts();
    void drawsEndWhenTheGeneratorRunsDry();
    void emptyPoolDrawsNothing();
    void emptyEntriesReloadOnceThenArePassedOver();
    void reloadCanMendAnEntry();
    void failedReloadReportsLoadFailed();
    void selfGradedRejectsEndWithinOnePass();
};

void PickQuestionTest::drawsEveryEntryOnceThenTheNotice()
{
    EngineContext t;
    scriptRandom(t);
    QuestionBank bank = loadedBank(t, scriptureBankLayout(3),
                                   {generatedSection(1, 3), generatedSection(2, 6),
                                    generatedSection(3, 1), generatedSection(4, 1)});
    CurrentQuestion q;
    qint16 drawn = 0;
    QList<int> notices;
    for (int round = 0; round < 3; ++round) {
        QSet<int> seen;
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(pickQuestion(t.random, t.folder(), bank, 2, q, drawn, noting(notices)),
                     PickResult::Drawn);
            seen.insert(drawn);
            QCOMPARE(q.questionText, generatedEntry(2, drawn).questionText);
            QCOMPARE(q.choiceList, generatedEntry(2, drawn).choiceList);
            // The notice comes with the first draw of a round after the first.
            QCOMPARE(notices.size(), round);
        }
        QCOMPARE(seen.size(), 6);
        QCOMPARE(bank.pool(2).marks.usedCount, qint16(6));
    }
    QCOMPARE(notices, (QList<int>{2, 2}));
    QCOMPARE(bank.pool(1).marks.usedCount, qint16(0));
}

void PickQuestionTest::topicLevelNoticeNamesTheLevel()
{
    QCOMPARE(topicLevelPoolWords(10), QStringLiteral("Level 1 questions for this Topic"));
    QCOMPARE(topicLevelPoolWords(40), QStringLiteral("Level 4 questions for this Topic"));

    EngineContext t;
    scriptRandom(t);
    QuestionBank bank = loadedBank(t, ticTacToeBankLayout(BankWindow::KnowledgeTicTacToeWindow, 3),
                                   {generatedSection(1, 1), generatedSection(2, 1),
                                    generatedSection(3, 2), generatedSection(4, 1)});
    CurrentQuestion q;
    qint16 drawn = 0;
    QList<int> notices;
    for (int k = 0; k < 3; ++k)
        QCOMPARE(pickQuestion(t.random, t.folder(), bank, 3, q, drawn, noting(notices)),
                 PickResult::Drawn);
    QCOMPARE(notices, QList<int>{3});
}

void PickQuestionTest::standardWorksPoolsAreIndependent()
{
    EngineContext t;
    scriptRandom(t);
    const QStringList books{"New Testament", "Old Testament", "Book of Mormon",
                            "Doc. and Cov.   Pearl of Great Price"};
    std::vector<QuestionBank> banks;
    for (int set = 1; set <= 4; ++set)
        banks.push_back(loadedBank(t, scriptureBankLayout(set),
                                   {generatedSection(1, 3), generatedSection(2, 3),
                                    generatedSection(3, 3), generatedSection(4, 3)}));
    QStringList notices;
    CurrentQuestion q;
    qint16 drawn = 0;
    auto draw = [&](int set, int level) {
        return pickQuestion(t.random, t.folder(), banks[set - 1], level, q, drawn, [&](int pool) {
            notices.append(QStringLiteral("Questions from the %1 with a %2 point value")
                               .arg(books.at(set - 1))
                               .arg(10 * pool));
        });
    };
    QCOMPARE(draw(1, 1), PickResult::Drawn);
    QCOMPARE(draw(2, 1), PickResult::Drawn);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(draw(3, 1), PickResult::Drawn);
    QCOMPARE(draw(3, 1), PickResult::Drawn);
    QCOMPARE(notices, QStringList{"Questions from the Book of Mormon with a 10 point value"});
    QCOMPARE(banks[0].pool(1).marks.usedCount, qint16(1));
    QCOMPARE(banks[1].pool(1).marks.usedCount, qint16(1));
    QCOMPARE(banks[2].pool(1).marks.usedCount, qint16(1));
    QCOMPARE(banks[3].pool(1).marks.usedCount, qint16(0));
    QCOMPARE(draw(1, 1), PickResult::Drawn);
    QCOMPARE(notices.size(), 1);
}

void PickQuestionTest::discussionNoticeNamesTheDiscussion()
{
    EngineContext t;
    scriptRandom(t);
    QuestionBank bank =
        loadedBank(t, discussionBankLayout(),
                   {generatedSection(1, 1), generatedSection(2, 1), generatedSection(3, 1),
                    generatedSection(4, 1), generatedSection(5, 2), generatedSection(6, 1)});
    QList<int> notices;
    CurrentQuestion q;
    qint16 drawn = 0;
    for (int k = 0; k < 3; ++k)
        QCOMPARE(pickQuestion(t.random, t.folder(), bank, 5, q, drawn,
                              [&](int pool) { notices.append(pool); }),
                 PickResult::Drawn);
    QCOMPARE(notices, QList<int>{5});
    QCOMPARE(q.questionText, generatedEntry(5, drawn).questionText);
}

void PickQuestionTest::usedCountAtOrAboveTheSizeExhausts()
{
    EngineContext t;
    scriptRandom(t);
    QuestionBank bank = loadedBank(t, scriptureBankLayout(2),
                                   {generatedSection(1, 4), generatedSection(2, 1),
                                    generatedSection(3, 1), generatedSection(4, 1)});
    bank.pool(1).marks.usedCount = 9; // a count set from outside, above the pool's size
    int notices = 0;
    CurrentQuestion q;
    qint16 drawn = 0;
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, [&](int) { ++notices; }),
             PickResult::Drawn);
    QCOMPARE(notices, 1);
    QCOMPARE(bank.pool(1).marks.usedCount, qint16(1));
}

void PickQuestionTest::drawsEndWhenTheGeneratorRunsDry()
{
    // The fake generator answers 0.0 once its script is used up, so every draw names entry 1.
    EngineContext t;
    QuestionBank bank = loadedBank(t, scriptureBankLayout(4),
                                   {generatedSection(1, 5), generatedSection(2, 1),
                                    generatedSection(3, 1), generatedSection(4, 1)});
    QSet<int> seen;
    CurrentQuestion q;
    qint16 drawn = 0;
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, {}), PickResult::Drawn);
        seen.insert(drawn);
    }
    QCOMPARE(seen, (QSet<int>{1, 2, 3, 4, 5}));
}

void PickQuestionTest::emptyPoolDrawsNothing()
{
    EngineContext t;
    QuestionBank bank =
        loadedBank(t, scriptureBankLayout(1),
                   {generatedSection(1, 2), {}, generatedSection(3, 1), generatedSection(4, 1)});
    QCOMPARE(bank.pool(2).n(), 0);
    CurrentQuestion q;
    q.questionText = QStringLiteral("shown before");
    q.correctAnswer = QStringLiteral("answer before");
    qint16 drawn = 7;
    int notices = 0;
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 2, q, drawn, [&](int) { ++notices; }),
             PickResult::EmptyPool);
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 2, q, drawn, [&](int) { ++notices; }),
             PickResult::EmptyPool);
    QCOMPARE(notices, 0);
    QCOMPARE(q.questionText, QStringLiteral("shown before"));
    QCOMPARE(q.correctAnswer, QStringLiteral("answer before"));
    QCOMPARE(drawn, qint16(7));
    QCOMPARE(t.random.draws, 0);

    QCOMPARE(pickPreparedQuestion(t.random, t.folder(), bank, 2, 1, q, drawn, {}),
             PickResult::EmptyPool);
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 5, q, drawn, {}), PickResult::EmptyPool);
}

void PickQuestionTest::emptyEntriesReloadOnceThenArePassedOver()
{
    EngineContext t;
    QList<QuestionEntry> level1{generatedEntry(1, 1),
                                {"Q2", ""},
                                {"", "*A*B*C*D*"},
                                generatedEntry(1, 4),
                                {"Q5", "no stars, so no correct answer"}};
    QuestionBank bank = loadedBank(t, scriptureBankLayout(3),
                                   {level1,
                                    generatedSection(2, 1),
                                    {{"", "*A"}, {"Q", ""}, {"", ""}},
                                    generatedSection(4, 1)});
    // 0.2 -> entry 2 (empty: reload, still empty), 0.4 -> 3, 0.8 -> 5, 0.0 -> 1.
    for (double r : {0.2, 0.4, 0.8, 0.0, 0.6})
        t.random.script.enqueue(r);
    int notices = 0;
    const AllDisplayedNotice notice = [&](int) { ++notices; };
    CurrentQuestion q;
    qint16 drawn = 0;
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, notice), PickResult::Drawn);
    QCOMPARE(drawn, qint16(1));
    QCOMPARE(q.questionText, generatedEntry(1, 1).questionText);
    QCOMPARE(t.random.draws, 4);
    for (int i : {2, 3, 5})
        QVERIFY(bank.pool(1).isUnusable(i));

    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, notice), PickResult::Drawn);
    QCOMPARE(drawn, qint16(4));
    QCOMPARE(notices, 0);
    // Only the usable entries come round again, after the notice.
    QSet<int> seen;
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, notice), PickResult::Drawn);
        seen.insert(drawn);
    }
    QCOMPARE(seen, (QSet<int>{1, 4}));
    QCOMPARE(notices, 2);

    // A level of nothing but empty entries ends the draw, leaving the question as it was.
    q.questionText = QStringLiteral("kept");
    drawn = 9;
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 3, q, drawn, notice),
             PickResult::NoUsableEntry);
    QCOMPARE(q.questionText, QStringLiteral("kept"));
    QCOMPARE(drawn, qint16(9));
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 3, q, drawn, notice),
             PickResult::NoUsableEntry);
}

void PickQuestionTest::reloadCanMendAnEntry()
{
    EngineContext t;
    const BankLayout layout = scriptureBankLayout(2);
    QList<QList<QuestionEntry>> sections{{generatedEntry(1, 1), {"Q2", ""}, generatedEntry(1, 3)},
                                         generatedSection(2, 1),
                                         generatedSection(3, 1),
                                         generatedSection(4, 1)};
    QuestionBank bank = loadedBank(t, layout, sections);
    sections[0][1] = generatedEntry(1, 2);
    t.writeFile(layout.fileName, bankBytes(sections));

    for (double r : {0.5, 0.0})
        t.random.script.enqueue(r);
    CurrentQuestion q;
    qint16 drawn = 0;
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, {}), PickResult::Drawn);
    // The entry that was empty keeps its mark for this round; the draw takes another.
    QCOMPARE(drawn, qint16(1));
    QVERIFY(bank.pool(1).marks.isUsed(2));
    QVERIFY(!bank.pool(1).isUnusable(2));
    QCOMPARE(bank.pool(1).entry(2), generatedEntry(1, 2));
}

void PickQuestionTest::failedReloadReportsLoadFailed()
{
    EngineContext t;
    const BankLayout layout = scriptureBankLayout(4);
    QuestionBank bank = loadedBank(t, layout,
                                   {{generatedEntry(1, 1), {"Q2", ""}},
                                    generatedSection(2, 1),
                                    generatedSection(3, 1),
                                    generatedSection(4, 1)});
    QVERIFY(QFile::remove(t.filePath(layout.fileName)));
    t.random.script.enqueue(0.9);
    CurrentQuestion q;
    q.questionText = QStringLiteral("old");
    qint16 drawn = 0;
    QCOMPARE(pickQuestion(t.random, t.folder(), bank, 1, q, drawn, {}), PickResult::LoadFailed);
    // The window that asked takes the load-error path.
    QVERIFY(q.questionText.isEmpty() && q.choiceList.isEmpty());
}

void PickQuestionTest::selfGradedRejectsEndWithinOnePass()
{
    EngineContext t;
    scriptRandom(t);
    const QList<QuestionEntry> typeOne{{"1Name the book", "*Alma*Ether*Enos*Omni*"},
                                       {"1Name the prophet", "*Nephi*Jacob*Enos*Jarom*"},
                                       {"1Name the king", "*Benjamin*Noah*Limhi*Mosiah*"}};
    QList<QuestionEntry> mixed = typeOne;
    mixed.append(QuestionEntry{"2Who wrote it?", "*Moroni*Mormon*Ether*Alma*"});
    QuestionBank bank = loadedBank(t, ticTacToeBankLayout(BankWindow::ScriptureTicTacToeWindow, 3),
                                   {typeOne, mixed, generatedSection(3, 1), typeOne});
    int notices = 0;
    const AllDisplayedNotice notice = [&](int) { ++notices; };
    CurrentQuestion q;
    q.questionText = QStringLiteral("before");
    qint16 drawn = 0;

    QCOMPARE(pickPreparedQuestion(t.random, t.folder(), bank, 1, 1, q, drawn, notice),
             PickResult::NoUsableEntry);
    QCOMPARE(q.questionText, QStringLiteral("before"));
    QCOMPARE(drawn, qint16(0));
    // Asked again, it ends again: the previous refusals do not carry over, so it shows the
    // notice once for the pool it used up and ends within a pass.
    QCOMPARE(pickPreparedQuestion(t.random, t.folder(), bank, 1, 1, q, drawn, notice),
             PickResult::NoUsableEntry);
    QCOMPARE(notices, 1);

    for (int k = 0; k < 3; ++k) {
        QCOMPARE(pickPreparedQuestion(t.random, t.folder(), bank, 2, 1, q, drawn, notice),
                 PickResult::Drawn);
        QCOMPARE(drawn, qint16(4));
        QCOMPARE(q.questionText,
                 QStringLiteral("Who wrote it?\r") +
                     QStringList(q.panelTexts.begin(), q.panelTexts.end()).join(", "));
    }

    // In multiple-choice play the same questions are asked, without their digit.
    QCOMPARE(pickPreparedQuestion(t.random, t.folder(), bank, 4, 0, q, drawn, notice),
             PickResult::Drawn);
    QVERIFY(q.questionText.startsWith(QStringLiteral("Name the ")));
}

KORVEL_TEST_CLASS(PickQuestionTest)
#include "PickQuestionTest.moc"
