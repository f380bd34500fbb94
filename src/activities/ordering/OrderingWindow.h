#pragma once

#include <QString>
#include <array>

#include "activities/ordering/OrderingLists.h"
#include "activities/ordering/OrderingModes.h"
#include "activities/ordering/OrderingRecord.h"
#include "activities/ordering/OrderingRound.h"
#include "activities/ordering/PresidentPictureTable.h"
#include "activities/quiz/engine/RoundReport.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QMenu;
class QTableWidget;
class QTimer;

namespace korvel {
class CheckBox3D;
class ImageBox;
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::ordering {

// The window's menu commands, made once by the menu builder; the menus, the popup and the side
// toolbar run them.
struct OrderingActions {
    QAction* gameOptions = nullptr; // mOG
    QAction* allNames = nullptr;    // mOGAll
    QAction* oneName = nullptr;     // mOGOne
    QAction* backgroundPicture = nullptr;
    QAction* panelColor = nullptr;
    QAction* pictures = nullptr; // mOP
    QAction* check = nullptr;    // mOChk
    QAction* resume = nullptr;   // mOCon
    QAction* report = nullptr;   // mORep
    QAction* viewPresidents = nullptr;
    QAction* timer = nullptr; // mOT
    QAction* start = nullptr; // mOS
    QAction* exit = nullptr;  // mOE
    QAction* help = nullptr;  // mH
};

// The ordering window: one of three lists (presidents of the church, books of the Book of Mormon,
// books of the New Testament) put back into order, by the ActivityMode the main window sets
// before it opens the window. Construction is the load; the round lives in OrderingRound.
class OrderingWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit OrderingWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~OrderingWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }

    const OrderingRound& round() const { return m_round; }
    const OrderingMode& mode() const { return orderingMode(m_list); }
    const quiz::RoundReport& report() const { return m_report; }
    const OrderingHall& hall() const { return m_hall; }
    QString iconFileName() const { return m_iconFile; }
    bool loadFailed() const { return m_loadFailed; }
    const IntroPicture& introPicture() const { return m_intro; }
    // Pictures on (1), off (2), or never chosen (0: the books lists).
    int pictureOption() const { return m_pictureOption; }
    bool galleryShown() const { return m_pictureState == GalleryShown; }

    // One second of the round clock, as Timer1 runs it.
    void tickTimer();

protected:
    SettingSlot colorSlot() const override;
    int helpContextId() const override;
    QWidget* cancelButton() const override;
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyPanelColor(QWidget* panel, const QColor& color) override;

private:
    void buildControls();
    void buildColumns();
    void buildBottomBar();
    void buildTimerGroup();
    void buildHeldNameGroup();
    void buildMovesGroup();
    void buildButtonsGroup();
    void buildReportPanel();
    void buildMenus();
    void buildSideToolbar();
    void registerPopupControls();
    void load();
    void layoutForMode();
    void layOutPresidentsList();

    // The round
    void startRound();
    void clearPreviousRound(int previousSize);
    bool askTimer();
    void placeClick(int index);
    void checkClick();
    void showMarks(const CheckOutcome& outcome);
    void clearMarks();
    void showAllCorrect();
    void endRoundControls();
    void runEvents(const CheckOutcome& outcome);
    void setHeldText(const QString& text);
    void showResultPanels(bool show);
    void showInstructions();
    void setAllNamesDisplayed(bool all);
    void setCheckEnabled(bool enabled);
    void resetButtonColors();
    void setButtonMark(int index, const QString& caption, int paletteIndex, bool marked);

    // Timer
    void timerOptionClicked(int index);
    void stopTimer();

    // Report and hall of fame
    void showPerformanceReport();
    void closePerformanceReport(bool keepStartDisabled = false);
    void buildReportGrid();
    void toggleHallOfFameView();
    void clearHallEntries();
    void resetGrid(const QStringList& headers, int rows);

    void closeOnLoadError();

    // Pictures
    void buildPictureArea();
    void loadIntroPicture();
    void layoutIntroPicture();
    void hideIntroPicture();
    void loadPresidentPictures();
    void layoutPictureArea(bool on);
    void pictureCheckClicked();
    void showViewPresidents();
    void fitPresidentPicture();
    void showPresidentFacts(int index);
    void showEnlargedPicture();
    void showPicturePopup();
    void openGallery();
    void showGalleryPage();
    void closeGallery();
    void toggleGalleryMenus();
    void hidePresidentPictures();

    OrderingList m_list = OrderingList::BookOfMormon;
    OrderingRound m_round;
    quiz::RoundReport m_report{OrderingReportRows};
    OrderingHall m_hall;
    NewPresidentRecord m_newPresident;
    QString m_timerAnswer;
    QString m_iconFile;
    bool m_loadFailed = false;
    bool m_introMarked = false; // F2 enlarges the intro picture (until a round starts)
    IntroPicture m_intro;
    PresidentFacts m_facts;
    int m_pictureOption = 0;
    bool m_narrowNamePanel = false;
    enum PictureStateValue { PictureIdle = 0, FactsOpen = 33, Refitting = 40, GalleryShown = 50 };
    int m_pictureState = PictureIdle;
    GalleryPage m_nextPage = GalleryPage::First;
    QRect m_heldPanelDesign;
    QRect m_resultLineDesign; // Panel3D18's one-line place

    QMenu* mO = nullptr;
    OrderingActions m_actions;
    QTimer* Timer1 = nullptr;

    Panel3D* Panel3D12 = nullptr; // the content panel
    Panel3D* Panel3D11 = nullptr;
    Panel3D* Panel3D10 = nullptr;
    Panel3D* Panel3D5 = nullptr;
    Panel3D* Panel3D21 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<Panel3D*, MaxListSize> Panel3D1{};
    std::array<Command3D*, MaxListSize> Command3D1{};
    Command3D* Command7 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    Panel3D* Panel3D9 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 2> Option3D1{};
    Panel3D* Panel3D4 = nullptr;
    QLabel* Label8 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    Panel3D* Panel3D18 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    Panel3D* Panel3D13 = nullptr;
    Panel3D* Panel3D14 = nullptr;
    Panel3D* Panel3D15 = nullptr;
    Panel3D* Panel3D16 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    Command3D* Command4 = nullptr;
    Command3D* Command1 = nullptr;
    Command3D* Command2 = nullptr;
    Command3D* Command3 = nullptr;
    CheckBox3D* Check3D1 = nullptr;
    Panel3D* Panel3D17 = nullptr;
    QTableWidget* Grid1 = nullptr;
    Command3D* Command5 = nullptr;
    Command3D* Command8 = nullptr;
    Command3D* Command9 = nullptr;
    Panel3D* Panel3D22 = nullptr;
    Panel3D* Panel3D24 = nullptr;
    Panel3D* Panel3D25 = nullptr;
    ImageBox* Image1 = nullptr;
    std::array<ImageBox*, PresidentPictureCount> Image3{};
    std::array<QLabel*, PresidentPictureCount> Label2{};
    Command3D* Command6 = nullptr;
    Command3D* Command10 = nullptr;
    QWidget* m_cancel = nullptr;
};

} // namespace korvel::ordering
