#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "activities/quiz/engine/RoundClock.h"
#include "activities/quiz/engine/RoundReport.h"
#include "platform/QtServices.h"
#include "shell/AboutBox.h"
#include "shell/SharedProcedures.h"
#include "support/TestMain.h"

using namespace korvel;

namespace {

const QSize SmallerDisplay(800, 600);

// What a box showed, taken while it was open.
struct SeenBox {
    QRect frame;
    QRect screen;
    bool labelFound = false;
    bool wraps = false;
    QRect labelRect;
    int labelHeightForWidth = 0;
    int labelMinimumWidth = 0;
    int oneLineWidth = 0;
    int lineHeight = 0;
};

// Takes what the first modal box shows once it is open into `seen`, then closes it with Esc.
void whenBoxOpens(SeenBox& seen, const QString& text)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, text] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        seen.frame = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            // A word wider than the box may break anywhere: at zero-width spaces.
            if (!label->isVisible() || QString(label->text()).remove(QChar(0x200B)) != text)
                continue;
            const QFontMetrics metrics(label->font());
            seen.labelFound = true;
            seen.wraps = label->wordWrap();
            seen.labelRect = label->contentsRect();
            seen.labelHeightForWidth = label->heightForWidth(label->width());
            seen.labelMinimumWidth = label->minimumSizeHint().width();
            int widest = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                widest = qMax(widest, metrics.horizontalAdvance(line));
            seen.oneLineWidth = widest;
            seen.lineHeight = metrics.lineSpacing();
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll->start();
}

// A name as long as a file name can be, with no blank to wrap at.
QString longFileName()
{
    return QString(251, QLatin1Char('x')) + QStringLiteral(".wav");
}

void checkFits(const SeenBox& seen)
{
    QVERIFY2(seen.labelFound, "the box shows its text in a label");
    QCOMPARE(seen.screen.size(), SmallerDisplay);
    QVERIFY2(seen.screen.contains(seen.frame), qPrintable(QStringLiteral("box at %1,%2 %3 x %4")
                                                              .arg(seen.frame.x())
                                                              .arg(seen.frame.y())
                                                              .arg(seen.frame.width())
                                                              .arg(seen.frame.height())));
    // Every line of the text shows whole: wrapped where it is wider than the box.
    QVERIFY2(seen.labelHeightForWidth <= seen.labelRect.height(),
             qPrintable(QStringLiteral("text %1 px high in %2")
                            .arg(seen.labelHeightForWidth)
                            .arg(seen.labelRect.height())));
    QVERIFY(seen.labelMinimumWidth <= seen.labelRect.width());
    if (seen.oneLineWidth > seen.labelRect.width()) {
        QVERIFY(seen.wraps);
        QVERIFY(seen.labelRect.height() >= 2 * seen.lineHeight);
    }
}

} // namespace

// Every message box and input box fits a screen of the smaller display's size, 800 x 600 (the
// offscreen screen ctest gives this test), with its text wrapped: the longest texts the program
// shows in them, the one of most lines, and a file name that has no blank to wrap at.
class BoxesFitTheScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Boxes belong to the program's main window, as in the program.
    void initTestCase()
    {
        m_owner.setGeometry(QRect(QPoint(0, 0), SmallerDisplay).marginsRemoved({2, 2, 2, 2}));
        m_owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_owner));
    }

    void messageBoxes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("loading error")
            << "Loading Error" << shared::loadingErrorText(QStringLiteral("Tln10.Fil, record 46"));
        QTest::newRow("display option")
            << "Program Display Option"
            << "Due to current Monitor Resolution Settings and Program Size requirements, the Full "
               "Screen Option is the only Program Display Option that is available at this time.";
        QTest::newRow("hall of fame not written")
            << "Hall of Fame Entries"
            << quiz::hallOfFameWriteErrorText(QStringLiteral("Hofame1.Fil"),
                                              quiz::HallChange::NewEntry,
                                              quiz::HallFault::NotWritten);
        QTest::newRow("authorship, seven lines")
            << "Software Information" << AboutBox::authorshipNote();
        QTest::newRow("sound file name without blanks")
            << "Sound Settings"
            << QStringLiteral("Sound Settings are:\rIf  Correct: %1\rIf Incorrect: Beep\r"
                              "Welcome/Exit Sounds: On\r\rSave Settings?")
                   .arg(longFileName());
    }

    void messageBoxes()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        SeenBox seen;
        whenBoxOpens(seen, boxText(text));
        QtMessageBox().show({title, text, MessageIcon::Information, MessageButtons::Ok, 0});
        checkFits(seen);
    }

    void inputBoxes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QPoint>("positionTwips");
        QTest::newRow("timer options") << "Timer Options" << quiz::timerPromptText() << QPoint();
        QTest::newRow("scrambler timer")
            << "Timer Option"
            << "Timer will count down to Zero(0) and then check your Word, please enter number of "
               "Seconds (Between 3 and 30)."
            << QPoint();
        QTest::newRow("hall of fame")
            << "Hall of Fame Input Box"
            << quiz::hallOfFamePromptText(ordering::hallOfFameSentence()) << QPoint();
        QTest::newRow("placed near the screen's corner")
            << "Timer Options" << quiz::timerPromptText() << QPoint(9000, 7000);
        QTest::newRow("file name without blanks") << "Timer Options" << longFileName() << QPoint();
    }

    void inputBoxes()
    {
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(QPoint, positionTwips);
        SeenBox seen;
        whenBoxOpens(seen, boxText(prompt));
        InputBoxRequest request{prompt, title, QStringLiteral("0"), std::nullopt};
        if (!positionTwips.isNull())
            request.positionTwips = positionTwips;
        QtInputBox().ask(request);
        checkFits(seen);
    }

private:
    QMainWindow m_owner;
};

KORVEL_TEST_CLASS(BoxesFitTheScreenTest)
#include "BoxesFitTheScreenTest.moc"
