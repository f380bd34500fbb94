#pragma once

#include <QString>
#include <array>

#include "activities/ordering/OrderingRecord.h"
#include "activities/ordering/engine/OrderingLists.h"
#include "activities/ordering/engine/OrderingModes.h"
#include "activities/ordering/engine/OrderingRound.h"
#include "activities/ordering/engine/PresidentPictureTable.h"
#include "activities/quiz/engine/RoundReport.h"
#include "platform/Colors.h"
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

    const OrderingRound& round() const { return m_round; }
    const OrderingMode& mode() const { return orderingMode(m_list); }
    const quiz::RoundReport& report() const { return m_report; }
    const OrderingHall& hall() const { return m_hall; }
    QString iconFileName() const { return m_iconFile; }
    bool loadFailed() const { return m_round.loadFailed(); }
    const IntroPicture& introPicture() const { return m_intro; }
    PictureOption pictureOption() const { return m_round.pictureOption(); }
    bool galleryShown() const { return m_pictureState == GalleryShown; }

    // One second of the round clock, as roundTimer runs it.
    void tickTimer();

protected:
    SettingSlot colorSlot() const override;
    int helpContextId() const override;
    QWidget* cancelButton() const override;
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    bool askTimer();
    void placeClick(int index);
    void checkClick();
    // Draws everything the round decides: what is shown and offered, the texts and checks.
    void render();
    void drawOffers(const OrderingView& v);
    void drawShown(const OrderingView& v);
    void drawTexts(const OrderingView& v);
    void drawPlaces();
    void drawHeldName();
    void showAllCorrect();
    void endRound();
    // Carries out a command's effects in order; the round's own kinds by apply.
    void play(const OrderingEffects& list);
    void apply(const ReportRow& row);
    void apply(const HallOfFameChance& chance);
    void setAllNamesDisplayed(bool all);
    void setButtonMark(int index, const QString& caption, Palette color, bool marked);

    // Timer
    void timerOptionClicked(int index);
    void stopTimer();

    // Report and hall of fame
    void showPerformanceReport();
    void closePerformanceReport(bool roundStarting = false);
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
    QString presidentPicturePath(int index) const;
    // Decodes the president's picture at the size its box has now.
    void showPresidentPicture(int index);
    void layoutPictureArea(bool on);
    void pictureCheckClicked();
    void placeViewPresidents();
    void fitPresidentPicture();
    void showPresidentFacts(int index);
    void showEnlargedPicture();
    void showPicturePopup();
    void openGallery();
    void showGalleryPage();
    void closeGallery();
    void hidePresidentPictures();

    OrderingList m_list = OrderingList::BookOfMormon;
    OrderingRound m_round;
    quiz::RoundReport m_report{OrderingReportRows};
    OrderingHall m_hall;
    QString m_timerAnswer;
    QString m_iconFile;
    bool m_introMarked = false; // F2 enlarges the intro picture (until a round starts)
    IntroPicture m_intro;
    PresidentFacts m_facts;
    bool m_narrowNamePanel = false;
    enum PictureStateValue { PictureIdle = 0, FactsOpen = 33, Refitting = 40, GalleryShown = 50 };
    int m_pictureState = PictureIdle;
    GalleryPage m_nextPage = GalleryPage::First;
    QRect m_heldPanelDesign;
    QRect m_resultLineDesign; // correctPanel's one-line place

    OrderingActions m_actions;
    QAction* m_sideCheck = nullptr; // what the Check side button stands for
    QTimer* roundTimer = nullptr;

    // Controls by role; their object names are the designer's (Command2, Panel3D4, ...).
    Panel3D* contentPanel = nullptr;
    Panel3D* leftColumn = nullptr;
    Panel3D* rightColumn = nullptr;
    Panel3D* buttonColumn = nullptr;
    Panel3D* sixteenthFiller = nullptr;
    QLabel* buttonColumnFill = nullptr;
    std::array<Panel3D*, MaxListSize> slotPanels{};
    std::array<Command3D*, MaxListSize> ordinalButtons{};
    Command3D* viewPresidentsButton = nullptr;
    Panel3D* bottomBar = nullptr;
    Panel3D* timerGroup = nullptr;
    Frame3D* timerFrame = nullptr;
    std::array<OptionButton*, 2> timerOptions{};
    Panel3D* timerGauge = nullptr;
    QLabel* clockLabel = nullptr;
    Panel3D* heldNamePanel = nullptr;
    Panel3D* correctPanel = nullptr;
    Panel3D* wrongPanel = nullptr;
    Panel3D* blankPanel = nullptr;
    Panel3D* movesGroup = nullptr;
    Panel3D* movesPanel = nullptr;
    Panel3D* accuracyCaption = nullptr;
    Panel3D* accuracyGauge = nullptr;
    Panel3D* buttonsGroup = nullptr;
    Command3D* checkButton = nullptr;
    Command3D* reportButton = nullptr;
    Command3D* startCommand = nullptr;
    Command3D* exitCommand = nullptr;
    CheckBox3D* pictureCheck = nullptr;
    Panel3D* reportPanel = nullptr;
    QTableWidget* reportGrid = nullptr;
    Command3D* reportCloseButton = nullptr;
    Command3D* hallViewButton = nullptr;
    Command3D* hallClearButton = nullptr;
    Panel3D* introPanel = nullptr;
    Panel3D* pictureArea = nullptr;
    Panel3D* factsCover = nullptr;
    ImageBox* introImage = nullptr;
    std::array<ImageBox*, PresidentPictureCount> presidentImages{};
    std::array<QLabel*, PresidentPictureCount> presidentCaptions{};
    Command3D* galleryCloseButton = nullptr;
    Command3D* galleryPageButton = nullptr;
    QWidget* m_cancel = nullptr;
};

} // namespace korvel::ordering
