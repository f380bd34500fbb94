#include "CustomizeToolbarDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widgets/ButtonToolbar.h"

namespace korvel {

namespace {
QListWidgetItem* itemFor(const ToolbarButton& b)
{
    auto* item = new QListWidgetItem(b.icon, b.toolTip);
    item->setData(Qt::UserRole, b.index);
    return item;
}
} // namespace

CustomizeToolbarDialog::CustomizeToolbarDialog(ButtonToolbar* toolbar, QWidget* parent)
    : QDialog(parent), m_toolbar(toolbar), m_available(new QListWidget(this)),
      m_current(new QListWidget(this))
{
    setObjectName(QStringLiteral("CustomizeToolbar"));
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    m_available->setObjectName(QStringLiteral("AvailableButtons"));
    m_current->setObjectName(QStringLiteral("CurrentButtons"));

    auto* add = new QPushButton(QStringLiteral("&Add ->"), this);
    auto* remove = new QPushButton(QStringLiteral("<- &Remove"), this);
    auto* up = new QPushButton(QStringLiteral("Move &Up"), this);
    auto* down = new QPushButton(QStringLiteral("Move &Down"), this);
    auto* reset = new QPushButton(QStringLiteral("R&eset"), this);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    add->setObjectName(QStringLiteral("AddButton"));
    remove->setObjectName(QStringLiteral("RemoveButton"));
    up->setObjectName(QStringLiteral("MoveUpButton"));
    down->setObjectName(QStringLiteral("MoveDownButton"));
    reset->setObjectName(QStringLiteral("ResetButton"));
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);

    auto* grid = new QGridLayout(this);
    // With its list as buddy, a label's "&" marks the access key instead of showing.
    auto* availableLabel = new QLabel(QStringLiteral("A&vailable toolbar buttons:"), this);
    availableLabel->setBuddy(m_available);
    auto* currentLabel = new QLabel(QStringLiteral("&Toolbar buttons:"), this);
    currentLabel->setBuddy(m_current);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(currentLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_current, 1, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(close);
    right->addWidget(reset);
    right->addStretch();
    right->addWidget(up);
    right->addWidget(down);
    grid->addLayout(right, 1, 3);

    connect(add, &QPushButton::clicked, this, &CustomizeToolbarDialog::addSelected);
    connect(remove, &QPushButton::clicked, this, &CustomizeToolbarDialog::removeSelected);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(reset, &QPushButton::clicked, this, &CustomizeToolbarDialog::resetLayout);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_available, &QListWidget::itemDoubleClicked, this,
            &CustomizeToolbarDialog::addSelected);
    connect(m_current, &QListWidget::itemDoubleClicked, this,
            &CustomizeToolbarDialog::removeSelected);
    fillLists();
    fitListsToNames();
    resize(560, 420);
}

void CustomizeToolbarDialog::fitListsToNames()
{
    // Both lists are as wide as the longest name of all the buttons, since a button moves from one
    // to the other: a cut name ("Books of the Book Of Morm...") is hard to tell from the next one.
    int widest = 0;
    for (QListWidget* list : {m_available, m_current}) {
        list->setTextElideMode(Qt::ElideNone);
        widest = qMax(widest, list->sizeHintForColumn(0));
    }
    for (QListWidget* list : {m_available, m_current}) {
        const int frame = 2 * list->frameWidth();
        const int scrollBar = list->verticalScrollBar()->sizeHint().width();
        const int air = list->fontMetrics().averageCharWidth();
        list->setMinimumWidth(widest + frame + scrollBar + 2 * list->spacing() + air);
    }
}

void CustomizeToolbarDialog::fillLists(int selectCurrentIndex)
{
    m_available->clear();
    m_current->clear();
    const QList<int> layout = m_toolbar->layoutIndexes();
    for (int index : layout) {
        for (const ToolbarButton& b : m_toolbar->buttons()) {
            if (b.index == index) {
                QListWidgetItem* item = itemFor(b);
                m_current->addItem(item);
                if (index == selectCurrentIndex)
                    m_current->setCurrentItem(item);
            }
        }
    }
    for (const ToolbarButton& b : m_toolbar->buttons()) {
        if (!layout.contains(b.index))
            m_available->addItem(itemFor(b));
    }
}

int CustomizeToolbarDialog::selectedIndex(QListWidget* list) const
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void CustomizeToolbarDialog::apply(const QList<int>& layout, int selectIndex)
{
    if (m_toolbar->applyLayout(layout))
        emit m_toolbar->layoutChanged();
    fillLists(selectIndex);
}

void CustomizeToolbarDialog::addSelected()
{
    const int index = selectedIndex(m_available);
    if (!index)
        return;
    QList<int> layout = m_toolbar->layoutIndexes();
    const int at = m_current->currentRow();
    layout.insert(at < 0 ? layout.size() : at + 1, index);
    apply(layout, index);
}

void CustomizeToolbarDialog::removeSelected()
{
    const int index = selectedIndex(m_current);
    QList<int> layout = m_toolbar->layoutIndexes();
    // The toolbar keeps at least one button, so it can always be customized again.
    if (!index || layout.size() <= 1)
        return;
    layout.removeAll(index);
    apply(layout, -1);
}

void CustomizeToolbarDialog::moveSelected(int delta)
{
    const int index = selectedIndex(m_current);
    QList<int> layout = m_toolbar->layoutIndexes();
    const qsizetype from = layout.indexOf(index);
    const qsizetype to = from + delta;
    if (!index || from < 0 || to < 0 || to >= layout.size())
        return;
    layout.move(from, to);
    apply(layout, index);
}

void CustomizeToolbarDialog::resetLayout()
{
    apply(m_toolbar->designLayout(), -1);
}

} // namespace korvel
