/*
 * Drives the map quiz window through its visible behaviour. The tests cover opening from the main
 * window's toolbar, panel layout against the toolbars, scoring and percentage bars, and marking
 * right and wrong places. They also cover message boxes for clicks out of turn, the wait and
 * pointer after wrong answers, keyboard use, question and place pictures, the stored map colour,
 * and question files that fail to load. Most tests build a MapFixture whose tc member supplies
 * fake message boxes, sound, clock, pointer, help, colour dialog and settings. Answers for message
 * boxes and colour dialogs are queued before the action that shows them. Start is pressed before
 * each marker click, since a click before Start shows a message and is not counted as an answer.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTest>

#include "MapFixture.h"
#include "activities/history/engine/MapPictureTables.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "shell/SharedProcedures.h"
#include "support/DamagedFiles.h"
#include "support/MenuItems.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::history;
using namespace korvel::test;

namespace {

// Whether the panel's caption fits inside its bevels.
bool fits(const Panel3D* p)
{
    // Removes three units of horizontal padding on each side of the inner rectangle before
    // measuring.
    const QRect room = p->innerRect().adjusted(3, 0, -3, 0);
    // Measures with the panel's own alignment and wrap setting, so a wrapped caption grows in
    // height. It fits only if both height and width stay within the room.
    const int flags = int(p->alignment()) | (p->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(p->font()).boundingRect(room, flags, p->caption());
    return needed.height() <= room.height() && needed.width() <= room.width();
}

QColor labelText(const QWidget& w, int i)
{
    // Reads the WindowText role, which the answer marking sets on the place labels.
    return placeLabel(w, i)->palette().color(QPalette::WindowText);
}

void start(MapWindow& w)
{
    // Command2_0 is the button captioned &Start, as opensFromItsLauncherEntry checks.
    control<QPushButton>(w, QStringLiteral("Command2_0"))->click();
}

} // namespace

class MapWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Opens the window as a user would, through the main window's toolbar button 15. A queued
    // script inspects the modal window when it appears and then closes it with Command1.
    void opensFromItsLauncherEntry()
    {
        TestContext tc;
        tc.writeFile(QStringLiteral("Map1.Fil"), mapBytes(goodMapQuestions()));
        tc.state().DisplayMode = 9;
        registerActivityWindows(tc.ctx().activities);
        MainWindow main(tc.ctx());
        // Replaced with a lambda that does nothing, so ending the program has no effect in this
        // test.
        main.endProgram = [] {};
        main.load();
        main.show();
        main.activate();
        // Queued before the toolbar click so it is waiting when the window is shown modally.
        tc.modal.script.enqueue([&](QWidget* window) {
            auto* w = qobject_cast<MapWindow*>(window);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), QStringLiteral("Map of Historical Events"));
            // While the map is open, main toolbar buttons 15, 26 and 27 are disabled and 28 stays
            // enabled.
            for (int b : {15, 26, 27})
                QVERIFY(!w->toolbar1()->isButtonEnabled(b));
            QVERIFY(w->toolbar1()->isButtonEnabled(28));
            QCOMPARE(w->statusBar1()->panelText(1), QString());
            QVERIFY(!panel(*w, "Panel3D16")->isHidden() && !panel(*w, "Panel3D1")->isHidden());
            QCOMPARE(caption(*w, "Panel3D2"), QStringLiteral("Questions will Be Displayed Here"));
            QCOMPARE(caption(*w, "Panel3D3"), QStringLiteral("Answer Panel"));
            QCOMPARE(caption(*w, "Panel3D4"), QStringLiteral("Additional Information Here"));
            QCOMPARE(caption(*w, "Panel3D21"), QStringLiteral("Picture Panel"));
            QCOMPARE(control<QPushButton>(*w, QStringLiteral("Command2_0"))->text(),
                     QStringLiteral("&Start"));
            // Before Start the round already holds its questions but has none open.
            QVERIFY(w->round().startPending());
            QCOMPARE(w->round().questionCount(), 55);
            // 0xC0FFC0 is the panel colour used when no colour is stored, as storedColorRecords
            // also expects for an empty record.
            QCOMPARE(vbFromColor(panel(*w, "Panel3D15")->backColor()), VbColor(0xC0FFC0));
            control<QPushButton>(*w, QStringLiteral("Command1"))->click();
        });
        main.toolbar1()->clickButton(15);
        // Form7 is the only modal window shown, and no message box appears on the way.
        QCOMPARE(tc.modal.shownNames, QStringList{QStringLiteral("Form7")});
        QVERIFY(tc.messageBox.shown.isEmpty());
    }

    void panelsFollowTheTopToolbar()
    {
        MapFixture f;
        // With this state the top toolbar starts hidden, since the status panel click below is
        // what brings it back.
        f.tc.state().TopToolbarState = 99;
        auto w = f.open();
        Panel3D* frame = panel(*w, "Panel3D16");
        Panel3D* lower = panel(*w, "Panel3D1");
        // The expected formulas assume a window 9000 twips high and 12000 twips wide. Each check
        // allows 15 twips for pixel-to-twip rounding.
        const double H = 9000;
        const double ph = pxToTwips(frame->height());
        QVERIFY(qAbs(w->childTopTwips(frame) - (H / 2 - ph / 2 - 2100)) <= 15);
        // The lower panel sits directly under the frame: its top is the frame's top plus the
        // frame's height.
        QVERIFY(qAbs(w->childTopTwips(lower) - (w->childTopTwips(frame) + ph)) <= 15);
        const double left = pxToTwips(frame->mapTo(w.get(), QPoint(0, 0)).x());
        QVERIFY(qAbs(left - (12000 / 2 - pxToTwips(frame->width()) / 2 - 60)) <= 15);

        // Simulates a click on status panel 2 showing the text used while the toolbar is hidden,
        // which restores the toolbar.
        w->handleStatusPanelClick(2, QStringLiteral("Click to Restore Top Toolbar"));
        QVERIFY(!w->toolbar1()->isHidden());
        const double S = pxToTwips(w->statusBar1()->sizeHint().height());
        const double bar = pxToTwips(w->toolbar1()->sizeHint().height());
        // Worked example: with ph = 5000, S = 400 and bar = 600, t = (4000 - 200) / 2 = 1900. The
        // frame's top is then (1900 - 600) / 2 + 600 - 760 = 490 twips.
        const double t = ((H - ph) - S / 2) / 2;
        QVERIFY(qAbs(w->childTopTwips(frame) - ((t - bar) / 2 + bar - 760)) <= 15);
        QVERIFY(qAbs(w->childTopTwips(lower) - (w->childTopTwips(frame) + ph)) <= 15);
    }

    void countsPercentAndBars_data()
    {
        QTest::addColumn<QList<bool>>("answers"); // right or wrong, question by question
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<int>("percent");
        // Counts carry a leading blank and a zero count shows as an empty caption. The percentage
        // is truncated: 2 right of 3 gives 66, not 67.
        QTest::newRow("2 of 3") << QList<bool>{true, false, true} << " 2"
                                << " 1" << 66;
        QTest::newRow("1 of 3") << QList<bool>{false, true, false} << " 1"
                                << " 2" << 33;
        QTest::newRow("all wrong") << QList<bool>{false, false} << ""
                                   << " 2" << 0;
    }
    void countsPercentAndBars()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(int, percent);
        MapFixture f;
        auto w = f.open();
        for (bool r : answers) {
            start(*w);
            // Locations are 1-based while marker indices start at 0. A wrong answer picks the next
            // marker, so index 10 wraps to 0.
            const int place = w->round().currentQuestion().location - 1;
            marker(*w, r ? place : (place + 1) % MapLocationCount)->click();
        }
        QCOMPARE(caption(*w, "Panel3D13"), right);
        QCOMPARE(caption(*w, "Panel3D22"), wrong);
        // Panel3D18 and Panel3D20_0 show the right percentage and Panel3D20_1 the rest, so the two
        // bars sum to 100.
        QCOMPARE(panel(*w, "Panel3D18")->floodPercent(), percent);
        QCOMPARE(panel(*w, "Panel3D20_0")->floodPercent(), percent);
        QCOMPARE(panel(*w, "Panel3D20_1")->floodPercent(), 100 - percent);
        QCOMPARE(w->round().attempts(), int(answers.size()));
    }

    void rightAndWrongAnswersMarkTheMap()
    {
        MapFixture f;
        // Opening at record 3 makes Start ask record 3 first. Marker 2 is its right place.
        auto w = f.open(3);
        start(*w);
        QCOMPARE(w->round().currentRecord(), 3);
        // While a question is open, Start and the mON menu item are disabled.
        QVERIFY(!control<QPushButton>(*w, QStringLiteral("Command2_0"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mON"))->isEnabled());
        marker(*w, 2)->click();
        // paletteColor(1) marks the right place, paletteColor(4) a wrong pick and paletteColor(0)
        // an unmarked marker, as the checks below show.
        QCOMPARE(marker(*w, 2)->foreColor(), paletteColor(1));
        QVERIFY(!placeLabel(*w, 2)->isHidden());
        QCOMPARE(labelText(*w, 2), paletteColor(1));
        // The doubled blank is part of the expected caption.
        QCOMPARE(caption(*w, "Panel3D3"), QStringLiteral("That  Is Correct"));
        QCOMPARE(panel(*w, "Panel3D3")->foreColor(), paletteColor(1));
        QCOMPARE(caption(*w, "Panel3D4"), QStringLiteral("Answer of 3"));
        QCOMPARE(caption(*w, "Panel3D5"), QStringLiteral("A fact of 3"));
        QCOMPARE(control<QPushButton>(*w, QStringLiteral("Command2_1"))->text(),
                 QStringLiteral("Next"));
        // Focus goes back to Start, unless no widget has focus at all, which the check also
        // allows.
        QVERIFY(control<QPushButton>(*w, QStringLiteral("Command2_0"))->hasFocus() ||
                !QApplication::focusWidget());

        // Next clears the marks; the next record (1) is answered wrong at place 6.
        control<QPushButton>(*w, QStringLiteral("Command2_1"))->click();
        QCOMPARE(marker(*w, 2)->foreColor(), paletteColor(0));
        QVERIFY(placeLabel(*w, 2)->isHidden());
        QCOMPARE(caption(*w, "Panel3D3"), QStringLiteral("Answer Panel"));
        QCOMPARE(caption(*w, "Panel3D4"), QString());
        QCOMPARE(w->round().currentRecord(), 1);
        marker(*w, 5)->click();
        QCOMPARE(marker(*w, 5)->foreColor(), paletteColor(4));
        // A wrong pick also marks the right place, marker 0 (location 1), in the right-answer
        // colour, and shows both labels.
        QCOMPARE(marker(*w, 0)->foreColor(), paletteColor(1));
        QCOMPARE(labelText(*w, 5), paletteColor(4));
        QCOMPARE(labelText(*w, 0), paletteColor(1));
        QVERIFY(!placeLabel(*w, 5)->isHidden() && !placeLabel(*w, 0)->isHidden());
        QCOMPARE(caption(*w, "Panel3D3"), QStringLiteral("Sorry  Incorrect"));
        QCOMPARE(panel(*w, "Panel3D4")->foreColor(), paletteColor(4));
        QCOMPARE(caption(*w, "Panel3D4"), QStringLiteral("Correct Answer is Number: 1"));
        QCOMPARE(caption(*w, "Panel3D5"), QStringLiteral("Answer of 1"));
    }

    void theRightPlaceByNumberOrLetter_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("line");
        QTest::newRow("location 9") << 9 << "Correct Answer is Number: 9";
        // Location 9 is named by number, while locations 10 and 11 are named by the letters A and
        // B.
        QTest::newRow("location 10") << 10 << "Correct Answer is Letter: A";
        QTest::newRow("location 11") << 11 << "Correct Answer is Letter: B";
    }
    void theRightPlaceByNumberOrLetter()
    {
        QFETCH(int, record);
        QFETCH(QString, line);
        MapFixture f;
        auto w = f.open(record);
        start(*w);
        // Marker 0 is a wrong answer for each of these records, so the panel shows the
        // correct-answer line.
        marker(*w, 0)->click();
        QCOMPARE(caption(*w, "Panel3D4"), line);
    }

    void clicksThatAreNoAnswersLeaveTheCountsAlone()
    {
        MapFixture f;
        auto w = f.open();
        // This Ok answers the box raised by clicking before Start. The one after the answer
        // answers the box raised by clicking again before Next.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        marker(*w, 0)->click();
        start(*w);
        marker(*w, 0)->click();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        marker(*w, 4)->click();
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Map Activity"), QStringLiteral("Map Activity")}));
        QCOMPARE(f.tc.messageBox.shown.at(0).text, QStringLiteral("Please Click Start to Begin"));
        QCOMPARE(f.tc.messageBox.shown.at(1).text, QStringLiteral("Please Click Next to Continue"));
        QCOMPARE(f.tc.messageBox.shown.at(0).icon, MessageIcon::Exclamation);
        // Only the single real answer counts; neither stray click changes attempts or the
        // right-count caption.
        QCOMPARE(w->round().attempts(), 1);
        QCOMPARE(caption(*w, "Panel3D13"), QStringLiteral(" 1"));
        // beep (box), beep (right answer), beep (box)
        QCOMPARE(f.tc.sound.describe(), (QStringList{QStringLiteral("beep"), QStringLiteral("beep"),
                                                     QStringLiteral("beep")}));
    }

    void aSecondsWaitAfterEveryWrongAnswer_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::newRow("beep") << "10";
        QTest::newRow("none") << "99";
        QTest::newRow("file") << "Oops.waw";
    }
    void aSecondsWaitAfterEveryWrongAnswer()
    {
        QFETCH(QString, sound);
        MapFixture f;
        f.tc.state().IncorrectSound = sound;
        // In the file row the correct sound is "99", so only the wrong answer can play the file.
        // In the other rows both settings match.
        f.tc.state().CorrectSound = sound == QLatin1String("Oops.waw") ? QString("99") : sound;
        auto w = f.open();
        start(*w);
        PointerShape during = PointerShape::Arrow;
        // Records the pointer shape at the moment a sound plays, to show the wait pointer is set
        // before the sound starts.
        f.tc.sound.onPlay = [&](const FakeSound::Event&) { during = f.tc.pointer.current; };
        marker(*w, 0)->click(); // right: no wait
        QCOMPARE(f.tc.clock.sleeps, 0);
        start(*w);
        marker(*w, 0)->click(); // record 2: wrong
        // The clock's sleep count records the wait. Zero after the right answer and more after the
        // wrong one shows the wait follows only wrong answers.
        QVERIFY(f.tc.clock.sleeps > 0);
        // With "99" no play event arrives, so the captured shape stays at its initial Arrow and is
        // not checked.
        if (sound != QLatin1String("99"))
            QCOMPARE(during, PointerShape::NoDrop);
        // Once the wait ends the pointer is back to Arrow in every row.
        QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);
    }

    void keys()
    {
        MapFixture f;
        // Record 10's right place has access key A. Record 1 follows it, answered with Alt+1, and
        // the next question is answered wrongly with Alt+B.
        auto w = f.open(10);
        w->activateWindow();
        // Key clicks reach the focused widget of the active window, so the window must be active
        // first.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_Return);
        QVERIFY(w->round().questionOpen());
        // An access key presses its button as a click would, a moment later.
        QTest::keyClick(w.get(), Qt::Key_A, Qt::AltModifier);
        // QTRY_COMPARE polls until the delayed press has been handled.
        QTRY_COMPARE(w->round().correct(), 1);
        QTest::keyClick(w.get(), Qt::Key_Return);
        QCOMPARE(w->round().currentRecord(), 1);
        QTest::keyClick(w.get(), Qt::Key_1, Qt::AltModifier);
        QTRY_COMPARE(w->round().correct(), 2);
        QTest::keyClick(w.get(), Qt::Key_Enter);
        QTest::keyClick(w.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(w->round().wrong(), 1);
        QTest::keyClick(w.get(), Qt::Key_F1);
        // F1 calls help once with 1 and 4020, and the mH menu item calls it a second time.
        QCOMPARE(f.tc.help.calls, (QList<FakeHelp::Call>{{1, 4020}}));
        triggerMenuItem(*w, QStringLiteral("mH"));
        QCOMPARE(f.tc.help.calls.size(), 2);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        // Escape closes the window.
        QVERIFY(!w->isVisible());
    }

    void questionAndPlacePictures_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("place");
        QTest::newRow("16") << 16 << "fv1"
                            << "sgr1";
        QTest::newRow("25") << 25 << "tbf"
                            << "nv2";
        QTest::newRow("27") << 27 << "nav1"
                            << "nv2";
        QTest::newRow("7") << 7 << ""
                           << "WQ1";
    }
    void questionAndPlacePictures()
    {
        QFETCH(int, record);
        QFETCH(QString, question);
        QFETCH(QString, place);
        MapFixture f;
        // Writes only the named pictures, at 40 by 30 pixels; an empty stem means the record has
        // no question picture.
        for (const QString& stem : {question, place})
            if (!stem.isEmpty())
                f.writePicture(stem, 40, 30);
        auto w = f.open(record);
        start(*w);
        QCOMPARE(w->pictureStem(), question);
        // Panel3D23 is hidden exactly when a question picture exists. The enlarge button Command3
        // and toolbar2 button 2 are enabled in the same case.
        QCOMPARE(panel(*w, "Panel3D23")->isHidden(), !question.isEmpty());
        QCOMPARE(control<QPushButton>(*w, QStringLiteral("Command3"))->isEnabled(),
                 !question.isEmpty());
        QCOMPARE(w->toolbar2()->isButtonEnabled(2), !question.isEmpty());
        if (question.isEmpty())
            QCOMPARE(caption(*w, "Panel3D23"), QStringLiteral("No Picture") + CR +
                                                   QStringLiteral("Currently") + CR +
                                                   QStringLiteral("Available"));
        // Any answer, right or wrong, shows the place's picture.
        marker(*w, 10)->click();
        QCOMPARE(w->pictureStem(), place);
        QVERIFY(!control<ImageBox>(*w, QStringLiteral("Image1"))->isHidden());
        QVERIFY(panel(*w, "Panel3D10")->isHidden());
        // The stored caption comes from the place picture table: entry 12 for record 16, 6 for
        // record 7, and 11 for records 25 and 27.
        QCOMPARE(f.tc.state().PictureCaption, mapLocationPicture(record == 16  ? 12
                                                                 : record == 7 ? 6
                                                                               : 11)
                                                  ->caption);
    }

    // One pass over the shipped questions: every picture the tables name shows, the question's
    // and then its place's, and each question is answered at its own place.
    void aPassOverTheShippedQuestions()
    {
        MapFixture f;
        QStringList names{QStringLiteral("Map1.Fil")};
        // Copies every bitmap in the source content folder along with Map1.Fil, so each picture
        // the tables name can load.
        for (const QString& name : QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content"))
                                       .entryList({QStringLiteral("*.bmp")}))
            names.append(name);
        f.tc.copyContent(names);
        auto w = f.open();
        const int count = w->round().questionCount();
        // The loop runs over however many questions the shipped file holds, which must be at least
        // 55.
        QVERIFY(count >= 55);
        for (int k = 0; k < count; ++k) {
            start(*w);
            const int record = w->round().currentRecord();
            const bool pictured = mapQuestionPicture(record).has_value();
            // Image1 is visible for a question exactly when the question picture table has an
            // entry for its record.
            QVERIFY2(!control<ImageBox>(*w, QStringLiteral("Image1"))->isHidden() == pictured,
                     qPrintable(QStringLiteral("question picture of record %1").arg(record)));
            QVERIFY2(fits(panel(*w, "Panel3D2")),
                     qPrintable(QStringLiteral("question of record %1").arg(record)));
            // Answers at the question's own place, converting its 1-based location to a marker
            // index.
            marker(*w, w->round().currentQuestion().location - 1)->click();
            QVERIFY2(fits(panel(*w, "Panel3D4")) && fits(panel(*w, "Panel3D5")),
                     qPrintable(QStringLiteral("answers of record %1").arg(record)));
            QVERIFY2(!control<ImageBox>(*w, QStringLiteral("Image1"))->isHidden(),
                     qPrintable(QStringLiteral("place picture of record %1").arg(record)));
        }
        // Since every answer was at its own place, the right count equals the question count,
        // shown with its leading blank.
        QCOMPARE(w->round().correct(), count);
        QCOMPARE(caption(*w, "Panel3D13"), QLatin1Char(' ') + QString::number(count));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    void picturesFitTheirSquare_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRect>("shown"); // in pixels of the smaller display
        // 1995 x 2790 twips: 1328 x 1860 at 333, 141.
        QTest::newRow("upright") << QSize(133, 186) << QRect(22, 9, 89, 124);
        // 2790 x 2790 twips: 1858 x 1860 at 68, 141.
        QTest::newRow("square") << QSize(186, 186) << QRect(5, 9, 124, 124);
    }
    void picturesFitTheirSquare()
    {
        QFETCH(QSize, pixels);
        QFETCH(QRect, shown);
        MapFixture f;
        f.writePicture(QStringLiteral("fv1"), pixels.width(), pixels.height());
        auto w = f.open(16);
        start(*w);
        auto* image = control<ImageBox>(*w, QStringLiteral("Image1"));
        QVERIFY(!image->isHidden());
        // Geometry is in pixels of the smaller display, matching the rows' worked twip figures.
        QCOMPARE(image->geometry(), shown);
        QVERIFY(image->stretch());
        // Held at the size shown inside its border, not its own.
        QCOMPARE(image->picture().size(), shown.size() - QSize(2, 2));
    }

    // The rows come from addPictureBombRows and supply the bytes column read below.
    void pictureClaimingTooMuchShowsNoPicture_data() { addPictureBombRows(); }

    // Both the question and the place picture are given the same bytes. Each must be refused,
    // leaving the no-picture panel, a disabled Command3 and an empty Image1.
    void pictureClaimingTooMuchShowsNoPicture()
    {
        QFETCH(QByteArray, bytes);
        MapFixture f;
        f.tc.writeFile(QStringLiteral("fv1.bmp"), bytes);  // the question's picture
        f.tc.writeFile(QStringLiteral("sgr1.bmp"), bytes); // the place's
        auto w = f.open(16);
        // Created after open, so the peak covers only the picture loads triggered by Start and the
        // answer.
        const PeakWatch peak;
        start(*w);
        auto noPicture = [&](const char* when) {
            QVERIFY2(!panel(*w, "Panel3D23")->isHidden(), when);
            QVERIFY2(!control<QPushButton>(*w, QStringLiteral("Command3"))->isEnabled(), when);
            QVERIFY2(!control<ImageBox>(*w, QStringLiteral("Image1"))->hasPicture(), when);
        };
        noPicture("question");
        marker(*w, 0)->click();
        // pictureStem still names the place picture even though it did not load.
        QCOMPARE(w->pictureStem(), QStringLiteral("sgr1"));
        noPicture("place");
        QVERIFY(peak.grewLessThan());
    }

    // For a record without a question picture, F2 and a click on Image1 open nothing. With a
    // picture, F2, menu mOP and toolbar2 button 2 each open Form29, three times in all.
    void enlargedPictureOnlyWhileOneIsShown()
    {
        MapFixture f;
        f.writePicture(QStringLiteral("fv1"), 40, 30);
        auto w = f.open(7);
        start(*w); // record 7 has no picture
        marker(*w, 0)->setFocus();
        // Falls back to the window when setFocus left no focus widget, so the key still has a
        // target.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(),
                        Qt::Key_F2);
        control<ImageBox>(*w, QStringLiteral("Image1"))->clicked();
        QVERIFY(f.tc.modal.shownNames.isEmpty());

        auto w2 = f.open(16);
        start(*w2);
        marker(*w2, 3)->setFocus();
        QTest::keyClick(marker(*w2, 3), Qt::Key_F2);
        QCOMPARE(f.tc.modal.shownNames, QStringList{QStringLiteral("Form29")});
        // The enlarged view gets its picture name and caption through the shared state.
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("fv1"));
        QCOMPARE(f.tc.state().PictureCaption, QStringLiteral("The First Vision"));
        triggerMenuItem(*w2, QStringLiteral("mOP"));
        w2->toolbar2()->clickButton(2);
        QCOMPARE(f.tc.modal.shownNames.size(), 3);
        QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);
    }

    void mapColor()
    {
        // No: the system colour, saved as "Default" and read back as it.
        {
            MapFixture f;
            auto w = f.open();
            // No to the mOM prompt picks the system colour; ActivityMode stays 0 and status panel
            // 1 names the activity.
            f.tc.messageBox.answer(MessageAnswer::No);
            triggerMenuItem(*w, QStringLiteral("mOM"));
            QCOMPARE(f.tc.state().ActivityMode, 0);
            QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Map of Historical Events"));
            f.tc.messageBox.answer(MessageAnswer::Yes);
            // Command1 closes the window. Yes to the save prompt writes "Default", and a fresh
            // window reads that back as defaultColor().
            control<QPushButton>(*w, QStringLiteral("Command1"))->click();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Save changes made to Map Color?"));
            QCOMPARE(f.tc.messageBox.shown.last().title, QStringLiteral("Color Changes"));
            QCOMPARE(f.tc.ctx().settings.readString(records::MapColorSlot).trimmed(),
                     QStringLiteral("Default"));
            auto again = f.open();
            QCOMPARE(panel(*again, "Panel3D15")->backColor(), again->defaultColor());
        }
        // A chosen colour is kept after one blank, and read back.
        {
            MapFixture f;
            auto w = f.open();
            f.tc.messageBox.answer(MessageAnswer::Yes);
            // Toolbar2 button 1 opens the colour dialog at the current colour. On close the choice
            // is saved as its decimal value after one blank: 0xC0C0C0 becomes " 12632256".
            f.tc.colorDialog.colors.enqueue(colorFromVb(0xC0C0C0));
            w->toolbar2()->clickButton(1);
            QCOMPARE(f.tc.colorDialog.colorStarts.first(), colorFromVb(0xC0FFC0));
            f.tc.messageBox.answer(MessageAnswer::Yes);
            w->close();
            QCOMPARE(f.tc.ctx().settings.readString(records::MapColorSlot),
                     QStringLiteral(" 12632256"));
            auto again = f.open();
            QCOMPARE(vbFromColor(panel(*again, "Panel3D15")->backColor()), VbColor(12632256));
        }
        // Light green, then No to saving: the record stays as it was.
        {
            MapFixture f;
            // An existing record must survive a change whose save is declined.
            f.tc.ctx().settings.writeString(records::MapColorSlot, QStringLiteral(" 255"));
            auto w = f.open();
            f.tc.messageBox.answer(MessageAnswer::Yes);
            f.tc.colorDialog.colors.enqueue(colorFromVb(0x80FF80));
            triggerMenuItem(*w, QStringLiteral("mOM"));
            f.tc.messageBox.answer(MessageAnswer::No);
            w->close();
            QCOMPARE(f.tc.ctx().settings.readString(records::MapColorSlot), QStringLiteral(" 255"));
        }
    }

    void colorsThatClashAreRefused_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::newRow("black") << 0x000000u;
        QTest::newRow("red") << 0x000080u;
        QTest::newRow("light red") << 0x0000FFu;
    }
    void colorsThatClashAreRefused()
    {
        QFETCH(quint32, color);
        MapFixture f;
        auto w = f.open();
        // Yes answers the colour prompt and Ok dismisses the conflict box, queued in the order
        // they appear.
        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.tc.colorDialog.colors.enqueue(colorFromVb(color));
        triggerMenuItem(*w, QStringLiteral("mOM"));
        QCOMPARE(f.tc.messageBox.shown.last().title, QStringLiteral("Color Conflict"));
        QCOMPARE(vbFromColor(panel(*w, "Panel3D15")->backColor()), VbColor(0xC0FFC0));
        // A refused colour leaves nothing unsaved, so closing raises no save prompt.
        QVERIFY(!w->panelColorUnsaved());
        const int boxes = int(f.tc.messageBox.shown.size());
        w->close();
        QCOMPARE(int(f.tc.messageBox.shown.size()), boxes); // nothing to save
    }

    void storedColorRecords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<quint32>("shown");
        // Blanks around the number are accepted. An empty or non-numeric record falls back to
        // 0xC0FFC0.
        QTest::newRow("leading blank") << " 12632256" << 12632256u;
        QTest::newRow("trailing blanks") << "65535   " << 65535u;
        QTest::newRow("empty") << "" << 0xC0FFC0u;
        QTest::newRow("garbage") << "green" << 0xC0FFC0u;
    }
    void storedColorRecords()
    {
        QFETCH(QString, stored);
        QFETCH(quint32, shown);
        MapFixture f;
        f.tc.ctx().settings.writeString(records::MapColorSlot, stored);
        auto w = f.open();
        QCOMPARE(vbFromColor(panel(*w, "Panel3D15")->backColor()), VbColor(shown));
    }

    void sideSoundAndMenuSound()
    {
        MapFixture f;
        auto w = f.open();
        f.tc.state().ActivityMode = 5;
        // mOSO keeps ActivityMode as set and empties status panel 1; toolbar2 button 3 puts the
        // activity name back.
        triggerMenuItem(*w, QStringLiteral("mOSO"));
        QCOMPARE(f.tc.state().ActivityMode, 5);
        QCOMPARE(w->statusBar1()->panelText(1), QString());
        w->toolbar2()->clickButton(3);
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Map of Historical Events"));
    }

    void aMissingFileClosesTheWindow()
    {
        MapFixture f;
        // Without Map1.Fil the window shows a Loading Error, closes itself and resets ActivityMode
        // to 0.
        QFile::remove(f.tc.filePath(QStringLiteral("Map1.Fil")));
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
        QVERIFY(!w->isVisible());
        QCOMPARE(f.tc.state().ActivityMode, 0);
    }

    void badQuestionFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("place"); // what the load error names; empty: the window plays
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstLocation");
        const QByteArray shipped = shippedContent(QStringLiteral("Map1.Fil"));
        QVERIFY(shipped.size() > 3000 && shipped.at(2999) != '\n'); // the cut is inside a record
        // The first line, with its newline, is one complete record.
        const QByteArray firstLine = shipped.left(shipped.indexOf('\n') + 1);
        const QString place = QStringLiteral("Map1.Fil, record %1");

        // A quiz without a question would mark every answer wrong: the file names itself, as an
        // empty timeline does.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Map1.Fil") << 0 << 0;
        QTest::newRow("only line ends")
            << QByteArray("\r\n\r\n") << QStringLiteral("Map1.Fil") << 0 << 0;
        // Garbage fails at record 1. The cut file fails at the record holding byte 3000, which
        // recordAt finds.
        QTest::newRow("garbage") << garbageBytes(4000) << place.arg(1) << 0 << 0;
        QTest::newRow("cut at 3000 bytes")
            << shipped.left(3000) << place.arg(recordAt(shipped, 3000)) << 0 << 0;
        QTest::newRow("one good record, then garbage")
            << firstLine + garbageBytes(4000) << place.arg(2) << 0 << 0;
        QTest::newRow("UTF-16") << asUtf16(shipped) << place.arg(1) << 0 << 0;
        // Record 1 reads, but record 2's location is not a number, so the error names record 2.
        QTest::newRow("location no number")
            << QByteArray("2,\"Q\",\"A\",\"B\"\r\nx,\"Q2\",\"A2\",\"B2\"\r\n") << place.arg(2) << 0
            << 0;
        // An unterminated quote in record 2 also fails at record 2.
        QTest::newRow("open quote") << QByteArray("2,\"Q\",\"A\",\"B\"\r\n3,\"Q2,\"A2\",\"B2\r\n")
                                    << place.arg(2) << 0 << 0;
        QTest::newRow("one good record") << firstLine << QString() << 1 << 1;
        QList<MapRecord> many = goodMapQuestions(75);
        many.append({QStringLiteral("x"), QStringLiteral("One more"), QStringLiteral("a"),
                     QStringLiteral("b")});
        // Only the first 75 records are played; the 76th is not reported even though its location
        // is not a number.
        QTest::newRow("76 records: 75 played") << mapBytes(many) << QString() << 75 << 1;
    }

    // A question file that does not read whole is never asked in part: the load error names the
    // record, and the window closes.
    void badQuestionFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, place);
        QFETCH(int, count);
        QFETCH(int, firstLocation);
        MapFixture f;
        f.tc.writeFile(QStringLiteral("Map1.Fil"), bytes);
        if (!place.isEmpty())
            f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open(1, qMax(1, count));
        if (!place.isEmpty()) {
            QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
            QCOMPARE(f.tc.messageBox.shown.first().text, shared::loadingErrorText(place));
            QVERIFY(!w->isVisible());
            QCOMPARE(f.tc.state().ActivityMode, 0);
            // A failed load leaves the round with no questions at all, never a partial set.
            QCOMPARE(w->round().questionCount(), 0);
            return;
        }
        QCOMPARE(w->round().questionCount(), count);
        // question() is 1-based; the first question's location is checked.
        QCOMPARE(int(w->round().question(1).location), firstLocation);
        start(*w);
        // A marker click after Start counts as an attempt and raises no box, showing the round
        // plays normally.
        marker(*w, 0)->click();
        QCOMPARE(w->round().attempts(), 1);
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }
};

KORVEL_TEST_CLASS(MapWindowTest)
#include "MapWindowTest.moc"
