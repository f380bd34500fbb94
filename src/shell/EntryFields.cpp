#include "EntryFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "platform/Colors.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel {

namespace {
void setColor(QWidget* w, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

const QString kSaveTitle = QStringLiteral("Save and Exit Command");
} // namespace

int markEntryField(const QList<QLabel*>& labels, const QList<QLineEdit*>& boxes, int index,
                   int none)
{
    // The boxes' own background is the system's, whatever the dialog's palette.
    const QColor plainBox = QPalette().color(QPalette::Base);
    for (QLabel* label : labels)
        setColor(label, QPalette::WindowText, paletteColor(Palette::Black));
    for (QLineEdit* box : boxes)
        setColor(box, QPalette::Base, plainBox);
    if (index < 0 || index >= labels.size() || index >= boxes.size())
        return none;
    setColor(labels.at(index), QPalette::WindowText, paletteColor(Palette::Navy));
    setColor(boxes.at(index), QPalette::Base, paletteColor(Palette::Yellow));
    return index;
}

void refuseEmptyEntry(AppContext& ctx, const QString& reason, QLineEdit* box)
{
    ctx.services.sound->beep();
    shared::messageBox(ctx, kSaveTitle, reason, MessageIcon::Information);
    box->setFocus();
}

void reportSaveFailed(AppContext& ctx, const QString& reason)
{
    shared::messageBox(ctx, kSaveTitle, reason, MessageIcon::Critical);
}

void reportSaveKeptCopy(AppContext& ctx, const FileSave& save)
{
    if (const std::optional<KeptCopy> copy = save.keptCopy())
        shared::reportKeptCopy(ctx, kSaveTitle, *copy);
}

bool popupOnRightRelease(QMenu* menu, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    menu->popup(mouse->globalPosition().toPoint());
    return true;
}

} // namespace korvel
