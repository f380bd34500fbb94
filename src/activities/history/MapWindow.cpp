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
#include "HistoryPalette.h"
#include "MapLocations.h"
#include "MapPictureTables.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/LaunchTable.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/PicturePopup.h"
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

const QChar CR(13);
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
constexpr int kPictureSideButton = 2;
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
    Label1 = colorHolder();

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
    Panel3D16 = boldPanel(parent, "Panel3D16");
    place(Panel3D16, 0, 0, MapFrameWidth, MapFrameHeight);
    Panel3D15 = boldPanel(Panel3D16, "Panel3D15");
    Panel3D15->setBevelOuter(Bevel::Inset);
    place(Panel3D15, 90, 93, HistoryMapView::DesignWidth, HistoryMapView::DesignHeight);
    m_mapView = new HistoryMapView(Panel3D15);
    place(m_mapView, 0, 0, HistoryMapView::DesignWidth, HistoryMapView::DesignHeight);

    for (int i = 0; i < MapLocationCount; ++i) {
        const MapLocation loc = mapLocation(i);
        QLabel* label = new QLabel(loc.labelText, Panel3D15);
        label->setObjectName(indexedName("Label5", i));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setFont(smallBold(label->font()));
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, colorFromVb(kLabelBack));
        if (i == 0)
            pal.setColor(QPalette::WindowText, paletteColor(PaletteBlack));
        label->setPalette(pal);
        label->setGeometry(twipsRect(loc.labelRect.x(), loc.labelRect.y(), loc.labelRect.width(),
                                     loc.labelRect.height()));
        label->hide();
        Label5[std::size_t(i)] = label;
    }
    for (int i = 0; i < MapLocationCount; ++i) {
        const MapLocation loc = mapLocation(i);
        Command3D* marker = makeCommand(Panel3D15, indexedName("Command3D1", i), loc.markerCaption);
        place(marker, loc.markerAt.x(), loc.markerAt.y(), MapMarkerSize.width(),
              MapMarkerSize.height());
        marker->setForeColor(paletteColor(PaletteBlack));
        Command3D1[std::size_t(i)] = marker;
    }

    Panel3D17 = boldPanel(Panel3D15, "Panel3D17");
    place(Panel3D17, 7770, 2174, 855, 1087);
    Command2[1] = makeCommand(Panel3D17, QStringLiteral("Command2_1"), QStringLiteral("&Next"));
    place(Command2[1], 90, 90, 675, 430);
    Command2[1]->setEnabled(false);
    Command3 = makeCommand(Panel3D17, QStringLiteral("Command3"), QStringLiteral("&Picture"));
    place(Command3, 90, 550, 675, 445);
    Command3->setEnabled(false);
    for (QWidget* b : {static_cast<QWidget*>(Command2[1]), static_cast<QWidget*>(Command3)}) {
        QFont small = b->font();
        small.setBold(false);
        small.setPointSizeF(7.5);
        b->setFont(small);
    }

    Panel3D19 = boldPanel(Panel3D15, "Panel3D19");
    place(Panel3D19, 8610, 1631, 555, 1631);
    const double barLefts[2] = {120, 315};
    for (int k = 0; k < 2; ++k) {
        Panel3D* bar = makePanel(Panel3D19, indexedName("Panel3D20", k));
        bar->setBevelOuter(Bevel::Inset);
        bar->setBorderWidth(0);
        bar->setFloodType(Panel3D::Flood::BottomToTop);
        bar->setFloodShowPercent(false);
        bar->setFloodColor(paletteColor(k == 0 ? PaletteBlue : PaletteRed));
        place(bar, barLefts[k], 124, 135, 1227);
        Panel3D20[std::size_t(k)] = bar;
    }
    auto barLabel = [this](const char* name, const QString& text, int paletteIndex, double left) {
        QLabel* l = new QLabel(text, Panel3D19);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, paletteColor(paletteIndex));
        l->setPalette(pal);
        place(l, left - 60, 1380, 255, 220);
        return l;
    };
    Label3 = barLabel("Label3", QStringLiteral("C"), PaletteBlue, barLefts[0]);
    Label4 = barLabel("Label4", QStringLiteral("W"), PaletteRed, barLefts[1]);
}

