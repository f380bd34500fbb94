#include <QAction>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sys/stat.h>

#include "activities/wordgames/ScramblerWindow.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "shell/SharedProcedures.h"
#include "support/ActivityWindowFixture.h"
#include "support/Controls.h"
#include "support/DamagedFiles.h"
#include "support/FakeServices.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/ImageBox.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::wordgames;

namespace {
// Level n holds "LEVELnA" and "LEVELnB" with hints "Hint nA", "Hint nB".
QByteArray smallFile(const QString& tag)
{
    QByteArray out;
    for (int level = 1; level <= 6; ++level) {
        for (const char* w : {"A", "B"})
            out += QStringLiteral("\"%1%2%3\",\"Hint %2%3\"\r\n")
                       .arg(tag)
                       .arg(level)
                       .arg(QLatin1String(w))
                       .toLatin1();
        if (level < 6)
            out += "\"END\",\"\"\r\n";
    }
    return out;
}

struct Fixture : ActivityWindowFixture {
    Fixture(bool files = true)
    {
        beepForAnswers();
        if (files) {
            tc.writeFile(QStringLiteral("Wsctxt.Fil"), smallFile(QStringLiteral("GOSPEL")));
            tc.writeFile(QStringLiteral("WscOtxt.Fil"), smallFile(QStringLiteral("OTHER")));
        }
    }
    std::unique_ptr<ScramblerWindow> open()
    {
        auto w = std::make_unique<ScramblerWindow>(tc.ctx());
        return showAndActivate(std::move(w));
    }
};

// The colours a text stands on within `area` of `shown`: every colour that covers a twentieth of
// the area, other than the text's own.
QList<QColor> coloursBehind(const QImage& shown, const QRect& area, const QColor& text)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shown.pixel(x, y)];
    QList<QColor> behind;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != text.rgb() && it.value() * 20 >= area.width() * area.height())
            behind.append(QColor::fromRgb(it.key()));
    return behind;
}

void typeOn(QWidget* button, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(button, c.toLatin1());
}
} // namespace

class ScramblerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithGospelWordsAndDefaults()
    {
        Fixture f;
        auto w = f.open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Vivadu Vuru Zuvadodav"));
        QCOMPARE(w->statusBar1()->panelText(1),
                 QStringLiteral("Click Start to begin this activity"));
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Start"));
        QCOMPARE(control<QLabel>(*w, "Label2")->text(), QStringLiteral("0%"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D17")->caption(),
                 QStringLiteral("Level 1") + QChar(13) + QStringLiteral("Words Used"));
        QVERIFY(control<OptionButton>(*w, "Option3D1", 0)->isChecked() &&
                control<OptionButton>(*w, "Option3D3", 0)->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOV"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOHD"))->isChecked());
        QVERIFY(!control<Command3D>(*w, "Command1")->isEnabled());
        QVERIFY(!w->toolbar1()->isButtonEnabled(12));
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "Panel3D4")->backColor()),
                 vbFromColor(paletteColor(Palette::Teal)));
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "SSPanel1")->backColor()), VbColor(0xB8C088));
        QVERIFY(w->isVisible());
    }

    void storedColours_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("bothTakeIt");
        QTest::newRow("number") << QStringLiteral("255") << true;
        QTest::newRow("not a number") << QStringLiteral("blue") << false;
    }
    void storedColours()
    {
        QFETCH(QString, stored);
        QFETCH(bool, bothTakeIt);
        Fixture f;
        f.tc.ctx().settings.writeString(records::ScramblerColorSlot, stored);
        auto w = f.open();
        const VbColor inner = bothTakeIt ? 0x0000FF : vbFromColor(paletteColor(Palette::Teal));
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "Panel3D4")->backColor()), inner);
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "SSPanel1")->backColor()),
                 bothTakeIt ? inner : VbColor(0xB8C088));
    }

    void missingFileReportsTwiceAndCloses()
    {
        Fixture f(false);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Loading Error"), QStringLiteral("Loading Error")}));
        QVERIFY(!w->isVisible());
        QCOMPARE(f.tc.state().ActivityMode, 0);
    }

    // A word file with no word in it (empty, only END records), or with a record that does not
    // read, is a load error too: no part of a damaged file is played, and the box names the place.
    void unusableFileReportsAndCloses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("place");
        const QByteArray good = "\"LIGHT\",\"It shines\"\r\n";
        QTest::newRow("empty") << QByteArray() << "Wsctxt.Fil";
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n   \r\n") << "Wsctxt.Fil";
        QTest::newRow("ends only") << QByteArray("\"END\",\"\"\r\n").repeated(5) << "Wsctxt.Fil";
        QTest::newRow("unclosed quote") << QByteArray("\"WORD,\"hint") << "Wsctxt.Fil, record 1";
        QTest::newRow("binary") << QByteArray("\x00\xFF\x01\x02", 4).repeated(3)
                                << "Wsctxt.Fil, record 1";
        QTest::newRow("one good record, then garbage")
            << good + garbageBytes(400) << "Wsctxt.Fil, record 2";
        QTest::newRow("a word longer than the scramble takes")
            << good + "\"" + QByteArray(ScrambleMaxWordLength + 1, 'W') + "\",\"hint\"\r\n"
            << "Wsctxt.Fil, record 2";
        QTest::newRow("cut inside the last record") << good + "\"DARK\",\"It hi"
                                                    << "Wsctxt.Fil, record 2";
    }
    void unusableFileReportsAndCloses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, place);
        Fixture f(false);
        f.tc.writeFile(QStringLiteral("Wsctxt.Fil"), bytes);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Loading Error"), QStringLiteral("Loading Error")}));
        for (const MessageBoxRequest& box : f.tc.messageBox.shown)
            QCOMPARE(box.text, shared::loadingErrorText(place));
        QVERIFY(!w->isVisible());
    }

    // A FIFO under the word file's name is a load error at once, not a wait for a writer.
    void fifoInPlaceOfTheWordFile()
    {
        Fixture f(false);
        QVERIFY(::mkfifo(QFile::encodeName(f.tc.filePath(QStringLiteral("Wsctxt.Fil"))).constData(),
                         0600) == 0);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Loading Error"), QStringLiteral("Loading Error")}));
        QVERIFY(!w->isVisible());
    }

    void rightFirstAttemptScoresFive()
    {
        Fixture f;
        auto w = f.open();
        control<Command3D>(*w, "Command2")->click();
        const QString word = w->round().word();
        QCOMPARE(word, QStringLiteral("GOSPEL1A"));
        QVERIFY(control<Panel3D>(*w, "Panel3D1")->caption() != word);
        QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
                 QStringLiteral("Please Type First Attempt"));
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
        QVERIFY(control<Command3D>(*w, "Command1")->isEnabled());
        QCOMPARE(control<QLabel>(*w, "Label2")->text(), QStringLiteral("50%"));
        typeOn(control<Command3D>(*w, "Command3D1"), word.toLower() + QStringLiteral("x"));
        QCOMPARE(control<Command3D>(*w, "Command3D1")->text(), word);
        QCOMPARE(f.tc.sound.events.size(), 1); // the extra key beeps
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
                 QStringLiteral("Very Good - That is CORRECT!"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D8", 0)->caption(), QStringLiteral(" 5"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D18")->floodPercent(), 100);
        QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Next"));
    }

    // The picture after a right attempt (only with View Panels on) and the needle of the
    // words-used dial through a level of two words.
    void rightAttemptPictureAndWordsUsedDial()
    {
        Fixture f;
        auto w = f.open();
        QCOMPARE(control<Gauge>(*w, "Gauge1")->needleValue(), 0);
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(control<Gauge>(*w, "Gauge1")->needleValue(), 50);
        QVERIFY(control<Panel3D>(*w, "Panel3D7")->isHidden());
        typeOn(control<Command3D>(*w, "Command3D1"), w->round().word());
        control<Command3D>(*w, "Command1")->click();
        QVERIFY(!control<Panel3D>(*w, "Panel3D7")->isHidden());
        QVERIFY(!control<ImageBox>(*w, "Image1")->isHidden());
        QVERIFY(control<ImageBox>(*w, "Image1")->hasPicture());
        QVERIFY(control<ImageBox>(*w, "Image1")->stretch());
        QCOMPARE(control<ImageBox>(*w, "Image1")->parentWidget(), control<Panel3D>(*w, "Panel3D7"));

        control<CheckBox3D>(*w, "Check3D2")->click(); // View Panels off
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(control<Gauge>(*w, "Gauge1")->needleValue(), 100);
        typeOn(control<Command3D>(*w, "Command3D1"), w->round().word());
        control<Command3D>(*w, "Command1")->click();
        QVERIFY(control<Panel3D>(*w, "Panel3D7")->isHidden());

        QSignalSpy shown(w->optionsMenu(), &QMenu::aboutToShow);
        QTest::mouseClick(control<Gauge>(*w, "Gauge1"), Qt::RightButton);
        QCOMPARE(shown.count(), 1);
        w->optionsMenu()->hide();
    }

    void twoWrongAttemptsShowHintAndWord()
    {
        Fixture f;
        auto w = f.open();
        control<CheckBox3D>(*w, "Check3D1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("Help Information will be Displayed Here."));
        control<Command3D>(*w, "Command2")->click();
        typeOn(control<Command3D>(*w, "Command3D1"), QStringLiteral("no"));
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
                 QStringLiteral("Incorrect - Please Type Second Attempt"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("Hint 1A"));
        QCOMPARE(control<Command3D>(*w, "Command3D1")->foreColor(), paletteColor(Palette::Maroon));
        typeOn(control<Command3D>(*w, "Command3D2"), QStringLiteral("x"));
        QVERIFY(control<Panel3D>(*w, "Panel3D3")->caption().isEmpty());
        menuItem(*w, QStringLiteral("mOChk"))->trigger();
        QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
                 QStringLiteral("SORRY - Both Attempts Incorrect"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
                 QStringLiteral("Correct word is: GOSPEL1A"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D8", 0)->caption(), QString());
        QCOMPARE(w->round().score(1), 0);
        // Keys between words change nothing.
        typeOn(control<Command3D>(*w, "Command3D1"), QStringLiteral("a"));
        QVERIFY(w->round().typed().isEmpty());
    }

    void levelMenuSetsTheLevelOnce()
    {
        Fixture f;
        auto w = f.open();
        menuItem(*w, QStringLiteral("mOL3"))->trigger();
        QVERIFY(control<OptionButton>(*w, "Option3D3", 2)->isChecked());
        QCOMPARE(w->round().level(), 3);
        QVERIFY(f.tc.state().ScratchText.isEmpty());
        QCOMPARE(control<Panel3D>(*w, "Panel3D17")->caption(),
                 QStringLiteral("Level 3") + QChar(13) + QStringLiteral("Words Used"));
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(w->round().word(), QStringLiteral("GOSPEL3A"));
    }

    void usedUpLevelMovesOn()
    {
        Fixture f;
        auto w = f.open();
        for (int i = 0; i < 2; ++i) {
            control<Command3D>(*w, "Command2")->click();
            typeOn(control<Command3D>(*w, "Command3D1"), w->round().word());
            control<Command3D>(*w, "Command1")->click();
        }
        QCOMPARE(control<QLabel>(*w, "Label2")->text(), QStringLiteral("100%"));
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(w->round().level(), 2);
        QVERIFY(control<OptionButton>(*w, "Option3D3", 1)->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOL2"))->isChecked());
        QVERIFY(w->round().word().startsWith(QStringLiteral("GOSPEL2")));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    void timerCountsDownAndChecks()
    {
        Fixture f;
        auto w = f.open();
        menuItem(*w, QStringLiteral("mOT"))->trigger();
        QVERIFY(control<OptionButton>(*w, "Option3D2", 1)->isChecked());
        f.tc.inputBox.script.enqueue(QStringLiteral("5"));
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(f.tc.inputBox.asked.size(), 1);
        QVERIFY(control<QTimer>(*w, "Timer1")->isActive());
        QStringList labels;
        QList<int> bars;
        for (int i = 0; i < 6; ++i) {
            w->timerTick();
            labels.append(control<QLabel>(*w, "Label3")->text());
            bars.append(control<Panel3D>(*w, "Panel3D13")->floodPercent());
        }
        QCOMPARE(labels, (QStringList{"05", "04", "03", "02", "01", "00"}));
        // At 00 the check gives the second attempt the full time again.
        QCOMPARE(bars, (QList<int>{100, 80, 60, 40, 20, 100}));
        QCOMPARE(w->round().attemptState(), 2); // the empty attempt was checked as wrong
        QCOMPARE(w->round().countdown().remaining, 6);
    }

    // The Timer frame is closed while a word is played; the countdown inside it stays black.
    void runningCountdownIsDrawnInBlack()
    {
        Fixture f;
        auto w = f.open();
        menuItem(*w, QStringLiteral("mOT"))->trigger();
        f.tc.inputBox.script.enqueue(QStringLiteral("12"));
        control<Command3D>(*w, "Command2")->click();
        w->timerTick();
        QVERIFY(!control<Frame3D>(*w, "Frame3D1", 1)->isEnabled());
        auto* countdown = control<QLabel>(*w, "Label3");
        QCOMPARE(countdown->text(), QStringLiteral("12"));
        const QImage shown = countdown->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkest = qMin(darkest, qGray(shown.pixel(x, y)));
        QVERIFY2(darkest < 48, qPrintable(QStringLiteral("darkest grey %1").arg(darkest)));
        control<QTimer>(*w, "Timer1")->stop();
    }

    // The countdown reads on its bar at every fill, full, half way and empty: its colour against
    // each colour the bar shows behind it reaches the guidelines' least contrast for text.
    void countdownReadsOnItsBarAtEveryFill()
    {
        constexpr double TextContrast = 4.5;
        Fixture f;
        auto w = f.open();
        menuItem(*w, QStringLiteral("mOT"))->trigger();
        f.tc.inputBox.script.enqueue(QStringLiteral("4"));
        control<Command3D>(*w, "Command2")->click();
        control<QTimer>(*w, "Timer1")->stop();
        auto* bar = control<Panel3D>(*w, "Panel3D13");
        auto* countdown = control<QLabel>(*w, "Label3");
        const QColor text = countdown->palette().color(QPalette::Disabled, QPalette::WindowText);
        QSet<int> fills;
        // Both attempts run out: 04 to 00 twice, the second time down to the empty bar.
        for (int tick = 0; tick < 10; ++tick) {
            w->timerTick();
            if (countdown->text().isEmpty())
                continue;
            const int fill = bar->floodPercent();
            fills.insert(fill);
            const QImage shown = w->grab().toImage();
            const QRect area(countdown->mapTo(w.get(), QPoint(0, 0)), countdown->size());
            int textPixels = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    textPixels += shown.pixel(x, y) == text.rgb();
            QVERIFY2(textPixels > 10, qPrintable(countdown->text()));
            const QList<QColor> behind = coloursBehind(shown, area, text);
            QVERIFY(!behind.isEmpty());
            // Half way, the time stands on both the filled and the empty bar.
            if (fill == 50)
                QCOMPARE(behind.size(), 2);
            for (const QColor& surface : behind) {
                const double ratio = contrastRatio(text, surface);
                QVERIFY2(ratio >= TextContrast,
                         qPrintable(QStringLiteral("%1 at %2%: %3 on %4, %5 : 1")
                                        .arg(countdown->text())
                                        .arg(fill)
                                        .arg(text.name(), surface.name())
                                        .arg(ratio, 0, 'f', 1)));
            }
        }
        QVERIFY(fills.contains(100));
        QVERIFY(fills.contains(50));
        QVERIFY(fills.contains(0));
    }

    void timerAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("seconds");
        QTest::newRow("45") << QStringLiteral("45") << true << 30;
        QTest::newRow("30000") << QStringLiteral("30000") << true << 30;
        QTest::newRow("7.6") << QStringLiteral(" 7.6") << true << 8;
        QTest::newRow("2") << QStringLiteral("2") << false << 0;
        QTest::newRow("abc") << QStringLiteral("abc") << false << 0;
        QTest::newRow("cancel") << QString() << false << 0;
    }
    void timerAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, on);
        QFETCH(int, seconds);
        Fixture f;
        auto w = f.open();
        menuItem(*w, QStringLiteral("mOT"))->trigger();
        f.tc.inputBox.script.enqueue(answer);
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(control<QTimer>(*w, "Timer1")->isActive(), on);
        QCOMPARE(menuItem(*w, QStringLiteral("mOT"))->isChecked(), on);
        if (on)
            QCOMPARE(int(w->round().countdown().seconds), seconds);
        control<QTimer>(*w, "Timer1")->stop();
    }

    void playersTakeTurns()
    {
        Fixture f;
        auto w = f.open();
        control<OptionButton>(*w, "Option3D1", 1)->select();
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 4)->caption(), QStringLiteral("Player 1 Starts"));
        QVERIFY(control<Frame3D>(*w, "Frame1")->isEnabled());
        control<Command3D>(*w, "Command2")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
                 QStringLiteral("Player 1 Please Type First Attempt"));
        typeOn(control<Command3D>(*w, "Command3D1"), w->round().word());
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 4)->caption(), QStringLiteral("Player 1 Again"));
        control<Command3D>(*w, "Command2")->click();
        control<Command3D>(*w, "Command1")->click();
        control<Command3D>(*w, "Command1")->click();
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 4)->caption(), QStringLiteral("Player 2"));
        QVERIFY(control<Panel3D>(*w, "Panel3D10", 1)->isEnabled());
        QVERIFY(!control<Panel3D>(*w, "Panel3D10", 0)->isEnabled());
    }

    void switchingWordFilesResets()
    {
        Fixture f;
        auto w = f.open();
        control<OptionButton>(*w, "Option3D1", 2)->select();
        control<Command3D>(*w, "Command2")->click();
        typeOn(control<Command3D>(*w, "Command3D1"), w->round().word());
        control<Command3D>(*w, "Command1")->click();
        menuItem(*w, QStringLiteral("mOFG"))->trigger(); // the file in use: nothing
        QCOMPARE(w->round().score(1), 5);
        QVERIFY(menuItem(*w, QStringLiteral("mOFG"))->isChecked());
        menuItem(*w, QStringLiteral("mOFO"))->trigger();
        QCOMPARE(w->windowTitle(), QStringLiteral("Word Scrambler"));
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Start"));
        QCOMPARE(w->round().playerCount(), 1);
        QCOMPARE(w->round().score(1), 0);
        QVERIFY(menuItem(*w, QStringLiteral("mOFO"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOFG"))->isChecked());
        control<Command3D>(*w, "Command2")->click();
        QVERIFY(w->round().word().startsWith(QStringLiteral("OTHER1")));
    }

    // A panel colour chosen before a switch of the word file is still offered for saving.
    void panelColourOutlivesTheWordFileSwitch()
    {
        Fixture f;
        auto w = f.open();
        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.colorDialog.colors.enqueue(QColor(0x12, 0x34, 0x56));
        menuItem(*w, QStringLiteral("mOC"))->trigger();
        menuItem(*w, QStringLiteral("mOFO"))->trigger();
        QVERIFY(w->panelColorUnsaved());
        f.tc.messageBox.answer(MessageAnswer::Yes);
        w->close();
        QCOMPARE(f.tc.messageBox.titles().last(), QStringLiteral("Color Changes"));
        QCOMPARE(f.tc.ctx().settings.readString(records::ScramblerColorSlot).trimmed(),
                 QString::number(vbFromColor(QColor(0x12, 0x34, 0x56))));
    }

    // The Check side button stands for the Check command: enabled exactly while a word is played.
    void checkSideButtonFollowsTheWord()
    {
        Fixture f;
        auto w = f.open();
        constexpr int checkButton = 2;
        QVERIFY(!w->toolbar2()->isButtonEnabled(checkButton));
        control<Command3D>(*w, "Command2")->click();
        QVERIFY(w->toolbar2()->isButtonEnabled(checkButton));
        typeOn(control<Command3D>(*w, "Command3D1"), w->round().word());
        w->handleSideButton(checkButton);
        QCOMPARE(w->round().score(1), 5);
        QVERIFY(!w->toolbar2()->isButtonEnabled(checkButton));
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isEnabled());
    }
};

KORVEL_TEST_CLASS(ScramblerWindowTest)
#include "ScramblerWindowTest.moc"
