/*
 * Keeps the thoughts window's state without widgets. It loads a thought file into slots numbered
 * from 1, draws thoughts without repetition, searches the general thoughts and tracks the look of
 * the display. Each action returns effects for the window to carry out, such as boxes, the
 * clipboard or the font fit, and the window reads everything else from the accessors. A chosen
 * font goes through chooseDisplayFont, which asks for FitChosenFont, and the window then calls
 * fitChosenFont with its measure. Closing asks to save changed display settings and resets
 * everything but the kind and the look.
 */
#include "ThoughtsRound.h"

#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::thoughts {

namespace {

// The half point the display font is reduced by, the least size it goes down to and the room
// kept on the right of the widest line.
constexpr double kReductionStep = 0.5;
constexpr double kLeastPoints = 1;
constexpr double kFitAllowanceTwips = 100;
// The size a font that cannot be reduced is given instead.
constexpr double kFallbackPoints = 14;

} // namespace

QString searchButtonText(SearchButton button)
{
    switch (button) {
    case SearchButton::New:
        return QStringLiteral("&New");
    case SearchButton::Begin:
        return QStringLiteral("&Begin");
    case SearchButton::Next:
        return QStringLiteral("&Next");
    }
    // A value outside the three enumerators gives an empty caption.
    return {};
}

namespace thoughtEffects {

// Short text forms of the window's effects, such as "copy(text)", one per effect type.
QString describe(const AllThoughtsDisplayed& e)
{
    return QStringLiteral("allThoughts(%1)").arg(e.items);
}
QString describe(const CopyText& e)
{
    return QStringLiteral("copy(%1)").arg(e.text);
}
QString describe(const ClearSearchText&)
{
    return QStringLiteral("clearSearchText");
}
QString describe(const FitChosenFont&)
{
    return QStringLiteral("fitChosenFont");
}
QString describe(const FontColorConflict&)
{
    return QStringLiteral("fontColorConflict");
}
QString describe(const PanelColorConflict&)
{
    return QStringLiteral("panelColorConflict");
}
QString describe(const AskSaveDisplaySettings& e)
{
    return QStringLiteral("askSave(%1)").arg(e.text);
}

} // namespace thoughtEffects

ThoughtsRound::ThoughtsRound(bool humorous)
    : m_humorous(humorous), m_labelText(humorous ? QString() : QStringLiteral("Display Area"))
{
}

QString ThoughtsRound::fileName() const
{
    return m_humorous ? QStringLiteral("Thought2.Fil") : QStringLiteral("Thought1.Fil");
}

ThoughtsEffects ThoughtsRound::load(const ThoughtFile& file)
{
    // On a problem the thoughts already held stay in place; only the quiet load error is returned.
    if (file.problem)
        return {effects::LoadError{file.problem->place(fileName()), /*beepFirst=*/false}};
    // An empty entry at index 0 lets slots 1..count index the lists directly, and thought(0) gives
    // an empty text.
    m_texts = QStringList{QString()} + file.texts;
    m_rests = QStringList{QString()} + file.rests;
    m_count = int(file.texts.size());
    // The draw's marks are sized to the new count and cleared, so a reload starts a fresh cycle.
    m_used.resize(m_count);
    m_used.clear();
    return {};
}

ThoughtsEffects ThoughtsRound::load(const ProgramFolder& folder)
{
    // The whole file is read first: a record that does not read stops the load, so no part of
    // a damaged file is shown.
    return load(readThoughtFile(folder, fileName(), m_humorous));
}

void ThoughtsRound::reset()
{
    // The look lives in the display while the window is open; only the settings replace it.
    ThoughtsRound fresh(m_humorous);
    // The look, the default-colour mark and the change mark survive the reset; every other member
    // returns to its initial value.
    fresh.m_look = m_look;
    fresh.m_areaColorIsDefault = m_areaColorIsDefault;
    fresh.m_displayChanged = m_displayChanged;
    *this = std::move(fresh);
}

void ThoughtsRound::showLabel(const QString& text)
{
    m_labelText = text;
    m_labelShown = true;
}

void ThoughtsRound::hideLabel()
{
    m_labelText.clear();
    m_labelShown = false;
}

ThoughtsEffects ThoughtsRound::next(RandomSource& random)
{
    ThoughtsEffects effects;
    // A drawn thought replaces any search message; a humorous story also clears the last rest and
    // blocks Start/Next until its rest is shown.
    m_displayCaption.clear();
    if (!m_humorous)
        m_copyEnabled = true;
    m_started = true;
    if (m_humorous) {
        m_restCaption.clear();
        m_storyWaiting = true;
    }
    // The marks are resized again in case the count changed since they were last sized.
    if (m_used.size() != m_count)
        m_used.resize(m_count);
    // When the cycle is used up (for example, 12 of 12 shown), the marks are cleared and the
    // generator reseeded before the next draw, and the window shows the all-displayed box.
    if (m_used.usedCount >= m_count) {
        m_used.clear();
        random.reseed();
        effects.push_back(thoughtEffects::AllThoughtsDisplayed{
            m_humorous ? QStringLiteral("Humorous Thoughts") : QStringLiteral("Thoughts")});
    }
    m_current = m_used.draw(random);
    showLabel(currentThought());
    return effects;
}

