#pragma once

#include <QDialog>

#include "shell/ProgramWindow.h"

namespace korvel {

class AppContext;
class Command3D;
class ImageBox;
class Panel3D;

// The picture pop-up: shows PictureName + ".bmp" at its own size with the caption layout that
// PictureStyle asks for, enlarges it towards the screen size on F2 or the right mouse button,
// shows a hint on F1 and closes on almost any click or key. Construction loads the picture;
// show it with showModal. A picture that fails to load closes the window at its activation.
class PicturePopup : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit PicturePopup(AppContext& ctx, QWidget* parent = nullptr);

    void activate() override;

    bool pictureLoadFailed() const { return m_pictureLoadFailed; }
    // The window's outer size and place, in twips, as the layout set them.
    double windowWidth() const { return m_width; }
    double windowHeight() const { return m_height; }
    double windowLeft() const { return m_left; }
    double windowTop() const { return m_top; }
    // The picture's place and size in the window, in twips.
    QRectF imageRect() const { return {m_imageLeft, m_imageTop, m_imageWidth, m_imageHeight}; }

    // What the window's title bar needs for the title, in pixels; and the title as a window of
    // that outer width shows it (shortened at its end when too long).
    static int titleWidthNeededPx(const QString& title);
    static QString titleForWidthPx(const QString& title, int widthPx);

    static constexpr double kCaptionPanelHeight = 730;
    static constexpr int kMaxEnlargeSteps = 100000;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void loadPicture();
    void enlargePicture();
    void unloadPicture();
    void fitIntoAvailableArea();
    void fitTitle(const QString& title);
    void applyGeometry();
    void showHint();
    void onPictureMouseDown(Qt::MouseButton button);

    AppContext& m_ctx;
    ImageBox* m_pictureBox = nullptr;
    Panel3D* m_captionPanel = nullptr;
    Panel3D* m_hintPanel = nullptr;
    Command3D* m_exitButton = nullptr;
    Command3D* m_hintCloseButton = nullptr;

    bool m_pictureLoadFailed = false;
    bool m_unloaded = false;
    double m_width = 4800;
    double m_height = 3600;
    double m_left = 0;
    double m_top = 0;
    double m_imageLeft = 0;
    double m_imageTop = 0;
    double m_imageWidth = 0;
    double m_imageHeight = 0;
};

} // namespace korvel
