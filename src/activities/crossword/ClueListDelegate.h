#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;
class QListWidget;

namespace korvel::crossword {

// The lines a clue list item is drawn in: the item's text when it fits `width` pixels, else the
// number and its " - " on the first line, the clue broken at blanks (within a word only where a
// word alone is too wide) and each further line under the clue's first letter.
struct ClueItemLines {
    QString prefix;    // "  1 - ", "10 - ", or empty when the item has no " - "
    int indent = 0;    // the prefix's width, where every line of the clue starts
    QStringList lines; // the clue text, line by line
};
ClueItemLines wrapClueItem(const QFontMetrics& metrics, const QString& item, int width);

// Draws a clue list's items whole, wrapped within the row; an item the list could show only in
// part at its bottom is left out until the list scrolls it in.
class ClueListDelegate : public QStyledItemDelegate {
public:
    explicit ClueListDelegate(QListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width the items' texts wrap within: the list's inside less its scroll bar, which is
    // counted whether shown or not, so that showing it never wraps the items anew.
    int textWidth() const;
    // Makes `list` draw its items through a delegate of this kind: no sideways scrolling, one
    // item per scroll step.
    static void install(QListWidget* list);

private:
    QListWidget* m_list;
};

} // namespace korvel::crossword
