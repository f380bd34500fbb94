#include "HistoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include "EventPictureTable.h"
#include "HistoryEvents.h"
#include "PictureFit.h"
#include "ResultControls.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/PicturePopup.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::history {

namespace {

const QChar CR(13);
const QString kStart = QStringLiteral("&Start");
const QString kNext = QStringLiteral("&Next");
const QString kCheck = QStringLiteral("&Check");
const QString kReviewIcon = QStringLiteral("12.Ico");
constexpr VbColor kFallbackColor = 0x008000; // green
const QColor kGaugeFace(0xFA, 0xF6, 0xE8);

// The side toolbar's buttons, 1-based.
enum SideButtonIndex { SidePanelColor = 1, SidePicture, SideCheck, SideSound, SideHelp, SideExit };

// The percentage bars: fill colour, label and the label's designer name.
struct BarRow {
    VbColor fill;
    const char* label;
    const char* labelName;
    double left;
};
constexpr BarRow kBars[] = {
    {0x800000, "Correct ", "Label1", 195},
    {0x00FFFF, "1Yr", "Label3", 750},
    {0x800080, "2Yr", "Label4", 1290},
    {0x000080, "No", "Label2", 1845},
};

// The count panels: designer name, design caption, left and width.
struct CountRow {
    const char* name;
    const char* caption;
    double left;
    double width;
};
constexpr CountRow kCounts[] = {
    {"Panel3D10", " Correct:", 90, 1800},
    {"Panel3D11", "Within 1 Year:", 1920, 2580},
    {"Panel3D12", " Within 2 Years:", 4530, 2670},
    {"Panel3D13", " No:", 7230, 1680},
};
constexpr YearOutcome kCountOutcomes[] = {YearOutcome::Exact, YearOutcome::WithinOne,
                                          YearOutcome::WithinTwo, YearOutcome::Wrong};

// The step buttons: caption, left, top.
struct StepRow {
    const char* caption;
    double left;
    double top;
};
constexpr StepRow kSteps[] = {
    {" Decrease &1 Year ", 100, 155},
    {"&Increase 1 Year", 1860, 155},
    {"Decrease &5 Years", 100, 770},
    {"Increase 5 &Years", 1860, 770},
};

// A percentage bar filling from the bottom, its figure in one text colour over the whole bar, so
// that white reads on the dark fills and black on the light ones.
class PercentBar : public Panel3D {
public:
    using Panel3D::Panel3D;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Panel3D::paintEvent(event);
        QPainter p(this);
        p.setFont(font());
        const QString figure = QString::number(floodPercent()) + QLatin1Char('%');
        const QRect r = innerRect();
        // A thin rim in the opposite shade keeps the figure readable where the fill edge
        // crosses it.
        const QColor text = foreColor();
        p.setPen(text.lightness() > 127 ? QColor(Qt::black) : QColor(Qt::white));
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            p.drawText(r.translated(d), Qt::AlignCenter, figure);
        p.setPen(text);
        p.drawText(r, Qt::AlignCenter, figure);
    }
};

void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void setPoints(QWidget* w, qreal points, bool bold)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

ResultPanel* makeResultPanel(QWidget* parent, const QString& name)
{
    auto* p = new ResultPanel(parent);
    p->setObjectName(name);
    return p;
}

Panel3D* titledPanel(QWidget* parent, const QString& name, const QString& caption)
{
    Panel3D* p = makePanel(parent, name);
    p->setCaption(caption);
    p->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    p->setBevelInner(Bevel::Inset);
    setPoints(p, 9, true);
    return p;
}

QString yearText(int year)
{
    return QString::number(year);
}

} // namespace

HistoryWindow::HistoryWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form8a"), QStringLiteral("Label5"), QStringLiteral("Image2")},
                    parent)
{
    setWindowTitle(QStringLiteral("Church History Activity"));
    buildControls();
    buildMenus();
    wireControls();
    setFrameParameters();
    load();
}

HistoryWindow::~HistoryWindow() = default;

// ---- Controls ------------------------------------------------------------------------------

void HistoryWindow::buildControls()
{
    Panel3D14 = makePanel(this, QStringLiteral("Panel3D14"));
    Panel3D14->setBevelInner(Bevel::Inset);
    Panel3D14->setBevelWidth(2);
    place(Panel3D14, 0, 0, DesignPanelWidth, DesignPanelHeight);
    Panel3D14->hide();

    buildScoreArea();
    buildYearArea();
    buildPictureArea();
    buildCommandArea();
    buildTextArea();
}

