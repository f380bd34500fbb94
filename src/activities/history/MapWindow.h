#pragma once

#include <QHash>
#include <QString>
#include <array>

#include "engine/MapRound.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QMenu;

namespace korvel {
class Command3D;
class ImageBox;
class Panel3D;
} // namespace korvel

namespace korvel::history {

class HistoryMapView;

// The map window's menu commands.
struct MapActions {
    QAction* mapColor = nullptr;
    QAction* picture = nullptr;
    QAction* start = nullptr;
    QAction* next = nullptr;
    QAction* sound = nullptr;
    QAction* exit = nullptr;
    QAction* help = nullptr;
};

// The map of historical events: a question at a time, answered by clicking one of eleven places
// on a drawn map, with a picture of the question and, after the answer, of the right place.
// Construction is the window's load.
class MapWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit MapWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~MapWindow() override;

    void activate() override;
    const MapRound& round() const { return m_round; }
    // The stem of the picture asked for last; empty when there is none.
    const QString& pictureStem() const { return m_pictureStem; }

    // Places the map frame for the top toolbar's state, and the lower panel under it.
    void layoutMapPanels();

    // The map frame's and the picture's design sizes, in twips.
    static constexpr double MapFrameWidth = 9390;
    static constexpr double MapFrameHeight = 3526;
    static constexpr double LowerPanelHeight = 3370;

protected:
    SettingSlot colorSlot() const override;
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void placeAfterToolbarRestore() override;

private:
    void buildControls();
    void buildMapFrame(QWidget* parent);
    void buildLowerPanel(QWidget* parent);
    void buildPicturePanel(Panel3D* parent);
    void buildCountBoxes(Panel3D* parent);
    void buildMenus();
    void wireControls();
    void load();

    void nextMapQuestion();
    void checkMapAnswer(int marker);

    // Carrying out what the round's commands return, in order
    void play(const MapEffects& effects);
    void apply(const mapeffects::ShowAnswer&);
    void apply(const mapeffects::ShowPlacePicture& picture);

    // Drawing the round: everything on show but the question and the pictures follows from it.
    void render();
    void renderMarkers();
    void renderAnswer();
    void renderCounts();
    void showFitted(Panel3D* panel, const QString& text);
    void showLoadingPicture();
    void showMapPicture(int pictureRow, bool questionMode);
    void pictureCommandsEnabled(bool enabled);
    void showNoPicture();
    void showEnlargedPicture();
    void openPicturePopup();
    void sideSound();
    void saveMapColor();
    void placeWallpaper();

    MapRound m_round;
    QString m_pictureStem;
    MapActions m_actions;
    bool m_closing = false;
    QHash<Panel3D*, qreal> m_textPoints; // the texts' own sizes, before any fitting

    // Controls by role; their object names are their designer names.
    QWidget* m_panels = nullptr; // holds the map frame and the lower panel, one under the other
    Panel3D* m_mapFrame = nullptr;
    Panel3D* m_mapPanel = nullptr;
    HistoryMapView* m_mapView = nullptr;
    std::array<Command3D*, MapLocationCount> m_markers{};  // Command3D1_0 .. _10
    std::array<QLabel*, MapLocationCount> m_placeLabels{}; // Label5_0 .. _10
    Panel3D* m_mapButtonPanel = nullptr;
    Command3D* m_startButton = nullptr;   // Command2_0, Start / Next
    Command3D* m_mapNextButton = nullptr; // Command2_1, Next on the map
    Command3D* m_pictureButton = nullptr;
    Panel3D* m_barPanel = nullptr;
    std::array<Panel3D*, 2> m_answerBars{};
    QLabel* m_rightBarLabel = nullptr;
    QLabel* m_wrongBarLabel = nullptr;
    Panel3D* m_lowerPanel = nullptr;
    Panel3D* m_questionFrame = nullptr;
    Panel3D* m_questionPanel = nullptr;
    Panel3D* m_pictureFrame = nullptr;
    ImageBox* m_picture = nullptr;
    Panel3D* m_loadingPanel = nullptr;
    Panel3D* m_noPicturePanel = nullptr;
    Panel3D* m_resultPanel = nullptr;
    Panel3D* m_answerFrame = nullptr;
    Panel3D* m_answerLine1 = nullptr;
    Panel3D* m_answerLine2 = nullptr;
    Panel3D* m_countFrame = nullptr;
    Panel3D* m_correctBox = nullptr;
    Panel3D* m_correctCount = nullptr;
    Panel3D* m_wrongBox = nullptr;
    Panel3D* m_wrongCount = nullptr;
    Panel3D* m_percentBox = nullptr;
    Panel3D* m_percentBar = nullptr;
    Panel3D* m_commandPanel = nullptr;
    Command3D* m_exitButton = nullptr;
    QLabel* m_colorHolder = nullptr;
};

} // namespace korvel::history
