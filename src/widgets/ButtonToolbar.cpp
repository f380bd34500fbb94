#include "ButtonToolbar.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSet>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolButton>

namespace korvel {

ButtonToolbar::ButtonToolbar(const QString& objectName, Qt::Orientation orientation,
                             QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(objectName);
    setOrientation(orientation);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
}

void ButtonToolbar::setButtons(const QList<ToolbarButton>& buttons)
{
    qDeleteAll(m_actions);
    m_actions.clear();
    m_buttons = buttons;
    for (const ToolbarButton& b : m_buttons) {
        // A doubled "&" stands for one, as in menu captions.
        const QString shown = QString(b.toolTip).replace(QLatin1String("&&"), QLatin1String("&"));
        auto* a = new QAction(b.icon, shown, this);
        a->setToolTip(shown);
        a->setObjectName(objectName() + QStringLiteral("_Button%1").arg(b.index));
        const int index = b.index;
        connect(a, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
        if (QAction* command = b.command) {
            a->setEnabled(command->isEnabled());
            connect(command, &QAction::changed, a,
                    [a, command] { a->setEnabled(command->isEnabled()); });
        }
        m_actions.append(a);
    }
    m_layout = designLayout();
    rebuild();
}

QList<int> ButtonToolbar::designLayout() const
{
    QList<int> indexes;
    for (const ToolbarButton& b : m_buttons)
        indexes.append(b.index);
    return indexes;
}

qsizetype ButtonToolbar::position(int index) const
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i).index == index)
            return i;
    }
    return -1;
}

QAction* ButtonToolbar::action(int index) const
{
    const qsizetype i = position(index);
    return i < 0 ? nullptr : m_actions.at(i);
}

QAction* ButtonToolbar::command(int index) const
{
    const qsizetype i = position(index);
    return i < 0 ? nullptr : m_buttons.at(i).command;
}

QToolButton* ButtonToolbar::button(int index) const
{
    QAction* a = action(index);
    return a ? qobject_cast<QToolButton*>(widgetForAction(a)) : nullptr;
}

void ButtonToolbar::setButtonEnabled(int index, bool enabled)
{
    if (QAction* a = action(index))
        a->setEnabled(enabled);
}

bool ButtonToolbar::isButtonEnabled(int index) const
{
    const QAction* a = action(index);
    return a && a->isEnabled();
}

void ButtonToolbar::setButtonVisible(int index, bool visible)
{
    if (QAction* a = action(index))
        a->setVisible(visible);
}

bool ButtonToolbar::applyLayout(const QList<int>& indexes)
{
    QList<int> valid;
    QSet<int> seen;
    for (int index : indexes) {
        if (action(index) && !seen.contains(index)) {
            valid.append(index);
            seen.insert(index);
        }
    }
    if (valid.isEmpty())
        return false;
    if (valid != m_layout) {
        m_layout = valid;
        rebuild();
    }
    return true;
}

QString ButtonToolbar::layoutText() const
{
    QStringList parts;
    for (int index : m_layout)
        parts.append(QString::number(index));
    return parts.join(QLatin1Char(','));
}

std::optional<QList<int>> ButtonToolbar::parseLayout(QStringView text, qsizetype maxButtons)
{
    QList<int> indexes;
    // Read as it goes: a stored text of millions of numbers is refused at the first one too many,
    // never split whole.
    for (const QStringView part : text.tokenize(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (indexes.size() >= maxButtons)
            return std::nullopt;
        bool ok = false;
        const int index = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        indexes.append(index);
    }
    if (indexes.isEmpty())
        return std::nullopt;
    return indexes;
}

void ButtonToolbar::clickButton(int index)
{
    QAction* a = action(index);
    if (a && a->isEnabled() && a->isVisible() && m_layout.contains(index))
        a->trigger();
}

void ButtonToolbar::rebuild()
{
    for (QAction* a : actions())
        removeAction(a);
    for (int index : m_layout) {
        QAction* a = action(index);
        addAction(a);
        if (QWidget* w = widgetForAction(a))
            w->setObjectName(a->objectName());
    }
}

namespace {
// How much of a toolbar's background is kept at each end, and how much of its middle is repeated
// between them, in pixels along the toolbar.
constexpr int kBackgroundPart = 32;

// The background as the style draws it for the whole toolbar, painted from `offset` along it on.
QPixmap backgroundPart(const QStyleOptionToolBar& whole, const QWidget* toolbar, QSize size,
                       QPoint offset)
{
    QPixmap part(size);
    part.fill(Qt::transparent);
    QPainter p(&part);
    p.translate(-offset);
    QStyleOptionToolBar opt = whole;
    toolbar->style()->drawControl(QStyle::CE_ToolBar, &opt, &p, toolbar);
    opt.rect = toolbar->style()->subElementRect(QStyle::SE_ToolBarHandle, &opt, toolbar);
    if (opt.rect.isValid())
        toolbar->style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p, toolbar);
    p.end();
    return part;
}
} // namespace

