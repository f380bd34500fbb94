#include "HistoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include "HistoryWindowControls.h"
#include "ResultControls.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MenuBuilder.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/ToolbarIcons.h"

// The church history window's controls, per area, its menus and its frame parameters.

namespace korvel::history {

using namespace historyui;

void historyui::setPoints(QWidget* w, double points, bool bold)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

namespace {

constexpr VbColor kFallbackColor = 0x008000; // green
const QColor kGaugeFace(0xFA, 0xF6, 0xE8);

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
    setTwipsGeometry(w, left, top, width, height);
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

} // namespace

// ---- Controls ------------------------------------------------------------------------------

void HistoryWindow::buildControls()
{
    m_contentPanel = makePanel(this, QStringLiteral("Panel3D14"));
    m_contentPanel->setBevelInner(Bevel::Inset);
    m_contentPanel->setBevelWidth(2);
    place(m_contentPanel, 0, 0, DesignPanelWidth, DesignPanelHeight);
    m_contentPanel->hide();

    buildScoreArea();
    buildYearArea();
    buildPictureArea();
    buildCommandArea();
    buildTextArea();
}

void HistoryWindow::buildScoreArea()
{
    m_gaugePanel = titledPanel(m_contentPanel, QStringLiteral("Panel3D6"),
                               QStringLiteral("Performance Gauge"));
    place(m_gaugePanel, 195, 158, 2535, 1775);
    m_gauge = new Gauge(m_gaugePanel);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    place(m_gauge, 150, 615, 975, 735);
    m_gaugeFigure = makePanel(m_gauge, QStringLiteral("Panel3D8"));
    m_gaugeFigure->setCaption(QStringLiteral("0%"));
    m_gaugeFigure->setBevelOuter(Bevel::None);
    m_gaugeFigure->setBackColor(kGaugeFace);
    setPoints(m_gaugeFigure, 8, true);
    place(m_gaugeFigure, 195, 442, 645, 270);
    m_ratingPanel = makePanel(m_gaugePanel, QStringLiteral("Panel3D19"));
    m_ratingPanel->setBevelOuter(Bevel::Inset);
    m_ratingPanel->setWordWrap(true);
    setPoints(m_ratingPanel, 9, true);
    place(m_ratingPanel, 1155, 602, 1245, 963);

    m_percentPanel = titledPanel(m_contentPanel, QStringLiteral("Panel3D16"),
                                 QStringLiteral("Percentage Display"));
    place(m_percentPanel, 195, 1965, 2535, 2376);
    for (int i = 0; i < 4; ++i) {
        const BarRow& row = kBars[i];
        auto* bar = new PercentBar(m_percentPanel);
        bar->setObjectName(indexedName("Panel3D17", i));
        bar->setBevelOuter(Bevel::Inset);
        bar->setFloodType(Panel3D::Flood::BottomToTop);
        bar->setFloodShowPercent(false);
        bar->setFloodColor(colorFromVb(row.fill));
        bar->setForeColor(paletteColor(Palette::Black));
        setPoints(bar, 7, true);
        place(bar, row.left, 441, 495, 1625);
        m_percentBars[std::size_t(i)] = bar;
        auto* label = new ResultLabel(QString::fromLatin1(row.label), m_percentPanel);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setPoints(label, 8, true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colorFromVb(row.fill));
        label->setPalette(pal);
        // Centred over its bar, wide enough for "Correct".
        place(label, row.left - 120, 2085, 735, 255);
        m_barLabels[std::size_t(i)] = label;
    }
}

void HistoryWindow::buildYearArea()
{
    m_yearPanel = makeResultPanel(m_contentPanel, indexedName("Panel3D1", 0));
    m_yearPanel->setCaption(QString::number(HistoryRound::StartYear));
    m_yearPanel->setBevelInner(Bevel::Inset);
    setPoints(m_yearPanel, 28, true);
    place(m_yearPanel, 3735, 253, 1905, 929);

    m_scrollPanel = makePanel(m_contentPanel, QStringLiteral("Panel3D5"));
    m_scrollPanel->setBevelInner(Bevel::Inset);
    place(m_scrollPanel, 3555, 1249, 2295, 702);
    m_yearScroll = new QScrollBar(Qt::Horizontal, m_scrollPanel);
    m_yearScroll->setObjectName(QStringLiteral("HScroll1"));
    m_yearScroll->setRange(FirstHistoryYear, LastHistoryYear);
    m_yearScroll->setValue(HistoryRound::StartYear);
    place(m_yearScroll, 70, 101, 2160, 507);

    m_stepPanel = makePanel(m_contentPanel, QStringLiteral("Panel3D3"));
    m_stepPanel->setBevelInner(Bevel::Inset);
    setPoints(m_stepPanel, 22, true);
    place(m_stepPanel, 2865, 2015, 3675, 1444);
    for (int i = 0; i < 4; ++i) {
        const StepRow& row = kSteps[i];
        m_stepButtons[std::size_t(i)] =
            makeCommand(m_stepPanel, indexedName("Command3", i), QString::fromLatin1(row.caption));
        setPoints(m_stepButtons[std::size_t(i)], 9, false);
        place(m_stepButtons[std::size_t(i)], row.left, row.top, 1715, 535);
    }
    m_stepLines[0] = new QFrame(m_stepPanel);
    m_stepLines[0]->setFrameShape(QFrame::HLine);
    place(m_stepLines[0], 100, 700, 3475, 60);
    m_stepLines[1] = new QFrame(m_stepPanel);
    m_stepLines[1]->setFrameShape(QFrame::VLine);
    place(m_stepLines[1], 1808, 155, 60, 1150);
    for (int i = 0; i < 2; ++i) {
        m_stepLines[std::size_t(i)]->setObjectName(indexedName("Line1", i));
        m_stepLines[std::size_t(i)]->setFrameShadow(QFrame::Sunken);
        m_stepLines[std::size_t(i)]->hide();
    }

    m_checkPanel = makePanel(m_contentPanel, QStringLiteral("Panel3D4"));
    m_checkPanel->setBevelInner(Bevel::Inset);
    place(m_checkPanel, 2865, 3514, 3675, 821);
    m_checkButton = new ResultButton(CheckCaption, m_checkPanel);
    m_checkButton->setObjectName(QStringLiteral("Command3D6"));
    setPoints(m_checkButton, 12, true);
    place(m_checkButton, 115, 155, 3430, 501);
}

void HistoryWindow::buildPictureArea()
{
    m_pictureArea = makePanel(m_contentPanel, QStringLiteral("Panel3D20"));
    m_pictureArea->setBevelInner(Bevel::Inset);
    place(m_pictureArea, 6660, 158, 2520, 2558);
    m_picture = new ImageBox(m_pictureArea);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->hide();
    m_noPicturePanel = makePanel(m_pictureArea, QStringLiteral("Panel3D21"));
    m_pictureMessage = makePanel(m_pictureArea, QStringLiteral("Panel3D22"));
    m_pictureMessage->setCaption(QStringLiteral("Picture Area"));
    for (Panel3D* p : {m_noPicturePanel, m_pictureMessage}) {
        p->setBevelOuter(Bevel::None);
        p->setWordWrap(true);
        setPoints(p, 12, true);
        place(p, 90, 90, 2340, 2378);
    }
    m_noPicturePanel->hide();
}

void HistoryWindow::buildCommandArea()
{
    m_commandPanel = makePanel(m_contentPanel, QStringLiteral("Panel3D18"));
    m_commandPanel->setBevelInner(Bevel::Inset);
    place(m_commandPanel, 6660, 2778, 2520, 1546);
    m_displaysFrame =
        makeFrame(m_commandPanel, QStringLiteral("Frame1"), QStringLiteral("&Displays"));
    {
        // The neutral colour every inner panel takes at load.
        QPalette pal = m_displaysFrame->palette();
        pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        m_displaysFrame->setPalette(pal);
        m_displaysFrame->setAutoFillBackground(true);
    }
    place(m_displaysFrame, 120, 101, 2295, 740);
    m_displaysOptions[0] = makeOption(m_displaysFrame, "Option3D1", 0, QStringLiteral("Off"));
    m_displaysOptions[1] = makeOption(m_displaysFrame, "Option3D1", 1, QStringLiteral("On"));
    place(m_displaysOptions[0], 105, 300, 600, 330);
    place(m_displaysOptions[1], 690, 300, 600, 330);
    m_displaysOptions[1]->setChecked(true);
    m_pictureButton =
        makeCommand(m_displaysFrame, QStringLiteral("Command5"), QStringLiteral("&Picture"));
    m_pictureButton->setEnabled(false);
    place(m_pictureButton, 1305, 255, 900, 420);

    m_startButton = makeCommand(m_commandPanel, QStringLiteral("Command1"), StartCaption);
    m_startButton->setDefault(true);
    place(m_startButton, 120, 903, 1115, 501);
    m_exitButton = makeCommand(m_commandPanel, QStringLiteral("Command2"), QStringLiteral("E&xit"));
    place(m_exitButton, 1300, 903, 1115, 501);
}

void HistoryWindow::buildTextArea()
{
    m_eventPanel = makePanel(m_contentPanel, QStringLiteral("Panel3D2"));
    m_eventPanel->setCaption(QStringLiteral("Questions Will Be Displayed Here."));
    m_eventPanel->setBevelInner(Bevel::Inset);
    m_eventPanel->setWordWrap(true);
    setPoints(m_eventPanel, 12, true);
    place(m_eventPanel, 195, 4363, 9000, 775);

    m_infoPanel = makeResultPanel(m_contentPanel, indexedName("Panel3D1", 1));
    m_infoPanel->setCaption(
        QStringLiteral("If Year is Correct - Additional Information Is Displayed here."));
    m_infoPanel->setBevelInner(Bevel::Inset);
    m_infoPanel->setWordWrap(true);
    setPoints(m_infoPanel, 10, true);
    place(m_infoPanel, 195, 5156, 9000, 899);

    m_countBar = makePanel(m_contentPanel, QStringLiteral("Panel3D7"));
    m_countBar->setBevelInner(Bevel::Inset);
    place(m_countBar, 195, 6100, 9000, 866);
    for (int i = 0; i < 4; ++i) {
        const CountRow& row = kCounts[i];
        Panel3D* p = makeResultPanel(m_countBar, QString::fromLatin1(row.name));
        p->setCaption(QString::fromLatin1(row.caption));
        p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        p->setBevelOuter(Bevel::Inset);
        setPoints(p, 11, true);
        place(p, row.left, 90, row.width, 681);
        m_countPanels[std::size_t(i)] = p;
    }
}

void HistoryWindow::buildMenus()
{
    const MenuBuilder b(this);
    HistoryActions& a = m_actions;
    QMenu* options = addOptionsMenu();
    QMenu* displays = b.sub(options, "mOD", QStringLiteral("&Display(s)"));
    a.displays = displays->menuAction();
    a.displaysOff = b.add(
        displays, "mODO", QStringLiteral("&Off"), [this] { chooseDisplaysFromMenu(0); }, true);
    a.displaysOn = b.add(
        displays, "mODOn", QStringLiteral("O&n"), [this] { chooseDisplaysFromMenu(1); }, true);
    a.displaysOn->setChecked(true);
    a.panelColor =
        b.add(options, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    b.separator(options, "mO2");
    a.picture = b.add(options, "mOP", QStringLiteral("&Picture"), [this] {
        showEnlargedPicture();
        focusCheckButton();
    });
    a.picture->setEnabled(false);
    b.separator(options, "mO3");
    a.check = b.add(options, "mOChk", QStringLiteral("&Check"), [this] { checkYearAnswer(); });
    a.check->setEnabled(false);
    a.checkSeparator = b.separator(options, "mO1");
    a.start = b.add(options, "mOS", StartCaption, [this] { nextHistoryQuestion(); });
    a.next = b.add(options, "mON", NextCaption, [this] { nextHistoryQuestion(); });
    a.next->setVisible(false);
    b.separator(options, "mO4");
    a.sound = b.add(options, "mOSO", QStringLiteral("So&und"), [this] { showSound(false); });
    b.separator(options, "mO5");
    a.exit = b.add(options, "mOE", QStringLiteral("E&xit"), [this] { exitActivity(); });
    addHelpItem();
}

void HistoryWindow::wireControls()
{
    connect(m_startButton, &QPushButton::clicked, this, &HistoryWindow::nextHistoryQuestion);
    connect(m_exitButton, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_checkButton, &QPushButton::clicked, this, &HistoryWindow::checkYearAnswer);
    for (int i = 0; i < 4; ++i)
        connect(m_stepButtons[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { stepYear(i); });
    connect(m_pictureButton, &QPushButton::clicked, this, [this] {
        showEnlargedPicture();
        focusCheckButton();
    });
    connect(m_picture, &ImageBox::clicked, this, &HistoryWindow::showEnlargedPicture);
    connect(m_yearScroll, &QScrollBar::valueChanged, this, &HistoryWindow::scrollYear);
    for (OptionButton* o : m_displaysOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDisplaysOptionClicked(o->index()); });

    QList<QWidget*> popups{m_contentPanel,  m_gaugePanel,     m_gauge,          m_gaugeFigure,
                           m_ratingPanel,   m_percentPanel,   m_scrollPanel,    m_yearScroll,
                           m_stepPanel,     m_checkPanel,     m_checkButton,    m_pictureArea,
                           m_picture,       m_noPicturePanel, m_pictureMessage, m_commandPanel,
                           m_displaysFrame, m_pictureButton,  m_startButton,    m_exitButton,
                           m_eventPanel,    m_countBar,       wallpaper()};
    addPopupControls(popups, m_yearPanel, m_infoPanel, m_percentBars, m_barLabels, m_stepButtons,
                     m_displaysOptions, m_countPanels);
}

void HistoryWindow::setFrameParameters()
{
    // The side buttons stand for the menu's commands and are enabled exactly while they are; the
    // Sound button differs from its menu item (it shows its status text and leaves ActivityMode).
    SideButton sound = soundButton();
    sound.caption = QStringLiteral("Sound Information");
    sound.run = [this] { showSound(true); };
    setSideButtons({panelColorButton(m_actions.panelColor),
                    commandButton(QStringLiteral("Picture"), QStringLiteral("\u25a3"), 0x6a1b9a,
                                  m_actions.picture),
                    commandButton(QStringLiteral("Check"), QStringLiteral("\u2713"), 0x2e7d32,
                                  m_actions.check),
                    sound, helpButton(helpItem()), exitButton(m_actions.exit)});

    m_frame.contentPanel = m_contentPanel;
    m_frame.startButton = m_startButton;
    m_frame.cancelButton = m_exitButton;
    m_frame.launchVariables = {&ProgramState::ReviewMode};
    m_frame.panelTopOffset = 100;
    m_frame.coloredPanels = {m_contentPanel};
    m_frame.fallbackColor = kFallbackColor;
    m_frame.savePrompt = QStringLiteral("Panel Colors?");
    m_frame.colorStatusText = QStringLiteral("Panel Color");
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
}

} // namespace korvel::history