void HistoryWindow::buildScoreArea()
{
    Panel3D6 =
        titledPanel(Panel3D14, QStringLiteral("Panel3D6"), QStringLiteral("Performance Gauge"));
    place(Panel3D6, 195, 158, 2535, 1775);
    Gauge1 = new Gauge(Panel3D6);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    place(Gauge1, 150, 615, 975, 735);
    Panel3D8 = makePanel(Gauge1, QStringLiteral("Panel3D8"));
    Panel3D8->setCaption(QStringLiteral("0%"));
    Panel3D8->setBevelOuter(Bevel::None);
    Panel3D8->setBackColor(kGaugeFace);
    setPoints(Panel3D8, 8, true);
    place(Panel3D8, 195, 442, 645, 270);
    Panel3D19 = makePanel(Panel3D6, QStringLiteral("Panel3D19"));
    Panel3D19->setBevelOuter(Bevel::Inset);
    Panel3D19->setWordWrap(true);
    setPoints(Panel3D19, 9, true);
    place(Panel3D19, 1155, 602, 1245, 963);

    Panel3D16 =
        titledPanel(Panel3D14, QStringLiteral("Panel3D16"), QStringLiteral("Percentage Display"));
    place(Panel3D16, 195, 1965, 2535, 2376);
    for (int i = 0; i < 4; ++i) {
        const BarRow& row = kBars[i];
        auto* bar = new PercentBar(Panel3D16);
        bar->setObjectName(indexedName("Panel3D17", i));
        bar->setBevelOuter(Bevel::Inset);
        bar->setFloodType(Panel3D::Flood::BottomToTop);
        bar->setFloodShowPercent(false);
        bar->setFloodColor(colorFromVb(row.fill));
        bar->setForeColor(paletteColor(PaletteBlack));
        setPoints(bar, 7, true);
        place(bar, row.left, 441, 495, 1625);
        Panel3D17[std::size_t(i)] = bar;
        auto* label = new ResultLabel(QString::fromLatin1(row.label), Panel3D16);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setPoints(label, 8, true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colorFromVb(row.fill));
        label->setPalette(pal);
        // Centred over its bar, wide enough for "Correct".
        place(label, row.left - 120, 2085, 735, 255);
        barLabels[std::size_t(i)] = label;
    }
}

void HistoryWindow::buildYearArea()
{
    Panel3D1[0] = makeResultPanel(Panel3D14, indexedName("Panel3D1", 0));
    Panel3D1[0]->setCaption(yearText(HistoryActivity::StartYear));
    Panel3D1[0]->setBevelInner(Bevel::Inset);
    setPoints(Panel3D1[0], 28, true);
    place(Panel3D1[0], 3735, 253, 1905, 929);

    Panel3D5 = makePanel(Panel3D14, QStringLiteral("Panel3D5"));
    Panel3D5->setBevelInner(Bevel::Inset);
    place(Panel3D5, 3555, 1249, 2295, 702);
    HScroll1 = new QScrollBar(Qt::Horizontal, Panel3D5);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(FirstHistoryYear, LastHistoryYear);
    HScroll1->setValue(HistoryActivity::StartYear);
    place(HScroll1, 70, 101, 2160, 507);

    Panel3D3 = makePanel(Panel3D14, QStringLiteral("Panel3D3"));
    Panel3D3->setBevelInner(Bevel::Inset);
    setPoints(Panel3D3, 22, true);
    place(Panel3D3, 2865, 2015, 3675, 1444);
    for (int i = 0; i < 4; ++i) {
        const StepRow& row = kSteps[i];
        Command3[std::size_t(i)] =
            makeCommand(Panel3D3, indexedName("Command3", i), QString::fromLatin1(row.caption));
        setPoints(Command3[std::size_t(i)], 9, false);
        place(Command3[std::size_t(i)], row.left, row.top, 1715, 535);
    }
    Line1[0] = new QFrame(Panel3D3);
    Line1[0]->setFrameShape(QFrame::HLine);
    place(Line1[0], 100, 700, 3475, 60);
    Line1[1] = new QFrame(Panel3D3);
    Line1[1]->setFrameShape(QFrame::VLine);
    place(Line1[1], 1808, 155, 60, 1150);
    for (int i = 0; i < 2; ++i) {
        Line1[std::size_t(i)]->setObjectName(indexedName("Line1", i));
        Line1[std::size_t(i)]->setFrameShadow(QFrame::Sunken);
        Line1[std::size_t(i)]->hide();
    }

    Panel3D4 = makePanel(Panel3D14, QStringLiteral("Panel3D4"));
    Panel3D4->setBevelInner(Bevel::Inset);
    place(Panel3D4, 2865, 3514, 3675, 821);
    Command3D6 = new ResultButton(kCheck, Panel3D4);
    Command3D6->setObjectName(QStringLiteral("Command3D6"));
    setPoints(Command3D6, 12, true);
    place(Command3D6, 115, 155, 3430, 501);
}

