// The thoughts window's controls and menus, as the designer laid them out.
#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include "ThoughtsWindow.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MenuBuilder.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::thoughts {

namespace {

// Given to the frame as the content panel's top offset, in twips like all the geometry here.
constexpr double kPanelOffset = -30;

// Creates a Panel3D owned by parent and gives it the designer's object name. Its geometry comes
// from twips through twipsRect.
Panel3D* panel(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* p = new Panel3D(parent);
    p->setObjectName(name);
    p->setGeometry(twipsRect(l, t, w, h));
    return p;
}

// A button of the window's row; the layout places it.
Command3D* command(QWidget* parent, const QString& name, const QString& caption, double w)
{
    auto* c = new Command3D(caption, parent);
    c->setObjectName(name);
    // Only the width and the shared 523-twip height matter here, since the position is set later.
    c->setGeometry(twipsRect(0, 0, w, 523));
    return c;
}
} // namespace

// The display panels and the row of buttons.
void ThoughtsWindow::buildDisplayAndButtons()
{
    // The content panel is hidden at build and handed to the frame in setFrameParameters. Nesting
    // runs thoughtsPanel, displayFrame, displayArea, thoughtLabel, with each child offset inside
    // its parent.
    thoughtsPanel = panel(this, QStringLiteral("SSPanel1"), 0, 0, 9818, 7358);
    thoughtsPanel->hide();
    displayFrame = panel(thoughtsPanel, QStringLiteral("Panel3D1"), 527, 700, 8764, 4948);
    displayArea = panel(displayFrame, QStringLiteral("Panel3D2"), 150, 145, 8494, 4671);
    displayArea->setBevelInner(Bevel::Inset);
    thoughtLabel = new QLabel(QStringLiteral("Display Area"), displayArea);
    thoughtLabel->setObjectName(QStringLiteral("Label1"));
    // Plain text keeps characters in a thought from being read as rich-text markup.
    thoughtLabel->setTextFormat(Qt::PlainText);
    thoughtLabel->setAlignment(Qt::AlignCenter);
    // Without wrapping, every line of a thought stays one line. A line that would not fit is
    // handled by shrinking the font in fitDisplayFont rather than by breaking it.
    thoughtLabel->setWordWrap(false);
    {
        // 13.5-point bold is the starting size that fitDisplayFont reduces in half points.
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(13.5);
        f.setBold(true);
        thoughtLabel->setFont(f);
    }
    // Sizes the label to its placeholder text at that font.
    thoughtLabel->adjustSize();

    // The frame for a story's rest is hidden at build, unlike the display frame.
    restFrame = panel(thoughtsPanel, QStringLiteral("Panel3D5"), 1283, 4000, 7251, 1325);
    restFrame->hide();
    restPanel = panel(restFrame, QStringLiteral("Panel3D4"), 150, 145, 6951, 1048);
    restPanel->setBevelInner(Bevel::Inset);
    // The rest of a story wraps, unlike the thought label.
    restPanel->setWordWrap(true);

    startNextButton =
        command(thoughtsPanel, QStringLiteral("Command1"), QStringLiteral("&Start"), 1698);
    searchButton =
        command(thoughtsPanel, QStringLiteral("Command4"), QStringLiteral("Se&arch"), 1698);
    printButton =
        command(thoughtsPanel, QStringLiteral("Command2"), QStringLiteral("&Print"), 1648);
    // Print starts disabled, matching the Print menu command, which is also disabled in
    // buildMenus.
    printButton->setEnabled(false);
    exitActivityButton =
        command(thoughtsPanel, QStringLiteral("Command3"), QStringLiteral("E&xit"), 1598);
    // Each button calls the same method as its menu command, so button and menu behave alike.
    connect(startNextButton, &QPushButton::clicked, this, [this] { nextThought(); });
    connect(exitActivityButton, &QPushButton::clicked, this, [this] { exitActivity(); });
    connect(searchButton, &QPushButton::clicked, this, [this] { openSearch(); });
    connect(printButton, &QPushButton::clicked, this, [this] { openPrintPreview(); });
}

