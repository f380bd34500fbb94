#pragma once

#include <QDialog>
#include <array>

#include "shell/ProgramWindow.h"

class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QAction;

namespace korvel {

class AppContext;
class Command3D;
class ElasticScaler;
class Frame3D;
class OptionButton;
class Panel3D;
class SoundFileList;

// "Sound Information": the sounds after a right and a wrong answer and the welcome and exit
// sounds. Works on the program-wide sound settings through two working choices, lets the user
// try sound files, and on Save shows a summary, stores the settings and closes. Construction
// loads the stored settings; show it with showModal.
class SoundSettingsDialog : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit SoundSettingsDialog(AppContext& ctx, QWidget* parent = nullptr);

    void activate() override;

    qint16 correctFileOption() const { return m_correctFileOption; }
    qint16 incorrectFileOption() const { return m_incorrectFileOption; }
    QMenu* optionsMenu() const { return m_mO; }
    ElasticScaler* elasticScaler() const { return m_vsElasticLight1; }

    // The designed outer size, and the height the window takes when it loads.
    static constexpr double kDesignWidth = 7650;
    static constexpr double kDesignHeight = 6840;
    static constexpr double kLoadHeight = 7500;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void buildMenu();
    void buildAnswerSides();
    void buildWelcomeArea();
    void buildButtons();
    void connectControls();
    void listenForPopupClicks();
    void loadSettings();
    void clearWorkingChoices();

    void onCorrectOptionClicked(int index);
    void onIncorrectOptionClicked(int index);
    void onCorrectFileChosen();
    void onCorrectFileMouseUp(Qt::MouseButton button);
    void onIncorrectFileChosen();
    void onIncorrectFileMouseUp(Qt::MouseButton button);
    void onTestCorrectClicked();
    void onTestIncorrectClicked();
    void onWelcomeOptionClicked(int index);
    void onSaveClicked();
    void onExitWithoutSavingClicked();
    void onExitChosen();
    void onHelpChosen();

    QString summaryWord(const QString& choice) const;
    void storeSettings();

    AppContext& m_ctx;

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_mO = nullptr;
    QAction* m_mOSE = nullptr;
    QAction* m_mOE = nullptr;
    QAction* m_mH = nullptr;

    QWidget* m_client = nullptr;
    Panel3D* m_Panel3D1 = nullptr;
    Panel3D* m_Panel3D2 = nullptr;
    Panel3D* m_SSPanel1 = nullptr;
    Frame3D* m_Frame3D1 = nullptr;
    Frame3D* m_Frame3D2 = nullptr;
    Frame3D* m_SSFrame1 = nullptr;
    std::array<OptionButton*, 3> m_Option3D1{};
    std::array<OptionButton*, 3> m_Option3D2{};
    std::array<OptionButton*, 2> m_SSOption1{};
    SoundFileList* m_File1 = nullptr;
    SoundFileList* m_File2 = nullptr;
    Command3D* m_Command1 = nullptr;
    Command3D* m_Command2 = nullptr;
    Command3D* m_Command3 = nullptr;
    Command3D* m_Command4 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label3 = nullptr;
    QFrame* m_Frame1 = nullptr;
    ElasticScaler* m_vsElasticLight1 = nullptr;

    qint16 m_correctFileOption = 0;
    qint16 m_incorrectFileOption = 0;
    QString m_keptWelcomeExitSounds;
    bool m_unloaded = false;
};

} // namespace korvel
