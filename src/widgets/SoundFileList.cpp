#include "SoundFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/FolderFiles.h"
#include "widgets/TextPicture.h"

namespace korvel {

namespace {
// A wildcard pattern as the list matches names, without regard to case. "*.wav" is only an
// ending to compare; other patterns go through a regular expression.
class NameMatch {
public:
    explicit NameMatch(const QString& pattern)
    {
        const QStringView tail = QStringView(pattern).mid(1);
        m_endingOnly = pattern.startsWith(QLatin1Char('*')) &&
                       std::none_of(tail.begin(), tail.end(), [](QChar c) {
                           return c == QLatin1Char('*') || c == QLatin1Char('?') ||
                                  c == QLatin1Char('[') || c == QLatin1Char('\\');
                       });
        if (m_endingOnly)
            m_ending = tail.toString();
        else
            m_expression = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    }

    bool matches(const QString& name) const
    {
        return m_endingOnly ? name.endsWith(m_ending, Qt::CaseInsensitive)
                            : m_expression.match(name).hasMatch();
    }

private:
    bool m_endingOnly = false;
    QString m_ending;
    QRegularExpression m_expression;
};

// The names in the folder that the pattern matches without regard to case: files and links to
// files, hidden ones left out. Only the names that match are looked at more closely; the folder
// holds all the program's content.
QStringList matchingFiles(const QString& folder, const QString& pattern)
{
    const NameMatch match(pattern);
    const QDir dir(folder);
    QStringList names;
    for (const QString& name : folderEntryNames(folder)) {
        if (!name.startsWith(QLatin1Char('.')) && match.matches(name) &&
            QFileInfo(dir.filePath(name)).isFile())
            names.append(name);
    }
    return names;
}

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
    QStringList names = matchingFiles(m_path, m_pattern);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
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
