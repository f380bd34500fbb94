/*
 * Tests the Word Entry option, in which the words an entry filter selects are hidden as
 * placeholder boxes and typed on the keyboard. Helpers turn characters into Qt key presses
 * (keyFor, typeWord) and count the words a filter selects in an article (entryCount). The tests
 * first check the plain functions: filter items, isEntryWord, mapEntryKey, keyOnStartWarns and the
 * caption editors. They then play a dealt ArticleRound: typing fills the current box and moves on,
 * Check marks the boxes, Continue brings the keyboard back, and End reveals the solution and lists
 * the entries for View Errors. Many tests use article 7, whose entry boxes are 3, 4, 14 and 16.
 */
#include <QTest>

#include "ArticleFixture.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;

namespace {
// The physical key that types `c` on the keyboard the key map expects.
std::pair<int, Qt::KeyboardModifiers> keyFor(QChar c)
{
    // Both cases of a letter map to the same unshifted key; mapEntryKey rejects Shift with a
    // letter, so typed letters always go without a modifier.
    const QChar u = c.toUpper();
    if (u >= QLatin1Char('A') && u <= QLatin1Char('Z'))
        return {Qt::Key_A + (u.unicode() - 'A'), Qt::NoModifier};
    switch (c.unicode()) {
    case ',':
        return {Qt::Key_Comma, Qt::NoModifier};
    case ';':
        return {Qt::Key_Semicolon, Qt::NoModifier};
    case '.':
        return {Qt::Key_Period, Qt::NoModifier};
    case '\'':
        return {Qt::Key_Apostrophe, Qt::NoModifier};
    case '-':
        return {Qt::Key_Minus, Qt::NoModifier};
    case ':':
        // ':', '(' and ')' are the shifted keys here: Shift+semicolon, Shift+9 and Shift+0.
        return {Qt::Key_Semicolon, Qt::ShiftModifier};
    case '(':
        return {Qt::Key_9, Qt::ShiftModifier};
    case ')':
        return {Qt::Key_0, Qt::ShiftModifier};
    default:
        return {Qt::Key_unknown, Qt::NoModifier};
    }
}

// Sends one pressEntryKey per character, so case and punctuation go through the key map just as
// real key events would.
void typeWord(ArticleRound& round, const QString& word)
{
    for (QChar c : word) {
        const auto [key, modifiers] = keyFor(c);
        round.pressEntryKey(key, modifiers);
    }
}

// Counts the words of an article that isEntryWord selects under filter. For article 7 under
// ThreeToFive this gives 4, the same as the round's entryBoxCount after a deal.
int entryCount(int article, EntryFilter filter)
{
    int n = 0;
    for (const QString& w : articleWords(article))
        n += isEntryWord(w, filter) ? 1 : 0;
    return n;
}

// Article 7 under "3 to 5 Letter Words": the entry words are "the", "gift", "and" and "forth.".
void startArticle7(ArticleRound& round, korvel::test::FakeRandom& random)
{
    // The filter is chosen before the deal, so the deal hides the filter's words.
    round.chooseEntryFilter(EntryFilter::ThreeToFive);
    dealArticle(round, 7, random);
}
} // namespace

class WordEntryTest : public QObject {
    Q_OBJECT
private slots:
    void filtersKeepTheirCaptionsCodesAndTexts()
    {
        // The filter codes do not run in sequence ("3 to 5" is 35). Menu captions carry '&'
        // access-key markers, and the plain text is the caption with every '&' removed.
        const auto& items = entryFilterItems();
        const QList<int> codes{1, 2, 35, 5, 6, 9};
        const QStringList captions{"&3 Letters or Less",   "&4 Letters or Less",
                                   "3 to 5 &Letter Words", "&5 Letters or More",
                                   "&6 Letters or Less",   "&All Words"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(int(items.at(std::size_t(i)).filter), codes.at(i));
            QCOMPARE(QString::fromLatin1(items.at(std::size_t(i)).menuCaption), captions.at(i));
            // A copy is taken because remove changes the string in place.
            QString text = captions.at(i);
            QCOMPARE(QString::fromLatin1(items.at(std::size_t(i)).text),
                     text.remove(QLatin1Char('&')));
        }
    }