void HistoryWindow::buildPictureArea()
{
    Panel3D20 = makePanel(Panel3D14, QStringLiteral("Panel3D20"));
    Panel3D20->setBevelInner(Bevel::Inset);
    place(Panel3D20, 6660, 158, 2520, 2558);
    Image1 = new ImageBox(Panel3D20);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    Panel3D21 = makePanel(Panel3D20, QStringLiteral("Panel3D21"));
    Panel3D22 = makePanel(Panel3D20, QStringLiteral("Panel3D22"));
    Panel3D22->setCaption(QStringLiteral("Picture Area"));
    for (Panel3D* p : {Panel3D21, Panel3D22}) {
        p->setBevelOuter(Bevel::None);
        p->setWordWrap(true);
        setPoints(p, 12, true);
        place(p, 90, 90, 2340, 2378);
    }
    Panel3D21->hide();
}

void HistoryWindow::buildCommandArea()
{
    Panel3D18 = makePanel(Panel3D14, QStringLiteral("Panel3D18"));
    Panel3D18->setBevelInner(Bevel::Inset);
    place(Panel3D18, 6660, 2778, 2520, 1546);
    Frame1 = makeFrame(Panel3D18, QStringLiteral("Frame1"), QStringLiteral("&Displays"));
    {
        // The neutral colour every inner panel takes at load.
        QPalette pal = Frame1->palette();
        pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        Frame1->setPalette(pal);
        Frame1->setAutoFillBackground(true);
    }
    place(Frame1, 120, 101, 2295, 740);
    Option3D1[0] = makeOption(Frame1, "Option3D1", 0, QStringLiteral("Off"));
    Option3D1[1] = makeOption(Frame1, "Option3D1", 1, QStringLiteral("On"));
    place(Option3D1[0], 105, 300, 600, 330);
    place(Option3D1[1], 690, 300, 600, 330);
    Option3D1[1]->setChecked(true);
    Command5 = makeCommand(Frame1, QStringLiteral("Command5"), QStringLiteral("&Picture"));
    Command5->setEnabled(false);
    place(Command5, 1305, 255, 900, 420);

    Command1 = makeCommand(Panel3D18, QStringLiteral("Command1"), kStart);
    Command1->setDefault(true);
    place(Command1, 120, 903, 1115, 501);
    Command2 = makeCommand(Panel3D18, QStringLiteral("Command2"), QStringLiteral("E&xit"));
    place(Command2, 1300, 903, 1115, 501);
}

void HistoryWindow::buildTextArea()
{
    Panel3D2 = makePanel(Panel3D14, QStringLiteral("Panel3D2"));
    Panel3D2->setCaption(QStringLiteral("Questions Will Be Displayed Here."));
    Panel3D2->setBevelInner(Bevel::Inset);
    Panel3D2->setWordWrap(true);
    setPoints(Panel3D2, 12, true);
    place(Panel3D2, 195, 4363, 9000, 775);

    Panel3D1[1] = makeResultPanel(Panel3D14, indexedName("Panel3D1", 1));
    Panel3D1[1]->setCaption(
        QStringLiteral("If Year is Correct - Additional Information Is Displayed here."));
    Panel3D1[1]->setBevelInner(Bevel::Inset);
    Panel3D1[1]->setWordWrap(true);
    setPoints(Panel3D1[1], 10, true);
    place(Panel3D1[1], 195, 5156, 9000, 899);

    Panel3D7 = makePanel(Panel3D14, QStringLiteral("Panel3D7"));
    Panel3D7->setBevelInner(Bevel::Inset);
    place(Panel3D7, 195, 6100, 9000, 866);
    for (int i = 0; i < 4; ++i) {
        const CountRow& row = kCounts[i];
        Panel3D* p = makeResultPanel(Panel3D7, QString::fromLatin1(row.name));
        p->setCaption(QString::fromLatin1(row.caption));
        p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        p->setBevelOuter(Bevel::Inset);
        setPoints(p, 11, true);
        place(p, row.left, 90, row.width, 681);
        countPanels[std::size_t(i)] = p;
    }
}

