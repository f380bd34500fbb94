#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include "app/ActivityTable.h"
#include "shell/LaunchTable.h"
#include "shell/MainWindow.h"
#include "shell/SettingsRecords.h"
#include "shell/SplashWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// Launcher entries of the main window, as the help test opens them.
constexpr int FirstEntry = 2;
constexpr int LastEntry = 28;

// Windows, or a window in one state ("Form5 (checked)"), whose captions do not fit yet, with what
// is cut (needed / available pixels). Their captions are still measured and reported; take an
// entry off this list once it is mended.
const QSet<QString> StillToFix{};

// Text as a button shows it: "&" marks the access key and is not drawn, "&&" shows one "&".
QString withoutAccelerators(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text.at(i) == QLatin1Char('&'))
            continue;
        shown.append(text.at(i));
    }
    return shown;
}

struct Caption {
    QString text; // as drawn
    QRect box;    // where the control draws it
    bool wraps = false;
    std::optional<QFont> font = {}; // the control's own font unless given
};

// A calendar's day names, each in its column as the view's cells draw them.
QList<Caption> dayNamesOf(QCalendarWidget* calendar)
{
    auto* view = calendar->findChild<QTableView*>();
    if (!view || calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader)
        return {};
    const QLocale::FormatType format =
        calendar->horizontalHeaderFormat() == QCalendarWidget::LongDayNames ? QLocale::LongFormat
                                                                            : QLocale::ShortFormat;
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFont font = calendar->headerTextFormat().font().resolve(view->font());
    QList<Caption> names;
    for (int column = 0; column < 7; ++column) {
        const int day = (int(calendar->firstDayOfWeek()) - 1 + column) % 7 + 1;
        QString name = calendar->locale().dayName(day, format);
        if (calendar->horizontalHeaderFormat() == QCalendarWidget::SingleLetterDayNames)
            name = name.left(1);
        const QRect cell(0, 0, view->columnWidth(column), view->rowHeight(0));
        names.append(Caption{name, cell.adjusted(margin, 0, -margin, 0), false, font});
    }
    return names;
}

// The texts a control draws and the rectangles it draws them in; none for controls without a
// caption of their own.
QList<Caption> captionsOf(QWidget* w)
{
    if (auto* calendar = qobject_cast<QCalendarWidget*>(w))
        return dayNamesOf(calendar);
    // A box the program writes into (the user cannot) must show its value whole.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (!edit->isReadOnly())
            return {};
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        opt.lineWidth = edit->hasFrame()
                            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit)
                            : 0;
        const QRect r = edit->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                            .marginsRemoved(edit->textMargins())
                            .adjusted(2, 1, -2, -1);
        return {Caption{edit->text(), r, false}};
    }
    if (auto* frame = qobject_cast<Frame3D*>(w)) {
        // Above the controls inside, from where the caption starts to the frame's right edge.
        const QRect caption = frame->captionRect();
        if (caption.isEmpty())
            return {};
        const QRect r(caption.left(), 0, frame->width() - caption.left(),
                      frame->contentsRect().top());
        return {Caption{withoutAccelerators(frame->title()), r, false}};
    }
    if (auto* panel = qobject_cast<Panel3D*>(w)) {
        // A gauge centres its figure inside the bevels; any figure up to "100%" may show there.
        if (panel->floodType() != Panel3D::Flood::None) {
            if (!panel->floodShowPercent())
                return {};
            return {Caption{QStringLiteral("100%"), panel->innerRect(), false}};
        }
        // As Panel3D paints: inside the bevels and contents margins, 2 px either side.
        const QRect r =
            panel->innerRect().marginsRemoved(panel->contentsMargins()).adjusted(2, 0, -2, 0);
        return {Caption{panel->displayedCaption(), r, panel->wordWrap()}};
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        const int m = label->margin();
        QRect r = label->contentsRect().adjusted(m, m, -m, -m);
        // A label shows "&" as it stands unless it names the access key of a buddy.
        const QString text = label->buddy() ? withoutAccelerators(label->text()) : label->text();
        return {Caption{text, r, label->wordWrap()}};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(button))
            return {}; // tool buttons show pictures
        const QRect r = button->style()->subElementRect(element, &opt, button);
        return {Caption{withoutAccelerators(button->text()), r, false}};
    }
    return {};
}

