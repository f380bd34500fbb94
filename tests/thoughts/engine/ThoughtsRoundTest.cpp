/*
 * Drives ThoughtsRound, the state behind the thoughts window, with no widgets. Thoughts come from
 * in-memory ThoughtFile values, draws from a FakeRandom whose next values are scripted, and font
 * measurement from FakeDisplay callbacks. Each call returns a ThoughtsEffects list, which the
 * tests inspect either by variant type through std::get and std::holds_alternative or as text
 * through effects::describe. The tests cover a cycle that shows each thought once before a notice,
 * humorous stories that wait for their rest, search stepping, copying, fitting a display font,
 * panel colour rules, stored font records and the save question on closing.
 */
#include <QSet>
#include <QTest>

#include "activities/thoughts/engine/DisplaySettings.h"
#include "activities/thoughts/engine/ThoughtsRound.h"
#include "files/EffectText.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::thoughts;
using korvel::test::FakeRandom;

namespace {

// Gives a general file of n texts T1 to Tn with no rests, so slot k holds Tk.
ThoughtFile numbered(int n)
{
    ThoughtFile f;
    for (int i = 1; i <= n; ++i)
        f.texts.append(QStringLiteral("T%1").arg(i));
    return f;
}

ThoughtFile general(const QStringList& texts)
{
    ThoughtFile f;
    f.texts = texts;
    return f;
}

// Counts the AllThoughtsDisplayed effects in one result, that is the notice that every thought of
// the cycle has been shown.
int allDisplayedBoxes(const ThoughtsEffects& effects)
{
    int boxes = 0;
    for (const auto& effect : effects)
        boxes += std::holds_alternative<thoughtEffects::AllThoughtsDisplayed>(effect) ? 1 : 0;
    return boxes;
}

// Draws the thought in `slot` of `count`.
ThoughtsEffects draw(ThoughtsRound& round, FakeRandom& random, int slot)
{
    // Scripts the middle of the slot's share of [0, 1): with two thoughts, slot 2 scripts (2 -
    // 0.5) / 2 = 0.75 and slot 1 scripts 0.25.
    random.setScript({(slot - 0.5) / round.thoughtCount()});
    return round.next(random);
}

// A display whose sample fits from `fitsBelow` points down; sizes a font does not take below
// `least` stay where they were.
struct FakeDisplay {
    // The size the display currently holds; the tests start it at the font's chosen size.
    double size = 0;
    double fitsBelow = 0;
    double least = 0;
    // Every size the display holds after each setting call, in order, so a test can check each
    // step taken.
    QList<double> sizes;

    // The first callback sets a size, which is kept only at or above least, and returns what the
    // display now holds. The second says whether that size plus allowance / 100 stays at or below
    // fitsBelow. The expected results fit an allowance of 100: with fitsBelow 18.5, sizes up to
    // 17.5 fit.
    DisplayFontMeasure measure()
    {
        return {[this](double points) {
                    if (points >= least)
                        size = points;
                    sizes << size;
                    return size;
                },
                [this](double allowance) { return size + allowance / 100 <= fitsBelow; }};
    }
};

} // namespace

class ThoughtsRoundTest : public QObject {
    Q_OBJECT

private slots:
    // Scripting the same 0.37 before each of MaxGeneralThoughts draws still yields every slot
    // once, so no draw repeats a shown thought within the cycle. The next draw finds none left. It
    // gives the notice, reseeds the generator once and starts a new cycle, where 0.0 picks slot 1
    // and that thought already counts as shown.
    void everyThoughtOnceThenTheNotice()
    {
        ThoughtsRound s;
        s.load(numbered(MaxGeneralThoughts));
        FakeRandom random;
        QSet<int> seen;
        int notices = 0;
        for (int i = 0; i < MaxGeneralThoughts; ++i) {
            random.setScript({0.37});
            notices += allDisplayedBoxes(s.next(random));
            const int slot = s.currentSlot();
            QVERIFY(slot >= 1 && slot <= MaxGeneralThoughts);
            seen.insert(slot);
        }
        QCOMPARE(seen.size(), MaxGeneralThoughts);
        QCOMPARE(notices, 0);
        random.setScript({0.0});
        notices += allDisplayedBoxes(s.next(random));
        QCOMPARE(s.currentSlot(), 1);
        QCOMPARE(notices, 1);
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(s.shownCount(), 1);
    }