// The search panel and the picture.
void ThoughtsWindow::buildSearchPanel()
{
    searchPanel = panel(thoughtsPanel, QStringLiteral("Panel3D3_4"), 0, 0, 3910, 844);
    searchPanel->hide();
    searchText = new SearchTextBox(searchPanel);
    searchText->setObjectName(QStringLiteral("Text1"));
    searchText->setGeometry(twipsRect(165, 320, 2682, 335));
    // The round is told first, then render redraws whatever that changed.
    searchText->gotFocus = [this] {
        m_round.searchTextFocused();
        render();
    };
    connect(searchText, &QLineEdit::returnPressed, this, [this] {
        // Enter on an empty box does nothing. Otherwise it searches directly, while the find
        // button goes through pressSearchButton.
        if (searchText->text().isEmpty())
            return;
        m_round.search(searchText->text());
        render();
        // Focus moves only after render, so it lands on controls in their new state.
        focusAfterSearch();
    });
    findButton = new Command3D(QStringLiteral("&New"), searchPanel);
    findButton->setObjectName(QStringLiteral("Command5"));
    findButton->setGeometry(twipsRect(2971, 141, 824, 277));
    connect(findButton, &QPushButton::clicked, this, [this] { pressSearchButton(); });
    searchCloseButton = new Command3D(QStringLiteral("&Close"), searchPanel);
    searchCloseButton->setObjectName(QStringLiteral("Command6"));
    searchCloseButton->setGeometry(twipsRect(2971, 461, 824, 277));
    connect(searchCloseButton, &QPushButton::clicked, this, [this] { closeSearch(); });
    displayArea->setForeColor(paletteColor(Palette::Red)); // the search's messages

    // The picture is a child of the window itself, not of thoughtsPanel. Scaled contents stretch
    // the image to its 569 by 713 twip box.
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setScaledContents(true);
    picture->setGeometry(twipsRect(1064, 2387, 569, 713));
    picture->hide();

    // Each listed control is registered through addPopupControl. The print panel is built
    // afterwards and is not in this list.
    for (QWidget* w : std::initializer_list<QWidget*>{
             picture, wallpaper(), thoughtLabel, thoughtsPanel, displayFrame, displayArea,
             restPanel, restFrame, startNextButton, printButton, exitActivityButton, searchButton,
             searchPanel, findButton, searchCloseButton})
        addPopupControl(w);
    buildPrintPanel();
}

void ThoughtsWindow::setFrameParameters()
{
    m_frame.contentPanel = thoughtsPanel;
    m_frame.startButton = startNextButton;
    // The design window is 12000 by 9000 twips. Restoring the launcher on resize pairs with the
    // launcherRestoredAfterResize override.
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = kPanelOffset;
    m_frame.servesSoundDialog = false;
    m_frame.restoresLauncherOnResize = true;
}

void ThoughtsWindow::buildControls()
{
    // The order is required: the search panel uses the display panels, the label and the buttons
    // built first, and setFrameParameters reads thoughtsPanel and startNextButton.
    buildDisplayAndButtons();
    buildSearchPanel();
    setFrameParameters();
}

