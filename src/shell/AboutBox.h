#pragma once

#include <QDialog>

#include "shell/ProgramWindow.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace korvel {

class AppContext;
class Command3D;
class ImageBox;

// "About Korvel Activities": the program's name and version, credits, the link to the maker's
// web page, and the authorship note behind the access code (F9 on "OK"). Construction fills
// and places it; show it with showModal. It changes no program-wide state.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(AppContext& ctx, QWidget* parent = nullptr);

    QMenu* optionsMenu() const { return m_mO; }

    static QString creditsText();
    static QString authorshipNote();
    static constexpr double kWidth = 6300;
    static constexpr double kHeight = 4500;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showCreditsOverMainWindow();
    void onWebLinkClicked();
    void askForAccessCode();

    AppContext& m_ctx;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label5 = nullptr;
    QLabel* m_Label6 = nullptr;
    QFrame* m_Line1 = nullptr;
    ImageBox* m_Image1 = nullptr;
    Command3D* m_Command1 = nullptr;
    QMenu* m_mO = nullptr;
    QAction* m_mOOK = nullptr;
};

} // namespace korvel
