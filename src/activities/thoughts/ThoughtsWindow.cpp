#include "ThoughtsWindow.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPagedPaintDevice>

#include "NoPrinterMessage.h"
#include "ThoughtPrint.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/PrintModule.h"
#include "platform/TextPrinter.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/FittedCaption.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/PagePreview.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::thoughts {

namespace {

constexpr double kPanelOffset = -30;
// The least size the rest of a story is made smaller to, so that a long one fits its panel.
constexpr double kRestFloorPoints = 6;
const QString kFitText(27, QLatin1Char('N'));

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
    c->setGeometry(twipsRect(0, 0, w, 523));
    return c;
}
} // namespace

ThoughtsWindow::ThoughtsWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form10"), QStringLiteral("Label2"), QStringLiteral("Image2")},
                    parent),
      m_humorous(ctx.state.ThoughtKind == 1)
{
    setWindowTitle(QStringLiteral("General Thoughts"));
    buildControls();
    buildMenus();
    load();
}

ThoughtsWindow::~ThoughtsWindow() = default;

// The display panels and the row of buttons.
void ThoughtsWindow::buildDisplayAndButtons()
{
    SSPanel1 = panel(this, QStringLiteral("SSPanel1"), 0, 0, 9818, 7358);
    SSPanel1->hide();
    Panel3D1 = panel(SSPanel1, QStringLiteral("Panel3D1"), 527, 700, 8764, 4948);
    Panel3D2 = panel(Panel3D1, QStringLiteral("Panel3D2"), 150, 145, 8494, 4671);
    Panel3D2->setBevelInner(Bevel::Inset);
    Label1 = new QLabel(QStringLiteral("Display Area"), Panel3D2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(false);
    {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(13.5);
        f.setBold(true);
        Label1->setFont(f);
    }
    Label1->adjustSize();

    Panel3D5 = panel(SSPanel1, QStringLiteral("Panel3D5"), 1283, 4000, 7251, 1325);
    Panel3D5->hide();
    Panel3D4 = panel(Panel3D5, QStringLiteral("Panel3D4"), 150, 145, 6951, 1048);
    Panel3D4->setBevelInner(Bevel::Inset);
    Panel3D4->setWordWrap(true);

    Command1 = command(SSPanel1, QStringLiteral("Command1"), QStringLiteral("&Start"), 1698);
    Command4 = command(SSPanel1, QStringLiteral("Command4"), QStringLiteral("Se&arch"), 1698);
    Command2 = command(SSPanel1, QStringLiteral("Command2"), QStringLiteral("&Print"), 1648);
    Command2->setEnabled(false);
    Command3 = command(SSPanel1, QStringLiteral("Command3"), QStringLiteral("E&xit"), 1598);
    connect(Command1, &QPushButton::clicked, this, [this] { nextThought(); });
    connect(Command3, &QPushButton::clicked, this, [this] { exitActivity(); });
    connect(Command4, &QPushButton::clicked, this, [this] { openSearch(); });
    connect(Command2, &QPushButton::clicked, this, [this] { openPrintPreview(); });
}

// The search panel and the picture.
void ThoughtsWindow::buildSearchPanel()
{
    Panel3D3_4 = panel(SSPanel1, QStringLiteral("Panel3D3_4"), 0, 0, 3910, 844);
    Panel3D3_4->hide();
    Text1 = new SearchTextBox(Panel3D3_4);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(165, 320, 2682, 335));
    Text1->gotFocus = [this] { setSearchButton(SearchButton::Begin); };
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        if (!Text1->text().isEmpty())
            searchThoughts();
    });
    Command5 = new Command3D(QStringLiteral("&New"), Panel3D3_4);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(twipsRect(2971, 141, 824, 277));
    connect(Command5, &QPushButton::clicked, this, [this] { newOrSearch(); });
    Command6 = new Command3D(QStringLiteral("&Close"), Panel3D3_4);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(twipsRect(2971, 461, 824, 277));
    connect(Command6, &QPushButton::clicked, this, [this] { closeSearch(); });
    Panel3D2->setForeColor(paletteColor(12));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(twipsRect(1064, 2387, 569, 713));
    Image1->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{
             Image1, wallpaper(), Label1, SSPanel1, Panel3D1, Panel3D2, Panel3D4, Panel3D5,
             Command1, Command2, Command3, Command4, Panel3D3_4, Command5, Command6})
        addPopupControl(w);
    buildPrintPanel();
}

void ThoughtsWindow::setFrameParameters()
{
    auto button = [](const char* caption, const QString& glyph, QRgb tile,
                     std::function<void()> run) {
        return SideButton{QString::fromLatin1(caption), drawnToolbarIcon(glyph, QColor(tile)),
                          std::move(run)};
    };
    setSideButtons(
        {button("Display Font", QStringLiteral("A"), 0x4527a0, [this] { chooseDisplayFont(); }),
         button("Display Area Color", QStringLiteral("\u25a7"), 0x1f4e9e,
                [this] { m_actions.areaColor->trigger(); }),
         button("Search", QStringLiteral("S"), 0x2e7d32,
                [this] {
                    Text1->clear();
                    openSearch();
                }),
         button("Copy", QStringLiteral("C"), 0x455a64, [this] { copy(); }),
         button("Print", QStringLiteral("P"), 0x37474f, [this] { openPrintPreview(); }),
         helpButton(), exitButton()});
    toolbar2()->setButtonEnabled(4, false);
    toolbar2()->setButtonEnabled(5, false);

    m_frame.contentPanel = SSPanel1;
    m_frame.startButton = Command1;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = kPanelOffset;
    m_frame.servesSoundDialog = false;
}

void ThoughtsWindow::buildControls()
{
    buildDisplayAndButtons();
    buildSearchPanel();
    setFrameParameters();
}

