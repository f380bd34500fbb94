#include "SoundFileList.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "files/FolderFiles.h"
#include "widgets/TextPicture.h"

namespace korvel {

namespace {
// Draws each name plainly in one line: the style's item painting lays out icons, check marks
// and several texts for every row, and a file list shows only a name.
class FileNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QPalette::ColorGroup group =
            !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (option.state & QStyle::State_Active) ? QPalette::Active
                                                    : QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QColor textColor =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

        const QRect textRect = option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        const QString name = index.data(Qt::DisplayRole).toString();
        if (option.font != m_font || m_fontKey.isEmpty()) {
            m_font = option.font;
            m_fontKey = m_font.key();
        }
        const QPixmap picture =
            textPicture(name, m_font, m_fontKey, textColor, 0, p->device()->devicePixelRatioF());
        const QSize size = picture.deviceIndependentSize().toSize();
        if (size.width() <= textRect.width()) {
            p->drawPixmap(textRect.left(), textRect.top() + (textRect.height() - size.height()) / 2,
                          picture);
        } else {
            // Too long for the list: shortened at the right, as the list is wide.
            p->setFont(option.font);
            p->setPen(textColor);
            p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        option.fontMetrics.elidedText(name, Qt::ElideRight, textRect.width()));
        }

        if (option.state & QStyle::State_HasFocus) {
            QPen dots(textColor, 0);
            dots.setDashPattern({1.0, 1.0});
            p->setPen(dots);
            p->setBrush(Qt::NoBrush);
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

    // Every row is as high as the style makes a line of the list's font; names never widen the
    // list, they are shortened to fit.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (m_rowHeight < 0 || option.font != m_rowFont) {
            m_rowFont = option.font;
            m_rowHeight = QStyledItemDelegate::sizeHint(option, index).height();
        }
        return QSize(1, m_rowHeight);
    }

private:
    static constexpr int kTextMargin = 3;
    mutable QFont m_font;
    mutable QString m_fontKey;
    mutable QFont m_rowFont;
    mutable int m_rowHeight = -1;
};
} // namespace

SoundFileList::SoundFileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new FileNameDelegate(this));
    setUniformItemSizes(true);
    // The selection, not the current row: a list that takes the focus marks a current row
    // without anything being picked.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionChangedByPress = true;
        if (!selectedItems().isEmpty())
            emit fileClicked();
    });
}

void SoundFileList::setPath(const QString& folder)
{
    m_path = folder;
    refresh();
}

void SoundFileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    refresh();
}

void SoundFileList::refresh()
{
    const QSignalBlocker blocker(this);
    clear();
    if (m_path.isEmpty())
        return;
    // The files the program would play: regular files and links to files inside the folder. The
    // folder holds all the program's content, so only the names that match are looked at.
    const QDir dir(m_path);
    QStringList names;
    for (const QString& name : folderEntriesMatching(m_path, m_pattern)) {
        if (isServableFile(m_path, dir.filePath(name)))
            names.append(name);
    }
    addItems(names);
}

QStringList SoundFileList::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(item(i)->text());
    return names;
}

QString SoundFileList::fileName() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

bool SoundFileList::selectFile(const QString& name)
{
    const auto found = findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    if (found.first()->isSelected()) {
        emit fileClicked();
        return true;
    }
    setCurrentItem(found.first());
    found.first()->setSelected(true);
    return true;
}

void SoundFileList::mousePressEvent(QMouseEvent* event)
{
    m_selectionChangedByPress = false;
    QListWidgetItem* hit = itemAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
    // A click on the file already picked is a Click all the same.
    if (event->button() == Qt::LeftButton && hit && hit->isSelected() && !m_selectionChangedByPress)
        emit fileClicked();
}

void SoundFileList::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    QListWidget::mouseReleaseEvent(event);
    emit fileMouseUp(button, pos);
}

void SoundFileList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidgetItem* hit = itemAt(event->position().toPoint());
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && hit)
        emit fileDoubleClicked();
}

} // namespace korvel
