#include "MapWindow.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include "HistoryMapView.h"
#include "HistoryPictures.h"
#include "engine/MapLocations.h"
#include "engine/MapPictureTables.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/LaunchTable.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::history {

namespace {

const QString kCaption = QStringLiteral("Map of Historical Events");
const QString kQuestionDesign = QStringLiteral("Questions will Be Displayed Here");
const QString kAnswerDesign = QStringLiteral("Answer Panel");
const QString kInfoDesign = QStringLiteral("Additional Information Here");
const QString kPictureDesign = QStringLiteral("Picture Panel");
const QString kBoxTitle = QStringLiteral("Map Activity");
constexpr VbColor kMapFallback = 0xC0FFC0;
constexpr VbColor kQuestionBack = 0x80FF80;
constexpr VbColor kAnswerBack = 0xFFFFC0;
constexpr VbColor kLabelBack = 0xFFFF00;
constexpr double kPictureSide = 1860;
constexpr double kPictureFrameWidth = 1995;
constexpr double kPictureFrameHeight = 2143;
constexpr double kTopToolbarOffset = -760;
constexpr double kHiddenToolbarOffset = -2100;
constexpr double kLeftOffset = -60;
constexpr int kHelpTopic = 4020;
constexpr double kWallpaperWidth = 885;
constexpr double kWallpaperHeight = 808;
constexpr qreal kSmallestPoints = 8;

void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

Panel3D* boldPanel(QWidget* parent, const char* name, qreal points = 0)
{
    Panel3D* p = makePanel(parent, QString::fromLatin1(name));
    p->setFontBold(true);
    if (points > 0)
        p->setFontSize(points);
    return p;
}

// The place labels and the map's own buttons are small: their texts must fit them.
QFont smallBold(QFont font)
{
    font.setBold(true);
    font.setPointSizeF(7.5);
    return font;
}

} // namespace

MapWindow::MapWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form7"), QStringLiteral("Label1"), QStringLiteral("Image2")},
                    parent)
{
    setWindowTitle(kCaption);
    buildControls();
    buildMenus();
    wireControls();
    load();
}

MapWindow::~MapWindow() = default;

SettingSlot MapWindow::colorSlot() const
{
    return records::MapColorSlot;
}

// ---- Controls ------------------------------------------------------------------------------

void MapWindow::buildControls()
{
    m_colorHolder = colorHolder();

    // The map frame and the lower panel move together, the one directly under the other.
    m_panels = new QWidget(this);
    m_panels->setObjectName(QStringLiteral("MapPanels"));
    place(m_panels, 0, 0, MapFrameWidth, MapFrameHeight + LowerPanelHeight);
    m_panels->hide();
    QFont bold = m_panels->font();
    bold.setBold(true);
    m_panels->setFont(bold);
    buildMapFrame(m_panels);
    buildLowerPanel(m_panels);
}

