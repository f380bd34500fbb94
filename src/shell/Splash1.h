#pragma once

#include <QWidget>

class QLabel;

namespace korvel {

class AppContext;
class ImageBox;
class Panel3D;

// The splash window, shown once per run while the main window loads: the title picture and the
// program's name and version, centred on the screen. Construction is its Load; GotFocus() holds
// the program for two two-second waits and then closes the window.
class Splash1 : public QWidget {
    Q_OBJECT

public:
    explicit Splash1(AppContext& ctx, QWidget* parent = nullptr);

    // What the window does when it receives the focus on being shown.
    void GotFocus();

    // Shows the splash window and returns once it has closed itself.
    static void present(AppContext& ctx);

    static constexpr double kWidth = 7185;
    static constexpr double kHeight = 5535;
    static inline const QString kPictureName = QStringLiteral("Splash1.jpg");

private:
    AppContext& m_ctx;
    Panel3D* m_Panel3D1 = nullptr;
    ImageBox* m_Image1 = nullptr;
    Panel3D* m_Panel3D2 = nullptr;
    QLabel* m_Label1 = nullptr;
};

} // namespace korvel