void ThoughtsWindow::buildMenus()
{
    const MenuBuilder b(this);
    ThoughtsActions& a = m_actions;
    mO = b.menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    a.displayFont = b.add(mO, QStringLiteral("mODD"), QStringLiteral("&Display Font"),
                          [this] { chooseDisplayFont(); });
    a.areaColor = b.add(mO, QStringLiteral("mOC"), QStringLiteral("Display &Area Color"), [this] {
        statusBar1()->setPanelText(1, QStringLiteral("Panel Color"));
        m_colorTarget = ColorTarget::UpperPanel;
        chooseDisplayColor();
        applyStatusCaption();
    });
    a.upperColor = b.add(mO, QStringLiteral("mOUp"), QStringLiteral("&Upper Panel Color"), [this] {
        m_colorTarget = ColorTarget::UpperPanel;
        chooseDisplayColor();
    });
    a.upperColor->setVisible(false);
    a.lowerColor = b.add(mO, QStringLiteral("mOL"), QStringLiteral("&Lower Panel Color"), [this] {
        m_colorTarget = ColorTarget::LowerPanel;
        chooseDisplayColor();
    });
    a.lowerColor->setVisible(false);
    b.separator(mO, QStringLiteral("mO2"));
    a.search = b.add(mO, QStringLiteral("mOSr"), QStringLiteral("S&earch"), [this] {
        Text1->clear();
        openSearch();
    });
    a.search->setCheckable(true);
    a.searchSeparator = b.separator(mO, QStringLiteral("mO5"));
    a.popupCopy = b.add(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), [this] { copy(); });
    a.popupCopy->setVisible(false);
    a.print =
        b.add(mO, QStringLiteral("mOP"), QStringLiteral("&Print"), [this] { openPrintPreview(); });
    a.print->setEnabled(false);
    a.restOfStory = b.add(mO, QStringLiteral("mORest"), QStringLiteral("&The Rest of the Story"),
                          [this] { showRestOfStory(); });
    a.restOfStory->setVisible(false);
    a.restOfStory->setEnabled(false);
    b.separator(mO, QStringLiteral("mO1"));
    a.start = b.add(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { nextThought(); });
    a.next = b.add(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { nextThought(); });
    a.next->setVisible(false);
    b.separator(mO, QStringLiteral("mO3"));
    b.add(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"), [this] { exitActivity(); });

    // Queued, so that a command chosen in the popup runs first, and dropped with the window when
    // that command closed it.
    connect(
        mO, &QMenu::aboutToHide, this,
        [this] {
            m_actions.popupCopy->setVisible(false);
            m_thoughts.WindowClosed = 0;
        },
        Qt::QueuedConnection);

    mEdit = b.menu(menuBar(), QStringLiteral("mEdit"), QStringLiteral("&Edit"));
    a.copy = b.add(mEdit, QStringLiteral("mOCop"), QStringLiteral("&Copy"), [this] { copy(); });
    a.copy->setEnabled(false);
    b.barItem(menuBar(), QStringLiteral("mH"), QStringLiteral("&Help"),
              [this] { showActivityHelp(); });
}

void ThoughtsWindow::load()
{
    ProgramState& s = m_ctx.state;
    fitToMainWindow();
    m_restPoints = Panel3D4->font().pointSizeF();
    applyBackground();
    SSPanel1->setBackColor(defaultColor());
    applyToolbarStates();
    const double pw = pxToTwips(SSPanel1->width());
    const double ph = pxToTwips(SSPanel1->height());
    SSPanel1->move(twipsToPx(s.MainWidth / 2 - pw / 2), twipsToPx(s.MainHeight / 2 - ph / 2 - 150));
    resetActivityState();
    disableLauncherButtons({26, 27, 28, m_humorous ? 17 : 16});

    if (m_humorous) {
        m_actions.searchSeparator->setVisible(false);
        setWindowTitle(QStringLiteral("Humorous Thoughts"));
        if (const QString icon = m_ctx.folder.find(QStringLiteral("2.ico"));
            !icon.isEmpty() && QImageReader(icon).canRead())
            setWindowIcon(QIcon(icon));
        loadHumorousThoughts();
        for (int b = 1; b <= 5; ++b)
            toolbar2()->setButtonVisible(b, false);
    } else {
        if (!loadThoughtFile(QStringLiteral("Thought1.Fil"), false))
            return;
    }

    m_ctx.services.random->reseed();
    if (m_humorous)
        Label1->clear();
    Label1->adjustSize();
    centerThought();
    Panel3D1->move(SSPanel1->width() / 2 - Panel3D1->width() / 2, Panel3D1->y());
    Panel3D4->setForeColor(paletteColor(9));
    SSPanel80->setBackColor(defaultColor());
    Panel3d82->setBackColor(defaultColor());
    VSPrinter1->setOrientation(QPageLayout::Portrait);
    Panel3D80_2->setCaption(QStringLiteral(" Portrait"));
    m_ctx.state.ScratchText =
        QString::number(vbFromColor(Label1->palette().color(QPalette::WindowText)));
    (m_ctx.settings.readString(records::PreviewGuideLinesSlot).trimmed().toInt() == 1
         ? SSOption82_1
         : SSOption82_0)
        ->select();
    redockSideToolbars();
}

// The whole file is checked: a record that does not read stops the load, so no part of a damaged
// file is shown.
bool ThoughtsWindow::loadThoughtFile(const QString& name, bool humorous)
{
    const ThoughtFile thoughts = readThoughtFile(m_ctx.folder, name, humorous);
    if (thoughts.problem) {
        m_ctx.state.ActivityMode = ProgramState::LoadError;
        showLoadingErrorQuiet(thoughts.problem->place(name));
        return false;
    }
    m_thoughts.load(thoughts);
    return true;
}

