#pragma once

#include <QList>
#include <QString>

#include "files/FileSave.h"

class QEvent;
class QLabel;
class QLineEdit;
class QMenu;

namespace korvel {

class AppContext;

// What the small entry dialogs (family names, new president) share: the field being typed in
// shows its label blue on a yellow box, a save with a required box empty is refused, and a right
// click pops up the Options menu.

// Marks field `index` and returns it, or clears every mark and returns `none` when `index` is
// out of range.
int markEntryField(const QList<QLabel*>& labels, const QList<QLineEdit*>& boxes, int index,
                   int none);

// A save refused because `box` is empty: a beep, the "Save and Exit Command" box with `reason`,
// and the box focused for typing.
void refuseEmptyEntry(AppContext& ctx, const QString& reason, QLineEdit* box);

// A save whose file could not be written: the reason, as an error.
void reportSaveFailed(AppContext& ctx, const QString& reason);
// A save that kept a copy of the old file first: the box that names the copy (nothing for a save
// that kept none).
void reportSaveKeptCopy(AppContext& ctx, const FileSave& save);

// Pops `menu` up at the pointer when `event` is a release of the right button; true when it did.
bool popupOnRightRelease(QMenu* menu, QEvent* event);

} // namespace korvel
