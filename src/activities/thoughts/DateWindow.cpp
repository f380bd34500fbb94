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
#include "shell/EffectPlayer.h"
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
                    parent),
      m_round([this] { return fromQDate(m_ctx.services.clock->today()); })
{
    setWindowTitle(kCaption);
    buildControls();
    buildMenus();
    buildSideButtons();
    wireSelection();
    load();
}

DateWindow::~DateWindow() = default;

// The content panel, the calendar and the month, day and year boxes.
void DateWindow::buildCalendarAndDateBoxes()
{
    datePanel =
        panel(this, QStringLiteral("Panel3D1"), 1320, 886, DesignPanelWidth, DesignPanelHeight);
    datePanel->hide();

    areaLabel = new QLabel(datePanel);
    areaLabel->setObjectName(QStringLiteral("Label2"));
    areaLabel->setGeometry(twipsRect(60, 60, 9690, 7215));
    areaLabel->setAutoFillBackground(true);

    calendarPanel = panel(datePanel, QStringLiteral("SSPanel1"), 3060, 730, 3750, 3138);
    calendar = new MonthCalendar(calendarPanel);
    calendar->setObjectName(QStringLiteral("MonthView1"));
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Its seven columns are too narrow for "Mon" and "Wed" in either display.
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setDateRange(toQDate(DateRound::CalendarMinimum),
                           toQDate(DateRound::CalendarMaximum));
    calendar->setGeometry(twipsRect(510, 384, 2730, 2370));

    dateBoxesPanel = panel(datePanel, QStringLiteral("SSPanel2"), 3430, 3967, 3015, 466);
    // Each list is filled in one insertion: one by one, every item lays out the list again.
    monthList = list(dateBoxesPanel, QStringLiteral("Combo1"), 60, 62, 1155, 315);
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(monthName(m));
    monthList->addItems(months);
    monthBox = box(dateBoxesPanel, QStringLiteral("Text1"), 75, 62, 890, 311);
    monthBox->setReadOnly(true);
    dayList = list(dateBoxesPanel, QStringLiteral("Combo2"), 1315, 62, 660, 315);
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    dayList->addItems(days);
    dayBox = box(dateBoxesPanel, QStringLiteral("Text2"), 1330, 62, 390, 311);
    dayBox->setReadOnly(true);
    yearList = list(dateBoxesPanel, QStringLiteral("Combo3"), 2075, 62, 885, 315);
    yearBox = box(dateBoxesPanel, QStringLiteral("Text3"), 2090, 62, 615, 311);
    yearBox->setMaxLength(4);
}

// The result panel, Print and Exit.
void DateWindow::buildResultAndButtons()
{
    weekdayPanel = panel(datePanel, QStringLiteral("SSPanel3"), 3430, 4661, 3015, 870);
    weekdayLabel = new QLabel(weekdayPanel);
    weekdayLabel->setObjectName(QStringLiteral("Label3"));
    weekdayLabel->setAlignment(Qt::AlignCenter);
    weekdayLabel->setTextFormat(Qt::PlainText);
    weekdayLabel->setAutoFillBackground(false);
    {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(27.75);
        weekdayLabel->setFont(f);
        QPalette pal = weekdayLabel->palette();
        pal.setColor(QPalette::Window, defaultColor());
        weekdayLabel->setPalette(pal);
    }
    weekdayLabel->setGeometry(twipsRect(75, 104, 2865, 715));

    printButton = new Command3D(QStringLiteral("&Print"), datePanel);
    printButton->setObjectName(QStringLiteral("Command2"));
    printButton->setGeometry(twipsRect(2945, 5935, 1575, 388));
    connect(printButton, &QPushButton::clicked, this, [this] { printDate(); });
    exitActivityButton = new Command3D(QStringLiteral("E&xit"), datePanel);
    exitActivityButton->setObjectName(QStringLiteral("Command1"));
    exitActivityButton->setGeometry(twipsRect(5390, 5935, 1575, 388));
    connect(exitActivityButton, &QPushButton::clicked, this, [this] { exitActivity(); });

    for (QWidget* w : std::initializer_list<QWidget*>{
             datePanel, calendarPanel, dateBoxesPanel, weekdayPanel, calendar, areaLabel,
             weekdayLabel, wallpaper(), monthBox, dayBox, yearBox, exitActivityButton, printButton})
        addPopupControl(w);
}

void DateWindow::setFrameParameters()
{
    m_frame.contentPanel = datePanel;
    m_frame.colorSlot = records::DateFunctionColorSlot;
    m_frame.cancelButton = exitActivityButton;
    m_frame.helpContextId = 2004;
    m_frame.designWindowTwips = QSizeF(11280, 8265);
    m_frame.panelTopOffset = 0;
    m_frame.coloredPanels = {areaLabel};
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
    QMenu* options = addOptionsMenu();
    m_actions.panelColor = b.add(options, QStringLiteral("mOColor"), QStringLiteral("Panel C&olor"),
                                 [this] { changePanelColor(); });
    options->addSeparator();
    m_actions.print = b.add(options, QStringLiteral("mOPrint"), QStringLiteral("&Print"),
                            [this] { printDate(); });
    options->addSeparator();
    m_actions.exit = b.add(options, QStringLiteral("mOExit"), QStringLiteral("E&xit"),
                           [this] { exitActivity(); });
    addHelpItem();
}