void ThoughtsWindow::loadHumorousThoughts()
{
    if (!loadThoughtFile(QStringLiteral("Thought2.Fil"), true))
        return;

    const double W = pxToTwips(SSPanel1->width());
    const double H = pxToTwips(SSPanel1->height());
    Panel3D1->resize(twipsToPx(0.8 * W), twipsToPx(0.35 * H));
    Panel3D1->setBackColor(paletteColor(13));
    Panel3D2->resize(twipsToPx(0.768 * W), twipsToPx(0.311 * H));
    Label1->clear();
    Panel3D5->setGeometry(Panel3D1->x(), Panel3D5->y(), Panel3D1->width(), Panel3D5->height());
    Panel3D5->show();
    Panel3D4->resize(Panel3D2->width(), Panel3D4->height());

    Command2->hide();
    Command4->setText(QStringLiteral("&The Rest of the Story"));
    Command4->setEnabled(false);
    for (QAction* a :
         {m_actions.displayFont, m_actions.print, m_actions.search, m_actions.areaColor})
        a->setVisible(false);
    mEdit->setEnabled(false);
    mEdit->menuAction()->setEnabled(false);
    for (QAction* a : {m_actions.restOfStory, m_actions.upperColor, m_actions.lowerColor})
        a->setVisible(true);
}

void ThoughtsWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    placePreviewButtons();
    wallpaper()->setGeometry(rect());
    loadDisplaySettings();
    fitDisplayFont();
    placeButtonRow();
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    SSPanel1->show();
    applyStatusCaption();
    if (closeIfLoadFailed())
        return;
    m_ctx.state.ActivityMode = 0;
    shared::runEvents();
    focusStart();
    shared::pointerNormal(m_ctx);
}

QString ThoughtsWindow::fitSample() const
{
    // The label never wraps, so what it must show whole at its font is the widest line of any
    // thought, as often as the longest thought has lines. A line of 27 capital N is the least it
    // holds, for a file of short thoughts.
    const QFontMetrics metrics(Label1->font());
    auto width = [&metrics](const QString& line) {
        return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, line).width();
    };
    QString widest = kFitText;
    int widestWidth = width(widest);
    qsizetype lines = 1;
    for (int slot = 1; slot <= m_thoughts.ThoughtCount; ++slot) {
        const QStringList thoughtLines = m_thoughts.thought(slot).split(QChar(13));
        lines = std::max(lines, thoughtLines.size());
        for (const QString& line : thoughtLines) {
            if (const int w = width(line); w > widestWidth) {
                widest = line;
                widestWidth = w;
            }
        }
    }
    QStringList sample;
    for (qsizetype i = 0; i < lines; ++i)
        sample << widest;
    return sample.join(QChar(10));
}

bool ThoughtsWindow::sampleFits(int widthAllowance) const
{
    return Label1->width() <= Panel3D2->width() - widthAllowance &&
           Label1->height() <= Panel3D2->height();
}

void ThoughtsWindow::fitDisplayFont()
{
    const QString caption = Label1->text();
    Label1->setText(fitSample());
    Label1->adjustSize();
    // Bounded: a font never shrinks below a point.
    while (!sampleFits(twipsToPx(100)) && Label1->font().pointSizeF() - 0.5 >= 1) {
        QFont f = Label1->font();
        f.setPointSizeF(f.pointSizeF() - 0.5);
        Label1->setFont(f);
        // The widest line may be another one at the new size.
        Label1->setText(fitSample());
        Label1->adjustSize();
        shared::runEvents();
        m_thoughts.FittedFontSize = float(f.pointSizeF());
    }
    Label1->setText(caption);
    Label1->adjustSize();
    centerThought();
}

std::array<QWidget*, 4> ThoughtsWindow::buttonRow() const
{
    return {Command1, Command4, Command2, Command3};
}

void ThoughtsWindow::placeButtonRow()
{
    const double W = pxToTwips(SSPanel1->width());
    const double H = pxToTwips(SSPanel1->height());
    auto left = [](QWidget* w, double twips) { w->move(twipsToPx(twips), w->y()); };
    left(Command1, 0.124 * W);
    left(Command4, m_humorous ? 0.4 * W : 0.33 * W);
    if (m_humorous) {
        // The longer caption with room to spare at both ends, at whatever size the display gives
        // its font, and short of the Exit button at 0.73 W.
        const int room = 2 * Command4->fontMetrics().horizontalAdvance(QLatin1Char('M'));
        const int widest = twipsToPx((0.73 - 0.4) * W - 100);
        Command4->resize(std::min(Command4->sizeHint().width() + room, widest), Command4->height());
    }
    left(Command2, 0.53 * W);
    left(Command3, 0.73 * W);
    Panel3D5->move(Panel3D1->x(), Panel3D5->y());
    double buttonsTop;
    if (m_humorous) {
        Panel3D1->move(Panel3D1->x(), twipsToPx(0.15 * H));
        Panel3D5->move(Panel3D5->x(), twipsToPx(0.55 * H));
        buttonsTop = 0.55 * H + pxToTwips(Panel3D5->height()) + 500;
    } else {
        Panel3D1->move(Panel3D1->x(), twipsToPx(H / 2 * 0.2));
        buttonsTop = H / 2 * 0.2 + pxToTwips(Panel3D1->height()) + 500;
    }
    for (QWidget* b : buttonRow())
        b->move(b->x(), twipsToPx(buttonsTop));
    Panel3D3_4->move(Command1->x(), twipsToPx(buttonsTop - 190));
}

void ThoughtsWindow::nextThought()
{
    Panel3D2->setCaption(QString());
    if (!m_humorous)
        setCopyAndPrintEnabled(true);
    if (!m_started) {
        m_started = true;
        Command1->setText(QStringLiteral("&Next"));
        m_actions.start->setVisible(false);
        m_actions.next->setVisible(true);
    }
    if (m_humorous) {
        Panel3D4->setCaption(QString());
        m_actions.next->setEnabled(false);
        m_actions.restOfStory->setEnabled(true);
        Command1->setEnabled(false);
        Command4->setEnabled(true);
        Command4->setFocus();
    }
    m_thoughts.drawNext(*m_ctx.services.random, [this] { showAllDisplayedNotice(); });
    showThought();
}

