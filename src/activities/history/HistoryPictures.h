#pragma once

#include <QString>

#include "widgets/PictureFile.h"

class QAction;
class QWidget;

namespace korvel {
class ActivityFrame;
class AppContext;
class ImageBox;
class ProgramFolder;
} // namespace korvel

namespace korvel::history {

// What both history windows do with their pictures.

// The text of the panel that stands where a picture is missing.
QString noPictureText();
// The picture file `stem`.bmp of the program folder, read as far as its header: not usable when it
// is missing, does not read, or claims too many pixels.
PictureFile pictureFile(const ProgramFolder& folder, const QString& stem);
// The picture commands open or close together: the window's button and its menu item (which the
// side button follows).
void setPictureCommandsEnabled(QWidget* button, QAction* item, bool enabled);
// The enlarged picture `stem` in the picture popup over `window`, asked for under the busy pointer;
// the window is activated again when the popup closes.
void showPicturePopup(ActivityFrame& window, const QString& stem);
// The window unloads: its picture goes first, so nothing of it is drawn while the window closes,
// and no picture is asked for any more.
void releasePicture(AppContext& ctx, ImageBox* image);

} // namespace korvel::history