void MapWindow::buildLowerPanel(QWidget* parent)
{
    Panel3D1 = boldPanel(parent, "Panel3D1");
    place(Panel3D1, 0, MapFrameHeight, MapFrameWidth, LowerPanelHeight);

    Panel3D9 = boldPanel(Panel3D1, "Panel3D9");
    place(Panel3D9, 90, 93, 9195, 1056);
    Panel3D2 = boldPanel(Panel3D9, "Panel3D2", 13.5);
    Panel3D2->setBevelOuter(Bevel::Inset);
    Panel3D2->setWordWrap(true);
    Panel3D2->setBackColor(colorFromVb(kQuestionBack));
    Panel3D2->setForeColor(paletteColor(PaletteBlack));
    Panel3D2->setCaption(kQuestionDesign);
    place(Panel3D2, 75, 93, 9015, 854);

    buildPicturePanel(Panel3D1);

    // The result's longest word must fit its narrow panel.
    Panel3D3 = boldPanel(Panel3D1, "Panel3D3", 15);
    Panel3D3->setWordWrap(true);
    Panel3D3->setCaption(kAnswerDesign);
    place(Panel3D3, 2070, 1134, 1815, 2143);

    Panel3D11 = boldPanel(Panel3D1, "Panel3D11");
    place(Panel3D11, 3870, 1134, 5415, 1211);
    auto answerLine = [this](const char* name, double top, double height) {
        Panel3D* p = boldPanel(Panel3D11, name, 13.5);
        p->setBevelOuter(Bevel::Inset);
        p->setBackColor(colorFromVb(kAnswerBack));
        p->setForeColor(paletteColor(PaletteBlue));
        place(p, 90, top, 5220, height);
        return p;
    };
    Panel3D4 = answerLine("Panel3D4", 93, 528);
    Panel3D4->setCaption(kInfoDesign);
    Panel3D5 = answerLine("Panel3D5", 606, 513);

    buildCountBoxes(Panel3D1);

    Panel3D14 = boldPanel(Panel3D1, "Panel3D14");
    place(Panel3D14, 7290, 2330, 1995, 947);
    Command2[0] = makeCommand(Panel3D14, QStringLiteral("Command2_0"), QStringLiteral("&Start"));
    place(Command2[0], 90, 116, 860, 714);
    Command2[0]->setDefault(true);
    Command1 = makeCommand(Panel3D14, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    place(Command1, 1050, 116, 845, 714);
}

void MapWindow::buildPicturePanel(Panel3D* parent)
{
    Panel3D21 = boldPanel(parent, "Panel3D21");
    Panel3D21->setCaption(kPictureDesign);
    place(Panel3D21, 90, 1134, kPictureFrameWidth, kPictureFrameHeight);
    Image1 = new ImageBox(Panel3D21);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorder(true);
    Image1->hide();
    Panel3D10 = boldPanel(Panel3D21, "Panel3D10", 13.5);
    Panel3D10->setWordWrap(true);
    place(Panel3D10, 60, 62, 1875, 2019);
    Panel3D10->hide();
    Panel3D23 = boldPanel(Panel3D21, "Panel3D23", 13.5);
    Panel3D23->setWordWrap(true);
    place(Panel3D23, 67, 85, kPictureSide, 1973);
    Panel3D23->hide();
}

void MapWindow::buildCountBoxes(Panel3D* parent)
{
    Panel3D12 = boldPanel(parent, "Panel3D12");
    place(Panel3D12, 3870, 2330, 3435, 947);
    auto box = [this](const char* outer, const QString& caption, double left, int paletteIndex,
                      const char* inner) {
        Panel3D* o = boldPanel(Panel3D12, outer);
        o->setCaption(caption);
        o->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        o->setForeColor(paletteColor(paletteIndex));
        place(o, left, 93, 1095, 761);
        Panel3D* i = boldPanel(o, inner, 12);
        i->setBevelOuter(Bevel::Inset);
        i->setForeColor(paletteColor(paletteIndex));
        place(i, 180, 300, 735, 360);
        return std::pair{o, i};
    };
    std::tie(Panel3D6, Panel3D13) =
        box("Panel3D6", QStringLiteral("Correct"), 90, PaletteBlue, "Panel3D13");
    std::tie(Panel3D7, Panel3D22) =
        box("Panel3D7", QStringLiteral("Wrong"), 1170, PaletteRed, "Panel3D22");
    std::tie(Panel3D8, Panel3D18) =
        box("Panel3D8", QStringLiteral("%"), 2250, PaletteBlack, "Panel3D18");
    place(Panel3D18, 180, 330, 735, 233);
    Panel3D18->setFontSize(8.25);
    Panel3D18->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D18->setFloodColor(paletteColor(PaletteBlue));
    Panel3D18->setForeColor(paletteColor(PaletteBlack));
}

void MapWindow::buildMenus()
{
    const MenuBuilder b(this);
    MapActions& a = m_actions;
    mO = b.menu(menuBar(), "mO", QStringLiteral("&Options"));
    a.mapColor = b.add(mO, "mOM", QStringLiteral("&Map Color"), [this] { changePanelColor(); });
    a.picture = b.add(mO, "mOP", QStringLiteral("&Picture"), [this] { showPicturePopup(); });
    a.picture->setEnabled(false);
    b.separator(mO, "mO1");
    a.start = b.add(mO, "mOS", QStringLiteral("&Start"), [this] { nextMapQuestion(); });
    a.next = b.add(mO, "mON", QStringLiteral("&Next"), [this] { nextMapQuestion(); });
    a.next->setVisible(false);
    b.separator(mO, "mO2");
    a.sound = b.add(mO, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    b.separator(mO, "mO3");
    a.exit = b.add(mO, "mOE", QStringLiteral("E&xit"), [this] { exitMap(); });
    a.help = b.barItem(menuBar(), "mH", QStringLiteral("&Help"), [this] { showActivityHelp(); });
}

void MapWindow::wireControls()
{
    for (int i = 0; i < MapLocationCount; ++i)
        connect(Command3D1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { checkMapAnswer(i); });
    for (Command3D* c : Command2)
        connect(c, &QPushButton::clicked, this, &MapWindow::nextMapQuestion);
    connect(Command3, &QPushButton::clicked, this, &MapWindow::showPicturePopup);
    connect(Command1, &QPushButton::clicked, this, &MapWindow::exitMap);
    connect(Image1, &ImageBox::clicked, this, &MapWindow::showEnlargedPicture);

    // Right clicks on the window, its panels, buttons, markers, place labels, "W" and the images.
    const QList<QWidget*> popups{wallpaper(), Image1, Label4, Command1, Command3};
    addPopupControls(popups, findChildren<Panel3D*>(), Command3D1, Label5, Command2);

    SideButton color = panelColorButton();
    color.caption = QStringLiteral("Map Color");
    const SideButton picture{QStringLiteral("Picture"),
                             drawnToolbarIcon(QStringLiteral("\u25a3"), QColor(0x6a1b9a)),
                             [this] { showPicturePopup(); }};
    SideButton sound = soundButton();
    sound.run = [this] { sideSound(); };
    SideButton exit = exitButton();
    exit.run = [this] { exitMap(); };
    setSideButtons({color, picture, sound, helpButton(), exit});

    m_frame.contentPanel = m_panels;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.startButton = Command2[0];
    m_frame.cancelButton = Command1;
    m_frame.helpContextId = kHelpTopic;
    m_frame.statusShowsCaption = true;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {Panel3D15};
    m_frame.fallbackColor = kMapFallback;
    m_frame.colorStatusText = QStringLiteral("Map Color");
    m_frame.savePrompt = QStringLiteral("Map Color?");
    // The markers' red captions and the black lines would vanish on these.
    m_frame.refusesColor = [](const QColor& c) {
        const VbColor v = vbFromColor(c);
        return v == vbFromColor(paletteColor(PaletteBlack)) ||
               v == vbFromColor(paletteColor(PaletteRed)) || v == vbFromColor(paletteColor(12));
    };
}

// ---- Load, activation, layout --------------------------------------------------------------

void MapWindow::load()
{
    fitToMainWindow();
    disableLauncherButtons({15, 26, 27});
    applyBackground();
    placeWallpaper();
    applyToolbarStates();
    resetActivityState();

    // The whole file is checked: a record that does not read stops the load, so no part of a
    // damaged file is ever asked.
    const MapQuestionsRead read = readMapQuestionsFile(m_ctx.folder);
    if (!read.ok()) {
        shared::loadErrorProtocol(m_ctx, read.problem->place(QLatin1String(MapQuestionsFileName)));
        return;
    }
    m_quiz.load(read.questions, *m_ctx.services.random);

    Panel3D23->setCaption(QStringLiteral("No Picture") + CR + QStringLiteral("Currently") + CR +
                          QStringLiteral("Available"));
    Image1->clearPicture();
    const QColor holder = defaultColor();
    for (Panel3D* p : findChildren<Panel3D*>()) {
        if (p != Panel3D2 && p != Panel3D4 && p != Panel3D5 && p != Panel3D15)
            p->setBackColor(holder);
    }
    loadPanelColor();
    redockSideToolbars();
}

void MapWindow::activate()
{
    toolbar1()->update();
    restoreLauncherLayout();
    layoutMapPanels();
    shared::runEvents();
    m_panels->show();
    if (Command2[0]->isEnabled())
        Command2[0]->setFocus();
    shared::pointerNormal(m_ctx);
    closeIfLoadFailed();
}

void MapWindow::layoutMapPanels()
{
    const double H = m_ctx.state.MainHeight;
    // The map frame's height as shown; the lower panel's height does not enter the centring.
    const double scale =
        Panel3D16->height() > 0 ? double(Panel3D16->height()) / twipsToPx(MapFrameHeight) : 1.0;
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

void MapWindow::applyPanelColor(QWidget* panel, const QColor& color)
{
    ActivityFrame::applyPanelColor(panel, color);
    if (auto* p = qobject_cast<Panel3D*>(panel))
        p->setBackColor(color);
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

void MapWindow::resetDisplays()
{
    Image1->hide();
    Command2[1]->setFocusPolicy(Qt::NoFocus);
    setPictureCommandsEnabled(false);
    m_actions.start->setVisible(false);
    m_actions.next->setVisible(true);
    m_actions.next->setEnabled(true);
    Command2[0]->setText(QStringLiteral("&Next"));
    Panel3D3->setForeColor(paletteColor(PaletteBlack));
    Panel3D3->setCaption(kAnswerDesign);
    Panel3D4->setCaption(QString());
    Panel3D5->setCaption(QString());
    for (int i = 0; i < MapLocationCount; ++i) {
        Command3D1[std::size_t(i)]->setForeColor(paletteColor(PaletteBlack));
        Label5[std::size_t(i)]->hide();
    }
}

void MapWindow::nextMapQuestion()
{
    if (m_closing || m_ctx.state.ActivityMode == ProgramState::LoadError)
        return;
    resetDisplays();
    for (Command3D* c : Command2)
        c->setEnabled(false);
    m_actions.next->setEnabled(false);
    m_quiz.nextQuestion(*m_ctx.services.random,
                        [this] { shared::showAllDisplayed(m_ctx, QStringLiteral("Questions")); });
    showMapPicture(-1, true);
    showFitted(Panel3D2, m_quiz.currentQuestion().question);
}

void MapWindow::checkMapAnswer(int marker)
{
    const MapAnswer a = m_quiz.answer(marker);
    if (a.kind == MapAnswerKind::StartFirst || a.kind == MapAnswerKind::NextFirst) {
        m_ctx.services.sound->beep();
        shared::messageBox(m_ctx, kBoxTitle,
                           a.kind == MapAnswerKind::StartFirst
                               ? QStringLiteral("Please Click Start to Begin")
                               : QStringLiteral("Please Click Next to Continue"),
                           MessageIcon::Exclamation);
        return;
    }
    showAnswer(a);
    const bool right = a.kind == MapAnswerKind::Right;
    // Shown before the sound and the pause, which block the window.
    m_panels->repaint();
    if (right) {
        shared::playCorrectSound(m_ctx);
    } else {
        shared::playIncorrectSound(m_ctx);
        shared::waitOneSecond(m_ctx);
    }
    if (m_closing)
        return;
    showMapPicture(a.pictureRow, false);
    shared::pointerNormal(m_ctx);
}

void MapWindow::showAnswer(const MapAnswer& a)
{
    const bool right = a.kind == MapAnswerKind::Right;
    showLoadingPicture();
    if (!right)
        shared::pointerNoDrop(m_ctx);
    const auto label = [this](int i, int paletteIndex) {
        if (i < 0 || i >= MapLocationCount)
            return;
        QLabel* l = Label5[std::size_t(i)];
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, paletteColor(paletteIndex));
        l->setPalette(pal);
        // A text wider than its label widens it about its centre rather than losing its ends.
        const int needed = l->fontMetrics().horizontalAdvance(l->text()) + 6;
        if (l->width() < needed)
            l->setGeometry(l->x() - (needed - l->width()) / 2, l->y(), needed, l->height());
        l->show();
        l->raise();
    };
    if (a.rightMarker >= 0)
        Command3D1[std::size_t(a.rightMarker)]->setForeColor(paletteColor(PaletteBlue));
    if (!right) {
        label(a.clickedMarker, PaletteRed);
        Command3D1[std::size_t(a.clickedMarker)]->setForeColor(paletteColor(PaletteRed));
    }
    label(a.rightMarker, PaletteBlue);
    Panel3D3->setForeColor(paletteColor(a.resultPalette));
    Panel3D3->setCaption(a.resultText);
    Panel3D4->setForeColor(paletteColor(a.answerLine1Palette));
    showFitted(Panel3D4, a.answerLine1);
    showFitted(Panel3D5, a.answerLine2);
    if (right) {
        Panel3D13->setCaption(mapCountText(m_quiz.correct()));
        Panel3D10->setCaption(QString());
    } else {
        Panel3D22->setCaption(mapCountText(m_quiz.wrong()));
    }
    Panel3D18->setFloodPercent(a.percent);
    for (Command3D* c : Command2)
        c->setEnabled(true);
    m_actions.next->setEnabled(true);
    if (a.firstOfPass) {
        Command2[0]->setText(QStringLiteral("&Next"));
        Command2[1]->setText(QStringLiteral("Next"));
    }
    Command2[0]->setFocus();
    Panel3D20[0]->setFloodPercent(a.percent);
    Panel3D20[1]->setFloodPercent(a.wrongPercent);
}

// ---- Pictures ------------------------------------------------------------------------------

void MapWindow::showLoadingPicture()
{
    Panel3D10->setCaption(QStringLiteral(" Loading Picture"));
    Panel3D10->show();
    Panel3D10->raise();
    Panel3D23->raise();
}

void MapWindow::setPictureCommandsEnabled(bool enabled)
{
    Command3->setEnabled(enabled);
    m_actions.picture->setEnabled(enabled);
    toolbar2()->setButtonEnabled(kPictureSideButton, enabled);
}

void MapWindow::showMapPicture(int pictureRow, bool questionMode)
{
    Image1->clearPicture();
    m_pictureStem.clear();
    m_ctx.state.PictureCaption.clear();
    const std::optional<PictureEntry> entry =
        questionMode ? mapQuestionPicture(m_quiz.currentRecord()) : mapLocationPicture(pictureRow);
    if (questionMode)
        Panel3D21->setCaption(QString());
    if (entry) {
        m_pictureStem = entry->stem;
        m_ctx.state.PictureCaption = entry->caption;
        Panel3D23->hide();
        setPictureCommandsEnabled(true);
        Image1->hide();
        Image1->setStretch(false);
        const QString path = m_ctx.folder.find(m_pictureStem + QStringLiteral(".bmp"));
        QPixmap picture;
        if (path.isEmpty() || !picture.load(path)) {
            Panel3D23->show();
            Panel3D23->raise();
            setPictureCommandsEnabled(false);
            shared::pointerNormal(m_ctx);
            return;
        }
        Image1->setPicture(picture);
        // Fitted in design twips, then shown at the frame's present scale.
        const QSize fitted =
            fitMapPicture(QSize(int(pxToTwips(picture.width())), int(pxToTwips(picture.height()))));
        const QPoint at =
            placeMapPicture(QSize(int(kPictureFrameWidth), int(kPictureFrameHeight)), fitted);
        const double sx = Panel3D21->width() / double(twipsToPx(kPictureFrameWidth));
        const double sy = Panel3D21->height() / double(twipsToPx(kPictureFrameHeight));
        Image1->setGeometry(qRound(at.x() / 15.0 * sx), qRound(at.y() / 15.0 * sy),
                            qRound(fitted.width() / 15.0 * sx),
                            qRound(fitted.height() / 15.0 * sy));
        Image1->setStretch(true);
        Image1->show();
    } else {
        Panel3D23->show();
        Panel3D23->raise();
        setPictureCommandsEnabled(false);
    }
    Panel3D10->hide();
    shared::pointerNormal(m_ctx);
}

void MapWindow::showEnlargedPicture()
{
    if (Image1->isHidden())
        return;
    showPicturePopup();
    shared::pointerNormal(m_ctx);
}

void MapWindow::showPicturePopup()
{
    shared::pointerBusy(m_ctx);
    m_ctx.state.PictureName = m_pictureStem;
    auto* popup = new PicturePopup(m_ctx, this);
    showModal(m_ctx, popup);
    delete popup;
    activate();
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
            focus == Command1 || focus == Command2[0] || focus == Command2[1] ||
            focus == Command3 ||
            std::find(Command3D1.begin(), Command3D1.end(), focus) != Command3D1.end();
        if (onButton)
            showEnlargedPicture();
        return onButton;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter presses the button with the focus, else the default button.
        auto* button = qobject_cast<QPushButton*>(focus);
        if (!button || !button->isEnabled())
            button = Command2[0];
        if (button->isEnabled())
            button->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

void MapWindow::exitMap()
{
    close();
}

void MapWindow::saveMapColor()
{
    // The colour number is stored after one blank.
    const QString text = PanelColorIsDefault == 1
                             ? QStringLiteral("Default")
                             : QLatin1Char(' ') + QString::number(vbFromColor(panelColor()));
    m_ctx.settings.writeString(colorSlot(), text);
    PanelColorIsDefault = 0;
}

void MapWindow::unload()
{
    m_closing = true;
    if (PanelColorChanged == 1) {
        const MessageAnswer answer =
            shared::messageBox(m_ctx, QStringLiteral("Color Changes"),
                               QStringLiteral("Save changes made to Map Color?"),
                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes)
            saveMapColor();
        PanelColorChanged = 0;
    }
    Image1->resize(1, 1);
    Image1->clearPicture();
    m_ctx.state.PictureName.clear();
    ActivityFrame::unload();
}

void MapWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_quiz = MapQuiz();
    m_pictureStem.clear();
    m_ctx.state.PictureName.clear();
}

} // namespace korvel::history
