#include "activities/ordering/engine/OrderingRound.h"

// What the window shows and offers around the round: the report panel, the intro picture, the
// presidents' pictures and gallery, and which commands a round leaves open.

namespace korvel::ordering {

void OrderingRound::finishEnding()
{
    m_timeOutPending = false;
    m_ended = true;
}

void OrderingRound::openReport()
{
    m_reportView = ReportView::Report;
    m_viewPresidentsOffered = false;
}

void OrderingRound::closeReport(bool roundStarting)
{
    m_reportView = ReportView::Closed;
    if (!roundStarting && m_list == OrderingList::Presidents)
        m_viewPresidentsOffered = true;
}

void OrderingRound::showReportView(ReportView view)
{
    m_reportView = view;
}

void OrderingRound::setPictureOption(PictureOption option)
{
    m_pictureOption = option;
    if (option == PictureOption::On && m_heldPanel == HeldPanel::AllCorrect)
        m_viewPresidentsShown = m_viewPresidentsOffered = true;
    else if (option == PictureOption::Off)
        m_viewPresidentsShown = false;
}

void OrderingRound::closeGallery()
{
    m_galleryShown = false;
    m_pictureOption = PictureOption::On;
}

OrderingView OrderingRound::view() const
{
    // A time-out keeps the round's commands until its sounds and prompts are over.
    const bool playing =
        m_phase == RoundPhase::Placing || m_phase == RoundPhase::Marked || m_timeOutPending;
    const bool presidents = m_list == OrderingList::Presidents;
    OrderingView v;
    v.startOffered = !playing && !m_starting && !m_galleryShown && !m_loadFailed;
    v.checkOffered = playing || m_starting;
    v.marksShown = m_phase == RoundPhase::Marked;
    v.sideCheckOffered = v.checkOffered && !v.marksShown;
    v.checkButtonShown = !m_ended;
    v.reportOffered = m_ended && !m_galleryShown;
    v.timerFrameOffered = !playing;
    v.timerMenuOffered = !playing && !m_galleryShown;
    v.clockShown = m_timerOn;
    v.panelColorOffered = !m_galleryShown;
    v.pictureChoiceShown = presidents;
    v.pictureChoiceOffered = presidents && !m_galleryShown;
    v.pictureCheckOffered = !m_galleryShown;
    v.viewPresidentsOffered = m_viewPresidentsOffered;
    v.viewPresidentsShown = m_viewPresidentsShown;
    v.resultsShown = m_resultsShown;
    // Before the first deal all sixteen places show, as designed.
    v.sixteenthShown = m_listSize == 0 || m_listSize == MaxListSize;
    v.exitOffered = !m_galleryShown;
    v.introShown = m_introShown;
    v.pictureAreaShown = m_galleryShown || m_pictureOption == PictureOption::On;
    v.galleryShown = m_galleryShown;
    v.factsCovered = m_factsCovered;
    v.report = m_reportView;
    return v;
}

} // namespace korvel::ordering