void MapWindow::buildMapFrame(QWidget* parent)
{
    m_mapFrame = boldPanel(parent, "Panel3D16");
    place(m_mapFrame, 0, 0, MapFrameWidth, MapFrameHeight);
    m_mapPanel = boldPanel(m_mapFrame, "Panel3D15");
    m_mapPanel->setBevelOuter(Bevel::Inset);
    place(m_mapPanel, 90, 93, HistoryMapView::DesignWidth, HistoryMapView::DesignHeight);
    m_mapView = new HistoryMapView(m_mapPanel);
    place(m_mapView, 0, 0, HistoryMapView::DesignWidth, HistoryMapView::DesignHeight);

    for (int i = 0; i < MapLocationCount; ++i) {
        const MapLocation loc = mapLocation(i);
        QLabel* label = new QLabel(loc.labelText, m_mapPanel);
        label->setObjectName(indexedName("Label5", i));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setFont(smallBold(label->font()));
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, colorFromVb(kLabelBack));
        if (i == 0)
            pal.setColor(QPalette::WindowText, paletteColor(Palette::Black));
        label->setPalette(pal);
        label->setGeometry(twipsRect(loc.labelRect.x(), loc.labelRect.y(), loc.labelRect.width(),
                                     loc.labelRect.height()));
        label->hide();
        m_placeLabels[std::size_t(i)] = label;
    }
    for (int i = 0; i < MapLocationCount; ++i) {
        const MapLocation loc = mapLocation(i);
        Command3D* marker =
            makeCommand(m_mapPanel, indexedName("Command3D1", i), loc.markerCaption);
        place(marker, loc.markerAt.x(), loc.markerAt.y(), MapMarkerSize.width(),
              MapMarkerSize.height());
        marker->setForeColor(paletteColor(Palette::Black));
        m_markers[std::size_t(i)] = marker;
    }

    m_mapButtonPanel = boldPanel(m_mapPanel, "Panel3D17");
    place(m_mapButtonPanel, 7770, 2174, 855, 1087);
    m_mapNextButton =
        makeCommand(m_mapButtonPanel, QStringLiteral("Command2_1"), QStringLiteral("&Next"));
    place(m_mapNextButton, 90, 90, 675, 430);
    m_mapNextButton->setEnabled(false);
    m_pictureButton =
        makeCommand(m_mapButtonPanel, QStringLiteral("Command3"), QStringLiteral("&Picture"));
    place(m_pictureButton, 90, 550, 675, 445);
    m_pictureButton->setEnabled(false);
    for (QWidget* b :
         {static_cast<QWidget*>(m_mapNextButton), static_cast<QWidget*>(m_pictureButton)}) {
        QFont small = b->font();
        small.setBold(false);
        small.setPointSizeF(7.5);
        b->setFont(small);
    }

    m_barPanel = boldPanel(m_mapPanel, "Panel3D19");
    place(m_barPanel, 8610, 1631, 555, 1631);
    const double barLefts[2] = {120, 315};
    for (int k = 0; k < 2; ++k) {
        Panel3D* bar = makePanel(m_barPanel, indexedName("Panel3D20", k));
        bar->setBevelOuter(Bevel::Inset);
        bar->setBorderWidth(0);
        bar->setFloodType(Panel3D::Flood::BottomToTop);
        bar->setFloodShowPercent(false);
        bar->setFloodColor(paletteColor(k == 0 ? Palette::Navy : Palette::Maroon));
        place(bar, barLefts[k], 124, 135, 1227);
        m_answerBars[std::size_t(k)] = bar;
    }
    auto barLabel = [this](const char* name, const QString& text, Palette color, double left) {
        QLabel* l = new QLabel(text, m_barPanel);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, paletteColor(color));
        l->setPalette(pal);
        place(l, left - 60, 1380, 255, 220);
        return l;
    };
    m_rightBarLabel = barLabel("Label3", QStringLiteral("C"), Palette::Navy, barLefts[0]);
    m_wrongBarLabel = barLabel("Label4", QStringLiteral("W"), Palette::Maroon, barLefts[1]);
}