void HistoryWindow::buildMenus()
{
    const MenuBuilder b(this);
    HistoryActions& a = m_actions;
    mO = b.menu(menuBar(), "mO", QStringLiteral("&Options"));
    QMenu* displays = b.sub(mO, "mOD", QStringLiteral("&Display(s)"));
    a.displays = displays->menuAction();
    a.displaysOff = b.add(
        displays, "mODO", QStringLiteral("&Off"), [this] { chooseDisplaysFromMenu(0); }, true);
    a.displaysOn = b.add(
        displays, "mODOn", QStringLiteral("O&n"), [this] { chooseDisplaysFromMenu(1); }, true);
    a.displaysOn->setChecked(true);
    a.panelColor = b.add(mO, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    b.separator(mO, "mO2");
    a.picture = b.add(mO, "mOP", QStringLiteral("&Picture"), [this] {
        showEnlargedPicture();
        focusCheckButton();
    });
    a.picture->setEnabled(false);
    b.separator(mO, "mO3");
    a.check = b.add(mO, "mOChk", QStringLiteral("&Check"), [this] { checkYearAnswer(); });
    a.check->setEnabled(false);
    a.checkSeparator = b.separator(mO, "mO1");
    a.start = b.add(mO, "mOS", kStart, [this] { nextHistoryQuestion(); });
    a.next = b.add(mO, "mON", kNext, [this] { nextHistoryQuestion(); });
    a.next->setVisible(false);
    b.separator(mO, "mO4");
    a.sound = b.add(mO, "mOSO", QStringLiteral("So&und"), [this] { showSound(false); });
    b.separator(mO, "mO5");
    a.exit = b.add(mO, "mOE", QStringLiteral("E&xit"), [this] { exitActivity(); });
    b.barItem(menuBar(), "mH", QStringLiteral("&Help"), [this] { showActivityHelp(); });
}

void HistoryWindow::wireControls()
{
    connect(Command1, &QPushButton::clicked, this, &HistoryWindow::nextHistoryQuestion);
    connect(Command2, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(Command3D6, &QPushButton::clicked, this, &HistoryWindow::checkYearAnswer);
    for (int i = 0; i < 4; ++i)
        connect(Command3[std::size_t(i)], &QPushButton::clicked, this, [this, i] { stepYear(i); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        showEnlargedPicture();
        focusCheckButton();
    });
    connect(Image1, &ImageBox::clicked, this, &HistoryWindow::showEnlargedPicture);
    connect(HScroll1, &QScrollBar::valueChanged, this, &HistoryWindow::scrollYear);
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDisplaysOptionClicked(o->index()); });

    QList<QWidget*> popups{Panel3D14, Panel3D6,  Gauge1,    Panel3D8,  Panel3D19,  Panel3D16,
                           Panel3D5,  HScroll1,  Panel3D3,  Panel3D4,  Command3D6, Panel3D20,
                           Image1,    Panel3D21, Panel3D22, Panel3D18, Frame1,     Command5,
                           Command1,  Command2,  Panel3D2,  Panel3D7,  wallpaper()};
    addPopupControls(popups, Panel3D17, barLabels, Panel3D1, Command3, Option3D1, countPanels);
}

void HistoryWindow::setFrameParameters()
{
    SideButton sound = soundButton();
    sound.caption = QStringLiteral("Sound Information");
    sound.run = [this] { showSound(true); };
    setSideButtons(
        {panelColorButton(),
         {QStringLiteral("Picture"), drawnToolbarIcon(QStringLiteral("\u25a3"), QColor(0x6a1b9a)),
          [this] {
              showEnlargedPicture();
              focusCheckButton();
          }},
         {QStringLiteral("Check"), drawnToolbarIcon(QStringLiteral("\u2713"), QColor(0x2e7d32)),
          [this] { checkYearAnswer(); }},
         sound,
         helpButton(),
         exitButton()});
    toolbar2()->setButtonEnabled(SidePicture, false);
    toolbar2()->setButtonEnabled(SideCheck, false);

    m_frame.contentPanel = Panel3D14;
    m_frame.startButton = Command1;
    m_frame.cancelButton = Command2;
    m_frame.launchVariables = {&ProgramState::ReviewMode};
    m_frame.panelTopOffset = 100;
    m_frame.coloredPanels = {Panel3D14};
    m_frame.fallbackColor = kFallbackColor;
    m_frame.savePrompt = QStringLiteral("Panel Colors?");
    m_frame.colorStatusText = QStringLiteral("Panel Color");
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
}

// ---- Load and activation -------------------------------------------------------------------

