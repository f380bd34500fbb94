#include "HistoryPictures.h"

#include <QAction>

#include "files/ProgramFolder.h"
#include "shell/ActivityFrame.h"
#include "shell/AppContext.h"
#include "shell/PicturePopup.h"
#include "shell/ProgramWindow.h"
#include "shell/SharedProcedures.h"
#include "widgets/ImageBox.h"

namespace korvel::history {

QString noPictureText()
{
    const QChar cr(13);
    return QStringLiteral("No Picture") + cr + QStringLiteral("Currently") + cr +
           QStringLiteral("Available");
}

PictureFile pictureFile(const ProgramFolder& folder, const QString& stem)
{
    return PictureFile(folder.find(stem + QStringLiteral(".bmp")));
}

void setPictureCommandsEnabled(QWidget* button, QAction* item, bool enabled)
{
    button->setEnabled(enabled);
    item->setEnabled(enabled);
}

void showPicturePopup(ActivityFrame& window, const QString& stem)
{
    AppContext& ctx = window.context();
    ctx.state.PictureName = stem;
    shared::pointerBusy(ctx);
    {
        PicturePopup popup(ctx, &window);
        showModal(ctx, &popup);
    }
    window.activate();
}

void releasePicture(AppContext& ctx, ImageBox* image)
{
    image->clearPicture();
    image->resize(1, 1);
    ctx.state.PictureName.clear();
}

} // namespace korvel::history