    // Repeating the same search text steps on instead of counting T1 twice, so shownCount stays 1.
    // Because slot 1 counts as shown, the draw after closing the search can only give slot 2, even
    // with 0.0 scripted.
    void aFoundThoughtCountsAsShown()
    {
        ThoughtsRound s;
        s.load(numbered(2));
        s.openSearch();
        s.search(QStringLiteral("T1"));
        s.search(QStringLiteral("T1"));
        QCOMPARE(s.shownCount(), 1);
        s.closeSearch();
        FakeRandom random;
        random.setScript({0.0});
        s.next(random);
        QCOMPARE(s.currentSlot(), 2);
    }

    // With no thoughts, the first draw goes straight to the end-of-cycle notice and leaves slot 0
    // with an empty current thought.
    void anEmptyFileDrawsNothingAndEnds()
    {
        ThoughtsRound s;
        s.load(ThoughtFile{});
        FakeRandom random;
        QCOMPARE(allDisplayedBoxes(s.next(random)), 1);
        QCOMPARE(s.currentSlot(), 0);
        QCOMPARE(s.currentThought(), QString());
    }

    void resetKeepsTheDisplayMark()
    {
        ThoughtsRound s;
        ThoughtFile f = numbered(3);
        f.rests = {"a", "b", "c"};
        s.load(f);
        // thought and rest count slots from 1.
        QCOMPARE(s.thought(3), QStringLiteral("T3"));
        QCOMPARE(s.rest(2), QStringLiteral("b"));
        s.markDisplayChanged();
        // Reset drops the slots, so slot 3 reads back as an empty string, but the changed-display
        // mark survives.
        s.reset();
        QCOMPARE(s.thoughtCount(), 0);
        QCOMPARE(s.thought(3), QString());
        QCOMPARE(s.displayChanged(), true);
    }

