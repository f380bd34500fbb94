/*
 * Builds the Word Entry boxes of a deal and lets the keys type into, edit and step between them.
 * Each box's mark in m_entryMarks sets its part: 0 for a word shown from the start or a confirmed
 * one, 1 for an open entry box, 2 for one the check has already counted as an entry error. The
 * current entry box is the one lit cyan, and typing and editing pass refuseEntry and
 * currentBoxOpen first.
 */
#include "ArticleRound.h"

// The article round's Word Entry: the entry boxes, the keys that type into them, and the View
// Errors rows of a round that ended with entry errors.

namespace korvel::articles {

void ArticleRound::buildEntryBoxes()
{
    m_entryBoxCount = 0;
    m_entryMarks.fill(0);
    for (int i = 0; i < m_groupCount; ++i) {
        QString word = m_groups.at(i);
        // Leading blanks are dropped, so the filter and the placeholder count see the bare word.
        while (word.startsWith(QLatin1Char(' ')))
            word.remove(0, 1);
        WordBox& box = m_upper.at(std::size_t(i));
        if (isEntryWord(word, m_entryFilter)) {
            // An entry word is hidden behind placeholders sized by its length and gets mark 1; any
            // other word shows in upper case.
            box.text = placeholders(int(word.size()));
            m_entryMarks.at(std::size_t(i)) = 1;
            ++m_entryBoxCount;
        } else {
            box.text = word.toUpper();
        }
    }
    m_movesText = QString::number(m_entryBoxCount);
}

void ArticleRound::highlightFirstEntryBox()
{
    // A finished round (Start reads Next) keeps its boxes unlit.
    if (m_startCaption == StartCaption::Next)
        return;
    clearEntryHighlight();
    for (int i = 0; i < m_groupCount; ++i) {
        if (m_entryMarks.at(std::size_t(i)) > 0) {
            m_currentEntryBox = i;
            m_upper.at(std::size_t(i)).backColor = palette::LightCyan;
            return;
        }
    }
}

void ArticleRound::clearEntryHighlight()
{
    for (int i = 0; i < m_groupCount; ++i)
        if (m_upper.at(std::size_t(i)).backColor == palette::LightCyan)
            m_upper.at(std::size_t(i)).backColor = palette::White;
}

bool ArticleRound::currentBoxOpen() const
{
    return m_option == GameOption::WordEntry && roundRunning() && inPlay(m_currentEntryBox) &&
           m_entryMarks.at(std::size_t(m_currentEntryBox)) > 0;
}

int ArticleRound::entryMark(int i) const
{
    // Indexes outside the box array read as 0, no entry box.
    return i >= 0 && i < MaxBoxes ? m_entryMarks.at(std::size_t(i)) : 0;
}

void ArticleRound::stepEntryBox(int direction)
{
    const int n = m_groupCount;
    if (n == 0)
        return;
    // One lap at most: with no open box the current one stays where it is.
    int i = m_currentEntryBox;
    for (int step = 0; step < n; ++step) {
        // Wraps both ways: with 5 boxes, from box 0 a step of -1 gives ((-1 % 5) + 5) % 5 = 4.
        i = ((i + direction) % n + n) % n;
        if (m_entryMarks.at(std::size_t(i)) > 0) {
            if (inPlay(m_currentEntryBox))
                m_upper.at(std::size_t(m_currentEntryBox)).backColor = palette::White;
            m_currentEntryBox = i;
            m_upper.at(std::size_t(i)).backColor = palette::LightCyan;
            return;
        }
    }
}

bool ArticleRound::refuseEntry(ArticleEffects& list) const
{
    // Outside Word Entry the command is refused silently; in Word Entry only a due Continue
    // refuses it, with a warning.
    if (m_option != GameOption::WordEntry)
        return true;
    if (!checkWaiting())
        return false;
    list.push_back(directionsNotice(Warning::Continue));
    return true;
}

ArticleEffects ArticleRound::typeKey(int keyIndex)
{
    ArticleEffects list;
    // A key index outside 0..EntryKeyCount-1 is ignored.
    if (refuseEntry(list) || !currentBoxOpen() || keyIndex < 0 || keyIndex >= EntryKeyCount)
        return list;
    WordBox& box = m_upper.at(std::size_t(m_currentEntryBox));
    const TypedCaption typed = typeIntoCaption(box.text, entryKeyCaption(keyIndex));
    box.text = typed.caption;
    if (typed.colored)
        box.foreColor = palette::Blue;
    // When typeIntoCaption reports the caption complete, the entry moves on to the next open box.
    if (typed.complete)
        stepEntryBox(1);
    return list;
}

ArticleEffects ArticleRound::pressEntryKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::optional<EntryKeyAction> action = mapEntryKey(qtKey, modifiers);
    // Keys that map to nothing return no effects.
    if (!action)
        return {};
    if (action->kind == EntryKeyAction::Backspace)
        return backspace();
    return typeKey(action->keyIndex);
}

ArticleEffects ArticleRound::backspace()
{
    return editEntryBox(backspaceCaption);
}

ArticleEffects ArticleRound::clearWord()
{
    return editEntryBox(clearedCaption);
}

ArticleEffects ArticleRound::editEntryBox(QString (*edit)(const QString&))
{
    ArticleEffects list;
    if (!refuseEntry(list) && currentBoxOpen()) {
        WordBox& box = m_upper.at(std::size_t(m_currentEntryBox));
        box.text = edit(box.text);
    }
    return list;
}

ArticleEffects ArticleRound::previousBox()
{
    return moveEntryBox(-1);
}

ArticleEffects ArticleRound::nextBox()
{
    return moveEntryBox(1);
}

ArticleEffects ArticleRound::moveEntryBox(int direction)
{
    ArticleEffects list;
    // Stepping needs only a running round, not an open current box, so it can leave a box that the
    // check confirmed.
    if (!refuseEntry(list) && roundRunning())
        stepEntryBox(direction);
    return list;
}

void ArticleRound::openViewErrors()
{
    // Opens only while the View Errors button shows.
    if (m_viewErrorsButtonShown)
        m_viewErrorsOpen = true;
}

void ArticleRound::closeViewErrors()
{
    m_viewErrorsOpen = false;
}

} // namespace korvel::articles
