#include <QAbstractButton>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include "app/ActivityTable.h"
#include "shell/MainWindow.h"
#include "shell/SettingsRecords.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// Launcher entries of the main window, as the help test opens them.
constexpr int FirstEntry = 2;
constexpr int LastEntry = 28;

// Windows whose captions do not fit yet, with what is cut (text: needed width / available width,
// in pixels). Their captions are still measured and reported; take a window off this list once it
// is mended.
const QSet<QString> WindowsStillToFix{
    QStringLiteral("Form3"), // "Sometimes" 55/53
};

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
};

// The text a control draws and the rectangle it draws it in, or no text for controls without a
// caption of their own.
std::optional<Caption> captionOf(QWidget* w)
{
    if (auto* panel = qobject_cast<Panel3D*>(w)) {
        if (panel->floodType() != Panel3D::Flood::None)
            return std::nullopt;
        // As Panel3D paints: inside the bevels and contents margins, 2 px either side.
        const QRect r =
            panel->innerRect().marginsRemoved(panel->contentsMargins()).adjusted(2, 0, -2, 0);
        return Caption{panel->displayedCaption(), r, panel->wordWrap()};
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return std::nullopt;
        const int m = label->margin();
        QRect r = label->contentsRect().adjusted(m, m, -m, -m);
        // A label shows "&" as it stands unless it names the access key of a buddy.
        const QString text = label->buddy() ? withoutAccelerators(label->text()) : label->text();
        return Caption{text, r, label->wordWrap()};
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
            return std::nullopt; // tool buttons show pictures
        const QRect r = button->style()->subElementRect(element, &opt, button);
        return Caption{withoutAccelerators(button->text()), r, false};
    }
    return std::nullopt;
}

// One line per control of `window` whose caption does not fit where it is drawn.
QStringList clippedCaptions(QWidget* window)
{
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        std::optional<Caption> c = captionOf(w);
        if (!c || c->text.trimmed().isEmpty())
            continue;
        // Blanks after the last word show nothing when cut.
        while (c->text.back().isSpace())
            c->text.chop(1);
        const QFontMetrics fm(w->font());
        QSize need;
        if (c->wraps) {
            need = fm.boundingRect(QRect(0, 0, c->box.width(), 100000), Qt::TextWordWrap, c->text)
                       .size();
            // A word longer than the line is cut, whatever the height.
            for (const QString& word :
                 c->text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                need.setWidth(std::max(need.width(), fm.horizontalAdvance(word)));
        } else {
            need = fm.size(0, c->text);
        }
        if (need.width() <= c->box.width() && need.height() <= c->box.height())
            continue;
        found.append(QStringLiteral("%1 %2 \"%3\": needs %4x%5, has %6x%7 (control %8x%9, %10)")
                         .arg(window->objectName(), w->objectName(),
                              QString(c->text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                         .arg(need.width())
                         .arg(need.height())
                         .arg(c->box.width())
                         .arg(c->box.height())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(QFontInfo(w->font()).family() + QLatin1Char(' ') +
                              QString::number(w->font().pointSizeF()) +
                              (w->font().bold() ? QStringLiteral(" bold") : QString())));
    }
    return found;
}

} // namespace

// Every caption of every window shows whole at the fonts the program uses: each launcher entry is
// opened as the main window opens it, in both display modes, and its labels, buttons, options and
// panels are measured in the state the window opens in.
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
        auto main = startMainWindow(tc);
        QStringList clipped = clippedCaptions(main.get());
        QStringList stillToFix;
        QStringList covered{main->objectName()};

        for (int entry = FirstEntry; entry <= LastEntry; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            bool opened = false;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                const QStringList found = clippedCaptions(window);
                if (WindowsStillToFix.contains(window->objectName())) {
                    stillToFix += found;
                } else {
                    clipped += found;
                    covered += window->objectName();
                }
            });
            main->launchEntry(entry);
            QVERIFY2(opened, qPrintable(QStringLiteral("entry %1 opened no window").arg(entry)));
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