void ButtonToolbar::paintEvent(QPaintEvent* event)
{
    // The style draws a toolbar's background line by line, and the painter hands every tall line
    // to a pool of threads: the side toolbars' backgrounds cost more than all their buttons. The
    // background is drawn once per look and size, as the toolbar draws it, and kept. An expanded
    // or floating toolbar, or a scaled screen, draws as usual.
    const auto* extension = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"),
                                                    Qt::FindDirectChildrenOnly);
    if (isWindow() || (extension && !extension->isHidden()) || devicePixelRatioF() != 1.0 ||
        width() <= 0 || height() <= 0) {
        QToolBar::paintEvent(event);
        return;
    }
    QStyleOptionToolBar opt;
    initStyleOption(&opt);
    // Keyed on the colours themselves: every window's palette is a palette of its own.
    QString key = QStringLiteral("ButtonToolbar|") + style()->name();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = opt.palette.brush(QPalette::ColorRole(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) {
            QToolBar::paintEvent(event);
            return;
        }
        key += QLatin1Char('|') + QString::number(brush.color().rgba(), 16);
    }
    for (const qint64 part :
         {qint64(width()), qint64(height()), qint64(opt.palette.currentColorGroup()),
          qint64(opt.state), qint64(opt.toolBarArea), qint64(opt.positionOfLine),
          qint64(opt.positionWithinLine), qint64(opt.features), qint64(opt.lineWidth),
          qint64(opt.midLineWidth), qint64(opt.direction)})
        key += QLatin1Char('|') + QString::number(part);

    // A background that only changes across the toolbar (the usual gradient and edge lines) is
    // kept as its two ends and a piece of its middle, repeated in between: the main window's
    // three backgrounds kept whole held 0.4 MB. Any other background is kept whole.
    const bool along = opt.state & QStyle::State_Horizontal; // the toolbar runs left to right
    const int length = along ? width() : height();
    const int thickness = along ? height() : width();
    const auto partSize = [&](int n) { return along ? QSize(n, thickness) : QSize(thickness, n); };
    const auto at = [&](int position) { return along ? QPoint(position, 0) : QPoint(0, position); };
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        if (length >= 5 * kBackgroundPart) {
            const QSize size = partSize(kBackgroundPart);
            const QPixmap middle = backgroundPart(opt, this, size, at(2 * kBackgroundPart));
            const QPixmap later = backgroundPart(opt, this, size, at(length / 2));
            if (middle.toImage() == later.toImage()) {
                picture = QPixmap(partSize(3 * kBackgroundPart));
                picture.fill(Qt::transparent);
                QPainter p(&picture);
                p.drawPixmap(at(0), backgroundPart(opt, this, size, at(0)));
                p.drawPixmap(at(kBackgroundPart), middle);
                p.drawPixmap(at(2 * kBackgroundPart),
                             backgroundPart(opt, this, size, at(length - kBackgroundPart)));
            }
        }
        if (picture.isNull())
            picture = backgroundPart(opt, this, size(), QPoint(0, 0));
        QPixmapCache::insert(key, picture);
    }
    QPainter p(this);
    if (picture.size() == size()) {
        p.drawPixmap(0, 0, picture);
        return;
    }
    const QSize part = partSize(kBackgroundPart);
    p.drawPixmap(QRect(at(0), part), picture, QRect(at(0), part));
    p.drawTiledPixmap(QRect(at(kBackgroundPart), partSize(length - 2 * kBackgroundPart)),
                      picture.copy(QRect(at(kBackgroundPart), part)));
    p.drawPixmap(QRect(at(length - kBackgroundPart), part), picture,
                 QRect(at(2 * kBackgroundPart), part));
}

} // namespace korvel