void HistoryWindow::load()
{
    ProgramState& s = m_ctx.state;
    m_review = s.ReviewMode == 1;
    // The review leaves the sound settings to the main window.
    m_frame.servesSoundDialog = !m_review;
    loadFrameStart();
    keepWallpaperDesignSize();
    s.PictureSwitch = 0;
    disableLauncherButtons({m_review ? 14 : 13});
    Panel3D21->setCaption(QStringLiteral("No Picture") + CR + QStringLiteral("Currently") + CR +
                          QStringLiteral("Available"));
    if (m_review)
        layoutHistoryReview();
    setDisplays(1);
    for (Command3D* c : Command3)
        c->setEnabled(false);
    // No event to check before the first Start.
    Command3D6->setEnabled(false);
    if (!loadHistoryEvents())
        return;
    layoutModePanels();
    giveNeutralColor();
    loadFrameEnd();
}

bool HistoryWindow::loadHistoryEvents()
{
    // The whole timeline is checked: a record that does not read stops the load, so no part of a
    // damaged file is ever played.
    const HistoryEventsRead read = readTimelineFile(m_ctx.folder);
    if (!read.ok()) {
        shared::loadErrorProtocol(m_ctx, read.problem->place(QLatin1String(TimelineFileName)));
        return false;
    }
    m_activity.load(read.events, *m_ctx.services.random);
    return true;
}

void HistoryWindow::layoutHistoryReview()
{
    Panel3D6->hide();
    Panel3D16->hide();
    Frame1->setTitle(QStringLiteral("&Display"));
    moveDown(Panel3D1[0], 550);
    moveDown(Panel3D3, 520);
    m_actions.check->setVisible(false);
    m_actions.checkSeparator->setVisible(false);
    toolbar2()->setButtonEnabled(SideCheck, false);
}

void HistoryWindow::layoutModePanels()
{
    if (m_review) {
        Panel3D3->setCaption(QStringLiteral("Review"));
        for (QWidget* w : {static_cast<QWidget*>(HScroll1), static_cast<QWidget*>(Panel3D4),
                           static_cast<QWidget*>(Panel3D5), static_cast<QWidget*>(Panel3D7),
                           static_cast<QWidget*>(Command3D6)})
            w->hide();
        for (Command3D* c : Command3)
            c->hide();
        loadIcon(kReviewIcon);
        return;
    }
    for (QFrame* line : Line1)
        line->show();
    HScroll1->setValue(HistoryActivity::StartYear);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
}

void HistoryWindow::giveNeutralColor()
{
    const QColor neutral = Frame1->palette().color(QPalette::Window);
    QList<Panel3D*> panels{Panel3D2,  Panel3D1[0], Panel3D1[1], Panel3D3,  Panel3D4,
                           Panel3D5,  Panel3D6,    Panel3D7,    Panel3D16, Panel3D18,
                           Panel3D19, Panel3D20,   Panel3D21,   Panel3D22};
    for (Panel3D* p : countPanels)
        panels.append(p);
    for (Panel3D* p : Panel3D17)
        panels.append(p);
    for (Panel3D* p : panels)
        p->setBackColor(neutral);
    for (ResultLabel* label : barLabels)
        label->setSurfaceColor(neutral);
}

void HistoryWindow::keepWallpaperDesignSize()
{
    // This window's wallpaper stands at its own size in the top left corner, not stretched.
    QLabel* paper = wallpaper();
    paper->setScaledContents(false);
    const QPixmap picture = paper->pixmap();
    if (!picture.isNull())
        paper->setGeometry(QRect(QPoint(0, 0), picture.size()));
}

void HistoryWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    keepWallpaperDesignSize();
}

void HistoryWindow::loadIcon(const QString& name)
{
    const QString path = m_ctx.folder.find(name);
    if (path.isEmpty() || !QImageReader(path).canRead())
        return;
    setWindowIcon(QIcon(path));
    m_iconFileName = name;
}

void HistoryWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    shared::runEvents();
    const double gaugeWidth = pxToTwips(Gauge1->width());
    const double gaugeHeight = pxToTwips(Gauge1->height());
    const double labelWidth = pxToTwips(Panel3D8->width());
    Panel3D8->move(twipsToPx(gaugeWidth / 2 - labelWidth / 2 + 30),
                   twipsToPx(gaugeHeight / 2 + 75));
    shared::pointerNormal(m_ctx);
    if (closeIfLoadFailed())
        return;
    Panel3D14->show();
    focusStart();
    setPoints(Panel3D1[1], m_ctx.state.DisplayMode == 0 ? 14 : 10, true);
}

