#pragma once

#include <QHash>
#include <QMenu>

#include "ThoughtsWindowState.h"
#include "platform/Services.h"
#include "shell/ActivityFrame.h"

#include <QLineEdit>
#include <array>
#include <functional>

class QAction;
class QLabel;

namespace korvel {
class Command3D;
class OptionButton;
class PagePreview;
class Panel3D;
} // namespace korvel

namespace korvel::thoughts {

// The search text box, which reports when it takes the focus.
class SearchTextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void()> gotFocus;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// The window's menu commands that change with the play.
struct ThoughtsActions {
    QAction* displayFont = nullptr;
    QAction* areaColor = nullptr;
    QAction* upperColor = nullptr;
    QAction* lowerColor = nullptr;
    QAction* search = nullptr;
    QAction* searchSeparator = nullptr;
    QAction* popupCopy = nullptr; // the Options menu's copy, offered in the popup only
    QAction* print = nullptr;
    QAction* restOfStory = nullptr;
    QAction* start = nullptr;
    QAction* next = nullptr;
    QAction* copy = nullptr; // the Edit menu's
};

// The thoughts window: general thoughts (ThoughtKind 0, Thought1.Fil) or humorous stories with
// the rest of each story (ThoughtKind 1, Thought2.Fil), one at a time without repetition.
// Construction is the window's load.
class ThoughtsWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ThoughtsWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ThoughtsWindow() override;

    void activate() override;
    // ShowOptionsPopup: the popup offers Copy while copying is possible.
    QMenu* optionsMenu() const override;
    bool humorous() const { return m_humorous; }

    void nextThought();
    void showThought();
    void centerThought();
    void showRestOfStory();
    void showAllDisplayedNotice();
    bool loadThoughtFile(const QString& name, bool humorous);
    void showLoadingErrorQuiet(const QString& place);
    // Reduces the thought label's font in half points until every line of every thought fits the
    // display area.
    void fitDisplayFont();
    void handleSideButton(int index) override;

    // Search and copy (general mode)
    void openSearch();
    void closeSearch();
    void newOrSearch(); // the Click of Command5
    void searchThoughts();
    void toggleSearchMark();
    void copy();
    void setCopyAndPrintEnabled(bool enabled);

    // Display settings
    void chooseDisplayFont();
    void showFontColorConflict();
    void chooseDisplayColor(); // this window's panel colour option, on ColorTarget
    void loadDisplaySettings();
    void saveDisplaySettings();
    void askSaveDisplaySettings();

    // Printing (general mode)
    void openPrintPreview();
    // 0 Printer Font, 1 Page Setup, 2 Cancel, 3 Copy Current Page, 4 Print
    void printPanelCommand(int index);
    void renderThoughtPage();
    void fitPrintFont();
    void toggleEnlargePreview();
    void setPreviewGuideLines(int index);
    bool printPanelShown() const;
    // The font the thought is printed in.
    QFont printFont() const;

    const ThoughtsWindowState& thoughts() const { return m_thoughts; }

protected:
    int helpContextId() const override { return printPanelShown() ? 1014 : 2007; }
    SettingSlot colorSlot() const override;
    QWidget* cancelButton() const override;
    void resetActivityState() override;
    void unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Controls by their designer names
    Panel3D* SSPanel1;
    Panel3D* Panel3D1;
    Panel3D* Panel3D2;
    QLabel* Label1;
    Panel3D* Panel3D5;
    Panel3D* Panel3D4;
    Command3D* Command1;
    Command3D* Command4;
    Command3D* Command2;
    Command3D* Command3;
    QLabel* Image1;
    Panel3D* Panel3D3_4;
    SearchTextBox* Text1;
    Command3D* Command5;
    Command3D* Command6;
    Panel3D* SSPanel80;
    Panel3D* Panel3D80_0; // printer font
    Panel3D* Panel3D80_1; // font size
    Panel3D* Panel3D80_2; // orientation
    OptionButton* SSOption82_0;
    OptionButton* SSOption82_1;
    Command3D* SSCommand80_0; // Printer Font
    Command3D* SSCommand80_1; // Page Setup
    Command3D* SSCommand80_2; // Cancel
    Command3D* SSCommand80_3; // Copy Current Page
    Command3D* SSCommand80_4; // Print
    Command3D* SSCommand1;    // Enlarge / Normal
    Command3D* SSCommand2;    // Auto Size
    PagePreview* VSPrinter1;
    Panel3D* Panel3d82; // the sample

    void buildControls();
    void buildDisplayAndButtons();
    void buildSearchPanel();
    void setFrameParameters();
    void buildMenus();
    void load();
    void loadHumorousThoughts();
    // What the thought label must show whole: the widest line of the thoughts at its font, as
    // many times over as the longest thought has lines (at least 27 capital N).
    QString fitSample() const;
    // The label, holding the sample, lies within the display area less `widthAllowance` pixels.
    bool sampleFits(int widthAllowance) const;
    void applyDisplayFont(const ColorDialogService::FontChoice& chosen);
    void placeButtonRow();
    // Start/Next, Search, Print and Exit, as they stand in a row (general mode).
    std::array<QWidget*, 4> buttonRow() const;
    void buildPrintPanel();
    void showPrintSample();
    void choosePrinterFont();
    bool previewEnlarged() const;
    void placePreviewButtons();
    void raisePreviewButtons();
    QColor printTextColor() const;

    bool m_humorous = false;
    double m_restPoints = 8; // the lower panel's size in this display
    ThoughtsWindowState m_thoughts;
    // Which panel the display colour option colours.
    enum class ColorTarget { UpperPanel, LowerPanel };
    ColorTarget m_colorTarget = ColorTarget::UpperPanel;
    // The printer font as chosen; its size is kept as the text shown beside it.
    struct PrintFontChoice {
        QString name;
        QString size;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethru = false;
    };
    PrintFontChoice m_printFont;
    qint16 m_previewNormalWidth = 0; // twips
    qint16 m_previewNormalLeft = 0;
    bool m_previewEnlarged = false;
    bool m_paperChosen = false; // the preview is on the paper of every printout
    QMenu* mO;
    QMenu* mEdit;
    ThoughtsActions m_actions;
    // What the search panel's button does next, as its caption says.
    enum class SearchButton { New, Begin, Next };
    void setSearchButton(SearchButton button);
    SearchButton m_searchButton = SearchButton::New;
    bool m_started = false; // the Start button has become the Next button
};

} // namespace korvel::thoughts
