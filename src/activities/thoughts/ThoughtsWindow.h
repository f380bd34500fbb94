#pragma once

#include <QHash>
#include <QMenu>

#include "activities/thoughts/engine/ThoughtsRound.h"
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
    QAction* exit = nullptr;
    QAction* copy = nullptr; // the Edit menu's
};

// The thoughts window: general thoughts (ThoughtKind 0, Thought1.Fil) or humorous stories with
// the rest of each story (ThoughtKind 1, Thought2.Fil), one at a time without repetition. The
// rules are the round's; the window builds the controls, carries out the round's effects and
// shows its state. Construction is the window's load.
class ThoughtsWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ThoughtsWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ThoughtsWindow() override;

    void activate() override;
    bool humorous() const { return m_round.humorous(); }

    void nextThought();
    void showRestOfStory();
    // Reduces the thought label's font in half points until every line of every thought fits the
    // display area.
    void fitDisplayFont();
    void handleSideButton(int index) override;

    // Search and copy (general mode)
    void openSearch();
    void closeSearch();
    void pressSearchButton(); // the Click of Command5
    void copy();

    // Display settings
    void chooseDisplayFont();
    void loadDisplaySettings();
    void saveDisplaySettings();

    // Printing (general mode)
    void openPrintPreview();
    // 0 Printer Font, 1 Page Setup, 2 Cancel, 3 Copy Current Page, 4 Print
    void printPanelCommand(int index);
    void fitPrintFont();
    void toggleEnlargePreview();
    void setPreviewGuideLines(int index);
    bool printPanelShown() const;
    // The font the thought is printed in.
    QFont printFont() const;

    const ThoughtsRound& round() const { return m_round; }

protected:
    int helpContextId() const override { return printPanelShown() ? 1014 : 2007; }
    SettingSlot colorSlot() const override;
    QWidget* cancelButton() const override;
    void resetActivityState() override;
    void unload() override;
    // ShowOptionsPopup: the popup offers Copy while copying is possible.
    void preparePopup() override;
    void launcherRestoredAfterResize() override;

private:
    // Controls by role; their object names are the designer's.
    Panel3D* thoughtsPanel;           // SSPanel1
    Panel3D* displayFrame;            // Panel3D1, round the display area
    Panel3D* displayArea;             // Panel3D2, the upper panel
    QLabel* thoughtLabel;             // Label1
    Panel3D* restFrame;               // Panel3D5, round the rest of a story
    Panel3D* restPanel;               // Panel3D4, the lower panel
    Command3D* startNextButton;       // Command1
    Command3D* searchButton;          // Command4, "The Rest of the Story" in humorous mode
    Command3D* printButton;           // Command2
    Command3D* exitActivityButton;    // Command3
    QLabel* picture;                  // Image1
    Panel3D* searchPanel;             // Panel3D3_4
    SearchTextBox* searchText;        // Text1
    Command3D* findButton;            // Command5: New, Begin or Next
    Command3D* searchCloseButton;     // Command6
    Panel3D* printPanel;              // SSPanel80
    Panel3D* printerFontPanel;        // Panel3D80_0
    Panel3D* fontSizePanel;           // Panel3D80_1
    Panel3D* orientationPanel;        // Panel3D80_2
    OptionButton* noGuideLinesOption; // SSOption82_0
    OptionButton* guideLinesOption;   // SSOption82_1
    Command3D* printerFontButton;     // SSCommand80_0
    Command3D* pageSetupButton;       // SSCommand80_1
    Command3D* printCancelButton;     // SSCommand80_2
    Command3D* copyPageButton;        // SSCommand80_3
    Command3D* printPageButton;       // SSCommand80_4
    Command3D* enlargeButton;         // SSCommand1: Enlarge / Normal
    Command3D* autoSizeButton;        // SSCommand2
    PagePreview* preview;             // VSPrinter1
    Panel3D* printSample;             // Panel3d82

    void buildControls();
    void buildDisplayAndButtons();
    void buildSearchPanel();
    void setFrameParameters();
    void buildMenus();
    // Each side button stands for a menu command and is enabled exactly while it is.
    void buildSideButtons();
    void load();
    void layOutHumorousPanels();
    // Draws the round: captions, what shows, what can be used, the thought and the look of the
    // display.
    void render();
    void renderDisplay();
    // Carries out what the round asked for, in order.
    void play(const ThoughtsEffects& effects);
    void apply(const thoughtEffects::AllThoughtsDisplayed& effect);
    void apply(const thoughtEffects::CopyText& effect);
    void apply(const thoughtEffects::ClearSearchText&);
    void apply(const thoughtEffects::FitChosenFont&);
    void apply(const thoughtEffects::FontColorConflict&);
    void apply(const thoughtEffects::PanelColorConflict&);
    void apply(const thoughtEffects::AskSaveDisplaySettings& effect);
    // Where the focus goes after a search.
    void focusAfterSearch();
    // The display font as a font of the thought label.
    QFont displayFont() const;
    // What the thought label must show whole: the widest line of the thoughts at its font, as
    // many times over as the longest thought has lines (at least 27 capital N).
    QString fitSample() const;
    // The label, holding the sample, lies within the display area less `widthAllowance` pixels.
    bool sampleFits(int widthAllowance) const;
    // The label at a size, holding the sample; `runEvents` lets pending events run after each.
    DisplayFontMeasure displayFontMeasure(bool runEvents);
    // This window's panel colour option.
    void chooseDisplayColor(ColorTarget target);
    void placeButtonRow();
    // Start/Next, Search, Print and Exit, as they stand in a row (general mode).
    std::array<QWidget*, 4> buttonRow() const;
    void buildPrintPanel();
    void renderThoughtPage();
    void showPrintSample();
    void choosePrinterFont();
    bool previewEnlarged() const;
    void placePreviewButtons();
    void raisePreviewButtons();
    QColor printTextColor() const;

    double m_restPoints = 8; // the lower panel's size in this display
    ThoughtsRound m_round;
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
};

} // namespace korvel::thoughts
