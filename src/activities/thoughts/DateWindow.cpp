#include "DateWindow.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>

#include "NoPrinterMessage.h"
#include "files/SettingsRecords.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::thoughts {

namespace {

const QString kCaption = QStringLiteral("Date Function");
// The window's standard font, which the month box keeps; the printout replaces it.
const QString kStandardFont = QStringLiteral("MS Sans Serif");

QDate toQDate(const CivilDate& d)
{
    return QDate(d.year, d.month, d.day);
}

CivilDate fromQDate(const QDate& d)
{
    return {d.year(), d.month(), d.day()};
}

Panel3D* panel(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* p = new Panel3D(parent);
    p->setObjectName(name);
    p->setGeometry(twipsRect(l, t, w, h));
    return p;
}

// A text box over its drop-down list, borderless inside the list's own frame so that a month
// name fills the box.
QLineEdit* box(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    QFont f(kStandardFont);
    f.setPointSizeF(8);
    e->setFont(f);
    e->setGeometry(twipsRect(l, t, w, h));
    return e;
}

// The years of the year list, each made when the list shows or looks for it: a list of 748
// items of its own costs more than the rest of the window's lists and boxes together.
class YearList : public QAbstractListModel {
public:
    YearList(int first, int last, QObject* parent)
        : QAbstractListModel(parent), m_first(first), m_count(last - first + 1)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_count;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_count ||
            (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::number(m_first + index.row());
    }

private:
    int m_first;
    int m_count;
};

DropList* list(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* c = new DropList(parent);
    c->setObjectName(name);
    c->setGeometry(twipsRect(l, t, w, h));
    return c;
}
} // namespace

void DropList::showPopup()
{
    if (aboutToOpen)
        aboutToOpen();
    // The list's font as it is now (see changeEvent).
    view()->window()->setFont(font());
    QComboBox::showPopup();
}

void DropList::changeEvent(QEvent* event)
{
    // A drop-down list hands a new font on to its drop-down part at once, which makes that part
    // (a window with a list view of its own) at every opening of this window, whose display
    // scaling sets the font before anyone drops a list down. The font goes to it when it opens.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

DateWindow::DateWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("DateF"), QStringLiteral("Label4"), QStringLiteral("Image1")},
                    parent)
{
    setWindowTitle(kCaption);
    buildControls();
    buildMenus();
    wireSelection();
    load();
}

DateWindow::~DateWindow() = default;

// The content panel, the calendar and the month, day and year boxes.
void DateWindow::buildCalendarAndDateBoxes()
{
    Panel3D1 =
        panel(this, QStringLiteral("Panel3D1"), 1320, 886, DesignPanelWidth, DesignPanelHeight);
    Panel3D1->hide();

    Label2 = new QLabel(Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(60, 60, 9690, 7215));
    Label2->setAutoFillBackground(true);

    SSPanel1 = panel(Panel3D1, QStringLiteral("SSPanel1"), 3060, 730, 3750, 3138);
    MonthView1 = new MonthCalendar(SSPanel1);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    MonthView1->setFirstDayOfWeek(Qt::Sunday);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Its seven columns are too narrow for "Mon" and "Wed" in either display.
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    MonthView1->setDateRange(toQDate(DateSelection::CalendarMinimum),
                             toQDate(DateSelection::CalendarMaximum));
    MonthView1->setGeometry(twipsRect(510, 384, 2730, 2370));

    SSPanel2 = panel(Panel3D1, QStringLiteral("SSPanel2"), 3430, 3967, 3015, 466);
    // Each list is filled in one insertion: one by one, every item lays out the list again.
    Combo1 = list(SSPanel2, QStringLiteral("Combo1"), 60, 62, 1155, 315);
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(monthName(m));
    Combo1->addItems(months);
    Text1 = box(SSPanel2, QStringLiteral("Text1"), 75, 62, 890, 311);
    Text1->setReadOnly(true);
    Combo2 = list(SSPanel2, QStringLiteral("Combo2"), 1315, 62, 660, 315);
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    Combo2->addItems(days);
    Text2 = box(SSPanel2, QStringLiteral("Text2"), 1330, 62, 390, 311);
    Text2->setReadOnly(true);
    Combo3 = list(SSPanel2, QStringLiteral("Combo3"), 2075, 62, 885, 315);
    Text3 = box(SSPanel2, QStringLiteral("Text3"), 2090, 62, 615, 311);
    Text3->setMaxLength(4);
}

