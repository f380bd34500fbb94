#pragma once

#include <QStringList>
#include <functional>

#include "DisplaySettings.h"
#include "ThoughtFile.h"
#include "activities/quiz/engine/DrawWithoutRepeat.h"
#include "files/Effects.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::thoughts {

// What the thoughts window does besides the common effects and drawing the round.
namespace thoughtEffects {
// The "Thoughts Function" box: every thought ("Thoughts" or "Humorous Thoughts") was shown.
// A humorous story is taken off the display first.
struct AllThoughtsDisplayed {
    QString items;
};
// The clipboard is emptied and then given the text.
struct CopyText {
    QString text;
};
// The search text box is emptied.
struct ClearSearchText {};
// A display font was taken from the dialog: the window fits it to the display area now, before
// anything else happens (see fitChosenFont).
struct FitChosenFont {};
// The beep and the "Color Conflict" box of a font colour equal to the display area's.
struct FontColorConflict {};
// The "Color Conflict" box of a panel colour equal to the text shown on it.
struct PanelColorConflict {};
// The "Color Changes" question; Yes saves the display settings.
struct AskSaveDisplaySettings {
    QString text;
};

QString describe(const AllThoughtsDisplayed& e);
QString describe(const CopyText& e);
QString describe(const ClearSearchText&);
QString describe(const FitChosenFont&);
QString describe(const FontColorConflict&);
QString describe(const PanelColorConflict&);
QString describe(const AskSaveDisplaySettings& e);
} // namespace thoughtEffects

using ThoughtsEffects =
    Effects<thoughtEffects::AllThoughtsDisplayed, thoughtEffects::CopyText,
            thoughtEffects::ClearSearchText, thoughtEffects::FitChosenFont,
            thoughtEffects::FontColorConflict, thoughtEffects::PanelColorConflict,
            thoughtEffects::AskSaveDisplaySettings>;

// The panel the colour option colours: the display area (the upper panel of the humorous
// thoughts) or the lower panel.
enum class ColorTarget { UpperPanel, LowerPanel };

// What the search panel's button does next, as its caption says.
enum class SearchButton { New, Begin, Next };
QString searchButtonText(SearchButton button); // "&New", "&Begin", "&Next"

// How the last press of the search button or Enter ended.
enum class SearchOutcome { None, Found, NotFound, NoText };

// The window's measure of the display font: `setSize` gives the thought label the size (with the
// sample of the widest lines) and returns the size the font took; `fits` is true when the label
// lies within the display area less `allowanceTwips` across.
struct DisplayFontMeasure {
    std::function<double(double points)> setSize;
    std::function<bool(double allowanceTwips)> fits;
};

// The thoughts activity without widgets: general thoughts (Thought1.Fil) or humorous stories
// with the rest of each (Thought2.Fil), drawn one at a time without repetition, the search of
// the general thoughts, copying, the print panel's place in the window, the look of the display
// with its colour rules and font fit, and the save question of the display settings. The window
// draws everything from the accessors. Slots number the thoughts from 1 as the file does; slot 0
// is no thought.
class ThoughtsRound {
public:
    explicit ThoughtsRound(bool humorous = false);

    bool humorous() const { return m_humorous; }
    // The thought file of this kind of thoughts.
    QString fileName() const;

    // --- Load ---
    // Takes the thoughts of a file read whole; a file with a problem gives the quiet load error
    // naming the place and no thought.
    ThoughtsEffects load(const ThoughtFile& file);
    // Reads this kind's thought file from the program folder and takes it.
    ThoughtsEffects load(const ProgramFolder& folder);
    // Everything but the kind, the look of the display and the mark of its change.
    void reset();

    int thoughtCount() const { return m_count; }
    QString thought(int slot) const { return m_texts.value(slot); }
    QString rest(int slot) const { return m_rests.value(slot); }
    int currentSlot() const { return m_current; }
    QString currentThought() const { return thought(m_current); }
    // How many thoughts were shown in this cycle of the draw.
    int shownCount() const { return m_used.usedCount; }
    // What the thought label shows (carriage returns between its lines), and whether it shows:
    // "Display Area" until the first thought of the general ones.
    const QString& labelText() const { return m_labelText; }
    bool labelShown() const { return m_labelShown; }

    // --- Start / Next ---
    // Once every thought was shown in this cycle, the marks are cleared, the generator reseeded
    // and the all-displayed box shown; then a thought not yet shown is drawn and made current
    // (slot 0 for a file without thoughts). A humorous story then waits for its rest.
    ThoughtsEffects next(RandomSource& random);
    // The Start button has become the Next button.
    bool started() const { return m_started; }
    // Start/Next can be pressed: not while the search is open or a story waits for its rest.
    bool nextEnabled() const { return !m_searchOpen && !m_storyWaiting; }

    // --- The rest of a humorous story ---
    void showRest();
    bool restEnabled() const { return m_storyWaiting; }
    // What the lower panel shows: the rest of the current story once asked for.
    const QString& restCaption() const { return m_restCaption; }