// One line per control of `window` whose caption does not fit where it is drawn, `state` naming
// what the window was doing.
QStringList clippedCaptions(QWidget* window, const QString& state = QStringLiteral("opened"))
{
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        // No control inside a frame covers its caption.
        if (auto* frame = qobject_cast<Frame3D*>(w)) {
            for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (inside->isVisibleTo(window) &&
                    inside->geometry().intersects(frame->captionRect()))
                    found.append(QStringLiteral("%1 (%2) %3 \"%4\": covered by %5")
                                     .arg(window->objectName(), state, frame->objectName(),
                                          frame->title(), inside->objectName()));
            }
        }
        for (Caption c : captionsOf(w)) {
            if (c.text.trimmed().isEmpty())
                continue;
            // Blanks after the last word show nothing when cut.
            while (c.text.back().isSpace())
                c.text.chop(1);
            const QFont font = c.font.value_or(w->font());
            const QFontMetrics fm(font);
            QSize need;
            if (c.wraps) {
                need = fm.boundingRect(QRect(0, 0, c.box.width(), 100000), Qt::TextWordWrap, c.text)
                           .size();
                // A word longer than the line is cut, whatever the height.
                for (const QString& word :
                     c.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    need.setWidth(std::max(need.width(), fm.horizontalAdvance(word)));
            } else {
                need = fm.size(0, c.text);
            }
            if (need.width() <= c.box.width() && need.height() <= c.box.height())
                continue;
            found.append(
                QStringLiteral("%1 (%2) %3 \"%4\": needs %5x%6, has %7x%8 (control %9x%10, %11)")
                    .arg(window->objectName(), state, w->objectName(),
                         QString(c.text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                    .arg(need.width())
                    .arg(need.height())
                    .arg(c.box.width())
                    .arg(c.box.height())
                    .arg(w->width())
                    .arg(w->height())
                    .arg(QFontInfo(font).family() + QLatin1Char(' ') +
                         QString::number(font.pointSizeF()) +
                         (font.bold() ? QStringLiteral(" bold") : QString())));
        }
    }
    return found;
}

// What a user does in a window to reach its states; each step is measured once done, and again at
// every wait, sound and message box it meets (a text shown only during a wait is still seen).
using Action = std::function<void(QWidget*)>;
struct Step {
    QString state;
    Action act;
};

// Clicks the enabled, visible control named `name` (its index, for control arrays).
Action click(const QString& name)
{
    return [name](QWidget* window) {
        auto* w = window->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(window->objectName() + QStringLiteral(" has no ") + name));
        QVERIFY2(w->isVisibleTo(window) && w->isEnabled(),
                 qPrintable(window->objectName() + QLatin1Char(' ') + name +
                            QStringLiteral(" cannot be clicked")));
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->click();
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    };
}

// Types `text` into the window, as the keyboard would.
Action type(const QString& text)
{
    return [text](QWidget* window) { QTest::keyClicks(window, text); };
}

// Picks entry `index` of the drop-down list `name`, as a user's choice does.
Action choose(const QString& name, int index)
{
    return [name, index](QWidget* window) {
        auto* list = window->findChild<QComboBox*>(name);
        QVERIFY2(list, qPrintable(window->objectName() + QStringLiteral(" has no ") + name));
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
}

Action steps(std::initializer_list<Action> actions)
{
    const QList<Action> all(actions);
    return [all](QWidget* window) {
        for (const Action& a : all) {
            a(window);
            if (QTest::currentTestFailed())
                return;
        }
    };
}

QList<Step> walkOf(int entry)
{
    using namespace launch;
    const Action pairquestMiss =
        steps({click(QStringLiteral("cmdCommand_0")), click(QStringLiteral("cmdCommand_2")),
               click(QStringLiteral("cmdCommand_4")), click(QStringLiteral("cmdCommand_6"))});
    switch (entry) {
    case Pairquest1:
    case Pairquest2:
        return {{QStringLiteral("review"), click(QStringLiteral("Command4"))},
                {QStringLiteral("in play"),
                 steps({click(QStringLiteral("Command5")), click(QStringLiteral("Command2"))})},
                {QStringLiteral("tiles turned"), pairquestMiss}};
    case Hangman:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command2"))},
                {QStringLiteral("guessing"), type(QStringLiteral("eat"))},
                {QStringLiteral("finished"), type(QStringLiteral("qzxjvkwybgfpmuhcdlsnrio"))}};
    case WordScrambler:
        return {{QStringLiteral("help shown"), click(QStringLiteral("Check3D1"))},
                {QStringLiteral("in play"), click(QStringLiteral("Command2"))},
                {QStringLiteral("checked"), click(QStringLiteral("Command1"))},
                {QStringLiteral("checked again"), click(QStringLiteral("Command1"))}};
    case GeneralThoughts:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command1"))},
                {QStringLiteral("next page"), click(QStringLiteral("Command1"))}};
    case HumorousThoughts:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command1"))},
                {QStringLiteral("rest of the story"), click(QStringLiteral("Command4"))},
                {QStringLiteral("next page"), click(QStringLiteral("Command1"))}};
    case ScriptureTicTacToe:
    case KnowledgeTicTacToe:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command2"))},
                {QStringLiteral("square chosen"), click(QStringLiteral("SSPanel1_4"))},
                {QStringLiteral("answered"), click(QStringLiteral("Panel3D4_1"))}};
    case PresidentsOfTheChurch:
    case BookOfMormonBooks:
    case NewTestamentBooks:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command2"))},
                {QStringLiteral("placing"), steps({click(QStringLiteral("Command3D1_0")),
                                                   click(QStringLiteral("Command3D1_1")),
                                                   click(QStringLiteral("Command3D1_2"))})},
                {QStringLiteral("checked"), click(QStringLiteral("Command4"))}};
    case StandardWorks:
    case BookOfMormon:
    case NewTestament:
    case OldTestament:
    case DoctrineAndCovenants:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command3"))},
                {QStringLiteral("answered"), click(QStringLiteral("Panel3D4_1"))},
                {QStringLiteral("next question"), click(QStringLiteral("Command3"))}};
    case DiscussionScripturesActivity:
    case DiscussionScripturesReview:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command3"))}};
    case ChurchHistoryActivity:
    case ChurchHistoryReview:
    case ArticlesOfFaith:
    case CrosswordPuzzles:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command1"))}};
    case HistoricalEventsMap:
        return {{QStringLiteral("in play"), click(QStringLiteral("Command2_0"))},
                {QStringLiteral("answered"), click(QStringLiteral("Command3D1_0"))},
                {QStringLiteral("next event"), click(QStringLiteral("Command2_1"))}};
    case DateFunction:
        return {{QStringLiteral("September"), choose(QStringLiteral("Combo1"), 8)}};
    default:
        return {};
    }
}
} // namespace

