#pragma once

#include <QDialog>
#include <array>

#include "activities/ordering/engine/NewPresidentEntry.h"
#include "shell/ProgramWindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace korvel {
class AppContext;
class Command3D;
class Panel3D;
} // namespace korvel

namespace korvel::ordering {

// The new president entry: the name of a newly called president of the church, when he was
// sustained and his age then, kept as the one record of Nametxt.Fil; the presidents list takes
// him as its sixteenth name. Construction is the load; show it with showModal.
class NewPresidentDialog : public QDialog, public Activatable {
    Q_OBJECT
public:
    explicit NewPresidentDialog(AppContext& ctx, QWidget* parent = nullptr);

    void activate() override;

    // The boxes as the user filled them.
    NewPresidentFields fields() const;
    // The highlighted box 0..4; NoHighlight when none is.
    int highlighted() const { return m_highlighted; }
    static constexpr int NoHighlight = 6;
    static constexpr int HelpContextId = 7000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    int buildMenus(); // the menu bar's height
    void loadNewPresident();
    void highlightEntryField(int index);
    void saveNewPresident();
    void deleteNewPresident();
    // Whether the save was refused because the file there could not be read.
    bool fileCannotBeRead() const;
    void showEntryHelp();
    void focusHighlighted(QWidget* fallback);

    AppContext& m_ctx;
    QMenuBar* m_menuBar = nullptr;
    QMenu* optionsMenu = nullptr;
    Panel3D* framePanel = nullptr;
    Panel3D* entryPanel = nullptr;
    std::array<QLabel*, 5> entryLabels{};
    std::array<QLineEdit*, 5> entryBoxes{};
    Command3D* saveButton = nullptr;
    Command3D* exitButton = nullptr;
    Command3D* deleteButton = nullptr;
    int m_highlighted = NoHighlight;
};

} // namespace korvel::ordering