void ThoughtsRound::showRest()
{
    if (!m_humorous)
        return;
    m_storyWaiting = false;
    // The rest is taken from the current slot, so it belongs to the story drawn last.
    m_restCaption = rest(m_current);
}

void ThoughtsRound::openSearch()
{
    // Only the general thoughts have a search, and opening it again while it is open changes
    // nothing. Opening clears the label and copying, and restarts the search at the first thought.
    if (m_humorous || m_searchOpen)
        return;
    m_displayCaption.clear();
    hideLabel();
    m_copyEnabled = false;
    m_searchOpen = true;
    m_searchStart = 1;
    m_searchOutcome = SearchOutcome::None;
    m_searchButton = SearchButton::Begin;
}

void ThoughtsRound::closeSearch()
{
    m_searchOpen = false;
    m_displayCaption.clear();
}

ThoughtsEffects ThoughtsRound::pressSearchButton(const QString& text)
{
    ThoughtsEffects effects;
    QString searched = text;
    // After New the text is emptied, so this press always ends in the "Please Enter Search Text!"
    // message, with the button back at Begin.
    if (m_searchButton == SearchButton::New) {
        effects.push_back(thoughtEffects::ClearSearchText{});
        searched.clear();
        m_displayCaption.clear();
        m_searchButton = SearchButton::Begin;
    }
    if (!searched.isEmpty()) {
        search(searched);
    } else {
        m_displayCaption = QStringLiteral("Please Enter Search Text!");
        m_searchOutcome = SearchOutcome::NoText;
    }
    return effects;
}

void ThoughtsRound::search(const QString& text)
{
    m_displayCaption.clear();
    // A changed text restarts the scan at slot 1; the same text continues after the last match.
    if (text != m_lastSearchText)
        m_searchStart = 1;
    m_lastSearchText = text;
    if (m_searchStart < 1)
        m_searchStart = 1;
    // The message is chosen before the scan: a scan from slot 1 that finds nothing says "No
    // Matches", while one that continues past an earlier match says "No Additional Matches".
    const QString noMatch = m_searchStart > 1 ? QStringLiteral("No Additional Matches were Found!")
                                              : QStringLiteral("No Matches were Found!");
    // Matching compares upper-cased texts. With matches at slots 3 and 7, the first press finds 3
    // and sets the start to 4, the next finds 7 and sets it to 8, and the third finds nothing,
    // sets the start back to 1 and turns the button into New.
    for (int i = m_searchStart; i <= m_count; ++i) {
        if (thought(i).toUpper().contains(text.toUpper())) {
            m_current = i;
            showLabel(thought(i));
            m_searchStart = i + 1;
            markShown(i);
            m_searchButton = SearchButton::Next;
            m_copyEnabled = true;
            m_searchOutcome = SearchOutcome::Found;
            return;
        }
    }
    m_searchStart = 1;
    hideLabel();
    m_displayCaption = noMatch;
    m_copyEnabled = false;
    m_searchButton = SearchButton::New;
    m_searchOutcome = SearchOutcome::NotFound;
}

void ThoughtsRound::markShown(int slot)
{
    // A thought shown another way (found by the search) counts as shown for the draw.
    if (!m_used.isUsed(slot))
        m_used.mark(slot);
}

// Copying gives nothing for humorous stories or while no thought is shown; otherwise it gives the
// clipboard text and then the notice.
ThoughtsEffects ThoughtsRound::copy() const
{
    if (m_humorous || !m_copyEnabled)
        return {};
    return {thoughtEffects::CopyText{currentThought()},
            effects::Notice{QStringLiteral("Copy Option"),
                            QStringLiteral("Thought has been copied to the Windows Clipboard.")}};
}

void ThoughtsRound::fitDisplayFont(const DisplayFontMeasure& measure)
{
    // Steps of 0.5 from the current size, stopping at 1.0 at the least. A 14-point font that first
    // fits at 12.5 takes three steps. The size setSize returns is not used here; the requested
    // size is kept as fittedFontSize.
    double points = m_look.font.points;
    // Bounded: a font never shrinks below a point.
    while (!measure.fits(kFitAllowanceTwips) && points - kReductionStep >= kLeastPoints) {
        points -= kReductionStep;
        measure.setSize(points);
        m_fittedFontSize = float(points);
    }
    m_look.font.points = points;
    m_labelShown = true;
}

