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
    QMenu* optionsMenu() const { return m_optionsMenu; }
    ElasticScaler* elasticScaler() const { return m_scaler; }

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
    QMenu* m_optionsMenu = nullptr;
    QAction* m_saveItem = nullptr;
    QAction* m_exitItem = nullptr;
    QAction* m_helpItem = nullptr;

    QWidget* m_client = nullptr;
    Panel3D* m_correctPanel = nullptr;
    Panel3D* m_incorrectPanel = nullptr;
    Panel3D* m_welcomePanel = nullptr;
    Frame3D* m_correctFrame = nullptr;
    Frame3D* m_incorrectFrame = nullptr;
    Frame3D* m_welcomeFrame = nullptr;
    std::array<OptionButton*, 3> m_correctOptions{};
    std::array<OptionButton*, 3> m_incorrectOptions{};
    std::array<OptionButton*, 2> m_welcomeOptions{};
    SoundFileList* m_correctFiles = nullptr;
    SoundFileList* m_incorrectFiles = nullptr;
    Command3D* m_saveButton = nullptr;
    Command3D* m_exitButton = nullptr;
    Command3D* m_testCorrectButton = nullptr;
    Command3D* m_testIncorrectButton = nullptr;
    QLabel* m_incorrectFileLabel = nullptr;
    QLabel* m_correctFileLabel = nullptr;
    QFrame* m_faceSwatch = nullptr;
    ElasticScaler* m_scaler = nullptr;

    qint16 m_correctFileOption = 0;
    qint16 m_incorrectFileOption = 0;
    QString m_keptWelcomeExitSounds;
    bool m_unloaded = false;
};

} // namespace korvel
