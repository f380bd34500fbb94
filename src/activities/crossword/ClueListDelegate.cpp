#include "ClueListDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

namespace korvel::crossword {

namespace {

const QString Dash = QStringLiteral(" - ");

bool breaksAfter(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('/') ||
           c == QLatin1Char('-');
}

// The longest start of `text` that fits `width`: up to a blank, or through a comma, full stop,
// slash or hyphen, when one fits; else as many characters as fit, at least one, so that every
// call makes progress.
qsizetype fittingLength(const QFontMetrics& metrics, const QString& text, int width)
{
    qsizetype fits = 0;
    while (fits < text.size() && metrics.horizontalAdvance(text.left(fits + 1)) <= width)
        ++fits;
    if (fits >= text.size())
        return text.size();
    for (qsizetype k = fits; k > 0; --k) {
        if (text.at(k) == QLatin1Char(' '))
            return k;
        if (breaksAfter(text.at(k - 1)))
            return k;
    }
    return std::max<qsizetype>(fits, 1);
}

} // namespace

ClueItemLines wrapClueItem(const QFontMetrics& metrics, const QString& item, int width)
{
    ClueItemLines out;
    if (metrics.horizontalAdvance(item) <= width) {
        out.lines << item;
        return out;
    }
    QString rest = item;
    const qsizetype dash = item.indexOf(Dash);
    if (dash >= 0) {
        out.prefix = item.left(dash + Dash.size());
        out.indent = metrics.horizontalAdvance(out.prefix);
        rest = item.mid(out.prefix.size());
        // A prefix that leaves too little room is no indent.
        if (width - out.indent < width / 2) {
            out.prefix.clear();
            out.indent = 0;
            rest = item;
        }
    }
    const int room = width - out.indent;
    while (!rest.isEmpty()) {
        const qsizetype n = fittingLength(metrics, rest, room);
        out.lines << rest.left(n);
        rest = rest.mid(n);
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    return out;
}

ClueListDelegate::ClueListDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

void ClueListDelegate::install(QListWidget* list)
{
    list->setItemDelegate(new ClueListDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(false);
    list->setWordWrap(false);
    // A scroll moves the drawn items and paints only the uncovered strip; a row left out at the
    // bottom would come up blank. The whole inside is drawn anew instead.
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list->viewport(),
                     qOverload<>(&QWidget::update));
}

int ClueListDelegate::textWidth() const
{
    const QStyle* style = m_list->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    return std::max(1, m_list->width() - 2 * m_list->frameWidth() - scrollBar - margins);
}

QSize ClueListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize one = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    const ClueItemLines lines = wrapClueItem(metrics, index.data().toString(), textWidth());
    const int extra = int(lines.lines.size() - 1) * metrics.lineSpacing();
    const QStyle* style = m_list->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    return {textWidth() + margins, one.height() + extra};
}

void ClueListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const QRect inside = m_list->viewport()->rect();
    if (option.rect.bottom() > inside.bottom() && option.rect.top() > inside.top())
        return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QFontMetrics metrics(opt.font);
    const ClueItemLines lines = wrapClueItem(metrics, text, textWidth());
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    // The row holds the letters' height and a line spacing for each further line (sizeHint); a
    // first line given the whole line spacing, its leading too, would set the letters' feet (a
    // blank's underscores) below the row.
    const int height = metrics.height() + int(lines.lines.size() - 1) * metrics.lineSpacing();
    int y = textRect.top() + (textRect.height() - height) / 2;
    if (!lines.prefix.isEmpty())
        painter->drawText(QRect(textRect.left(), y, lines.indent, metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines.prefix);
    for (const QString& line : lines.lines) {
        painter->drawText(QRect(textRect.left() + lines.indent, y, textRect.width() - lines.indent,
                                metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += metrics.lineSpacing();
    }
    painter->restore();
}

} // namespace korvel::crossword
