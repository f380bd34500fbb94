#include "StatusBar3.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace korvel {

StatusBar3::StatusBar3(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    for (int i = 1; i <= 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // The panels' texts are plain: not looking them over for markup keeps the rich-text code
        // out of start-up.
        label->setTextFormat(Qt::PlainText);
        label->installEventFilter(this);
        m_panels.append(label);
        addWidget(label, i == 1 ? 1 : 0);
    }
    m_panels[1]->setText(QStringLiteral("Click to Restore Top Toolbar"));
    m_panels[2]->setText(QStringLiteral("Click to Restore Side Toolbars"));
    m_panels[1]->setCursor(Qt::PointingHandCursor);
    m_panels[2]->setCursor(Qt::PointingHandCursor);
    m_panels[1]->setHidden(true);
    m_panels[2]->setHidden(true);
}

QLabel* StatusBar3::panel(int index) const
{
    return (index >= 1 && index <= 3) ? m_panels.at(index - 1) : nullptr;
}

void StatusBar3::setPanelText(int index, const QString& text)
{
    if (QLabel* p = panel(index))
        p->setText(text);
}

QString StatusBar3::panelText(int index) const
{
    const QLabel* p = panel(index);
    return p ? p->text() : QString();
}

void StatusBar3::setPanelVisible(int index, bool visible)
{
    if (QLabel* p = panel(index))
        p->setHidden(!visible);
}

bool StatusBar3::isPanelVisible(int index) const
{
    const QLabel* p = panel(index);
    return p && !p->isHidden();
}

void StatusBar3::clickPanel(int index)
{
    if (QLabel* p = panel(index))
        emit panelClicked(index, p->text());
}

bool StatusBar3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = int(m_panels.indexOf(static_cast<QLabel*>(watched))) + 1;
        if (index > 0 && mouse->button() == Qt::LeftButton)
            clickPanel(index);
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace korvel