    // A damaged file gives the quiet load error naming its place, and no thought.
    void aDamagedFileIsALoadError_data()
    {
        QTest::addColumn<bool>("humorous");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("place");
        QTest::newRow("general, cut")
            << false << QByteArray("\"One\"\r\n\"Tw") << "Thought1.Fil, record 2";
        QTest::newRow("humorous, no rest")
            << true << QByteArray("\"A\",\"a\"\r\n\"B\"\r\n") << "Thought2.Fil, record 2";
    }
    void aDamagedFileIsALoadError()
    {
        QFETCH(bool, humorous);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, place);
        // The kind decides which file the error names: Thought1.Fil for general, Thought2.Fil for
        // humorous.
        ThoughtsRound round(humorous);
        const ThoughtsEffects effects = round.load(readThoughtFile(bytes, humorous));
        // The failing record of the read file reaches the error text, which is why record 2
        // appears in both rows.
        QCOMPARE(effects::describe(effects), QStringLiteral("quietLoadError(%1)").arg(place));
        // A damaged file loads no thoughts at all, not even the records before the damage.
        QCOMPARE(round.thoughtCount(), 0);
    }

    // A humorous round: each story waits for its rest, which alone lets Next go on; the cycle's
    // end names the humorous thoughts.
    void humorousStoriesWaitForTheirRest()
    {
        // Two stories, T1 and T2, with rests R1 and R2; the loop draws slot 2 and then slot 1.
        ThoughtFile file = numbered(2);
        file.rests = {QStringLiteral("R1"), QStringLiteral("R2")};
        ThoughtsRound round(true);
        round.load(file);
        FakeRandom random;
        QVERIFY(round.nextEnabled());
        QVERIFY(!round.restEnabled());
        QVERIFY(!round.started());
        for (int slot : {2, 1}) {
            // Drawing a story gives no effects; Next stays off and Rest on until showRest puts the
            // rest into the caption.
            QVERIFY(draw(round, random, slot).empty());
            QVERIFY(round.started());
            QCOMPARE(round.currentThought(), QStringLiteral("T%1").arg(slot));
            QVERIFY(!round.nextEnabled());
            QVERIFY(round.restEnabled());
            QCOMPARE(round.restCaption(), QString());
            round.showRest();
            QCOMPARE(round.restCaption(), QStringLiteral("R%1").arg(slot));
            QVERIFY(round.nextEnabled());
            QVERIFY(!round.restEnabled());
        }
        // A third draw finds both stories shown. Its first effect is the end notice, whose items
        // name the humorous kind, and the rest caption is cleared for the new cycle.
        const ThoughtsEffects effects = draw(round, random, 1);
        QCOMPARE(std::get<thoughtEffects::AllThoughtsDisplayed>(effects.at(0)).items,
                 QStringLiteral("Humorous Thoughts"));
        QCOMPARE(round.restCaption(), QString());
        // Humorous stories are neither searched nor copied.
        round.openSearch();
        QVERIFY(!round.searchOpen());
        QVERIFY(round.copy().empty());
    }

    // The search walks the matches in file order without regard to case, says when there are no
    // (more), starts again on a changed text, and keeps copying to what it found.
    void searchSteps_data()
    {
        QTest::addColumn<QStringList>("steps"); // "text" for Enter, "#text" for the button
        QTest::addColumn<QStringList>("results");
        // A result: the slot found, or the caption and the button after it.
        QTest::newRow("all matches, then no more")
            << QStringList{"kind", "kind", "kind", "kind"}
            << QStringList{"1", "3", "4", "No Additional Matches were Found!|&New"};
        QTest::newRow("none at all")
            << QStringList{"zebra"} << QStringList{"No Matches were Found!|&New"};
        // Pressing Enter after the no-more caption starts again from the first match, slot 1.
        QTest::newRow("after none, from the first again")
            << QStringList{"kind", "kind", "kind", "kind", "kind"}
            << QStringList{"1", "3", "4", "No Additional Matches were Found!|&New", "1"};
        // Switching to other midway starts a new search, which finds slot 2.
        QTest::newRow("a changed text starts again")
            << QStringList{"kind", "kind", "other"} << QStringList{"1", "3", "2"};
        // Slot 4 holds kind and word on either side of a carriage return, so the phrase with a
        // blank matches nothing.
        QTest::newRow("a line break splits a phrase")
            << QStringList{"kind word"} << QStringList{"No Matches were Found!|&New"};
        QTest::newRow("the button: nothing typed")
            << QStringList{"#"} << QStringList{"Please Enter Search Text!|&Begin"};
        // With the button, the fifth press under &New does not search; it empties the box and asks
        // for text again.
        QTest::newRow("the button searches, then New empties the box")
            << QStringList{"#KIND", "#KIND", "#KIND", "#KIND", "#KIND"}
            << QStringList{"1", "3", "4", "No Additional Matches were Found!|&New",
                           "Please Enter Search Text!|&Begin"};
    }
    void searchSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, results);
        ThoughtsRound round;
        // Matches for kind in any case are slots 1, 3 and 4, with slot 3 matching inside kindness;
        // other matches only slot 2.
        round.load(general({"Be KIND today", "Other", "kindness\rgrows", "A kind\rword", "Last"}));
        round.openSearch();
        QVERIFY(round.searchOpen());
        // While the search is open, Next and Copy are off and the button starts as Begin.
        QVERIFY(!round.nextEnabled());
        QVERIFY(!round.copyEnabled());
        QCOMPARE(round.searchButton(), SearchButton::Begin);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString& step = steps.at(i);
            ThoughtsEffects effects;
            if (step.startsWith('#'))
                effects = round.pressSearchButton(step.mid(1));
            else
                round.search(step);
            const QString& expected = results.at(i);
            bool isSlot = false;
            // A result that parses as a whole number is a found slot; anything else is a caption
            // and a button text split at the bar.
            const int slot = expected.toInt(&isSlot);
            if (isSlot) {
                QCOMPARE(round.searchOutcome(), SearchOutcome::Found);
                QCOMPARE(round.currentSlot(), slot);
                QCOMPARE(round.displayCaption(), QString());
                QCOMPARE(searchButtonText(round.searchButton()), QStringLiteral("&Next"));
                // A found thought clears the caption, turns the button to &Next and enables
                // copying.
                QVERIFY(round.copyEnabled());
            } else {
                const QStringList parts = expected.split('|');
                QCOMPARE(round.displayCaption(), parts.at(0));
                QCOMPARE(searchButtonText(round.searchButton()), parts.at(1));
                QVERIFY(!round.copyEnabled());
            }
            // Only the button under "&New" empties the box.
            QCOMPARE(hasEffect<thoughtEffects::ClearSearchText>(effects),
                     i > 0 && step.startsWith('#') && results.at(i - 1).endsWith("&New"));
        }
        // Closing the search gives Next back and clears any caption left by the last step.
        round.closeSearch();
        QVERIFY(round.nextEnabled());
        QCOMPARE(round.displayCaption(), QString());
    }

    void copyGivesTheShownThought()
    {
        ThoughtsRound round;
        round.load(general({QStringLiteral("One\rtwo")}));
        // Nothing is shown before the first draw, so copy gives no effects.
        QVERIFY(round.copy().empty());
        FakeRandom random;
        round.next(random);
        const ThoughtsEffects effects = round.copy();
        // The copied text keeps its carriage return, and a notice titled Copy Option follows it as
        // the second effect.
        QCOMPARE(effects.size(), std::size_t(2));
        QCOMPARE(std::get<thoughtEffects::CopyText>(effects.at(0)).text,
                 QStringLiteral("One\rtwo"));
        QCOMPARE(std::get<effects::Notice>(effects.at(1)).title, QStringLiteral("Copy Option"));
    }

    // The display font goes down in half points until the sample fits less 100 twips, never
    // below a point; a font whose size does not go down gets the box and 14 points.
    void chosenFontReduction_data()
    {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<double>("fitsBelow");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("fitted");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("reduced to fit")
            << 20.0 << 18.5 << 1.0 << 17.5 << "Font Size Reduction Routine" << false;
        // The display takes 19.5 and 19 but holds 19 after that, so the size stops going down and
        // the round falls back with a beep.
        QTest::newRow("a size it does not take")
            << 20.0 << 10.0 << 19.0 << 19.0 << "Font Display" << true;
        // Nothing fits, so the half-point steps end at 1 point.
        QTest::newRow("never below a point") << 2.0 << 0.0 << 0.0 << 1.0 << "Font Display" << true;
    }
    void chosenFontReduction()
    {
        QFETCH(double, chosen);
        QFETCH(double, fitsBelow);
        QFETCH(double, least);
        QFETCH(double, fitted);
        QFETCH(QString, box);
        QFETCH(bool, fallback);
        ThoughtsRound round;
        round.load(numbered(1));
        DisplayFont font;
        font.points = chosen;
        QCOMPARE(effects::describe(round.chooseDisplayFont(font, 0)),
                 QStringLiteral("fitChosenFont"));
        // A newly chosen font stays hidden until fitChosenFont runs.
        QVERIFY(!round.labelShown());
        FakeDisplay display{chosen, fitsBelow, least, {}};
        const ThoughtsEffects effects = round.fitChosenFont(false, display.measure());
        QCOMPARE(display.size, fitted);
        QCOMPARE(double(round.fittedFontSize()), fitted);
        // The pointer returns to normal first and the box follows; beepFirst is set only in the
        // fallback rows.
        QCOMPARE(std::get<effects::Pointer>(effects.at(0)).shape, effects::PointerShape::Normal);
        const auto& notice = std::get<effects::Notice>(effects.at(1));
        QCOMPARE(notice.title, box);
        QCOMPARE(notice.beepFirst, fallback);
        // A font whose size does not go down is shown at 14 points once the box is read.
        QCOMPARE(round.look().font.points, fallback ? 14.0 : fitted);
        QVERIFY(round.labelShown());
    }

    // A font chosen in the dialog: the same again is no change; its colour on the display area's
    // is refused, with nothing changed; otherwise it is taken and hidden until fitted, and a font
    // whose sample fits the area whole keeps its size.
    void chosenDisplayFont()
    {
        ThoughtsRound round;
        round.load(numbered(1));
        const DisplayLook before = round.look();
        // Choosing the font and text colour already in use gives no effects.
        QCOMPARE(effects::describe(round.chooseDisplayFont(before.font, before.textColor)),
                 QString());
        DisplayFont serif = before.font;
        serif.family = QStringLiteral("Serif");
        serif.points = 20;
        // Text in the display area's own colour is refused, and the font and the changed mark stay
        // as they were.
        QCOMPARE(effects::describe(round.chooseDisplayFont(serif, before.areaColor)),
                 QStringLiteral("fontColorConflict"));
        QCOMPARE(round.look().font, before.font);
        QVERIFY(!round.displayChanged());

        // Any other colour, here 0x0000FF, is taken and marks the display changed.
        QCOMPARE(effects::describe(round.chooseDisplayFont(serif, 0x0000FF)),
                 QStringLiteral("fitChosenFont"));
        QVERIFY(round.displayChanged());
        QVERIFY(!round.labelShown());
        FakeDisplay display{20, 30, 0, {}};
        // At 20 points against a limit of 30 the sample fits whole, so no size is set, fitting
        // gives no effects and the label shows again.
        QVERIFY(round.fitChosenFont(true, display.measure()).empty());
        QVERIFY(display.sizes.isEmpty());
        QVERIFY(round.labelShown());
        QCOMPARE(round.look().font, serif);
        QCOMPARE(round.look().textColor, VbColor(0x0000FF));
        // The look outlasts the reset of the window's state.
        round.reset();
        QCOMPARE(round.look().font, serif);
    }

    // The colour option refuses a panel colour equal to the text on that panel (the default colour
    // against the thought's colour on either panel); what it takes marks a change, and only the
    // display area records whether it took the default colour.
    void panelColorRules_data()
    {
        QTest::addColumn<bool>("lowerPanel");
        QTest::addColumn<bool>("systemDefault");
        QTest::addColumn<uint>("color");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("defaultMark"); // after the choice; it starts set
        const uint red = 0x0000FF;             // the thought's colour here
        const uint blue = vb::Blue;            // the rest of a story's
        const uint green = 0x00FF00;
        QTest::newRow("area: the thought's colour") << false << false << red << true << true;
        QTest::newRow("area: another colour") << false << false << green << false << false;
        QTest::newRow("area: the default colour") << false << true << green << false << true;
        QTest::newRow("area: a default the thought's colour")
            << false << true << red << true << true;
        // On the lower panel the rest's blue is always refused, while the thought's red is refused
        // only as a default colour.
        QTest::newRow("lower: the rest's colour") << true << false << blue << true << true;
        QTest::newRow("lower: the thought's colour") << true << false << red << false << true;
        QTest::newRow("lower: a default the thought's colour")
            << true << true << red << true << true;
        QTest::newRow("lower: the default colour") << true << true << green << false << true;
    }
    void panelColorRules()
    {
        QFETCH(bool, lowerPanel);
        QFETCH(bool, systemDefault);
        QFETCH(uint, color);
        QFETCH(bool, refused);
        QFETCH(bool, defaultMark);
        ThoughtsRound round;
        // The stored look is shown with red text, and the area colour starts marked as the
        // default.
        DisplayLook look = round.look();
        look.textColor = 0x0000FF;
        round.showStoredLook(look);
        round.setAreaColorIsDefault(true);
        const ColorTarget target = lowerPanel ? ColorTarget::LowerPanel : ColorTarget::UpperPanel;
        // A default colour goes through chooseDefaultPanelColor and any other through
        // choosePanelColor, each applied to the panel named by target.
        const ThoughtsEffects effects = systemDefault ? round.chooseDefaultPanelColor(target, color)
                                                      : round.choosePanelColor(target, color);
        QCOMPARE(effects::describe(effects),
                 refused ? QStringLiteral("panelColorConflict") : QString());
        // A taken colour marks the display changed; a refused one changes neither the mark nor the
        // panel.
        QCOMPARE(round.displayChanged(), !refused);
        const VbColor shown = lowerPanel ? round.look().lowerColor : round.look().areaColor;
        const VbColor before = lowerPanel ? look.lowerColor : look.areaColor;
        QCOMPARE(shown, refused ? before : VbColor(color));
        // Only a taken non-default colour on the area clears the default mark; in every
        // lower-panel row the mark stays set.
        QCOMPARE(round.areaColorIsDefault(), defaultMark);
    }

    // What the thought label shows, the popup's Copy and the print panel follow the play.
    void labelPopupAndPrintPanel()
    {
        ThoughtsRound round;
        round.load(general({QStringLiteral("One\rtwo"), QStringLiteral("Other")}));
        // Before any draw, the label shows Display Area and the popup offers no Copy.
        QCOMPARE(round.labelText(), QStringLiteral("Display Area"));
        QVERIFY(round.labelShown());
        round.popupOpened();
        QVERIFY(!round.popupOffersCopy());
        round.popupClosed();
        FakeRandom random;
        random.setScript({0.0});
        round.next(random);
        // After a draw the label carries the thought, and Copy is offered only while the popup is
        // open.
        QCOMPARE(round.labelText(), QStringLiteral("One\rtwo"));
        QVERIFY(!round.popupOffersCopy());
        round.popupOpened();
        QVERIFY(round.popupOffersCopy());
        round.popupClosed();
        round.openPrintPanel();
        QVERIFY(round.printPanelOpen());
        round.closePrintPanel();
        // Opening the search blanks and hides the label, and the popup offers no Copy until
        // something is found.
        round.openSearch();
        QCOMPARE(round.labelText(), QString());
        QVERIFY(!round.labelShown());
        round.popupOpened();
        QVERIFY(!round.popupOffersCopy());
        // oth matches Other regardless of case; repeating it finds no more matches and hides the
        // label again.
        round.search(QStringLiteral("oth"));
        QCOMPARE(round.labelText(), QStringLiteral("Other"));
        QVERIFY(round.labelShown());
        round.search(QStringLiteral("oth"));
        QVERIFY(!round.labelShown());

        // A humorous round shows no label text and never opens the print panel.
        ThoughtsRound humorous(true);
        QCOMPARE(humorous.labelText(), QString());
        humorous.openPrintPanel();
        QVERIFY(!humorous.printPanelOpen());
    }

    void displayFontFitAtActivation()
    {
        ThoughtsRound round;
        DisplayFont font;
        font.points = 14;
        round.setDisplayFont(font);
        FakeDisplay display{14, 12.5, 0, {}};
        // From 14 points the fit steps down by half points, recording each size, until 11.5 fits
        // under 12.5 with the allowance.
        round.fitDisplayFont(display.measure());
        QCOMPARE(round.look().font.points, 11.5);
        QCOMPARE(display.sizes, (QList<double>{13.5, 13, 12.5, 12, 11.5}));
        QCOMPARE(double(round.fittedFontSize()), 11.5);
        // A fitting font is left as it is.
        ThoughtsRound fits;
        font.points = 10;
        fits.setDisplayFont(font);
        FakeDisplay small{10, 12.5, 0, {}};
        fits.fitDisplayFont(small.measure());
        QCOMPARE(fits.look().font.points, 10.0);
        QVERIFY(small.sizes.isEmpty());
        // fittedFontSize stays 0 when no reduction was needed.
        QCOMPARE(double(fits.fittedFontSize()), 0.0);
    }

    // The stored display font reads back as written; what does not read leaves the window's
    // own font or 14 points.
    void displayFontRecords_data()
    {
        QTest::addColumn<QStringList>("records"); // name, size, bold, italic
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("bold"); // -1: not given
        QTest::addColumn<int>("italic");
        QTest::newRow("as written") << QStringList{"DejaVu Serif", "12.5", "True", "False"}
                                    << "DejaVu Serif" << 12.5 << 1 << 0;
        // Blanks are trimmed, and True or False is read regardless of case.
        QTest::newRow("blanks and case")
            << QStringList{" Sans ", " 20 ", "false  ", "TRUE"} << "Sans" << 20.0 << 0 << 1;
        // Empty records leave the family empty, fall back to 14 points and leave bold and italic
        // unset.
        QTest::newRow("first run") << QStringList{"", "", "", ""} << "" << 14.0 << -1 << -1;
        // yes and 1 are not read as booleans, and 0.5 points is out of range.
        QTest::newRow("too small")
            << QStringList{"A", "0.5", "yes", "1"} << "A" << 14.0 << -1 << -1;
        // 1639 points is refused, while the next row's 1638 is kept.
        QTest::newRow("too large") << QStringList{"A", "1639", "", ""} << "A" << 14.0 << -1 << -1;
        QTest::newRow("largest") << QStringList{"A", "1638", "", ""} << "A" << 1638.0 << -1 << -1;
    }
    void displayFontRecords()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(int, bold);
        QFETCH(int, italic);
        // Maps each record number to its place in the row's list; records.value gives an empty
        // string where indexOf returns -1.
        const QList<int> numbers{displayRecords::FontName, displayRecords::FontSize,
                                 displayRecords::FontBold, displayRecords::FontItalic};
        const DisplayFontRecord font =
            readDisplayFont([&](int record) { return records.value(numbers.indexOf(record)); });
        QCOMPARE(font.family, family);
        QCOMPARE(font.points, points);
        QCOMPARE(font.bold.has_value() ? int(*font.bold) : -1, bold);
        QCOMPARE(font.italic.has_value() ? int(*font.italic) : -1, italic);
        // The round trip needs a family and both flags, so rows missing any of them end here.
        if (bold < 0 || italic < 0 || family.isEmpty())
            return;
        // Written and read again, the same font.
        const auto written = korvel::thoughts::displayFontRecords(family, points, bold, italic);
        const DisplayFontRecord again = readDisplayFont([&](int record) {
            // Finds the written text by record number and gives an empty string for any number
            // that was not written.
            for (const auto& [number, text] : written)
                if (number == record)
                    return text;
            return QString();
        });
        QCOMPARE(again.family, family);
        QCOMPARE(again.points, points);
        QCOMPARE(*again.bold, bool(bold));
        QCOMPARE(*again.italic, bool(italic));
    }

    // Closing asks to save changed display settings in the words of each kind, once.
    void closingAsksToSaveChangedSettings_data()
    {
        QTest::addColumn<bool>("humorous");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("question");
        QTest::newRow("general, unchanged") << false << false << QString();
        QTest::newRow("general, changed")
            << false << true << "Save changes made to Panel and or Display Font or Color?";
        QTest::newRow("humorous, changed") << true << true << "Save changes made to Panel Colors?";
    }
    void closingAsksToSaveChangedSettings()
    {
        QFETCH(bool, humorous);
        QFETCH(bool, changed);
        QFETCH(QString, question);
        // Both kinds close after loading two thoughts, with or without the changed mark.
        ThoughtsRound round(humorous);
        round.load(numbered(2));
        if (changed)
            round.markDisplayChanged();
        const ThoughtsEffects effects = round.closing();
        if (question.isEmpty()) {
            QVERIFY(effects.empty());
        } else {
            // The question comes first among the effects, and its words depend on the kind.
            QCOMPARE(std::get<thoughtEffects::AskSaveDisplaySettings>(effects.at(0)).text,
                     question);
        }
        // Closing clears the mark and the thoughts but keeps the kind, so a second closing asks
        // nothing.
        QVERIFY(!round.displayChanged());
        QCOMPARE(round.thoughtCount(), 0);
        QCOMPARE(round.humorous(), humorous);
        QVERIFY(round.closing().empty());
    }
};

KORVEL_TEST_CLASS(ThoughtsRoundTest)
#include "ThoughtsRoundTest.moc"