void ThoughtsWindow::showThought()
{
    Label1->hide();
    Label1->clear();
    // The label breaks lines at line feeds; the stored thought holds carriage returns.
    Label1->setText(m_thoughts.thought(m_thoughts.CurrentThought).replace(QChar(13), QChar(10)));
    Label1->adjustSize();
    centerThought();
}

void ThoughtsWindow::centerThought()
{
    Label1->move(Panel3D2->width() / 2 - Label1->width() / 2,
                 Panel3D2->height() / 2 - Label1->height() / 2);
    Label1->show();
}

void ThoughtsWindow::showRestOfStory()
{
    if (!m_humorous)
        return;
    m_actions.next->setEnabled(true);
    m_actions.restOfStory->setEnabled(false);
    // Wrapped in the lower panel, and smaller where a long rest would not fit.
    showFittedCaption(Panel3D4, m_thoughts.rest(m_thoughts.CurrentThought), m_restPoints,
                      kRestFloorPoints);
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setFocus();
}

void ThoughtsWindow::showAllDisplayedNotice()
{
    shared::pointerNormal(m_ctx);
    if (m_humorous)
        Label1->clear();
    shared::messageBox(m_ctx, QStringLiteral("Thoughts Function"),
                       shared::allDisplayedText(m_humorous ? QStringLiteral("Humorous Thoughts")
                                                           : QStringLiteral("Thoughts")),
                       MessageIcon::Information);
}

void ThoughtsWindow::showLoadingErrorQuiet(const QString& place)
{
    shared::pointerNormal(m_ctx);
    shared::messageBox(m_ctx, QStringLiteral("Loading Error"), shared::loadingErrorText(place),
                       MessageIcon::Critical);
}

SettingSlot ThoughtsWindow::colorSlot() const
{
    // The window keeps its colours through its display settings, not the frame's panel colour.
    return SettingSlot{SettingsFile::GColor2, 1};
}

QMenu* ThoughtsWindow::optionsMenu() const
{
    m_actions.popupCopy->setVisible(!m_humorous && m_actions.copy->isEnabled());
    return mO;
}

QWidget* ThoughtsWindow::cancelButton() const
{
    if (m_thoughts.SearchOpen == 1)
        return Command6;
    if (printPanelShown())
        return previewEnlarged() ? SSCommand1 : SSCommand80_2;
    return Command3;
}

void ThoughtsWindow::handleSideButton(int index)
{
    // The side buttons rest while the print panel is open.
    if (printPanelShown()) {
        m_ctx.services.sound->beep();
        return;
    }
    ActivityFrame::handleSideButton(index);
}

void ThoughtsWindow::resetActivityState()
{
    m_thoughts.reset();
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_ctx.state.ActivityMode = 0;
    m_printFont.name.clear();
    m_printFont.size.clear();
}

void ThoughtsWindow::unload()
{
    // exitActivity's save question; every way of closing passes here.
    if (m_thoughts.DisplaySettingsChanged == 1)
        askSaveDisplaySettings();
    resetActivityState();
    m_thoughts.DisplaySettingsChanged = 0;
}

void ThoughtsWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    restoreLauncherLayout();
    focusStart();
}

void SearchTextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (gotFocus)
        gotFocus();
}

void ThoughtsWindow::setCopyAndPrintEnabled(bool enabled)
{
    Command2->setEnabled(enabled);
    m_actions.copy->setEnabled(enabled);
    m_actions.print->setEnabled(enabled);
    toolbar2()->setButtonEnabled(4, enabled);
    toolbar2()->setButtonEnabled(5, enabled);
}

void ThoughtsWindow::toggleSearchMark()
{
    QAction* mark = m_actions.search;
    mark->setChecked(!mark->isChecked());
}

void ThoughtsWindow::openSearch()
{
    if (m_humorous) {
        showRestOfStory();
        return;
    }
    statusBar1()->setPanelText(1, QStringLiteral("Search"));
    m_actions.popupCopy->setVisible(false);
    if (m_thoughts.SearchOpen == 1) {
        closeSearch();
        return;
    }
    toggleSearchMark();
    Command4->setFocusPolicy(Qt::NoFocus);
    Panel3D2->setCaption(QString());
    Label1->clear();
    Label1->hide();
    Command1->setEnabled(false);
    m_actions.next->setEnabled(false);
    m_actions.start->setEnabled(false);
    setCopyAndPrintEnabled(false);
    Panel3D3_4->show();
    Panel3D3_4->raise();
    Text1->show();
    setSearchButton(SearchButton::New);
    m_thoughts.SearchOpen = 1;
    m_thoughts.SearchStart = 1;
    Text1->setFocus();
    setSearchButton(SearchButton::Begin);
}

void ThoughtsWindow::closeSearch()
{
    toggleSearchMark();
    Command4->setFocusPolicy(Qt::StrongFocus);
    Panel3D3_4->hide();
    Text1->clear();
    m_thoughts.SearchOpen = 0;
    Command1->setEnabled(true);
    m_actions.next->setEnabled(true);
    m_actions.start->setEnabled(true);
    Panel3D2->setCaption(QString());
    applyStatusCaption();
}

void ThoughtsWindow::setSearchButton(SearchButton button)
{
    static const QString captions[] = {QStringLiteral("&New"), QStringLiteral("&Begin"),
                                       QStringLiteral("&Next")};
    m_searchButton = button;
    Command5->setText(captions[int(button)]);
}

void ThoughtsWindow::newOrSearch()
{
    if (m_searchButton == SearchButton::New) {
        Text1->clear();
        Panel3D2->setCaption(QString());
        setSearchButton(SearchButton::Begin);
    }
    if (!Text1->text().isEmpty()) {
        searchThoughts();
    } else {
        Panel3D2->setCaption(QStringLiteral("Please Enter Search Text!"));
        Text1->setFocus();
    }
}

