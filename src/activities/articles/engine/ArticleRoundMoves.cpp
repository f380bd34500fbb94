#include "ArticleRound.h"

#include "activities/quiz/engine/Accuracy.h"

// The article round's word boxes and moves: clicks through the holder, and drags from a press to
// a drop.

namespace korvel::articles {

namespace {
const WordBox& boxAt(const std::array<WordBox, MaxBoxes>& boxes, int i)
{
    static const WordBox none;
    return i >= 0 && i < MaxBoxes ? boxes.at(std::size_t(i)) : none;
}
} // namespace

const WordBox& ArticleRound::upperBox(int i) const
{
    return boxAt(m_upper, i);
}

const WordBox& ArticleRound::lowerBox(int i) const
{
    return boxAt(m_lower, i);
}

bool ArticleRound::roundOver() const
{
    return !m_resultText.isEmpty() || m_solutionShown || m_roundState == RoundState::Recorded;
}

void ArticleRound::setBackByText(WordBox& box)
{
    box.backColor = box.text.isEmpty() ? palette::LightCyan : palette::White;
}

void ArticleRound::restoreHolderText()
{
    if (m_holderTextSaved) {
        m_holderText = m_savedHolderText;
        m_holderTextSaved = false;
    }
}

void ArticleRound::exchangeWithHolder(WordBox& box)
{
    const QString held = m_holderText;
    m_holderFontSize = box.text.size() > 15 ? 14 : 18;
    m_holderColor = palette::Black;
    m_holderText = box.text;
    box.text = held;
}

int ArticleRound::liveAccuracy() const
{
    // Boxes against moves; while fewer moves than boxes were made, moves against boxes.
    const int percent = quiz::accuracyPercent(m_groupCount, m_moveCount);
    return percent > 100 ? quiz::accuracyPercent(m_moveCount, m_groupCount) : percent;
}

void ArticleRound::countMove(int box, ArticleEffects& list)
{
    ++m_moveCount;
    m_movesText = QString::number(m_moveCount);
    if (m_option == GameOption::TwoPanels) {
        m_accuracy = liveAccuracy();
        m_scoreFill = m_accuracy;
    } else if (m_option == GameOption::OnePanel && m_moveMode == MoveMode::Click) {
        WordBox& upper = m_upper.at(std::size_t(box));
        if (upper.text != m_groups.at(box)) {
            upper.foreColor = palette::LightRed;
            ++m_accuracy;
            m_scoreText = QString::number(m_accuracy);
            list.push_back(effects::IncorrectSound{});
        }
    }
}

void ArticleRound::undoHeldMove()
{
    m_moveCount = qMax(0, m_moveCount - 1);
    m_movesText = QString::number(m_moveCount);
    m_accuracy = m_moveCount == 0 ? 0 : liveAccuracy();
    m_scoreFill = m_accuracy;
}

Warning ArticleRound::moveRefusal() const
{
    if (checkWaiting())
        return Warning::Continue;
    if (roundOver())
        return Warning::Next;
    return Warning::None;
}

bool ArticleRound::refuseClick(WordBox& box, ArticleEffects& list)
{
    const Warning warning = moveRefusal();
    if (warning == Warning::None)
        return false;
    list.push_back(directionsNotice(warning));
    if (warning == Warning::Continue)
        setBackByText(box);
    return true;
}

ArticleEffects ArticleRound::clickUpper(int i)
{
    ArticleEffects list;
    if (!inPlay(i) || m_moveMode == MoveMode::Drag)
        return list;
    WordBox& box = m_upper.at(std::size_t(i));
    if (refuseClick(box, list) || !roundRunning())
        return list;
    if (m_option == GameOption::WordEntry) {
        if (m_entryMarks.at(std::size_t(i)) != 0) {
            clearEntryHighlight();
            m_currentEntryBox = i;
            box.backColor = palette::LightCyan;
        }
        return list;
    }
    m_holderMessageShown = false;
    restoreHolderText();
    if (!m_clockRunOut) {
        box.foreColor = palette::Black;
        exchangeWithHolder(box);
        // Two Panels counts every group taken up, One Panel every group put down.
        if (m_option == GameOption::TwoPanels && !m_holderText.isEmpty())
            countMove(i, list);
        else if (m_option == GameOption::OnePanel && !box.text.isEmpty())
            countMove(i, list);
    }
    setBackByText(box);
    return list;
}

ArticleEffects ArticleRound::clickLower(int i)
{
    ArticleEffects list;
    if (!inPlay(i) || m_option != GameOption::TwoPanels || m_moveMode == MoveMode::Drag)
        return list;
    WordBox& box = m_lower.at(std::size_t(i));
    if (refuseClick(box, list) || !roundRunning() || !box.visible)
        return list;
    m_holderMessageShown = false;
    restoreHolderText();
    if (!m_clockRunOut) {
        exchangeWithHolder(box);
        if (box.text.isEmpty())
            box.visible = false;
        countMove(i, list);
    }
    setBackByText(box);
    return list;
}

void ArticleRound::unmarkDragSources(bool upper, bool lower)
{
    for (int i = 0; i < m_groupCount; ++i) {
        if (upper && m_upper.at(std::size_t(i)).backColor == palette::LightGreen)
            m_upper.at(std::size_t(i)).backColor = palette::White;
        if (lower && m_lower.at(std::size_t(i)).backColor == palette::LightGreen)
            m_lower.at(std::size_t(i)).backColor = palette::White;
    }
}

void ArticleRound::cancelDrags()
{
    m_dragSource = DragSource::None;
}

ArticleEffects ArticleRound::pressUpper(int i)
{
    // In the Click mode the click that follows answers the press.
    if (!inPlay(i) || m_moveMode == MoveMode::Click)
        return {};
    return pressBox(DragSource::Upper, i);
}

ArticleEffects ArticleRound::pressLower(int i)
{
    if (!inPlay(i) || m_option != GameOption::TwoPanels || m_moveMode == MoveMode::Click)
        return {};
    return pressBox(DragSource::Lower, i);
}

ArticleEffects ArticleRound::pressBox(DragSource source, int i)
{
    cancelDrags(); // a press starts over, whatever a drag before it left
    const bool upper = source == DragSource::Upper;
    WordBox& box = (upper ? m_upper : m_lower).at(std::size_t(i));
    // After the round no drag starts: a late drop would count moves on a closed article.
    if (const Warning warning = moveRefusal(); warning != Warning::None)
        return {directionsNotice(warning)};
    // An empty upper box has nothing to drag.
    if (!roundRunning() || !box.visible || (upper && box.backColor == palette::LightCyan))
        return {};
    unmarkDragSources(upper, true);
    box.backColor = palette::LightGreen;
    m_dragSource = source;
    m_dragIndex = i;
    return {};
}

ArticleEffects ArticleRound::dropOnUpper(int i)
{
    ArticleEffects list;
    // A drop that no press on a box began moves nothing. A drag that did begin on a box always
    // lands, whatever the button did over the boxes before that press.
    if (!inPlay(i) || !inPlay(m_dragIndex) || m_dragSource == DragSource::None) {
        cancelDrags();
        return list;
    }
    WordBox& target = m_upper.at(std::size_t(i));
    WordBox& source = m_dragSource == DragSource::Upper ? m_upper.at(std::size_t(m_dragIndex))
                                                        : m_lower.at(std::size_t(m_dragIndex));
    if (source.text == target.text) {
        unmarkDragSources(true, true);
        cancelDrags();
        return list;
    }

    source.backColor = palette::White;
    if (m_dragSource == DragSource::Upper) {
        const bool wrong = m_option == GameOption::OnePanel && m_groups.at(i) != source.text;
        if (wrong) {
            ++m_accuracy;
            m_scoreText = QString::number(m_accuracy);
        }
        std::swap(source.text, target.text);
        source.foreColor = palette::Black;
        target.foreColor = palette::Black;
        target.backColor = palette::White;
        if (source.text.isEmpty())
            source.backColor = palette::LightCyan;
        countMove(i, list);
        if (wrong && !m_errorsHidden) {
            target.foreColor = palette::LightRed;
            list.push_back(effects::IncorrectSound{});
        }
    } else {
        const QString displaced = target.text;
        target.text = source.text;
        target.foreColor = palette::Black;
        target.backColor = palette::White;
        if (!displaced.isEmpty())
            source.text = displaced;
        else
            source.visible = false; // it keeps its text, so the Drag mode never refills it
        countMove(i, list);
    }
    cancelDrags();
    return list;
}

ArticleEffects ArticleRound::dropOnLower(int)
{
    return dropOnLowerPanel();
}

ArticleEffects ArticleRound::dropOnUpperPanel()
{
    return endDrag(true, m_dragSource == DragSource::Lower);
}

ArticleEffects ArticleRound::dropOnLowerPanel()
{
    return endDrag(false, true);
}

ArticleEffects ArticleRound::dragOverLowerPanel()
{
    if (m_dragSource != DragSource::Upper)
        return {};
    return endDrag(true, false);
}

ArticleEffects ArticleRound::dragOverHolder()
{
    if (m_dragSource == DragSource::None)
        return {};
    // An upper box keeps its mark until drag marks are next cleared.
    return endDrag(false, true);
}

ArticleEffects ArticleRound::endDrag(bool unmarkUpper, bool unmarkLower)
{
    unmarkDragSources(unmarkUpper, unmarkLower);
    cancelDrags();
    return {};
}

} // namespace korvel::articles