// The result panel, Print and Exit.
void DateWindow::buildResultAndButtons()
{
    SSPanel3 = panel(Panel3D1, QStringLiteral("SSPanel3"), 3430, 4661, 3015, 870);
    Label3 = new QLabel(SSPanel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAutoFillBackground(false);
    {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(27.75);
        Label3->setFont(f);
        QPalette pal = Label3->palette();
        pal.setColor(QPalette::Window, defaultColor());
        Label3->setPalette(pal);
    }
    Label3->setGeometry(twipsRect(75, 104, 2865, 715));

    Command2 = new Command3D(QStringLiteral("&Print"), Panel3D1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(2945, 5935, 1575, 388));
    connect(Command2, &QPushButton::clicked, this, [this] { printDate(); });
    Command1 = new Command3D(QStringLiteral("E&xit"), Panel3D1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(5390, 5935, 1575, 388));
    connect(Command1, &QPushButton::clicked, this, [this] { exitActivity(); });

    for (QWidget* w : std::initializer_list<QWidget*>{Panel3D1, SSPanel1, SSPanel2, SSPanel3,
                                                      MonthView1, Label2, Label3, wallpaper(),
                                                      Text1, Text2, Text3, Command1, Command2})
        addPopupControl(w);
}

void DateWindow::setFrameParameters()
{
    setSideButtons(
        {panelColorButton(),
         {QStringLiteral("Print"), drawnToolbarIcon(QStringLiteral("P"), QColor(0x37474f)),
          [this] { printDate(); }},
         helpButton(),
         exitButton()});

    m_frame.contentPanel = Panel3D1;
    m_frame.colorSlot = records::DateFunctionColorSlot;
    m_frame.cancelButton = Command1;
    m_frame.helpContextId = 2004;
    m_frame.designWindowTwips = QSizeF(11280, 8265);
    m_frame.panelTopOffset = 0;
    m_frame.coloredPanels = {Label2};
    m_frame.fallbackColor = VbColor(0x00FFFF00); // light cyan, palette colour 11
    m_frame.savePrompt = QStringLiteral("Panel and or Text Color?");
    m_frame.servesSoundDialog = false;
}

void DateWindow::buildControls()
{
    buildCalendarAndDateBoxes();
    buildResultAndButtons();
    setFrameParameters();
}

void DateWindow::buildMenus()
{
    const MenuBuilder b(this);
    mO = b.menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    b.add(mO, QStringLiteral("mOColor"), QStringLiteral("Panel C&olor"),
          [this] { changePanelColor(); });
    mO->addSeparator();
    b.add(mO, QStringLiteral("mOPrint"), QStringLiteral("&Print"), [this] { printDate(); });
    mO->addSeparator();
    b.add(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), [this] { exitActivity(); });
    b.barItem(menuBar(), QStringLiteral("mH"), QStringLiteral("&Help"),
              [this] { showActivityHelp(); });
}

void DateWindow::wireSelection()
{
    m_selection.today = [this] { return fromQDate(m_ctx.services.clock->today()); };
    m_selection.runEvents = [this] {
        // The controls follow the selection before pending events paint them.
        showSelection();
        shared::runEvents();
    };
    m_selection.showMinimumYearBox = [this] {
        shared::messageBox(m_ctx, QStringLiteral("Minimum Year"),
                           QStringLiteral("Lower value cannot be less then 1753!"),
                           MessageIcon::Information, MessageButtons::Ok);
    };
    m_selection.showMaximumYearBox = [this] {
        shared::messageBox(m_ctx, QStringLiteral("Maximum Year"),
                           QStringLiteral("Upper value cannot be more then 2500!"),
                           MessageIcon::Information, MessageButtons::Ok);
    };

    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        m_selection.selectMonth(index + 1);
        showSelection();
    });
    connect(Combo2, &QComboBox::activated, this, [this](int index) {
        m_selection.selectDay(index + 1);
        showSelection();
    });
    connect(Combo3, &QComboBox::activated, this, [this](int index) {
        m_selection.chooseYearEntry(Combo3->itemText(index));
        showSelection();
    });
    Combo1->aboutToOpen = [this] {
        m_selection.openMonthList();
        showSelection();
    };
    Combo2->aboutToOpen = [this] {
        m_selection.openDayList();
        showSelection();
    };
    Combo3->aboutToOpen = [this] {
        m_selection.openYearList();
        showSelection();
    };
    connect(Text3, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_selection.setYearBox(text);
        showSelection();
    });
    connect(MonthView1, &QCalendarWidget::selectionChanged, this, [this] {
        m_selection.calendarSelectionChanged(fromQDate(MonthView1->selectedDate()));
        showSelection();
    });
    connect(MonthView1, &QCalendarWidget::currentPageChanged, this, &DateWindow::calendarPaged);
}

