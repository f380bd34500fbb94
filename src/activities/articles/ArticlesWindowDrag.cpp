#include "ArticlesWindow.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/Colors.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"

// Moving word boxes inside the Articles of Faith window: a press starts a drag in the Drag mode,
// a label follows the pointer, and the release drops it or, in the Click mode, clicks the box.

namespace korvel::articles {

QWidget* ArticlesWindow::widgetAt(const QPoint& globalPos) const
{
    // The floating label lets the mouse through, so the hit is what lies under it.
    return childAt(mapFromGlobal(globalPos));
}

void ArticlesWindow::pressBox(bool upper, int index, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return; // the right button only pops up the Options menu, on release
    const ArticleEffects list = upper ? m_round.pressUpper(index) : m_round.pressLower(index);
    if (list.empty() && !dragging())
        return;
    render();
    if (dragging())
        startDragView();
    play(list);
}

void ArticlesWindow::startDragView()
{
    const int dragged = m_round.dragIndex();
    const bool upper = m_round.dragSource() == DragSource::Upper;
    QLabel* source =
        upper ? m_upperBoxes[std::size_t(dragged)] : m_lowerBoxes[std::size_t(dragged)];
    const WordBox& box = upper ? m_round.upperBox(dragged) : m_round.lowerBox(dragged);
    m_dragLabel->setText(box.text);
    m_dragLabel->setFont(source->font());
    QPalette pal = m_dragLabel->palette();
    pal.setColor(QPalette::Window, paletteColor(palette::LightGreen));
    pal.setColor(QPalette::WindowText, paletteColor(palette::Black));
    m_dragLabel->setPalette(pal);
    m_dragLabel->resize(source->size());
    m_dragOffset = QPoint(source->width() / 2, source->height() / 2);
    m_dragLabel->move(m_contentPanel->mapFromGlobal(source->mapToGlobal(QPoint(0, 0))));
}

void ArticlesWindow::moveDrag(const QPoint& globalPos)
{
    m_dragLabel->move(m_contentPanel->mapFromGlobal(globalPos) - m_dragOffset);
    QWidget* hit = widgetAt(globalPos);
    if (!hit)
        return;
    ArticleEffects list;
    if (hit == m_lowerWordPanel || m_lowerWordPanel->isAncestorOf(hit))
        list = m_round.dragOverLowerPanel();
    else if (hit == m_holderPanel || m_holderPanel->isAncestorOf(hit) || hit == m_controlBar ||
             m_controlBar->isAncestorOf(hit))
        list = m_round.dragOverHolder();
    else
        return;
    // Only a drag refused here changes what shows.
    if (!dragging()) {
        play(list);
        render();
    }
}

void ArticlesWindow::releaseBox(bool upper, int index, const QPoint& globalPos,
                                Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    if (!dragging()) {
        // A click: the release over the box that was pressed, in the Click mode (Word Entry
        // selects its entry box this way).
        QLabel* box = upper ? m_upperBoxes[std::size_t(index)] : m_lowerBoxes[std::size_t(index)];
        if (m_round.moveMode() != MoveMode::Click ||
            !box->rect().contains(box->mapFromGlobal(globalPos)))
            return;
        const ArticleEffects list = upper ? m_round.clickUpper(index) : m_round.clickLower(index);
        render();
        play(list);
        render();
        return;
    }
    QWidget* hit = widgetAt(globalPos);
    ArticleEffects list;
    const auto boxIndex = [hit](const std::array<QLabel*, MaxBoxes + 1>& boxes) {
        for (int i = 0; i < MaxBoxes; ++i)
            if (boxes[std::size_t(i)] == hit)
                return i;
        return -1;
    };
    if (const int j = boxIndex(m_upperBoxes); j >= 0)
        list = m_round.dropOnUpper(j);
    else if (const int k = boxIndex(m_lowerBoxes); k >= 0)
        list = m_round.dropOnLower(k);
    else if (hit == m_upperWordPanel)
        list = m_round.dropOnUpperPanel();
    else if (hit == m_lowerWordPanel)
        list = m_round.dropOnLowerPanel();
    else
        m_round.dropElsewhere();
    render();
    play(list);
    render();
}

bool ArticlesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_startButton && event->type() == QEvent::FocusIn && m_loaded) {
        // The Start button's focus closes the report and brings back the Word Entry keyboard
        // that holds the View Errors button.
        if (m_round.reportOpen())
            closeArticleReport();
        m_round.startFocused();
        render();
    }
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
         type == QEvent::MouseButtonRelease) &&
        watched->isWidgetType()) {
        auto* label = qobject_cast<QLabel*>(watched);
        int index = -1;
        bool upper = true;
        for (int i = 0; label && i < MaxBoxes && index < 0; ++i) {
            if (m_upperBoxes[std::size_t(i)] == label)
                index = i;
            else if (m_lowerBoxes[std::size_t(i)] == label) {
                index = i;
                upper = false;
            }
        }
        if (index >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            if (type == QEvent::MouseButtonPress) {
                pressBox(upper, index, mouse->button());
            } else if (type == QEvent::MouseMove) {
                if (dragging())
                    moveDrag(global);
            } else {
                releaseBox(upper, index, global, mouse->button());
            }
        }
    }
    return ActivityFrame::eventFilter(watched, event);
}

} // namespace korvel::articles