ThoughtsEffects ThoughtsRound::chooseDisplayFont(const DisplayFont& font, VbColor color)
{
    // OK on the font as it was is no change: nothing to fit, nothing to save.
    if (font == m_look.font && color == m_look.textColor)
        return {};
    // A colour equal to the area's is refused before anything is taken, so the font stays as it
    // was too.
    if (color == m_look.areaColor)
        return {thoughtEffects::FontColorConflict{}};
    m_displayChanged = true;
    m_look.font = font;
    m_look.textColor = color;
    // The label stays hidden until the window answers FitChosenFont with fitChosenFont.
    m_labelShown = false;
    return {thoughtEffects::FitChosenFont{}};
}

ThoughtsEffects ThoughtsRound::fitChosenFont(bool fitsWhole, const DisplayFontMeasure& measure)
{
    m_labelShown = true;
    // A sample that fits the full width needs no reduction, and then no box or pointer effect is
    // given.
    if (fitsWhole)
        return {};
    ThoughtsEffects effects;
    double points = m_look.font.points;
    // fittedFontSize is reset to 0 so that the first size the font takes cannot end the loop by
    // matching an earlier fit.
    m_fittedFontSize = 0;
    bool fitted = false;
    for (;;) {
        if (measure.fits(kFitAllowanceTwips)) {
            fitted = true;
            break;
        }
        const double before = points;
        // The size is only lowered while the result stays at least a point; at 1.0 the same size
        // is asked for again.
        points = measure.setSize(before - kReductionStep >= kLeastPoints ? before - kReductionStep
                                                                         : before);
        // A size the font does not take ends the reduction.
        if (points == double(m_fittedFontSize) || points == before)
            break;
        m_fittedFontSize = float(points);
    }
    // An unfitted font gets 14 points instead of the last size it reached.
    m_look.font.points = fitted ? points : kFallbackPoints;
    // The pointer returns to normal whichever of the two boxes follows.
    effects.push_back(effects::Pointer{effects::PointerShape::Normal});
    if (fitted) {
        effects.push_back(effects::Notice{
            QStringLiteral("Font Size Reduction Routine"),
            QStringLiteral("Selected font size is too large for thoughts to display properly.\r"
                           "Font size will be reduced.")});
    } else {
        effects.push_back(effects::Notice{
            QStringLiteral("Font Display"),
            QStringLiteral("Too large a font size selected for a non-scalable font.\rProgram will "
                           "reduce font size."),
            false, true});
    }
    return effects;
}

bool ThoughtsRound::refusesPanelColor(ColorTarget target, VbColor color) const
{
    // The lower panel is measured against the rest's text colour and the display area against the
    // thought's text colour.
    return color == (target == ColorTarget::LowerPanel ? m_look.restTextColor : m_look.textColor);
}

void ThoughtsRound::takePanelColor(ColorTarget target, VbColor color, bool isDefault)
{
    // Every colour taken counts as a change to save, even one equal to the colour already in
    // place.
    m_displayChanged = true;
    if (target == ColorTarget::LowerPanel) {
        // The lower panel keeps no mark of the default colour.
        m_look.lowerColor = color;
        return;
    }
    m_look.areaColor = color;
    // Only the display area records whether its colour is the system default.
    m_areaColorIsDefault = isDefault;
}

ThoughtsEffects ThoughtsRound::choosePanelColor(ColorTarget target, VbColor color)
{
    if (refusesPanelColor(target, color))
        return {thoughtEffects::PanelColorConflict{}};
    takePanelColor(target, color, false);
    return {};
}

ThoughtsEffects ThoughtsRound::chooseDefaultPanelColor(ColorTarget target, VbColor defaultColor)
{
    // The default colour is measured against the thought's colour whichever panel takes it.
    if (defaultColor == m_look.textColor)
        return {thoughtEffects::PanelColorConflict{}};
    takePanelColor(target, defaultColor, true);
    return {};
}

ThoughtsEffects ThoughtsRound::closing()
{
    ThoughtsEffects effects;
    // The question only asks; saving is left to the window's answer to AskSaveDisplaySettings.
    if (m_displayChanged)
        effects.push_back(thoughtEffects::AskSaveDisplaySettings{
            m_humorous
                ? QStringLiteral("Save changes made to Panel Colors?")
                : QStringLiteral("Save changes made to Panel and or Display Font or Color?")});
    reset();
    // reset() carries the change mark over, so it is cleared here; otherwise the next closing
    // would ask again for changes already answered.
    m_displayChanged = false;
    return effects;
}

} // namespace korvel::thoughts