// Every caption of every window shows whole at the fonts the program uses: each launcher entry is
// opened as the main window opens it, in both display modes, and its labels, buttons, options,
// panels, gauges, calendar and written boxes are measured as it opens and then along its walk
// (in play, answered, finished, review), at every step, wait, sound and message box. The splash,
// the main window and its About and Customize dialogs are measured too.
class NothingClippedTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QString>("smallerScreen");
        QTest::newRow("full screen") << QStringLiteral("No");
        QTest::newRow("smaller screen") << QStringLiteral("Yes");
    }

    void captionsFit()
    {
        QFETCH(QString, smallerScreen);
        TestContext tc;
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        tc.ctx().settings.writeString(records::DisplayModeSlot, smallerScreen);
        registerActivityWindows(tc.ctx().activities);
        QStringList clipped;
        QStringList covered;
        // The splash shows while the program starts, through its pauses.
        tc.clock.onWait = [&](const ScreenShot&) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && qobject_cast<SplashWindow*>(top)) {
                    clipped += clippedCaptions(top, QStringLiteral("starting"));
                    covered += top->objectName();
                }
            }
        };
        auto main = startMainWindow(tc);
        tc.clock.onWait = nullptr;
        clipped += clippedCaptions(main.get());
        covered += main->objectName();
        QStringList stillToFix;

        // The main window's own dialogs.
        for (void (MainWindow::*open)() :
             {&MainWindow::showAboutBox, &MainWindow::customizeTopToolbar}) {
            bool opened = false;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                clipped += clippedCaptions(window);
                covered += window->objectName().isEmpty()
                               ? QString::fromLatin1(window->metaObject()->className())
                               : window->objectName();
            });
            (main.get()->*open)();
            QVERIFY(opened);
        }

        for (int entry = FirstEntry; entry <= LastEntry; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            bool opened = false;
            QPointer<QWidget> shown;
            QString state = QStringLiteral("opened");
            auto measure = [&](const QString& when) {
                const QStringList found = clippedCaptions(shown, when);
                if (StillToFix.contains(shown->objectName()) ||
                    StillToFix.contains(
                        QStringLiteral("%1 (%2)").arg(shown->objectName(), state))) {
                    stillToFix += found;
                } else {
                    clipped += found;
                    covered += shown->objectName();
                }
            };
            tc.clock.onWait = [&](const ScreenShot&) {
                if (shown)
                    measure(state + QStringLiteral(", waiting"));
            };
            tc.sound.onPlay = [&](const FakeSound::Event&) {
                if (shown)
                    measure(state + QStringLiteral(", sounding"));
            };
            tc.messageBox.onShow = [&](const MessageBoxRequest& box) {
                if (shown)
                    measure(state + QStringLiteral(", box \"") + box.title + QLatin1Char('"'));
            };
            // A box asks at most whether to go on or to keep a change: the walk declines.
            tc.messageBox.defaultAnswer = MessageAnswer::No;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                shown = window;
                measure(state);
                for (const Step& step : walkOf(entry)) {
                    state = step.state;
                    step.act(window);
                    if (QTest::currentTestFailed())
                        return;
                    measure(state);
                }
            });
            main->launchEntry(entry);
            shown = nullptr;
            tc.clock.onWait = nullptr;
            tc.sound.onPlay = nullptr;
            tc.messageBox.onShow = nullptr;
            tc.messageBox.defaultAnswer.reset();
            QVERIFY2(opened, qPrintable(QStringLiteral("entry %1 opened no window").arg(entry)));
            if (QTest::currentTestFailed())
                return;
        }
        clipped.removeDuplicates();
        stillToFix.removeDuplicates();
        covered.removeDuplicates();
        qInfo().noquote() << "measured:" << covered.join(QStringLiteral(", "));
        for (const QString& line : stillToFix)
            qInfo().noquote() << "still to fix:" << line;
        for (const QString& line : clipped)
            qWarning().noquote() << "clipped:" << line;
        QVERIFY2(clipped.isEmpty(),
                 qPrintable(QStringLiteral("%1 captions clipped").arg(clipped.size())));
    }
};

KORVEL_TEST_CLASS(NothingClippedTest)
#include "NothingClippedTest.moc"