void ThoughtsWindow::searchThoughts()
{
    Panel3D2->setCaption(QString());
    Label1->clear();
    if (m_thoughts.searchThoughts(Text1->text())) {
        showThought();
        setSearchButton(SearchButton::Next);
        setCopyAndPrintEnabled(true);
        return;
    }
    Panel3D2->setCaption(m_thoughts.NoMatchMessage);
    setCopyAndPrintEnabled(false);
    setSearchButton(SearchButton::New);
    Label1->hide();
    Command5->setFocus();
}

void ThoughtsWindow::copy()
{
    if (m_humorous || !m_actions.copy->isEnabled())
        return;
    if (ClipboardService* clipboard = m_ctx.services.clipboard.get()) {
        clipboard->clear();
        clipboard->setText(m_thoughts.thought(m_thoughts.CurrentThought));
    }
    shared::messageBox(m_ctx, QStringLiteral("Copy Option"),
                       QStringLiteral("Thought has been copied to the Windows Clipboard."),
                       MessageIcon::Information, MessageButtons::Ok);
}

namespace {

QColor labelColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

void setLabelColor(QLabel* label, const QColor& color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

std::optional<bool> truthValue(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

constexpr VbColor kHumorousFallback = 0x80FFFF;

bool sameFontChoice(const ColorDialogService::FontChoice& a,
                    const ColorDialogService::FontChoice& b)
{
    return a.color == b.color && a.font.family() == b.font.family() &&
           a.font.pointSizeF() == b.font.pointSizeF() && a.font.bold() == b.font.bold() &&
           a.font.italic() == b.font.italic() && a.font.underline() == b.font.underline() &&
           a.font.strikeOut() == b.font.strikeOut();
}

} // namespace

void ThoughtsWindow::showFontColorConflict()
{
    m_ctx.services.sound->beep();
    shared::messageBox(
        m_ctx, QStringLiteral("Color Conflict"),
        QStringLiteral("Color selected will cause both the\rPanel and Font color to be "
                       "the same.\rThis would make the words disappear."),
        MessageIcon::Critical, MessageButtons::Ok);
}

void ThoughtsWindow::chooseDisplayFont()
{
    statusBar1()->setPanelText(1, QStringLiteral("Display Font"));
    const ColorDialogService::FontChoice current{Label1->font(), labelColor(Label1)};
    const auto chosen = m_ctx.services.colorDialog->chooseFontAndColor(
        current, ColorDialogService::FontOffer::ScreenAndPrinter);
    // OK on the font as it was is no change: nothing to fit, nothing to save.
    if (chosen && !sameFontChoice(*chosen, current)) {
        if (chosen->color == Panel3D2->backColor())
            showFontColorConflict();
        else
            applyDisplayFont(*chosen);
    }
    applyStatusCaption();
}

void ThoughtsWindow::applyDisplayFont(const ColorDialogService::FontChoice& chosen)
{
    m_thoughts.DisplaySettingsChanged = 1;
    Label1->hide();
    const QString caption = Label1->text();
    Label1->clear();
    Label1->setFont(chosen.font);
    setLabelColor(Label1, chosen.color);
    Label1->setText(fitSample());
    Label1->adjustSize();
    if (!sampleFits(0)) {
        shared::pointerBusy(m_ctx);
        m_thoughts.FittedFontSize = 0;
        bool fitted = false;
        for (;;) {
            if (sampleFits(twipsToPx(100))) {
                fitted = true;
                break;
            }
            QFont f = Label1->font();
            const double before = f.pointSizeF();
            if (before - 0.5 >= 1)
                f.setPointSizeF(before - 0.5);
            Label1->setFont(f);
            Label1->setText(fitSample());
            Label1->adjustSize();
            if (Label1->font().pointSizeF() == double(m_thoughts.FittedFontSize) ||
                Label1->font().pointSizeF() == before)
                break;
            m_thoughts.FittedFontSize = float(Label1->font().pointSizeF());
        }
        shared::pointerNormal(m_ctx);
        if (fitted) {
            shared::messageBox(m_ctx, QStringLiteral("Font Size Reduction Routine"),
                               QStringLiteral("Selected font size is too large for thoughts to "
                                              "display properly.\rFont size will be reduced."),
                               MessageIcon::Information);
        } else {
            m_ctx.services.sound->beep();
            shared::messageBox(m_ctx, QStringLiteral("Font Display"),
                               QStringLiteral("Too large a font size selected for a "
                                              "non-scalable font.\rProgram will reduce font "
                                              "size."),
                               MessageIcon::Information);
            QFont f = Label1->font();
            f.setPointSizeF(14);
            Label1->setFont(f);
        }
    }
    Label1->setText(caption);
    Label1->adjustSize();
    centerThought();
    m_ctx.state.ScratchText = QString::number(vbFromColor(labelColor(Label1)));
}

void ThoughtsWindow::chooseDisplayColor()
{
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Panel Color"));
    Panel3D* target = m_colorTarget == ColorTarget::LowerPanel ? Panel3D4 : Panel3D2;
    if (answer == MessageAnswer::Yes) {
        const auto chosen = m_ctx.services.colorDialog->chooseColor(target->backColor());
        if (!chosen)
            return;
        const QColor text =
            m_colorTarget == ColorTarget::LowerPanel ? Panel3D4->foreColor() : labelColor(Label1);
        if (*chosen == text) {
            shared::showColorConflict(m_ctx);
            return;
        }
        target->setBackColor(*chosen);
        m_thoughts.DisplaySettingsChanged = 1;
        if (m_colorTarget == ColorTarget::UpperPanel)
            m_ctx.state.AreaColorIsDefault = 0;
    } else if (answer == MessageAnswer::No) {
        const QColor d = defaultColor();
        if (d == labelColor(Label1)) {
            shared::showColorConflict(m_ctx);
            return;
        }
        target->setBackColor(d);
        m_thoughts.DisplaySettingsChanged = 1;
        if (m_colorTarget == ColorTarget::UpperPanel)
            m_ctx.state.AreaColorIsDefault = 1;
    }
}

void ThoughtsWindow::loadDisplaySettings()
{
    auto read = [this](int record) {
        return m_ctx.settings.readString(SettingSlot{SettingsFile::GColor2, record});
    };
    auto colour = [this](const QString& stored, VbColor fallback) {
        return PanelColorSetting::parse(stored).resolve(defaultColor(), fallback);
    };
    if (m_humorous) {
        Panel3D2->setBackColor(colour(read(7), kHumorousFallback));
        Panel3D4->setBackColor(colour(read(8), kHumorousFallback));
        return;
    }
    Panel3D2->setBackColor(colour(read(1), VbColor(0xFFFFFF)));
    bool ok = false;
    const QString text = read(2).trimmed();
    const qint64 number = text.toLongLong(&ok);
    setLabelColor(Label1, ok && number >= 0 && number <= 0xFFFFFF ? colorFromVb(VbColor(number))
                                                                  : paletteColor(0));
    QFont f = Label1->font();
    const QFont windowFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold);
    const QString name = read(3).trimmed();
    f.setFamily(name.isEmpty() ? windowFont.family() : name);
    f.setBold(truthValue(read(31).trimmed()).value_or(windowFont.bold()));
    f.setItalic(truthValue(read(32).trimmed()).value_or(windowFont.italic()));
    const double size = read(4).trimmed().toDouble(&ok);
    f.setPointSizeF(ok && size >= 1 && size <= 1638 ? size : 14);
    Label1->setFont(f);
    Label1->adjustSize();
}

void ThoughtsWindow::saveDisplaySettings()
{
    // All records in one write, so that an interrupted save keeps the old display whole.
    QList<std::pair<int, QString>> records;
    auto write = [&records](int record, const QString& text) { records.append({record, text}); };
    const bool isDefault = m_ctx.state.AreaColorIsDefault == 1;
    if (m_humorous) {
        write(7, PanelColorSetting::format(isDefault, vbFromColor(Panel3D2->backColor())));
        write(8, QString::number(vbFromColor(Panel3D4->backColor())));
    } else {
        const QFont f = Label1->font();
        write(1, PanelColorSetting::format(isDefault, vbFromColor(Panel3D2->backColor())));
        write(2, QString::number(vbFromColor(labelColor(Label1))));
        write(3, f.family());
        write(4, QString::number(f.pointSizeF()));
        write(31, f.bold() ? QStringLiteral("True") : QStringLiteral("False"));
        write(32, f.italic() ? QStringLiteral("True") : QStringLiteral("False"));
    }
    m_ctx.settings.writeStrings(SettingsFile::GColor2, records);
}

void ThoughtsWindow::askSaveDisplaySettings()
{
    const QString text =
        m_humorous ? QStringLiteral("Save changes made to Panel Colors?")
                   : QStringLiteral("Save changes made to Panel and or Display Font or Color?");
    if (shared::messageBox(m_ctx, QStringLiteral("Color Changes"), text, MessageIcon::Question,
                           MessageButtons::YesNo) == MessageAnswer::Yes)
        saveDisplaySettings();
}

} // namespace korvel::thoughts