    // --- Search (general thoughts) ---
    void openSearch();
    void closeSearch();
    bool searchOpen() const { return m_searchOpen; }
    // The search text box took the focus.
    void searchTextFocused() { m_searchButton = SearchButton::Begin; }
    // The search button: "&New" empties the text box first; then `text`, the box's text, is
    // searched, or asked for when there is none.
    ThoughtsEffects pressSearchButton(const QString& text);
    // Enter in the text box, or the search button with a text: from the thought after the last
    // found on, the first that holds the text without regard to case becomes current and counts
    // as shown. A changed text starts again at the first thought, and so does the search after
    // one that found nothing.
    void search(const QString& text);
    SearchButton searchButton() const { return m_searchButton; }
    SearchOutcome searchOutcome() const { return m_searchOutcome; }
    // The message over the display area ("Please Enter Search Text!", "No Matches were Found!").
    const QString& displayCaption() const { return m_displayCaption; }

    // --- Copy and print (general thoughts) ---
    // A thought is shown: it can be copied and printed.
    bool copyEnabled() const { return m_copyEnabled; }
    ThoughtsEffects copy() const;
    // The right-click popup is open: it offers Copy while copying is possible.
    void popupOpened() { m_popupOpen = true; }
    void popupClosed() { m_popupOpen = false; }
    bool popupOffersCopy() const { return m_popupOpen && !m_humorous && m_copyEnabled; }
    // The print panel covers the window's content: the button row is out of reach and the
    // Options and Edit menus rest.
    void openPrintPanel() { m_printPanelOpen = !m_humorous; }
    void closePrintPanel() { m_printPanelOpen = false; }
    bool printPanelOpen() const { return m_printPanelOpen; }

    // --- The look of the display ---
    const DisplayLook& look() const { return m_look; }
    // The font the display starts in, before any setting is read.
    void setDisplayFont(const DisplayFont& font) { m_look.font = font; }
    // What the settings hold replaces what is shown; no change to save.
    void showStoredLook(const DisplayLook& look) { m_look = look; }
    // A font and its colour chosen in the dialog. The same again is no change; a colour equal to
    // the display area's is refused with the box that says so; otherwise the font is taken and
    // the label hidden until the window has fitted it (FitChosenFont, then fitChosenFont).
    ThoughtsEffects chooseDisplayFont(const DisplayFont& font, VbColor color);
    // The taken font is reduced in half points from its size until the sample fits the display
    // area less 100 twips, never below a point, when `fitsWhole` (the sample fits the area's full
    // width at the size chosen) is false (the window shows the busy pointer meanwhile); then the
    // box that says so, or, for a font whose size does not go down, the box that says so and 14
    // points. The label shows again.
    ThoughtsEffects fitChosenFont(bool fitsWhole, const DisplayFontMeasure& measure);
    // At activation: the display font is reduced in half points until the sample fits the display
    // area less 100 twips, never below a point. The label shows.
    void fitDisplayFont(const DisplayFontMeasure& measure);
    // The size the last reduction reached (0 before any).
    float fittedFontSize() const { return m_fittedFontSize; }
    // The colour option's Yes with a colour chosen, and its No, which takes the system's default
    // colour: refused with the box when the colour is that of the text shown on the panel (for the
    // default colour, the thought's text colour on either panel).
    ThoughtsEffects choosePanelColor(ColorTarget target, VbColor color);
    ThoughtsEffects chooseDefaultPanelColor(ColorTarget target, VbColor defaultColor);
    // The display area took the system's default colour last (the mark lasts for the program's
    // run, so the window keeps it beyond the round).
    bool areaColorIsDefault() const { return m_areaColorIsDefault; }
    void setAreaColorIsDefault(bool isDefault) { m_areaColorIsDefault = isDefault; }
    void markDisplayChanged() { m_displayChanged = true; }
    bool displayChanged() const { return m_displayChanged; }
    // The window closes: the save question when a display setting changed, then a fresh state.
    ThoughtsEffects closing();

private:
    void markShown(int slot);
    void showLabel(const QString& text);
    void hideLabel();
    bool refusesPanelColor(ColorTarget target, VbColor color) const;
    void takePanelColor(ColorTarget target, VbColor color, bool isDefault);

    bool m_humorous = false;
    int m_count = 0;
    QStringList m_texts{QString()};
    QStringList m_rests{QString()};
    int m_current = 0;
    quiz::DrawWithoutRepeat m_used;
    bool m_started = false;
    bool m_storyWaiting = false;
    QString m_restCaption;
    bool m_copyEnabled = false;
    QString m_labelText;
    bool m_labelShown = true;
    bool m_popupOpen = false;
    bool m_printPanelOpen = false;

    bool m_searchOpen = false;
    int m_searchStart = 0;
    QString m_lastSearchText;
    SearchButton m_searchButton = SearchButton::New;
    SearchOutcome m_searchOutcome = SearchOutcome::None;
    QString m_displayCaption;

    DisplayLook m_look;
    float m_fittedFontSize = 0;
    bool m_areaColorIsDefault = false;
    bool m_displayChanged = false;
};

} // namespace korvel::thoughts