void ThoughtsWindow::buildMenus()
{
    const MenuBuilder b(this);
    ThoughtsActions& a = m_actions;
    mO = addOptionsMenu();
    a.displayFont = b.add(mO, QStringLiteral("mODD"), QStringLiteral("&Display Font"),
                          [this] { chooseDisplayFont(); });
    a.areaColor = b.add(mO, QStringLiteral("mOC"), QStringLiteral("Display &Area Color"), [this] {
        // Status panel 1 reads "Panel Color" while the colour is chosen, then applyStatusCaption
        // redraws the caption. The command uses the upper-panel target, like Upper Panel Color.
        statusBar1()->setPanelText(1, QStringLiteral("Panel Color"));
        chooseDisplayColor(ColorTarget::UpperPanel);
        applyStatusCaption();
    });
    a.upperColor = b.add(mO, QStringLiteral("mOUp"), QStringLiteral("&Upper Panel Color"),
                         [this] { chooseDisplayColor(ColorTarget::UpperPanel); });
    // The separate upper and lower colour commands start hidden, and Display Area Color stands for
    // the upper one.
    a.upperColor->setVisible(false);
    a.lowerColor = b.add(mO, QStringLiteral("mOL"), QStringLiteral("&Lower Panel Color"),
                         [this] { chooseDisplayColor(ColorTarget::LowerPanel); });
    a.lowerColor->setVisible(false);
    b.separator(mO, QStringLiteral("mO2"));
    a.search = b.add(mO, QStringLiteral("mOSr"), QStringLiteral("S&earch"), [this] {
        // From the menu the search box is cleared before opening, while the Search button opens it
        // with its previous text.
        searchText->clear();
        openSearch();
    });
    a.search->setCheckable(true);
    a.searchSeparator = b.separator(mO, QStringLiteral("mO5"));
    a.popupCopy = b.add(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), [this] { copy(); });
    // Hidden at build; its visibility is left to preparePopup.
    a.popupCopy->setVisible(false);
    a.print =
        b.add(mO, QStringLiteral("mOP"), QStringLiteral("&Print"), [this] { openPrintPreview(); });
    a.print->setEnabled(false);
    a.restOfStory = b.add(mO, QStringLiteral("mORest"), QStringLiteral("&The Rest of the Story"),
                          [this] { showRestOfStory(); });
    // The rest-of-story command starts both hidden and disabled.
    a.restOfStory->setVisible(false);
    a.restOfStory->setEnabled(false);
    b.separator(mO, QStringLiteral("mO1"));
    a.start = b.add(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { nextThought(); });
    // Start and Next both call nextThought, and Next starts hidden.
    a.next = b.add(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { nextThought(); });
    a.next->setVisible(false);
    b.separator(mO, QStringLiteral("mO3"));
    a.exit = b.add(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"), [this] { exitActivity(); });

    // Queued, so that a command chosen in the popup runs first, and dropped with the window when
    // that command closed it.
    connect(
        mO, &QMenu::aboutToHide, this,
        [this] {
            m_round.popupClosed();
            render();
        },
        Qt::QueuedConnection);

    mEdit = b.menu(menuBar(), QStringLiteral("mEdit"), QStringLiteral("&Edit"));
    a.copy = b.add(mEdit, QStringLiteral("mOCop"), QStringLiteral("&Copy"), [this] { copy(); });
    // The Edit menu's Copy starts disabled; the side buttons use this action, not popupCopy.
    a.copy->setEnabled(false);
    addHelpItem();
}

void ThoughtsWindow::buildSideButtons()
{
    const ThoughtsActions& a = m_actions;
    // Seven buttons, each given a caption, a glyph, an RGB colour and its action. Copy is bound to
    // the Edit menu's action.
    setSideButtons(
        {commandButton(QStringLiteral("Display Font"), QStringLiteral("A"), 0x4527a0,
                       a.displayFont),
         commandButton(QStringLiteral("Display Area Color"), QStringLiteral("\u25a7"), 0x1f4e9e,
                       a.areaColor),
         commandButton(QStringLiteral("Search"), QStringLiteral("S"), 0x2e7d32, a.search),
         commandButton(QStringLiteral("Copy"), QStringLiteral("C"), 0x455a64, a.copy),
         commandButton(QStringLiteral("Print"), QStringLiteral("P"), 0x37474f, a.print),
         helpButton(helpItem()), exitButton(a.exit)});
}

} // namespace korvel::thoughts