void DateWindow::calendarPaged(int year, int month)
{
    // Paging the month view moves its value to the same day of the new month, as the month
    // calendar of the design does.
    const QDate selected = MonthView1->selectedDate();
    if (m_showing || (selected.year() == year && selected.month() == month))
        return; // the page follows a picked day, which the selection change handles
    const int day = std::min(m_selection.value.day, daysInMonth(year, month));
    const QDate paged(year, month, std::max(day, 1));
    if (paged.isValid() && paged != MonthView1->selectedDate())
        MonthView1->setSelectedDate(paged);
}

void DateWindow::showSelection()
{
    if (m_showing)
        return;
    m_showing = true;
    {
        const QSignalBlocker calendarBlock(MonthView1);
        MonthView1->setSelectedDate(toQDate(m_selection.value));
        MonthView1->setCurrentPage(m_selection.value.year, m_selection.value.month);
    }
    Text1->setText(m_selection.monthBox);
    Text2->setText(m_selection.dayBox);
    if (Text3->text() != m_selection.yearBox)
        Text3->setText(m_selection.yearBox);
    Label3->setText(m_selection.weekdayLabel);
    auto showListText = [](QComboBox* list, const QString& text) {
        const QSignalBlocker block(list);
        const int index = list->findText(text, Qt::MatchExactly);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    showListText(Combo1, m_selection.monthListText);
    showListText(Combo2, m_selection.dayListText);
    showListText(Combo3, m_selection.yearListText);
    m_showing = false;
}

void DateWindow::load()
{
    fitToMainWindow();
    applyBackground();
    shared::runEvents();
    disableLauncherButtons({25, 26, 27, 28});
    applyToolbarStates();
    resetActivityState();
    loadPanelColor();
    // showTodaysDate: the year list first, so that the year box's update finds its entry.
    {
        const QSignalBlocker block(Combo3);
        Combo3->setModel(new YearList(1753, 2500, Combo3));
    }
    m_selection.showTodaysDate();
    showSelection();
    for (Panel3D* p : {Panel3D1, SSPanel1, SSPanel2, SSPanel3})
        p->setBackColor(colorHolder()->palette().color(QPalette::Window));
    redockSideToolbars();
}

void DateWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    MonthView1->move(SSPanel1->width() / 2 - MonthView1->width() / 2,
                     SSPanel1->height() / 2 - MonthView1->height() / 2);
    wallpaper()->setGeometry(rect());
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    Panel3D1->show();
    statusBar1()->setPanelText(1, kCaption);
    shared::pointerNormal(m_ctx);
}

void DateWindow::resetActivityState()
{
    // This window owns no mode of the program; only its colour marks.
    PanelColorChanged = 0;
    PanelColorIsDefault = 0;
}

void DateWindow::printDate()
{
    statusBar1()->setPanelText(1, QStringLiteral("Printing Date"));
    shared::pointerBusy(m_ctx);
    bool printed = false;
    if (TextPrinter* printer = m_ctx.services.printer.get()) {
        const QString boxFont = Text1->font().family();
        const bool standard =
            boxFont.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
            boxFont.compare(QStringLiteral("MS Serif"), Qt::CaseInsensitive) == 0;
        const QString font = standard ? QStringLiteral("Times New Roman") : boxFont;
        if (!printer->setFontName(font) && !printer->setFontName(QStringLiteral("Times New Roman")))
            printer->setFontName(QStringLiteral("Courier"));

        printer->setFontSize(6);
        printer->printLine(QString());
        const double top = printer->currentY();
        printer->setFontSize(24);
        printer->printLine(QString());
        printer->setCurrentY(top);

        auto centred = [printer](const QString& text) {
            printer->setCurrentX(printer->printableWidth() / 2 - printer->textWidth(text) / 2);
            printer->printLine(text);
        };
        centred(QStringLiteral("Calendar Function Printout"));
        printer->printLine(QString());
        centred(longDate(m_selection.value));
        printer->printLine(QString());

        printer->setFontSize(6);
        printer->printLine(QStringLiteral("Korvel Activities"));
        printer->printLine(QStringLiteral("Printed on ") +
                           shortNumericDate(fromQDate(m_ctx.services.clock->today())));
        printer->setFontSize(12);
        printed = printer->endDocument();
    }
    shared::pointerNormal(m_ctx);
    statusBar1()->setPanelText(1, kCaption);
    if (!printed)
        showNoPrinterMessage(m_ctx);
}

} // namespace korvel::thoughts
