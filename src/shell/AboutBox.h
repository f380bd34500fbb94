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

    QMenu* optionsMenu() const { return m_optionsMenu; }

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
    QLabel* m_creditsLabel = nullptr;
    QLabel* m_colorSwatch = nullptr;
    QLabel* m_topArea = nullptr;
    QLabel* m_webSiteCaption = nullptr;
    QLabel* m_webLink = nullptr;
    QFrame* m_separatorLine = nullptr;
    ImageBox* m_iconBox = nullptr;
    Command3D* m_okButton = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QAction* m_okItem = nullptr;
};

} // namespace korvel