    void wordsLandAsTheFiltersSay_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("entry");
        // Each row is named "word under code", for example "Adam's under 35".
        const auto row = [](const char* word, EntryFilter f, bool entry) {
            QTest::addRow("%s under %d", word, int(f))
                << QString::fromLatin1(word) << int(f) << entry;
        };
        // "Adam's" has six characters yet counts under ThreeToFive and not under FourOrLess. It is
        // matched as a word of its own rather than measured, and only in this exact case.
        row("Adam's", EntryFilter::ThreeToFive, true);
        row("Adam's", EntryFilter::SixOrLess, true);
        row("Adam's", EntryFilter::FourOrLess, false);
        row("adam's", EntryFilter::ThreeToFive, false); // the exception is case-sensitive
        // "(the" and "God," count as three letters because the listed punctuation is not measured.
        row("(the", EntryFilter::ThreeOrLess, true);
        row("God,", EntryFilter::ThreeOrLess, true);
        row("Holy", EntryFilter::ThreeOrLess, false);
        row("Paul-", EntryFilter::FourOrLess, true);
        row("Paul-", EntryFilter::FiveOrMore, false);
        // "sins," counts as four letters, so it is an entry under FourOrLess but not under
        // FiveOrMore.
        row("sins,", EntryFilter::FourOrLess, true);
        row("sins,", EntryFilter::FiveOrMore, false);
        row("sins;", EntryFilter::FourOrLess, true);
        row("true.", EntryFilter::FourOrLess, false); // "." is not on this filter's list
        row("Ghost.", EntryFilter::FiveOrMore, true);
        row("Christ,", EntryFilter::SixOrLess, true);
        row("Christ;", EntryFilter::SixOrLess, true);
        row("Church,", EntryFilter::ThreeToFive, false);
        row("forth.", EntryFilter::ThreeToFive, true);
        row("We", EntryFilter::ThreeToFive, false);
        row("interpretation", EntryFilter::AllWords, true);
        // An empty word is never an entry, even under AllWords.
        row("", EntryFilter::AllWords, false);
    }
    void wordsLandAsTheFiltersSay()
    {
        QFETCH(QString, word);
        QFETCH(int, filter);
        QFETCH(bool, entry);
        QCOMPARE(isEntryWord(word, EntryFilter(filter)), entry);
    }

    void everyFilterGivesEveryArticleAtLeastFourBoxes()
    {
        // Starts above any possible count, so the first qMin replaces it.
        int minimum = 1000;
        for (const EntryFilterItem& item : entryFilterItems())
            for (int a = 1; a <= ArticleCount; ++a)
                minimum = qMin(minimum, entryCount(a, item.filter));
        // Four is the smallest count over every filter and article, and article 7 under
        // ThreeToFive reaches it. The 66 for article 13 under AllWords equals that article's
        // stated word count.
        QCOMPARE(minimum, 4);
        QCOMPARE(entryCount(7, EntryFilter::ThreeToFive), 4);
        QCOMPARE(entryCount(1, EntryFilter::ThreeOrLess), 11);
        QCOMPARE(entryCount(13, EntryFilter::AllWords), 66);
    }

    void keysMapFromQtCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("typed"); // key index, -2 Backspace, -1 nothing
        const int none = int(Qt::NoModifier);
        const int shift = int(Qt::ShiftModifier);
        // Key indexes: A to Z are 0 to 25, then comma 26, semicolon 27, full stop 28, colon 29,
        // apostrophe 30, minus 31, '(' 32 and ')' 33.
        QTest::newRow("A") << int(Qt::Key_A) << none << 0;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << 25;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << 26;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << none << 27;
        QTest::newRow("full stop") << int(Qt::Key_Period) << none << 28;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << 30;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 31;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << -2;
        // Shift+9 and Key_ParenLeft both give 32. The map takes either the physical key with Shift
        // or the character code a layout may report.
        QTest::newRow("Shift+9") << int(Qt::Key_9) << shift << 32;
        QTest::newRow("Shift+0") << int(Qt::Key_0) << shift << 33;
        QTest::newRow("Shift+;") << int(Qt::Key_Semicolon) << shift << 29;
        QTest::newRow("( as the layout gives it") << int(Qt::Key_ParenLeft) << shift << 32;
        QTest::newRow(": as the layout gives it") << int(Qt::Key_Colon) << shift << 29;
        // Each remaining row types nothing: Shift on a letter, any Ctrl or Alt, Shift+Backspace,
        // an unshifted 9, keypad keys sharing a typed key's code, and Space.
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << -1;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << -1;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << -1;
        QTest::newRow("Ctrl+Shift+9")
            << int(Qt::Key_9) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
        QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << shift << -1;
        QTest::newRow("9 alone") << int(Qt::Key_9) << none << -1;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << -1;
        QTest::newRow("keypad full stop") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << -1;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << -1;
    }
    void keysMapFromQtCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, typed);
        const auto action = mapEntryKey(key, Qt::KeyboardModifiers(modifiers));
        // -1 expects an empty result, -2 expects Backspace, and any other value a Type action with
        // that key index.
        if (typed == -1) {
            QVERIFY(!action);
        } else if (typed == -2) {
            QVERIFY(action && action->kind == EntryKeyAction::Backspace);
        } else {
            QVERIFY(action && action->kind == EntryKeyAction::Type);
            QCOMPARE(action->keyIndex, typed);
        }
    }

    void keysOnStartThatWarn()
    {
        // While Start has focus, a letter warns with or without Shift. Alt with a letter is an
        // access key, and the navigation and modifier keys below never warn.
        QVERIFY(keyOnStartWarns(Qt::Key_A, Qt::NoModifier));
        QVERIFY(keyOnStartWarns(Qt::Key_A, Qt::ShiftModifier));
        QVERIFY(!keyOnStartWarns(Qt::Key_S, Qt::AltModifier)); // an access key
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Escape,
                        Qt::Key_F1, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
            QVERIFY(!keyOnStartWarns(key, Qt::NoModifier));
    }

    void captionEditing()
    {
        // placeholders(n) is n copies of the Placeholder character.
        const QString p = QString(QChar(Placeholder));
        QCOMPARE(placeholders(3), p + p + p);
        // A key fills the first placeholder. complete stays false while any placeholder is left,
        // and a multi-letter box is coloured while typed.
        TypedCaption t = typeIntoCaption(placeholders(4), QStringLiteral("G"));
        QCOMPARE(t.caption, QStringLiteral("G") + p + p + p);
        QVERIFY(!t.complete && t.colored);
        t = typeIntoCaption(QStringLiteral("GIF") + p, QStringLiteral("T"));
        QCOMPARE(t.caption, QStringLiteral("GIFT"));
        QVERIFY(t.complete);
        // A full box starts over with the typed key.
        t = typeIntoCaption(QStringLiteral("GIFT"), QStringLiteral("X"));
        QCOMPARE(t.caption, QStringLiteral("X") + p + p + p);
        // A one-character box takes the key and keeps its colour.
        t = typeIntoCaption(p, QStringLiteral("A"));
        QCOMPARE(t.caption, QStringLiteral("A"));
        // A one-character box is complete at once and not coloured, which is why its colour stays
        // in the round.
        QVERIFY(t.complete && !t.colored);
        // A full one-character box is replaced by the new key.
        QCOMPARE(typeIntoCaption(QStringLiteral("A"), QStringLiteral("B")).caption,
                 QStringLiteral("B"));

        // Backspace turns the last typed character back into a placeholder, so the caption keeps
        // its length: "GI" plus two placeholders becomes "G" plus three.
        QCOMPARE(backspaceCaption(QStringLiteral("GI") + p + p), QStringLiteral("G") + p + p + p);
        QCOMPARE(backspaceCaption(p + p + p), p + p + p);
        QCOMPARE(backspaceCaption(QStringLiteral("A")), p);
        QCOMPARE(backspaceCaption(QStringLiteral("GIFT")), QStringLiteral("GIF") + p);
        // Clearing gives placeholders of the caption's length.
        QCOMPARE(clearedCaption(QStringLiteral("GI") + p + p), placeholders(4));
        QCOMPARE(clearedCaption(QStringLiteral("A")), p);
    }

    void entryBoxesHidePlaceholders()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startArticle7(round, random);
        // The holder message is the option title and the filter text, joined by '\r'.
        QCOMPARE(round.holderMessage(), QStringLiteral("Word Entry Option\r3 to 5 Letter Words"));
        QCOMPARE(round.entryFilter(), EntryFilter::ThreeToFive);
        QCOMPARE(round.checkedFilterItem(), EntryFilter::ThreeToFive);
        QCOMPARE(round.entryBoxCount(), 4);
        // The moves counter shows the number of entry boxes.
        QCOMPARE(round.movesText(), QStringLiteral("4"));
        QVERIFY(round.keyboardShown());
        QCOMPARE(round.upperBox(0).text, QStringLiteral("WE"));
        QCOMPARE(round.upperBox(1).text, QStringLiteral("BELIEVE"));
        QCOMPARE(round.upperBox(3).text, placeholders(3));  // "the"
        QCOMPARE(round.upperBox(16).text, placeholders(6)); // "forth."
        // Mark 1 is a box still to type and 0 a shown word. Later tests show 2 after a wrong check
        // and 0 again once a box is confirmed.
        QCOMPARE(round.entryMark(3), 1);
        QCOMPARE(round.entryMark(0), 0);
        // The first entry box (3) becomes current and is highlighted LightCyan; the others stay
        // White.
        QCOMPARE(round.currentEntryBox(), 3);
        QCOMPARE(round.upperBox(3).backColor, palette::LightCyan);
        QCOMPARE(round.upperBox(0).backColor, palette::White);
        // Word Entry fixes the move mode at Click and locks the choice.
        QCOMPARE(round.moveMode(), MoveMode::Click);
        QVERIFY(!round.moveModeSelectable());

        // Leaving the option keeps the filter item's mark.
        round.chooseTwoPanels();
        QCOMPARE(round.checkedFilterItem(), EntryFilter::ThreeToFive);
        // The round leaves Word Entry, but the menu remembers which filter item was checked.
        QCOMPARE(round.entryFilter(), EntryFilter::None);
    }

    void wholeArticlesTypedOnThePhysicalKeyboard_data()
    {
        QTest::addColumn<int>("article");
        for (int a = 1; a <= ArticleCount; ++a)
            QTest::addRow("article %d", a) << a;
    }
    void wholeArticlesTypedOnThePhysicalKeyboard()
    {
        QFETCH(int, article);
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.chooseEntryFilter(EntryFilter::AllWords);
        dealArticle(round, article, random);
        // The groups are the solution words. Typing moves on after each completed box, so typing
        // them in order fills every box.
        for (const QString& word : round.groups())
            typeWord(round, word);
        for (int i = 0; i < round.groupCount(); ++i)
            QCOMPARE(round.upperBox(i).text, round.groups().at(i).toUpper());
        const ArticleEffects finished = round.checkOrContinue();
        QVERIFY(hasEffect<effects::CorrectSound>(finished));
        // With no errors, accuracy is 100 and the result "Perfect!". The record's second column
        // holds the box count and the third the error count.
        QCOMPARE(round.accuracy(), 100);
        QCOMPARE(round.resultText(), QStringLiteral("Perfect!"));
        QVERIFY(!round.keyboardShown());
        QCOMPARE(round.lastRecord().column2, QString::number(round.groupCount()));
        QCOMPARE(round.lastRecord().column3, QStringLiteral("0"));
        // After the round the keys type nothing.
        const QString before = round.upperBox(0).text;
        // Once the round is over, a key and a Backspace leave the boxes unchanged.
        round.pressEntryKey(Qt::Key_Q, Qt::NoModifier);
        round.backspace();
        QCOMPARE(round.upperBox(0).text, before);
    }

    void typingMovesOnAndWraps()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startArticle7(round, random);
        typeWord(round, QStringLiteral("the"));
        // Completing box 3 shows it Blue on White and makes box 4 current.
        QCOMPARE(round.upperBox(3).text, QStringLiteral("THE"));
        QCOMPARE(round.upperBox(3).foreColor, palette::Blue);
        QCOMPARE(round.upperBox(3).backColor, palette::White);
        QCOMPARE(round.currentEntryBox(), 4); // "gift"
        typeWord(round, QStringLiteral("gi"));
        round.backspace();
        // Backspace removed only the 'I'; clearWord then resets the whole box.
        QCOMPARE(round.upperBox(4).text, QStringLiteral("G") + placeholders(3));
        round.clearWord();
        QCOMPARE(round.upperBox(4).text, placeholders(4));
        // The box left behind loses its highlight.
        round.previousBox();
        QCOMPARE(round.currentEntryBox(), 3);
        QCOMPARE(round.upperBox(4).backColor, palette::White);
        round.pressEntryKey(Qt::Key_X, Qt::NoModifier); // a full box starts over
        QCOMPARE(round.upperBox(3).text, QStringLiteral("X") + placeholders(2));
        round.previousBox(); // from the first entry box back to the last
        QCOMPARE(round.currentEntryBox(), 16);
        // nextBox wraps from the last entry box (16) to the first (3).
        round.nextBox();
        QCOMPARE(round.currentEntryBox(), 3);
        // Clicking an entry box makes it current; a shown word takes no click.
        round.clickUpper(14); // "and"
        QCOMPARE(round.currentEntryBox(), 14);
        QCOMPARE(round.upperBox(14).backColor, palette::LightCyan);
        QCOMPARE(round.upperBox(3).backColor, palette::White);
        // Box 0 shows a word, so clicking it leaves box 14 current.
        round.clickUpper(0);
        QCOMPARE(round.currentEntryBox(), 14);
        // Space and other keys type nothing.
        round.pressEntryKey(Qt::Key_Space, Qt::NoModifier);
        round.pressEntryKey(Qt::Key_A, Qt::ShiftModifier);
        round.pressEntryKey(Qt::Key_A, Qt::ControlModifier);
        round.pressEntryKey(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(round.upperBox(14).text, placeholders(3));
    }

    void aOneLetterEntryBox()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.chooseEntryFilter(EntryFilter::ThreeOrLess);
        dealArticle(round, 5, random); // "We believe that a man ..."
        QCOMPARE(round.groups().at(3), QStringLiteral("a"));
        // Clicking makes box 3 current, and its single placeholder takes the key.
        round.clickUpper(3);
        QCOMPARE(round.upperBox(3).text, placeholders(1));
        round.pressEntryKey(Qt::Key_A, Qt::NoModifier);
        QCOMPARE(round.upperBox(3).text, QStringLiteral("A"));
        QCOMPARE(round.upperBox(3).foreColor, palette::Black); // its colour stays
        QCOMPARE(round.currentEntryBox(), 4);                  // "man" is the next entry word
        // Typing moved on, so box 3 is clicked again before Backspace and clearWord edit it.
        round.clickUpper(3);
        round.backspace();
        QCOMPARE(round.upperBox(3).text, placeholders(1));
        round.pressEntryKey(Qt::Key_B, Qt::NoModifier);
        round.clickUpper(3);
        round.clearWord();
        QCOMPARE(round.upperBox(3).text, placeholders(1));
    }

    void aBoxWrongAtTwoChecksCountsOneError()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startArticle7(round, random);
        typeWord(round, QStringLiteral("tha")); // wrong, then "gift" current
        const ArticleEffects first = round.checkOrContinue();
        QVERIFY(hasEffect<effects::IncorrectSound>(first));
        // The check counts one error, marks box 3 with 2 in LightRed, gives untyped box 4 a
        // LightMagenta background as blank, and hides the keyboard while Continue is due.
        QCOMPARE(round.entryErrorCount(), 1);
        QCOMPARE(round.entryMark(3), 2);
        QCOMPARE(round.upperBox(3).foreColor, palette::LightRed);
        QCOMPARE(round.upperBox(4).backColor, palette::LightMagenta); // blank
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
        QVERIFY(!round.keyboardShown());
        // While the check waits, every keyboard action only warns.
        QCOMPARE(warningIn(round.typeKey(0)), Warning::Continue);
        QCOMPARE(warningIn(round.pressEntryKey(Qt::Key_A, Qt::NoModifier)), Warning::Continue);
        QCOMPARE(warningIn(round.backspace()), Warning::Continue);
        QCOMPARE(warningIn(round.clearWord()), Warning::Continue);
        QCOMPARE(warningIn(round.nextBox()), Warning::Continue);
        QCOMPARE(warningIn(round.previousBox()), Warning::Continue);

        // Continue shows the keyboard, clears the blank colour and makes the first wrong box (3)
        // current again.
        round.checkOrContinue(); // Continue
        QVERIFY(round.keyboardShown());
        QCOMPARE(round.upperBox(4).backColor, palette::White);
        QCOMPARE(round.currentEntryBox(), 3);
        QCOMPARE(round.upperBox(3).backColor, palette::LightCyan);
        round.checkOrContinue(); // still wrong: no second error
        QCOMPARE(round.entryErrorCount(), 1);
        // Continue after the second check, so typing resumes in box 3.
        round.checkOrContinue();

        typeWord(round, QStringLiteral("THE")); // starts over: the box was full
        typeWord(round, QStringLiteral("gift"));
        typeWord(round, QStringLiteral("and"));
        typeWord(round, QStringLiteral("forth."));
        // All four entries are now right, so the check finishes the round.
        const ArticleEffects finished = round.checkOrContinue();
        QVERIFY(hasEffect<effects::CorrectSound>(finished));
        QCOMPARE(round.accuracy(), 75); // 3 of 4 boxes without an error
        QCOMPARE(round.resultText(), QStringLiteral("Well Done!"));
        // The record keeps the one error and the score stays 1, while the round's error count
        // resets to 0.
        QCOMPARE(round.lastRecord().column3, QStringLiteral("1"));
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
        QCOMPARE(round.entryErrorCount(), 0);
        QVERIFY(!round.keyboardShown());
    }

    void confirmedBoxesStayRightAndAreSkipped()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startArticle7(round, random);
        typeWord(round, QStringLiteral("the"));
        round.checkOrContinue();
        // A right box gets mark 0 and is confirmed; the lines count 1 correct and 3 blank out of
        // 4.
        QCOMPARE(round.entryMark(3), 0);
        QVERIFY(round.upperBox(3).confirmed);
        QCOMPARE(round.correctLine(), QStringLiteral("Correct = 1"));
        QCOMPARE(round.blankLine(), QStringLiteral("Blank = 3"));
        // Continue moves to the first open box (4), skipping confirmed box 3; previousBox from 4
        // then wraps to 16.
        round.checkOrContinue();
        QCOMPARE(round.currentEntryBox(), 4); // the first box still open
        round.previousBox();
        QCOMPARE(round.currentEntryBox(), 16); // the confirmed box is skipped
    }

    void endListsTheEntriesInViewErrors()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startArticle7(round, random);
        // "tha" is wrong in box 3 and "gi" is only part of box 4. The check and Continue come
        // before End.
        typeWord(round, QStringLiteral("tha"));
        typeWord(round, QStringLiteral("gi"));
        round.checkOrContinue();
        round.checkOrContinue();
        const ArticleEffects ended = round.pressStart();
        QVERIFY(hasEffect<effects::IncorrectSound>(ended));
        QVERIFY(hasEffect<RoundRecorded>(ended));
        QVERIFY(round.viewErrorsButtonShown());
        QVERIFY(round.keyboardShown()); // it holds the View Errors button
        const auto& rows = round.viewErrorsRows();
        // Each row is a label and then one column per word: article 7 has 17 words, so 18 columns,
        // and box 3 is column 4.
        QCOMPARE(rows.at(0).size(), 18);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("CORRECT:"));
        QCOMPARE(rows.at(0).at(4), QStringLiteral("THE"));
        QCOMPARE(rows.at(0).at(17), QStringLiteral("FORTH."));
        // The entries row shows shown words as they are, typed text as typed and untyped boxes as
        // placeholders.
        QCOMPARE(rows.at(1).at(0), QStringLiteral("YOUR ENTRIES:"));
        QCOMPARE(rows.at(1).at(1), QStringLiteral("WE"));
        QCOMPARE(rows.at(1).at(4), QStringLiteral("THA"));
        QCOMPARE(rows.at(1).at(5), QStringLiteral("GI") + placeholders(2));
        QCOMPARE(rows.at(1).at(17), placeholders(6));
        // The solution in capitals replaces the entries; an untyped box was blank.
        QCOMPARE(round.upperBox(3).text, QStringLiteral("THE"));
        QCOMPARE(round.upperBox(16).text, QStringLiteral("FORTH."));
        // An untyped box is revealed in LightMagenta on White.
        QCOMPARE(round.upperBox(16).foreColor, palette::LightMagenta);
        QCOMPARE(round.upperBox(16).backColor, palette::White);
        // A partly typed box counts as wrong, so both typed boxes are entry errors.
        QCOMPARE(round.entryErrorCount(), 2);
        // The record holds 4 boxes and 2 errors.
        QCOMPARE(round.lastRecord().column2, QStringLiteral("4"));
        QCOMPARE(round.lastRecord().column3, QStringLiteral("2"));

        // While View Errors is open, Start, Check and closing the report only warn, and Start
        // keeps its Next caption.
        round.openViewErrors();
        QVERIFY(round.viewErrorsOpen());
        QCOMPARE(warningIn(round.pressStart()), Warning::CloseErrors);
        QCOMPARE(warningIn(round.checkOrContinue()), Warning::CloseErrors);
        QCOMPARE(warningIn(round.closeReport()), Warning::CloseErrors);
        QCOMPARE(warningText(Warning::CloseErrors),
                 QStringLiteral("Please Close View Errors to Resume Activity"));
        QCOMPARE(round.startCaption(), StartCaption::Next);
        // After closing, the Start button's focus brings the keyboard back; Start then readies the
        // next deal and hides the View Errors button.
        round.closeViewErrors();
        round.startFocused();
        QVERIFY(round.keyboardShown());
        QVERIFY(hasEffect<DealReady>(round.pressStart()));
        QVERIFY(!round.viewErrorsButtonShown());
    }

    void endWithoutEntryErrorsOffersNoViewErrors()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startArticle7(round, random);
        typeWord(round, QStringLiteral("the"));
        const ArticleEffects ended = round.pressStart();
        // Only box 3 is right and the rest are blank, with no wrong entry: End offers no View
        // Errors and records an unfinished round with accuracy 0.
        QVERIFY(!hasEffect<effects::IncorrectSound>(ended)); // blanks only
        QVERIFY(!round.viewErrorsButtonShown());
        QVERIFY(!round.keyboardShown());
        round.openViewErrors();
        QVERIFY(!round.viewErrorsOpen());
        QCOMPARE(round.lastRecord().end, RoundEnd::DidntFinish);
        QCOMPARE(round.lastRecord().accuracy, 0);
    }

    void fiveOrMoreShowsShortAndMarkedWords()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.chooseEntryFilter(EntryFilter::FiveOrMore);
        dealArticle(round, 2, random);
        // Every hidden box holds a word of five or more characters.
        for (int i = 0; i < round.groupCount(); ++i)
            if (round.entryMark(i) == 1)
                QCOMPARE(round.groups().at(i).size() >= 5, true);
        // "Adam's" (box 14) is hidden, while "sins," (box 10) is shown in capitals.
        QVERIFY(round.entryMark(14) == 1); // "Adam's"
        QVERIFY(round.entryMark(10) == 0); // "sins," is shown under this filter
        QCOMPARE(round.upperBox(10).text, QStringLiteral("SINS,"));
    }
};

KORVEL_TEST_CLASS(WordEntryTest)
#include "WordEntryTest.moc"
