#pragma once

#include <QHash>
#include <QString>
#include <array>

#include "MapQuiz.h"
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
    QMenu* optionsMenu() const override { return mO; }
    const MapQuiz& quiz() const { return m_quiz; }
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
    void applyPanelColor(QWidget* panel, const QColor& color) override;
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
    void showAnswer(const MapAnswer& answer);
    void resetDisplays();
    void showFitted(Panel3D* panel, const QString& text);
    void showLoadingPicture();
    void showMapPicture(int pictureRow, bool questionMode);
    void setPictureCommandsEnabled(bool enabled);
    void showEnlargedPicture();
    void showPicturePopup();
    void exitMap();
    void sideSound();
    void saveMapColor();
    void placeWallpaper();

    MapQuiz m_quiz;
    QString m_pictureStem;
    QMenu* mO = nullptr;
    MapActions m_actions;
    bool m_closing = false;
    QHash<Panel3D*, qreal> m_textPoints; // the texts' own sizes, before any fitting

    // Controls by their designer names
    QWidget* m_panels = nullptr; // holds the map frame and the lower panel, one under the other
    Panel3D* Panel3D16 = nullptr;
    Panel3D* Panel3D15 = nullptr;
    HistoryMapView* m_mapView = nullptr;
    std::array<Command3D*, MapLocationCount> Command3D1{};
    std::array<QLabel*, MapLocationCount> Label5{};
    Panel3D* Panel3D17 = nullptr;
    std::array<Command3D*, 2> Command2{};
    Command3D* Command3 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    std::array<Panel3D*, 2> Panel3D20{};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* Panel3D9 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    Panel3D* Panel3D21 = nullptr;
    ImageBox* Image1 = nullptr;
    Panel3D* Panel3D10 = nullptr;
    Panel3D* Panel3D23 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    Panel3D* Panel3D11 = nullptr;
    Panel3D* Panel3D4 = nullptr;
    Panel3D* Panel3D5 = nullptr;
    Panel3D* Panel3D12 = nullptr;
    Panel3D* Panel3D6 = nullptr;
    Panel3D* Panel3D13 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    Panel3D* Panel3D22 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    Panel3D* Panel3D18 = nullptr;
    Panel3D* Panel3D14 = nullptr;
    Command3D* Command1 = nullptr;
    QLabel* Label1 = nullptr;
};

} // namespace korvel::history