void DateWindow::buildSideButtons()
{
    setSideButtons(
        {panelColorButton(m_actions.panelColor),
         commandButton(QStringLiteral("Print"), QStringLiteral("P"), 0x37474f, m_actions.print),
         helpButton(helpItem()), exitButton(m_actions.exit)});
}

void DateWindow::wireSelection()
{
    connect(monthList, &QComboBox::activated, this, [this](int index) {
        play(m_round.selectMonth(index + 1));
        render();
    });
    connect(dayList, &QComboBox::activated, this, [this](int index) {
        play(m_round.selectDay(index + 1));
        render();
    });
    connect(yearList, &QComboBox::activated, this, [this](int index) {
        play(m_round.chooseYearEntry(yearList->itemText(index)));
        render();
    });
    monthList->aboutToOpen = [this] {
        m_round.openMonthList();
        render();
    };
    dayList->aboutToOpen = [this] {
        m_round.openDayList();
        render();
    };
    yearList->aboutToOpen = [this] {
        m_round.openYearList();
        render();
    };
    connect(yearBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        play(m_round.setYearBox(text));
        render();
    });
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
        play(m_round.calendarSelectionChanged(fromQDate(calendar->selectedDate())));
        render();
    });
    connect(calendar, &QCalendarWidget::currentPageChanged, this, &DateWindow::calendarPaged);
}

void DateWindow::play(const DateEffects& effects)
{
    applyEffects(*this, effects, [this](const auto& effect) { apply(effect); });
}

void DateWindow::apply(const dateEffects::ShowAndRunEvents& step)
{
    // The controls follow the selection before pending events paint them.
    showView(step.shown);
    shared::runEvents();
}

void DateWindow::calendarPaged(int year, int month)
{
    // Paging the month view moves its value to the same day of the new month, as the month
    // calendar of the design does.
    const QDate selected = calendar->selectedDate();
    if (m_showing || (selected.year() == year && selected.month() == month))
        return; // the page follows a picked day, which the selection change handles
    const QDate paged = toQDate(m_round.pagedDate(year, month));
    if (paged.isValid() && paged != calendar->selectedDate())
        calendar->setSelectedDate(paged);
}

void DateWindow::render()
{
    showView(m_round.view());
}

void DateWindow::showView(const DateView& view)
{
    if (m_showing)
        return;
    m_showing = true;
    {
        const QSignalBlocker calendarBlock(calendar);
        calendar->setSelectedDate(toQDate(view.value));
        calendar->setCurrentPage(view.value.year, view.value.month);
    }
    monthBox->setText(view.monthBox);
    dayBox->setText(view.dayBox);
    if (yearBox->text() != view.yearBox)
        yearBox->setText(view.yearBox);
    weekdayLabel->setText(view.weekdayLabel);
    auto showListText = [](QComboBox* list, const QString& text) {
        const QSignalBlocker block(list);
        const int index = list->findText(text, Qt::MatchExactly);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    showListText(monthList, view.monthListText);
    showListText(dayList, view.dayListText);
    showListText(yearList, view.yearListText);
    m_showing = false;
}

void DateWindow::load()
{
    loadFrameStart();
    shared::runEvents();
    disableLauncherButtons({launch::DateFunction});
    // showTodaysDate: the year list first, so that the year box's update finds its entry.
    {
        const QSignalBlocker block(yearList);
        yearList->setModel(new YearList(DateRound::FirstYear, DateRound::LastYear, yearList));
    }
    play(m_round.showTodaysDate());
    render();
    for (Panel3D* p : {datePanel, calendarPanel, dateBoxesPanel, weekdayPanel})
        p->setBackColor(colorHolder()->palette().color(QPalette::Window));
    loadFrameEnd();
}

void DateWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    calendar->move(calendarPanel->width() / 2 - calendar->width() / 2,
                   calendarPanel->height() / 2 - calendar->height() / 2);
    wallpaper()->setGeometry(rect());
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    datePanel->show();
    statusBar1()->setPanelText(1, kCaption);
    shared::pointerNormal(m_ctx);
}

void DateWindow::resetActivityState()
{
    // This window owns no mode of the program; only its colour marks.
    m_panelColorUnsaved = false;
    m_panelColorIsDefault = false;
}

void DateWindow::printDate()
{
    statusBar1()->setPanelText(1, QStringLiteral("Printing Date"));
    shared::pointerBusy(m_ctx);
    bool printed = false;
    if (TextPrinter* printer = m_ctx.services.printer.get()) {
        const QString boxFont = monthBox->font().family();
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
        centred(longDate(m_round.value()));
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