void MapWindow::buildLowerPanel(QWidget* parent)
{
    m_lowerPanel = boldPanel(parent, "Panel3D1");
    place(m_lowerPanel, 0, MapFrameHeight, MapFrameWidth, LowerPanelHeight);

    m_questionFrame = boldPanel(m_lowerPanel, "Panel3D9");
    place(m_questionFrame, 90, 93, 9195, 1056);
    m_questionPanel = boldPanel(m_questionFrame, "Panel3D2", 13.5);
    m_questionPanel->setBevelOuter(Bevel::Inset);
    m_questionPanel->setWordWrap(true);
    m_questionPanel->setBackColor(colorFromVb(kQuestionBack));
    m_questionPanel->setForeColor(paletteColor(Palette::Black));
    m_questionPanel->setCaption(kQuestionDesign);
    place(m_questionPanel, 75, 93, 9015, 854);

    buildPicturePanel(m_lowerPanel);

    // The result's longest word must fit its narrow panel.
    m_resultPanel = boldPanel(m_lowerPanel, "Panel3D3", 15);
    m_resultPanel->setWordWrap(true);
    m_resultPanel->setCaption(kAnswerDesign);
    place(m_resultPanel, 2070, 1134, 1815, 2143);

    m_answerFrame = boldPanel(m_lowerPanel, "Panel3D11");
    place(m_answerFrame, 3870, 1134, 5415, 1211);
    auto answerLine = [this](const char* name, double top, double height) {
        Panel3D* p = boldPanel(m_answerFrame, name, 13.5);
        p->setBevelOuter(Bevel::Inset);
        p->setBackColor(colorFromVb(kAnswerBack));
        p->setForeColor(paletteColor(Palette::Navy));
        place(p, 90, top, 5220, height);
        return p;
    };
    m_answerLine1 = answerLine("Panel3D4", 93, 528);
    m_answerLine1->setCaption(kInfoDesign);
    m_answerLine2 = answerLine("Panel3D5", 606, 513);

    buildCountBoxes(m_lowerPanel);

    m_commandPanel = boldPanel(m_lowerPanel, "Panel3D14");
    place(m_commandPanel, 7290, 2330, 1995, 947);
    m_startButton =
        makeCommand(m_commandPanel, QStringLiteral("Command2_0"), QStringLiteral("&Start"));
    place(m_startButton, 90, 116, 860, 714);
    m_startButton->setDefault(true);
    m_exitButton = makeCommand(m_commandPanel, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    place(m_exitButton, 1050, 116, 845, 714);
}

void MapWindow::buildPicturePanel(Panel3D* parent)
{
    m_pictureFrame = boldPanel(parent, "Panel3D21");
    m_pictureFrame->setCaption(kPictureDesign);
    place(m_pictureFrame, 90, 1134, kPictureFrameWidth, kPictureFrameHeight);
    m_picture = new ImageBox(m_pictureFrame);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setBorder(true);
    m_picture->hide();
    m_loadingPanel = boldPanel(m_pictureFrame, "Panel3D10", 13.5);
    m_loadingPanel->setWordWrap(true);
    place(m_loadingPanel, 60, 62, 1875, 2019);
    m_loadingPanel->hide();
    m_noPicturePanel = boldPanel(m_pictureFrame, "Panel3D23", 13.5);
    m_noPicturePanel->setWordWrap(true);
    place(m_noPicturePanel, 67, 85, kPictureSide, 1973);
    m_noPicturePanel->hide();
}

void MapWindow::buildCountBoxes(Panel3D* parent)
{
    m_countFrame = boldPanel(parent, "Panel3D12");
    place(m_countFrame, 3870, 2330, 3435, 947);
    auto box = [this](const char* outer, const QString& caption, double left, Palette color,
                      const char* inner) {
        Panel3D* o = boldPanel(m_countFrame, outer);
        o->setCaption(caption);
        o->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        o->setForeColor(paletteColor(color));
        place(o, left, 93, 1095, 761);
        Panel3D* i = boldPanel(o, inner, 12);
        i->setBevelOuter(Bevel::Inset);
        i->setForeColor(paletteColor(color));
        place(i, 180, 300, 735, 360);
        return std::pair{o, i};
    };
    std::tie(m_correctBox, m_correctCount) =
        box("Panel3D6", QStringLiteral("Correct"), 90, Palette::Navy, "Panel3D13");
    std::tie(m_wrongBox, m_wrongCount) =
        box("Panel3D7", QStringLiteral("Wrong"), 1170, Palette::Maroon, "Panel3D22");
    std::tie(m_percentBox, m_percentBar) =
        box("Panel3D8", QStringLiteral("%"), 2250, Palette::Black, "Panel3D18");
    place(m_percentBar, 180, 330, 735, 233);
    m_percentBar->setFontSize(8.25);
    m_percentBar->setFloodType(Panel3D::Flood::LeftToRight);
    m_percentBar->setFloodColor(paletteColor(Palette::Navy));
    m_percentBar->setForeColor(paletteColor(Palette::Black));
}

void MapWindow::buildMenus()
{
    const MenuBuilder b(this);
    MapActions& a = m_actions;
    QMenu* options = addOptionsMenu();
    a.mapColor =
        b.add(options, "mOM", QStringLiteral("&Map Color"), [this] { changePanelColor(); });
    a.picture = b.add(options, "mOP", QStringLiteral("&Picture"), [this] { openPicturePopup(); });
    a.picture->setEnabled(false);
    b.separator(options, "mO1");
    a.start = b.add(options, "mOS", QStringLiteral("&Start"), [this] { nextMapQuestion(); });
    a.next = b.add(options, "mON", QStringLiteral("&Next"), [this] { nextMapQuestion(); });
    a.next->setVisible(false);
    b.separator(options, "mO2");
    a.sound = b.add(options, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    b.separator(options, "mO3");
    a.exit = b.add(options, "mOE", QStringLiteral("E&xit"), [this] { exitActivity(); });
    a.help = addHelpItem();
}

void MapWindow::wireControls()
{
    for (int i = 0; i < MapLocationCount; ++i)
        connect(m_markers[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { checkMapAnswer(i); });
    for (Command3D* c : {m_startButton, m_mapNextButton})
        connect(c, &QPushButton::clicked, this, &MapWindow::nextMapQuestion);
    connect(m_pictureButton, &QPushButton::clicked, this, &MapWindow::openPicturePopup);
    connect(m_exitButton, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_picture, &ImageBox::clicked, this, &MapWindow::showEnlargedPicture);

    // Right clicks on the window, its panels, buttons, markers, place labels, "W" and the images.
    const QList<QWidget*> popups{wallpaper(), m_picture, m_wrongBarLabel, m_exitButton,
                                 m_pictureButton};
    addPopupControls(popups, findChildren<Panel3D*>(), m_markers, m_placeLabels, m_startButton,
                     m_mapNextButton);

    // The side buttons stand for the menu's commands and are enabled exactly while they are; the
    // Sound button opens the sound information rather than the menu's sound settings.
    SideButton color = panelColorButton(m_actions.mapColor);
    color.caption = QStringLiteral("Map Color");
    const SideButton picture = commandButton(QStringLiteral("Picture"), QStringLiteral("\u25a3"),
                                             0x6a1b9a, m_actions.picture);
    SideButton sound = soundButton();
    sound.run = [this] { sideSound(); };
    setSideButtons({color, picture, sound, helpButton(m_actions.help), exitButton(m_actions.exit)});

    m_frame.contentPanel = m_panels;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.startButton = m_startButton;
    m_frame.cancelButton = m_exitButton;
    m_frame.helpContextId = kHelpTopic;
    m_frame.statusShowsCaption = true;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {m_mapPanel};
    m_frame.fallbackColor = kMapFallback;
    m_frame.colorStatusText = QStringLiteral("Map Color");
    m_frame.savePrompt = QStringLiteral("Map Color?");
    // The markers' red captions and the black lines would vanish on these.
    m_frame.refusesColor = [](const QColor& c) {
        const VbColor v = vbFromColor(c);
        return v == vbFromColor(paletteColor(Palette::Black)) ||
               v == vbFromColor(paletteColor(Palette::Maroon)) ||
               v == vbFromColor(paletteColor(Palette::Red));
    };
}

// ---- Load, activation, layout --------------------------------------------------------------

void MapWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({launch::HistoricalEventsMap});
    placeWallpaper();
    play(m_round.loadFile(m_ctx.folder, *m_ctx.services.random));
    if (m_ctx.state.ActivityMode == ProgramState::LoadError)
        return;
    m_noPicturePanel->setCaption(noPictureText());
    m_picture->clearPicture();
    const QColor holder = defaultColor();
    for (Panel3D* p : findChildren<Panel3D*>()) {
        if (p != m_questionPanel && p != m_answerLine1 && p != m_answerLine2 && p != m_mapPanel)
            p->setBackColor(holder);
    }
    render();
    loadFrameEnd();
}

void MapWindow::activate()
{
    toolbar1()->update();
    restoreLauncherLayout();
    layoutMapPanels();
    shared::runEvents();
    m_panels->show();
    if (m_round.nextOpen())
        m_startButton->setFocus();
    shared::pointerNormal(m_ctx);
    closeIfLoadFailed();
}

void MapWindow::layoutMapPanels()
{
    const double H = m_ctx.state.MainHeight;
    // The map frame's height as shown; the lower panel's height does not enter the centring.
    const double scale =
        m_mapFrame->height() > 0 ? double(m_mapFrame->height()) / twipsToPx(MapFrameHeight) : 1.0;
    const double ph = MapFrameHeight * scale;
    const double pw = pxToTwips(m_panels->width());
    double top;
    if (!toolbar1()->isHidden()) {
        const double S = pxToTwips(statusBar1()->sizeHint().height());
        const double barHeight = pxToTwips(toolbar1()->sizeHint().height());
        const double t = ((H - ph) - S / 2) / 2;
        top = (t - barHeight) / 2 + barHeight + kTopToolbarOffset;
    } else {
        top = H / 2 - ph / 2 + kHiddenToolbarOffset;
    }
    const double left = m_ctx.state.MainWidth / 2 - pw / 2 + kLeftOffset;
    // A panel above the window's client area would lose its top: it starts at the top at least.
    placeTwips(m_panels, left, qMax(0.0, top), pw, pxToTwips(m_panels->height()));
}

void MapWindow::placeAfterToolbarRestore()
{
    layoutMapPanels();
}

void MapWindow::placeWallpaper()
{
    wallpaper()->setGeometry(twipsRect(0, 0, kWallpaperWidth, kWallpaperHeight));
}

void MapWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    placeWallpaper();
}

// ---- Questions and answers -----------------------------------------------------------------

void MapWindow::showFitted(Panel3D* p, const QString& text)
{
    // A long text takes a smaller font rather than losing its last line or its ends.
    if (!m_textPoints.contains(p))
        m_textPoints.insert(p, p->font().pointSizeF());
    QFont f = p->font();
    f.setPointSizeF(m_textPoints.value(p));
    const QRect room = p->innerRect().adjusted(3, 0, -3, 0);
    const int flags = int(p->alignment()) | (p->wordWrap() ? int(Qt::TextWordWrap) : 0);
    while (f.pointSizeF() > kSmallestPoints) {
        const QRect needed = QFontMetrics(f).boundingRect(room, flags, text);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    p->setFont(f);
    p->setCaption(text);
}

void MapWindow::nextMapQuestion()
{
    if (m_closing || m_ctx.state.ActivityMode == ProgramState::LoadError)
        return;
    const MapEffects effects = m_round.next(*m_ctx.services.random);
    m_picture->hide();
    m_mapNextButton->setFocusPolicy(Qt::NoFocus);
    pictureCommandsEnabled(false);
    render();
    play(effects);
    showMapPicture(-1, true);
    showFitted(m_questionPanel, m_round.currentQuestion().question);
}

void MapWindow::checkMapAnswer(int marker)
{
    play(m_round.answer(marker));
}

void MapWindow::play(const MapEffects& effects)
{
    for (const auto& effect : effects) {
        // A window closed during a sound or a pause shows nothing more.
        if (m_closing)
            return;
        applyEffects(*this, MapEffects{effect}, [this](const auto& own) { apply(own); });
    }
}

void MapWindow::apply(const mapeffects::ShowAnswer&)
{
    showLoadingPicture();
    if (m_round.lastAnswerRight())
        m_loadingPanel->setCaption(QString());
    render();
    m_startButton->setFocus();
    // Shown before the sound and the pause, which block the window.
    m_panels->repaint();
}

void MapWindow::apply(const mapeffects::ShowPlacePicture& picture)
{
    showMapPicture(picture.row, false);
}

// ---- Drawing -------------------------------------------------------------------------------

void MapWindow::render()
{
    const bool started = m_round.started();
    m_startButton->setEnabled(m_round.nextOpen());
    m_mapNextButton->setEnabled(m_round.mapNextOpen());
    m_actions.start->setVisible(!started);
    m_actions.next->setVisible(started);
    m_actions.next->setEnabled(m_round.nextOpen());
    if (started)
        m_startButton->setText(QStringLiteral("&Next"));
    // The map's own Next loses its access key with the first answer.
    if (m_round.attempts() > 0)
        m_mapNextButton->setText(QStringLiteral("Next"));
    renderMarkers();
    if (started)
        renderAnswer();
    renderCounts();
}

void MapWindow::renderMarkers()
{
    const MapAnswer* shown = m_round.answerOnShow();
    const bool wrong = shown && shown->kind == MapAnswerKind::Wrong;
    const auto markerColor = [&](int i) {
        if (wrong && i == shown->clickedMarker)
            return Palette::Maroon;
        if (shown && i == shown->rightMarker)
            return Palette::Navy;
        return Palette::Black;
    };
    for (int i = 0; i < MapLocationCount; ++i)
        m_markers[std::size_t(i)]->setForeColor(paletteColor(markerColor(i)));
    for (int i = 0; i < MapLocationCount; ++i) {
        const bool named =
            shown && (i == shown->rightMarker || (wrong && i == shown->clickedMarker));
        m_placeLabels[std::size_t(i)]->setVisible(named);
    }
    if (!shown)
        return;
    // The right place's name lies over the one clicked.
    for (int i : {wrong ? shown->clickedMarker : -1, shown->rightMarker}) {
        if (i < 0 || i >= MapLocationCount)
            continue;
        QLabel* l = m_placeLabels[std::size_t(i)];
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, paletteColor(markerColor(i)));
        l->setPalette(pal);
        // A text wider than its label widens it about its centre rather than losing its ends.
        const int needed = l->fontMetrics().horizontalAdvance(mapLocation(i).labelText) + 6;
        if (l->width() < needed)
            l->setGeometry(l->x() - (needed - l->width()) / 2, l->y(), needed, l->height());
        l->raise();
    }
}

void MapWindow::renderAnswer()
{
    const MapAnswer* shown = m_round.answerOnShow();
    if (!shown) {
        m_resultPanel->setForeColor(paletteColor(Palette::Black));
        m_resultPanel->setCaption(kAnswerDesign);
        m_answerLine1->setCaption(QString());
        m_answerLine2->setCaption(QString());
        return;
    }
    m_resultPanel->setForeColor(paletteColor(shown->resultColor));
    m_resultPanel->setCaption(shown->resultText);
    m_answerLine1->setForeColor(paletteColor(shown->answerLine1Color));
    showFitted(m_answerLine1, shown->answerLine1);
    showFitted(m_answerLine2, shown->answerLine2);
}

void MapWindow::renderCounts()
{
    // A count shows from its first answer on.
    const auto countText = [](int count) { return count > 0 ? mapCountText(count) : QString(); };
    m_correctCount->setCaption(countText(m_round.correct()));
    m_wrongCount->setCaption(countText(m_round.wrong()));
    m_percentBar->setFloodPercent(m_round.percent());
    m_answerBars[0]->setFloodPercent(m_round.percent());
    m_answerBars[1]->setFloodPercent(m_round.wrongPercent());
}

// ---- Pictures ------------------------------------------------------------------------------

void MapWindow::showLoadingPicture()
{
    m_loadingPanel->setCaption(QStringLiteral(" Loading Picture"));
    m_loadingPanel->show();
    m_loadingPanel->raise();
    m_noPicturePanel->raise();
}

void MapWindow::pictureCommandsEnabled(bool enabled)
{
    setPictureCommandsEnabled(m_pictureButton, m_actions.picture, enabled);
}

void MapWindow::showNoPicture()
{
    m_noPicturePanel->show();
    m_noPicturePanel->raise();
    pictureCommandsEnabled(false);
}

void MapWindow::showMapPicture(int pictureRow, bool questionMode)
{
    m_picture->clearPicture();
    m_pictureStem.clear();
    m_ctx.state.PictureCaption.clear();
    const std::optional<PictureEntry> entry =
        questionMode ? mapQuestionPicture(m_round.currentRecord()) : mapLocationPicture(pictureRow);
    if (questionMode)
        m_pictureFrame->setCaption(QString());
    if (entry) {
        m_pictureStem = entry->stem;
        m_ctx.state.PictureCaption = entry->caption;
        m_noPicturePanel->hide();
        pictureCommandsEnabled(true);
        m_picture->hide();
        m_picture->setStretch(false);
        PictureFile file = pictureFile(m_ctx.folder, m_pictureStem);
        if (!file.usable()) {
            showNoPicture();
            shared::pointerNormal(m_ctx);
            return;
        }
        // Fitted in design twips by the size its header gives, then shown at the frame's present
        // scale, decoded at the size shown.
        const QSize own = file.size();
        const QSize fitted =
            fitMapPicture(QSize(int(pxToTwips(own.width())), int(pxToTwips(own.height()))));
        const QPoint at =
            placeMapPicture(QSize(int(kPictureFrameWidth), int(kPictureFrameHeight)), fitted);
        const double sx = m_pictureFrame->width() / double(twipsToPx(kPictureFrameWidth));
        const double sy = m_pictureFrame->height() / double(twipsToPx(kPictureFrameHeight));
        m_picture->setGeometry(qRound(at.x() / 15.0 * sx), qRound(at.y() / 15.0 * sy),
                               qRound(fitted.width() / 15.0 * sx),
                               qRound(fitted.height() / 15.0 * sy));
        m_picture->setStretch(true);
        if (!m_picture->showPictureFile(file)) {
            showNoPicture();
            shared::pointerNormal(m_ctx);
            return;
        }
        m_picture->show();
    } else {
        showNoPicture();
    }
    m_loadingPanel->hide();
    shared::pointerNormal(m_ctx);
}

void MapWindow::showEnlargedPicture()
{
    if (m_picture->isHidden())
        return;
    openPicturePopup();
    shared::pointerNormal(m_ctx);
}

void MapWindow::openPicturePopup()
{
    showPicturePopup(*this, m_pictureStem);
}

// ---- Options, keys, exit -------------------------------------------------------------------

void MapWindow::sideSound()
{
    statusBar1()->setPanelText(1, QStringLiteral("Sound Information"));
    if (const auto dialog = m_ctx.activities.create(launch::SoundInformation, m_ctx)) {
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        showModal(m_ctx, dialog.get());
    }
    applyStatusCaption();
    activate();
}

bool MapWindow::windowKeyDown(QKeyEvent* event)
{
    QWidget* focus = focusWidget();
    if (event->key() == Qt::Key_F2) {
        const bool onButton =
            focus == m_exitButton || focus == m_startButton || focus == m_mapNextButton ||
            focus == m_pictureButton ||
            std::find(m_markers.begin(), m_markers.end(), focus) != m_markers.end();
        if (onButton)
            showEnlargedPicture();
        return onButton;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter presses the button with the focus, else the default button.
        auto* button = qobject_cast<QPushButton*>(focus);
        if (!button || !button->isEnabled())
            button = m_startButton;
        if (button->isEnabled())
            button->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

void MapWindow::saveMapColor()
{
    // The colour number is stored after one blank.
    const QString text = m_panelColorIsDefault
                             ? QStringLiteral("Default")
                             : QLatin1Char(' ') + QString::number(vbFromColor(panelColor()));
    shared::reportColorsSaved(m_ctx, m_ctx.settings.writeString(colorSlot(), text));
    m_panelColorIsDefault = false;
}

void MapWindow::unload()
{
    m_closing = true;
    if (m_panelColorUnsaved) {
        const MessageAnswer answer =
            shared::messageBox(m_ctx, QStringLiteral("Color Changes"),
                               QStringLiteral("Save changes made to Map Color?"),
                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes)
            saveMapColor();
        m_panelColorUnsaved = false;
    }
    releasePicture(m_ctx, m_picture);
    ActivityFrame::unload();
}

void MapWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_round = MapRound();
    m_pictureStem.clear();
    m_ctx.state.PictureName.clear();
}

} // namespace korvel::history