int HistoryWindow::helpContextId() const
{
    return m_review ? 4016 : 4015;
}

SettingSlot HistoryWindow::colorSlot() const
{
    return m_review ? records::HistoryReviewColorSlot : records::HistoryActivityColorSlot;
}

void HistoryWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_activity = HistoryActivity();
    m_displaysOn = true;
    m_pictureStem.clear();
    m_ctx.state.ScratchText.clear();
    m_ctx.state.PictureName.clear();
}

void HistoryWindow::unload()
{
    // The picture goes first, so nothing of it is drawn while the window closes.
    Image1->clearPicture();
    Image1->resize(1, 1);
    ActivityFrame::unload();
    m_ctx.state.PictureName.clear();
    m_ctx.state.PictureSwitch = 99;
}

double HistoryWindow::scaleX() const
{
    return double(Panel3D14->width()) / twipsToPx(DesignPanelWidth);
}

double HistoryWindow::scaleY() const
{
    return double(Panel3D14->height()) / twipsToPx(DesignPanelHeight);
}

void HistoryWindow::moveDown(QWidget* control, double twips)
{
    control->move(control->x(), control->y() + twipsToPx(twips * scaleY()));
}

// ---- Keys ----------------------------------------------------------------------------------

bool HistoryWindow::handlesPictureKey(QWidget* focused) const
{
    if (!focused)
        return false;
    if (focused == Command1 || focused == Command2 || focused == Command3D6 || focused == Command5)
        return true;
    for (Command3D* c : Command3)
        if (focused == c)
            return true;
    for (OptionButton* o : Option3D1)
        if (focused == o)
            return true;
    return false;
}

