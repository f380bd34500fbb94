#pragma once

#include <QWidget>
#include <chrono>

class QLabel;

namespace korvel {

class AppContext;
class ImageBox;
class Panel3D;

// The splash window, shown once per run while the main window loads: the title picture and the
// program's name and version, centred on the screen. Once shown, the next time events run it
// holds the program for two two-second waits and then closes itself. (A splash window is not
// always given the focus by the window manager, so being shown is what starts it.)
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // How long the window, once built, waits for the picture drawn ahead: far longer than any
    // real picture takes, and short beside the pauses.
    static constexpr std::chrono::milliseconds kPictureWait{1000};

    explicit SplashWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Holds the program for the two pauses, then closes the window; runs once, on being shown.
    void pauseThenClose();

    // Shows the splash window and returns once it has closed itself.
    static void present(AppContext& ctx);

    // Starts drawing the splash's picture and caption on other threads, so that they are ready
    // when the window is built; a window built without it draws them itself. The window waits for
    // the picture at most `pictureWait`, and goes without it after that.
    static void prepare(AppContext& ctx, std::chrono::milliseconds pictureWait = kPictureWait);

    static constexpr double kWidth = 7185;
    static constexpr double kHeight = 5535;
    static inline const QString kPictureName = QStringLiteral("Splash1.jpg");
    static inline const QString kCaption = QStringLiteral("Korvel Activities Version 7.0");

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr int kExposeCapMs = 2000;
    void waitUntilExposed();
    void releaseDrawing();

    AppContext& m_ctx;
    bool m_started = false;
    Panel3D* m_framePanel = nullptr;
    ImageBox* m_pictureBox = nullptr;
    Panel3D* m_barPanel = nullptr;
    QLabel* m_captionLabel = nullptr;
};

} // namespace korvel