namespace korvel::thoughts {

namespace {

constexpr double kPreviewLeft = 3555;
constexpr double kPreviewTop = 118;
constexpr double kEnlargedInset = 60;
const QString kEnlarge = QStringLiteral("Enlarge");
const QString kNormal = QStringLiteral("Normal");

} // namespace

void ThoughtsWindow::buildPrintPanel()
{
    SSPanel80 = new Panel3D(SSPanel1);
    SSPanel80->setObjectName(QStringLiteral("SSPanel80"));
    SSPanel80->setGeometry(twipsRect(0, 0, 8940, 6705));
    SSPanel80->hide();
    auto field = [this](const QString& label, const QString& name, double top) {
        auto* l = new QLabel(label, SSPanel80);
        l->setGeometry(twipsRect(150, top, 1300, 300));
        auto* p = new Panel3D(SSPanel80);
        p->setObjectName(name);
        p->setBevelInner(Bevel::Inset);
        p->setGeometry(twipsRect(1450, top, 1900, 300));
        return p;
    };
    auto* range = new Frame3D(QStringLiteral("Print Range"), SSPanel80);
    range->setGeometry(twipsRect(150, 150, 3200, 650));
    auto* entire = new OptionButton(QStringLiteral("Entire Thought"), range);
    entire->setGeometry(twipsRect(150, 300, 2800, 280));
    entire->setChecked(true);
    auto* display = new Frame3D(QStringLiteral("Display Options"), SSPanel80);
    display->setGeometry(twipsRect(150, 900, 3200, 950));
    SSOption82_0 = new OptionButton(QStringLiteral("Do Not Display Guide Lines"), display);
    SSOption82_0->setObjectName(QStringLiteral("SSOption82_0"));
    SSOption82_0->setGeometry(twipsRect(150, 300, 2900, 280));
    SSOption82_1 = new OptionButton(QStringLiteral("Display Guide Lines"), display);
    SSOption82_1->setObjectName(QStringLiteral("SSOption82_1"));
    SSOption82_1->setGeometry(twipsRect(150, 600, 2900, 280));
    connect(SSOption82_0, &OptionButton::optionClicked, this, [this] { setPreviewGuideLines(0); });
    connect(SSOption82_1, &OptionButton::optionClicked, this, [this] { setPreviewGuideLines(1); });
    Panel3D80_2 = field(QStringLiteral("Orientation:"), QStringLiteral("Panel3D80_2"), 2000);
    Panel3D80_0 = field(QStringLiteral("Printer Font:"), QStringLiteral("Panel3D80_0"), 2400);
    Panel3D80_1 = field(QStringLiteral("Font Size:"), QStringLiteral("Panel3D80_1"), 2800);
    auto command = [this](const QString& name, const QString& caption, double left, double top,
                          double width) {
        auto* c = new Command3D(caption, SSPanel80);
        c->setObjectName(name);
        c->setGeometry(twipsRect(left, top, width, 400));
        return c;
    };
    SSCommand80_0 =
        command(QStringLiteral("SSCommand80_0"), QStringLiteral("Printer &Font"), 150, 5050, 1570);
    SSCommand80_1 =
        command(QStringLiteral("SSCommand80_1"), QStringLiteral("Pa&ge Setup"), 1780, 5050, 1570);
    SSCommand80_3 = command(QStringLiteral("SSCommand80_3"), QStringLiteral("Cop&y Current Page"),
                            150, 5500, 3200);
    SSCommand80_4 =
        command(QStringLiteral("SSCommand80_4"), QStringLiteral("&Print"), 150, 5950, 1570);
    SSCommand80_2 =
        command(QStringLiteral("SSCommand80_2"), QStringLiteral("&Cancel"), 1780, 5950, 1570);
    const std::pair<Command3D*, int> commands[] = {{SSCommand80_0, 0},
                                                   {SSCommand80_1, 1},
                                                   {SSCommand80_2, 2},
                                                   {SSCommand80_3, 3},
                                                   {SSCommand80_4, 4}};
    for (const auto& [button, index] : commands)
        connect(button, &QPushButton::clicked, this, [this, i = index] { printPanelCommand(i); });
    auto* sample = new Frame3D(QStringLiteral("Sample"), SSPanel80);
    sample->setGeometry(twipsRect(150, 3250, 3200, 1650));
    Panel3d82 = new Panel3D(sample);
    Panel3d82->setObjectName(QStringLiteral("Panel3d82"));
    Panel3d82->setCaption(QStringLiteral("AaBbYyZz"));
    Panel3d82->setGeometry(twipsRect(100, 250, 3000, 1300));

    VSPrinter1 = new PagePreview(SSPanel80);
    VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
    VSPrinter1->setGeometry(twipsRect(kPreviewLeft, kPreviewTop, 5330, 6525));
    SSCommand1 = command(QStringLiteral("SSCommand1"), kEnlarge, kPreviewLeft + 60, 115, 1000);
    SSCommand2 = command(QStringLiteral("SSCommand2"), QStringLiteral("Auto Size"),
                         kPreviewLeft + 1100, 115, 1000);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { toggleEnlargePreview(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { fitPrintFont(); });
}

bool ThoughtsWindow::printPanelShown() const
{
    return SSPanel80 && !SSPanel80->isHidden();
}

bool ThoughtsWindow::previewEnlarged() const
{
    return m_previewEnlarged;
}

void ThoughtsWindow::placePreviewButtons()
{
    const double top = m_ctx.state.DisplayMode != 0 ? 115 : 30;
    for (QWidget* b : {static_cast<QWidget*>(SSCommand1), static_cast<QWidget*>(SSCommand2)})
        b->move(b->x(), twipsToPx(top));
    m_previewNormalWidth = qint16(qRound(pxToTwips(VSPrinter1->width())));
    m_previewNormalLeft = qint16(qRound(pxToTwips(VSPrinter1->x())));
}

QFont ThoughtsWindow::printFont() const
{
    QFont font(m_printFont.name);
    const double size = m_printFont.size.toDouble();
    font.setPointSizeF(size > 0 ? size : 24);
    font.setBold(m_printFont.bold);
    font.setItalic(m_printFont.italic);
    font.setUnderline(m_printFont.underline);
    font.setStrikeOut(m_printFont.strikethru);
    return font;
}

QColor ThoughtsWindow::printTextColor() const
{
    bool ok = false;
    const qint64 number = m_ctx.state.ScratchText.trimmed().toLongLong(&ok);
    return ok && number >= 0 && number <= 0xFFFFFF ? colorFromVb(VbColor(number))
                                                   : QColor(Qt::black);
}

void ThoughtsWindow::raisePreviewButtons()
{
    VSPrinter1->raise();
    SSCommand1->raise();
    SSCommand2->raise();
}

void ThoughtsWindow::openPrintPreview()
{
    if (m_humorous)
        return;
    mO->menuAction()->setEnabled(false);
    mEdit->menuAction()->setEnabled(false);
    if (!m_paperChosen) {
        // The paper of every printout, until page setup chooses another.
        QPageLayout layout = VSPrinter1->pageLayout();
        layout.setPageSize(printPageSize());
        VSPrinter1->setPageLayout(layout);
        m_paperChosen = true;
    }
    m_printFont.size = QStringLiteral("24");
    m_printFont.name = choosePrintFont(m_ctx.services.printer.get(), Label1->font().family());
    const QFont display = Label1->font();
    m_printFont.bold = display.bold();
    m_printFont.italic = display.italic();
    m_printFont.underline = display.underline();
    m_printFont.strikethru = display.strikeOut();
    Panel3D80_0->setCaption(QStringLiteral(" ") + m_printFont.name);
    Panel3D80_1->setCaption(QStringLiteral(" ") + m_printFont.size);
    showPrintSample();
    SSPanel80->move(SSPanel1->width() / 2 - SSPanel80->width() / 2,
                    SSPanel1->height() / 2 - SSPanel80->height() / 2);
    SSPanel80->show();
    SSPanel80->raise();
    // The button row lies under the panel: out of reach of Tab and Alt while the panel is open.
    for (QWidget* b : buttonRow())
        b->hide();
    SSCommand1->raise();
    SSCommand2->raise();
    SSCommand80_2->setFocus();
    shared::runEvents();
    renderThoughtPage();
}

void ThoughtsWindow::renderThoughtPage()
{
    PagePreview& page = *VSPrinter1;
    m_ctx.state.ScratchText2 = m_thoughts.thought(m_thoughts.CurrentThought);
    page.setTextFont(printFont());
    page.setTextColor(printTextColor());
    page.setCurrentX(0);
    page.startDoc();
    // Each line centred as on screen; a line wider than the space between the margins is broken
    // between words into centred lines of its own rather than wrapped from the left margin.
    const double space = page.pageWidth() - page.marginLeft() - page.marginRight();
    QStringList lines;
    for (const QString& line : thoughtPageLines(m_ctx.state.ScratchText2))
        lines << pageLinePieces(line, space,
                                [&page](const QString& t) { return page.textWidth(t); });
    // The block is measured as it is printed, so a trailing CR does not move it off centre.
    const double h = lines.isEmpty() ? 0 : page.paragraphHeight(lines.join(QChar(13))) / 2;
    page.setCurrentY((page.pageHeight() + page.marginTop() - page.marginBottom()) / 2 - h);
    shared::runEvents();
    for (const QString& line : lines) {
        const double x = (page.pageWidth() + page.marginLeft() - page.marginRight()) / 2 -
                         page.textWidth(line) / 2;
        page.setCurrentX(std::max(x, page.marginLeft()));
        page.addParagraph(line);
    }
    page.endDoc();
}

void ThoughtsWindow::printPanelCommand(int index)
{
    switch (index) {
    case 0:
        choosePrinterFont();
        break;
    case 1:
        if (QPageLayout layout = VSPrinter1->pageLayout();
            m_ctx.services.pageSetup && m_ctx.services.pageSetup->setupPage(layout))
            VSPrinter1->setPageLayout(layout);
        Panel3D80_2->setCaption(VSPrinter1->orientation() == QPageLayout::Landscape
                                    ? QStringLiteral(" Landscape")
                                    : QStringLiteral(" Portrait"));
        shared::runEvents();
        renderThoughtPage();
        break;
    case 2:
        SSPanel80->hide();
        for (QWidget* b : buttonRow())
            b->show();
        shared::runEvents();
        applyStatusCaption();
        mO->menuAction()->setEnabled(true);
        mEdit->menuAction()->setEnabled(true);
        break;
    case 3:
        // The box only when the page really reached the clipboard.
        if (m_ctx.services.clipboard && VSPrinter1->hasPage() &&
            m_ctx.services.clipboard->setImage(VSPrinter1->pageImage()))
            shared::messageBox(
                m_ctx, QStringLiteral("Copy Option"),
                QStringLiteral("Current Page has been copied to the Windows Clipboard."),
                MessageIcon::Information, MessageButtons::Ok);
        SSCommand80_2->setFocus();
        break;
    case 4:
        if (!VSPrinter1->hasPage())
            break;
        if (!m_ctx.services.pagePrinter ||
            !m_ctx.services.pagePrinter->print(
                VSPrinter1->pageLayout(),
                [this](QPagedPaintDevice& printer) { return VSPrinter1->printTo(printer); }))
            showNoPrinterMessage(m_ctx);
        break;
    default:
        break;
    }
}

void ThoughtsWindow::choosePrinterFont()
{
    using FontOffer = ColorDialogService::FontOffer;
    const auto chosen = m_ctx.services.colorDialog->chooseFontAndColor(
        {printFont(), printTextColor()}, FontOffer::ScalableOnly);
    if (!chosen)
        return;
    m_printFont.name = chosen->font.family();
    m_printFont.size = QString::number(chosen->font.pointSizeF());
    m_printFont.bold = chosen->font.bold();
    m_printFont.italic = chosen->font.italic();
    m_printFont.underline = chosen->font.underline();
    m_printFont.strikethru = chosen->font.strikeOut();
    m_ctx.state.ScratchText = QString::number(vbFromColor(chosen->color));
    Panel3D80_0->setCaption(QStringLiteral(" ") + m_printFont.name);
    Panel3D80_1->setCaption(QStringLiteral(" ") + m_printFont.size);
    showPrintSample();
    renderThoughtPage();
}

void ThoughtsWindow::showPrintSample()
{
    Panel3d82->setFont(printFont());
    Panel3d82->setForeColor(printTextColor());
}

void ThoughtsWindow::fitPrintFont()
{
    PagePreview& page = *VSPrinter1;
    page.setMargins(0, 0, 0, 0);
    const QString sample(42, QLatin1Char('n'));
    constexpr double kMinSize = 1;
    constexpr double kMaxSize = 1000;
    QFont font = printFont();
    auto measure = [&] {
        page.setTextFont(font);
        shared::runEvents();
        return page.textWidth(sample);
    };
    double w = measure();
    while (w < page.pageWidth() && font.pointSizeF() + 1 <= kMaxSize) {
        font.setPointSizeF(font.pointSizeF() + 1);
        w = measure();
    }
    while (w > page.pageWidth() && font.pointSizeF() - 1 >= kMinSize) {
        font.setPointSizeF(font.pointSizeF() - 1);
        w = measure();
    }
    m_printFont.size = QString::number(int(font.pointSizeF()));
    Panel3D80_1->setCaption(QStringLiteral(" ") + m_printFont.size);
    showPrintSample();
    raisePreviewButtons();
    SSCommand80_2->setFocus();
    renderThoughtPage();
}

void ThoughtsWindow::toggleEnlargePreview()
{
    if (!previewEnlarged()) {
        m_previewEnlarged = true;
        SSCommand1->setText(kNormal);
        VSPrinter1->setGeometry(twipsToPx(kEnlargedInset), VSPrinter1->y(),
                                SSPanel80->width() - twipsToPx(2 * kEnlargedInset),
                                VSPrinter1->height());
        VSPrinter1->setZoom(PagePreview::PageWidth);
        raisePreviewButtons();
        return;
    }
    m_previewEnlarged = false;
    SSCommand1->setText(kEnlarge);
    VSPrinter1->setGeometry(twipsToPx(m_previewNormalLeft), VSPrinter1->y(),
                            twipsToPx(m_previewNormalWidth), VSPrinter1->height());
    VSPrinter1->setZoom(PagePreview::WholePage);
    raisePreviewButtons();
    SSCommand80_2->setFocus();
}

void ThoughtsWindow::setPreviewGuideLines(int index)
{
    VSPrinter1->setGuideLines(index == 1);
    m_ctx.settings.writeString(records::PreviewGuideLinesSlot, QString::number(index));
}

} // namespace korvel::thoughts
