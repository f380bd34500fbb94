#pragma once

// What the look tests share: how a control's captions are measured against the space it draws
// them in, and the walks that take each launcher entry's window through its states.

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <functional>
#include <optional>

#include "shell/LaunchTable.h"
#include "widgets/Frame3D.h"
#include "widgets/Panel3D.h"

namespace korvel::test::look {

// Text as a button shows it: "&" marks the access key and is not drawn, "&&" shows one "&".
inline QString withoutAccelerators(const QString& text)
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
inline QList<Caption> dayNamesOf(QCalendarWidget* calendar)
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
inline QList<Caption> captionsOf(QWidget* w)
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
inline QStringList clippedCaptions(QWidget* window, const QString& state = QStringLiteral("opened"))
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
inline Action click(const QString& name)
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
inline Action type(const QString& text)
{
    return [text](QWidget* window) { QTest::keyClicks(window, text); };
}

// Picks entry `index` of the drop-down list `name`, as a user's choice does.
inline Action choose(const QString& name, int index)
{
    return [name, index](QWidget* window) {
        auto* list = window->findChild<QComboBox*>(name);
        QVERIFY2(list, qPrintable(window->objectName() + QStringLiteral(" has no ") + name));
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
}

inline Action steps(std::initializer_list<Action> actions)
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

inline QList<Step> walkOf(int entry)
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

} // namespace korvel::test::look