bool HistoryWindow::windowKeyDown(QKeyEvent* event)
{
    applyStatusCaption();
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool command = mods & (Qt::AltModifier | Qt::ControlModifier);
    QWidget* focused = QApplication::focusWidget();
    if (key == Qt::Key_F2) {
        if (handlesPictureKey(focused))
            showEnlargedPicture();
        return true;
    }
    // Digits of the main keyboard row only: the keypad's are no year digits.
    const bool digit =
        key >= Qt::Key_0 && key <= Qt::Key_9 && !command && !(mods & Qt::KeypadModifier);
    if (digit && focused == Command3D6) {
        typeYearDigit(key - Qt::Key_0);
        return true;
    }
    if (digit && focused == Command1) {
        if (m_activity.judged())
            warnClickNext();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !command) {
        // Enter presses the button that has the focus, or else Start / Next.
        if (auto* button = qobject_cast<QAbstractButton*>(focused);
            button && button->window() == this && !qobject_cast<OptionButton*>(button)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (Command1->isEnabled() && !Command1->isHidden())
            Command1->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- The play ------------------------------------------------------------------------------

void HistoryWindow::showWaitingDisplay()
{
    Command3D6->setForeColor(paletteColor(PaletteBlack));
    Command3D6->setText(kCheck);
    Panel3D1[0]->setForeColor(paletteColor(PaletteBlack));
    Panel3D4->setBackColor(Frame1->palette().color(QPalette::Window));
}

void HistoryWindow::showCounts()
{
    for (int i = 0; i < 4; ++i) {
        Panel3D* p = countPanels[std::size_t(i)];
        p->setForeColor(paletteColor(PaletteBlack));
        p->setCaption(countPanelText(kCountOutcomes[i], m_activity.count(kCountOutcomes[i])));
    }
}

void HistoryWindow::nextHistoryQuestion()
{
    showWaitingDisplay();
    m_actions.start->setVisible(false);
    m_actions.next->setVisible(true);
    if (!m_review) {
        Command1->setEnabled(false);
        m_actions.next->setEnabled(false);
        m_actions.check->setEnabled(true);
        toolbar2()->setButtonEnabled(SideCheck, true);
        for (Command3D* c : Command3)
            c->setEnabled(true);
        Command3D6->setEnabled(true);
        Command1->setText(kNext);
        showCounts();
        Panel3D1[1]->setCaption(QString());
    }
    m_activity.nextEvent(*m_ctx.services.random, [this] {
        Panel3D2->setCaption(QString());
        Panel3D1[1]->setCaption(QString());
        shared::showAllDisplayed(m_ctx, QStringLiteral("Questions"));
    });
    Panel3D2->setCaption(QString());
    showEventPicture();
    const HistoryEvent& shown = m_activity.currentEvent();
    Panel3D2->setCaption(shown.event);
    if (!m_review) {
        Command3D6->setFocus();
        return;
    }
    Command1->setText(kNext);
    Panel3D1[0]->setCaption(yearText(shown.year));
    Panel3D1[1]->setCaption(shown.info);
    focusStart();
}

void HistoryWindow::checkYearAnswer()
{
    const CheckResult result = m_activity.checkYear();
    if (result == CheckResult::WarnClickNext) {
        warnClickNext();
        return;
    }
    if (result != CheckResult::Judged)
        return;
    const YearJudgement& j = m_activity.lastJudgement();
    if (j.outcome == YearOutcome::Wrong)
        shared::pointerNoDrop(m_ctx);
    showJudgement();
    for (Command3D* c : Command3)
        c->setEnabled(false);
    showPercentBars();
    Command1->setEnabled(true);
    m_actions.next->setEnabled(true);
    m_actions.check->setEnabled(false);
    toolbar2()->setButtonEnabled(SideCheck, false);
    showHistoryRating(j.gaugeSteps);
    focusStart();
    if (j.outcome == YearOutcome::Wrong)
        shared::playIncorrectSound(m_ctx);
    else
        shared::playCorrectSound(m_ctx);
    shared::pauseAfterWrongAnswer(m_ctx);
}

void HistoryWindow::showJudgement()
{
    const YearJudgement& j = m_activity.lastJudgement();
    const QColor color = paletteColor(j.palette);
    Command3D6->setForeColor(color);
    Command3D6->setText(j.caption);
    Panel3D4->setBackColor(j.palette == PaletteBlack ? Frame1->palette().color(QPalette::Window)
                                                     : color);
    Panel3D1[0]->setForeColor(color);
    Panel3D1[1]->setForeColor(color);
    Panel3D1[1]->setCaption(j.infoText);
    for (int i = 0; i < 4; ++i) {
        if (kCountOutcomes[i] != j.outcome)
            continue;
        Panel3D* p = countPanels[std::size_t(i)];
        p->setForeColor(color);
        p->setCaption(countPanelText(j.outcome, m_activity.count(j.outcome)));
    }
}

void HistoryWindow::showPercentBars()
{
    const int percents[] = {m_activity.correctPercent(), m_activity.withinOnePercent(),
                            m_activity.withinTwoPercent(), m_activity.noPercent()};
    for (int i = 0; i < 4; ++i) {
        Panel3D* bar = Panel3D17[std::size_t(i)];
        bar->setFloodPercent(percents[i]);
        // The yellow bar keeps its black figure.
        if (i != 1)
            bar->setForeColor(paletteColor(percentBarTextPalette(percents[i])));
    }
}

void HistoryWindow::showHistoryRating(const QList<int>& gaugeSteps)
{
    for (int value : gaugeSteps)
        Gauge1->setValue(value);
    Panel3D8->setCaption(QString::number(m_activity.score()) + QLatin1Char('%'));
    Panel3D19->setCaption(ratingMessage(m_activity.score()));
}

void HistoryWindow::showYear()
{
    Panel3D1[0]->setCaption(yearText(m_activity.chosenYear()));
}

void HistoryWindow::scrollYear(int value)
{
    const ScrollResult r = m_activity.scrollYear(value);
    if (!r.taken) {
        // Set back; the change this raises meets the value in place and stops there.
        if (HScroll1->value() != r.value)
            HScroll1->setValue(r.value);
        return;
    }
    showYear();
    if (Command3D6->isEnabled() && !Command3D6->isHidden())
        Command3D6->setFocus();
}

void HistoryWindow::stepYear(int index)
{
    if (!m_activity.stepYear(index))
        return;
    showYear();
    HScroll1->setValue(m_activity.chosenYear());
    Command3D6->setFocus();
}

void HistoryWindow::typeYearDigit(int digit)
{
    switch (m_activity.typeDigit(digit)) {
    case DigitResult::Ignored:
        return;
    case DigitResult::WarnClickNext:
        warnClickNext();
        return;
    case DigitResult::YearChanged:
        showYear();
        HScroll1->setValue(m_activity.chosenYear());
        return;
    }
}

void HistoryWindow::warnClickNext()
{
    shared::messageBox(m_ctx, QStringLiteral("Activity Directions"),
                       QStringLiteral("Please click Next to continue activity!"),
                       MessageIcon::Exclamation);
    Command1->setFocus();
}

void HistoryWindow::focusCheckButton()
{
    if (!m_review && m_activity.waitingForCheck() && Command3D6->isEnabled())
        Command3D6->setFocus();
}

// ---- Pictures ------------------------------------------------------------------------------

void HistoryWindow::pictureCommandsEnabled(bool enabled)
{
    Command5->setEnabled(enabled);
    m_actions.picture->setEnabled(enabled);
    toolbar2()->setButtonEnabled(SidePicture, enabled);
}

void HistoryWindow::showEventPicture()
{
    if (m_activity.currentEvent().event.isEmpty() || !m_displaysOn)
        return;
    Panel3D20->show();
    Panel3D22->setCaption(QStringLiteral("Loading Picture"));
    Panel3D22->show();
    Panel3D22->raise();
    Panel3D22->repaint();
    m_pictureStem.clear();
    m_ctx.state.PictureCaption.clear();
    Image1->clearPicture();
    Panel3D21->hide();
    if (const auto picture = eventPicture(m_activity.currentRecord())) {
        m_pictureStem = picture->stem;
        m_ctx.state.PictureCaption = picture->caption;
    }
    if (!m_pictureStem.isEmpty()) {
        shared::pointerBusy(m_ctx);
        pictureCommandsEnabled(true);
        Image1->hide();
        Image1->setStretch(false);
        const QString path = m_ctx.folder.find(m_pictureStem + QStringLiteral(".bmp"));
        QPixmap loaded;
        if (!path.isEmpty() && loaded.load(path)) {
            Image1->setPicture(loaded);
        } else {
            // Kept behind the panel: F2 still asks for the picture by its stem.
            Panel3D21->show();
            Panel3D21->raise();
            pictureCommandsEnabled(false);
        }
        placePicture();
        Image1->show();
        shared::pointerNormal(m_ctx);
    } else {
        Image1->hide();
        Panel3D21->show();
        Panel3D21->raise();
        pictureCommandsEnabled(false);
    }
    Panel3D22->hide();
}

void HistoryWindow::placePicture()
{
    const QSize natural = Image1->picture().size() * kTwipsPerPixel;
    const QSize fitted = fitEventPicture(natural);
    const QSize shown(int(fitted.width() * scaleX()), int(fitted.height() * scaleY()));
    const QSize area(int(pxToTwips(Panel3D20->width())), int(pxToTwips(Panel3D20->height())));
    QPoint at = placeEventPicture(area, shown);
    // The drop below the centre grows with the panel as the rest does.
    at.ry() += int((scaleY() - 1) * 15);
    Image1->setStretch(true);
    Image1->setGeometry(twipsRect(at.x(), at.y(), shown.width(), shown.height()));
}

void HistoryWindow::showEnlargedPicture()
{
    if (Image1->isHidden())
        return;
    m_ctx.state.PictureName = m_pictureStem;
    shared::pointerBusy(m_ctx);
    {
        PicturePopup popup(m_ctx, this);
        showModal(m_ctx, &popup);
    }
    activate();
}

// ---- Options -------------------------------------------------------------------------------

void HistoryWindow::setDisplays(int on)
{
    m_displaysOn = on == 1;
    if (m_displaysOn) {
        if (!m_review) {
            Panel3D16->show();
            Panel3D6->show();
        }
        Panel3D20->show();
        showEventPicture();
        Command5->show();
    } else {
        Panel3D16->hide();
        Panel3D6->hide();
        Panel3D20->hide();
        Command5->hide();
        m_actions.picture->setEnabled(false);
        toolbar2()->setButtonEnabled(SidePicture, false);
    }
    m_actions.displaysOff->setChecked(!m_displaysOn);
    m_actions.displaysOn->setChecked(m_displaysOn);
}

void HistoryWindow::onDisplaysOptionClicked(int index)
{
    if (m_ctx.state.ScratchText == QLatin1String("2"))
        m_ctx.state.ScratchText.clear();
    else
        setDisplays(index);
    focusCheckButton();
}

void HistoryWindow::chooseDisplaysFromMenu(int on)
{
    if (m_displaysOn == (on == 1)) {
        // Already chosen: the item's own toggle is undone and nothing else happens.
        m_actions.displaysOff->setChecked(!m_displaysOn);
        m_actions.displaysOn->setChecked(m_displaysOn);
        return;
    }
    m_ctx.state.ScratchText = QStringLiteral("2");
    Option3D1[std::size_t(on)]->select();
    setDisplays(on);
}

void HistoryWindow::showSound(bool fromSideToolbar)
{
    // The side button shows its status text and leaves ActivityMode as it is; the menu item
    // parks ActivityMode around the dialog and leaves the status bar alone.
    m_frame.soundStatusText = fromSideToolbar;
    m_frame.keepsActivityMode = !fromSideToolbar;
    showSoundSettings();
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
}

} // namespace korvel::history
