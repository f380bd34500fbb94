#pragma once

#include <QDialog>
#include <array>

#include "activities/matching/engine/FamilyNamesFile.h"
#include "shell/ProgramWindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace korvel {
class AppContext;
class Command3D;
class ElasticScaler;
class Panel3D;
} // namespace korvel

namespace korvel::matching {

// The family names entry: eighteen names of at most eight characters, saved together into
// FNames.Fil for the matching game. Construction is the load; show it with showModal.
class FamilyNamesDialog : public QDialog, public Activatable {
    Q_OBJECT
public:
    explicit FamilyNamesDialog(AppContext& ctx, QWidget* parent = nullptr);

    void activate() override;

    static constexpr double kWidth = 5175;
    static constexpr double kHeight = 5040;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void buildNameBoxes();
    void loadNames();
    void highlightNameEntry(int index);
    void saveAndClose();
    void showHelp();

    AppContext& m_ctx;
    // Controls by their roles (their object names are the designer's: mO, Panel3D3, Text1_n ...)
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QAction* m_saveItem = nullptr;
    QAction* m_exitItem = nullptr;
    QAction* m_helpItem = nullptr;
    Panel3D* m_namesPanel = nullptr;
    std::array<QLineEdit*, FamilyNameCount> m_nameBoxes{};
    std::array<QLabel*, FamilyNameCount> m_nameLabels{};
    Command3D* m_saveButton = nullptr;
    Command3D* m_exitButton = nullptr;
    QWidget* m_body = nullptr;
    ElasticScaler* m_scaler = nullptr;
    int m_marked = kNoEntryMarked;

    static constexpr int kNoEntryMarked = 19;
};

} // namespace korvel::matching
