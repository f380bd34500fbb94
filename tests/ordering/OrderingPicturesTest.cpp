/*
 * Drives the ordering window through its pictures: the intro picture chosen by list and by the
 * random draw, the held president's picture beside the held-name panel, the F2 facts pop-up, the
 * gallery pages that View Presidents opens, and layout checks in the smaller and full-screen
 * displays. The helpers in the anonymous namespace copy or write the picture files before the
 * window opens, since the intro picture is checked right after opening. They also find the sixteen
 * ImageBox controls and report which boxes are shown and which hold pixels. Rounds run through the
 * fixture's scripted rotation and placeHeldHome, with Command4 checks. State is read while a
 * pop-up is up through the fixture's modal script.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextLayout>
#include <functional>

#include "OrderingWindowFixture.h"
#include "support/MenuItems.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/CheckBox3D.h"
#include "widgets/ImageBox.h"
#include "widgets/OptionButton.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::ordering;

namespace {

// Copies the four book-list intro pictures and the presidents' pictures P01 to P16 from the
// shipped content into the test folder.
void copyPictures(TestContext& tc)
{
    QStringList names{"sia1.bmp", "Lai.bmp", "jes2.bmp", "jes3.bmp"};
    // The number is padded to two digits, so i = 3 gives P03.bmp.
    for (int i = 1; i <= 16; ++i)
        names << QStringLiteral("P%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
    tc.copyContent(names);
}

// A control's place in the window.
QRect inWindow(const QWidget& window, const QWidget* control)
{
    // Maps the control's top-left corner through its parents into window coordinates, so
    // rectangles of controls on different panels can be compared for overlap.
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

// The smaller display over an 800 x 600 main window, or the full-screen display, whose controls
// scale with a larger window.
void useDisplay(OrderingWindowFixture& f, bool fullScreen)
{
    // The smaller display sets nothing and keeps the fixture's own settings.
    if (!fullScreen)
        return;
    // Both settings are made before f.open, so a window opened after this call takes the
    // full-screen layout at 1280 x 990.
    f.tc.state().DisplayMode = 0;
    f.main.setGeometry(0, 0, 1280, 990);
}

// Plays the presidents list to an all-correct ending after one check that leaves marks and
// results showing (`atMarks` sees the window then).
void playToAllCorrect(OrderingWindowFixture& f, OrderingWindow& w, int names,
                      const std::function<void()>& atMarks = {})
{
    // Scripts the rotation for `names` names, so that Command2 starts a round over that many.
    f.scriptRotation(names);
    button(w, "Command2")->click();
    ordinalButton(w, 0)->click(); // the last president in the first place
    // The first check finds the misplaced name and shows marks and results, and that is when
    // atMarks runs.
    button(w, "Command4")->click();
    if (atMarks)
        atMarks();
    // A second Command4 click follows. The loop then places each name still held until none is
    // left, and the last Command4 reaches the all-correct ending.
    button(w, "Command4")->click();
    while (!w.round().heldName().isEmpty())
        placeHeldHome(w);
    button(w, "Command4")->click();
}

ImageBox* picture(const QWidget& w, int i)
{
    // The boxes are named Image3_0 to Image3_15 by zero-based place, so picture(w, 14) is the 15th
    // president's box.
    return control<ImageBox>(w, QStringLiteral("Image3_%1").arg(i));
}

QList<int> shownPictures(const QWidget& w)
{
    // Indices are collected in ascending order, so a gallery page compares equal to a literal list
    // such as {0, 1, 2, 3, 4, 5}.
    QList<int> shown;
    for (int i = 0; i < 16; ++i)
        if (!picture(w, i)->isHidden())
            shown << i;
    return shown;
}

// The pictures whose pixels are held: only those shown, each at the size it is shown.
QList<int> heldPictures(const QWidget& w)
{
    QList<int> held;
    for (int i = 0; i < 16; ++i) {
        const ImageBox* box = picture(w, i);
        // A box without pixels is left out whether or not it is shown, so an empty result means
        // that no box holds a picture.
        if (!box->hasPicture())
            continue;
        held << i;
        // A held picture that is hidden, or not decoded at its shown size, adds -1 after its
        // index, so the list no longer matches the plain indices: {14, -1} instead of {14}.
        if (box->isHidden() || box->picture().size() != box->shownPixels())
            held << -1;
    }
    return held;
}

// Sixteen president pictures (the intro picture among them) written as `bytes`.
void writePresidents(TestContext& tc, const QByteArray& bytes)
{
    // All sixteen president files get the same bytes, the intro picture among them, so one input
    // controls every picture. No book-list pictures are written.
    for (int i = 1; i <= 16; ++i)
        tc.writeFile(QStringLiteral("P%1.bmp").arg(i, 2, 10, QLatin1Char('0')), bytes);
}

} // namespace

class OrderingPicturesTest : public QObject {
    Q_OBJECT
private slots:
    // draw is the one scripted random value. For the book lists, 0.2 and 0.7 pick the first and
    // second of their two intro pictures, while the presidents list gives P15.
    void introPictureByList_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("stem");
        QTest::newRow("presidents") << 1 << 0.0 << "P15";
        QTest::newRow("book of mormon, first") << 2 << 0.2 << "sia1";
        QTest::newRow("book of mormon, second") << 2 << 0.7 << "Lai";
        QTest::newRow("new testament, first") << 3 << 0.2 << "jes2";
        QTest::newRow("new testament, second") << 3 << 0.7 << "jes3";
    }
    void introPictureByList()
    {
        QFETCH(int, list);
        QFETCH(double, draw);
        QFETCH(QString, stem);
        OrderingWindowFixture f;
        copyPictures(f.tc);
        // The script is set before opening because the intro picture is already chosen when the
        // test checks it right after f.open.
        f.tc.random.setScript({draw});
        auto w = f.open(OrderingList(list));
        QCOMPARE(w->introPicture().stem, stem);
        auto* intro = panel(*w, "Panel3D22");
        QVERIFY(!intro->isHidden());
        QCOMPARE(intro->caption(), w->introPicture().caption);
        // PictureStyle is already set at opening according to the list, before any F2 is pressed.
        QCOMPARE(f.tc.state().PictureStyle, qint16(list == 1 ? 9 : 0));
        // Esc takes the intro picture away first; the next Esc closes the window.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(intro->isHidden());
        QVERIFY(!w->isHidden());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isHidden());
    }

    void enlargedIntroPicture()
    {
        OrderingWindowFixture f;
        copyPictures(f.tc);
        f.tc.random.setScript({0.7});
        auto w = f.open(OrderingList::NewTestament);
        // F2 with the intro panel still up opens one modal pop-up and fills PictureName and
        // PictureCaption in the shared state. Draw 0.7 on the New Testament list gives jes3.
        QTest::keyClick(w.get(), Qt::Key_F2);
        QCOMPARE(f.tc.modal.shownNames.size(), 1);
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("jes3"));
        QCOMPARE(f.tc.state().PictureCaption, QStringLiteral("The Resurrected Savior"));
    }

    void heldPresidentIsPictured()
    {
        OrderingWindowFixture f;
        copyPictures(f.tc);
        auto w = f.open(OrderingList::Presidents);
        auto* check = control<CheckBox3D>(*w, QStringLiteral("Check3D1"));
        QVERIFY(!check->isHidden());
        // The picture option starts on, shown three ways that must agree: the check box, its text
        // and the mOP menu item.
        QVERIFY(check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("&Picture On"));
        QCOMPARE(w->pictureOption(), PictureOption::On);
        QVERIFY(menuItem(*w, QStringLiteral("mOP"))->isChecked());
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        // The rotation hands out the 15th president first.
        QCOMPARE(shownPictures(*w), QList<int>{14});
        auto* area = panel(*w, "Panel3D24");
        QVERIFY(!area->isHidden());
        // The shown picture is compared in the area's own coordinates. It must overlap the area
        // and be centred to within one pixel, which allows for rounding when the width is halved.
        const QRect shown = picture(*w, 14)->geometry();
        QVERIFY(area->rect().intersects(shown));
        QVERIFY(qAbs(shown.center().x() - area->width() / 2) <= 1);
        // Placing the 15th president home makes Joseph Smith held next, so only box 0 is shown.
        placeHeldHome(*w);
        QCOMPARE(shownPictures(*w), QList<int>{0});

        // F2 shows the held president's facts, in the wide pop-up with its caption panel.
        qint16 style = -1;
        // The modal script runs while the pop-up is shown, so it reads PictureStyle as the pop-up
        // sees it. style stays -1 if no pop-up opens.
        f.tc.modal.script.enqueue([&](QWidget*) { style = f.tc.state().PictureStyle; });
        QTest::keyClick(w.get(), Qt::Key_F2);
        QCOMPARE(f.tc.modal.shownNames.size(), 1);
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("P01"));
        QCOMPARE(f.tc.state().PictureSubtitle, QStringLiteral("1832 - 1844   Born:  1805"));
        QCOMPARE(style, qint16(2));
        // Opening the pop-up leaves the shown picture as it was.
        QCOMPARE(shownPictures(*w), QList<int>{0});

        // Pictures off: the area goes, and comes back with the check box.
        triggerMenuItem(*w, QStringLiteral("mOP"));
        // Switching off through the menu item also unchecks the box, and checking the box alone
        // brings the area back, so both drive the same option.
        QVERIFY(!check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("&Picture Off"));
        QVERIFY(area->isHidden());
        check->setChecked(true);
        QVERIFY(!area->isHidden());
    }

    void sixteenthPresident()
    {
        OrderingWindowFixture f;
        copyPictures(f.tc);
        // A one-line Nametxt.Fil with a sixteenth name makes the list sixteen long. The intro
        // picture then becomes P16 with PictureStyle 0, instead of P15 with 9.
        f.tc.writeFile(QStringLiteral("Nametxt.Fil"),
                       "\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n");
        auto w = f.open(OrderingList::Presidents);
        QCOMPARE(w->introPicture().stem, QStringLiteral("P16"));
        QCOMPARE(f.tc.state().PictureStyle, qint16(0));
        f.scriptRotation(16);
        button(*w, "Command2")->click();
        QCOMPARE(shownPictures(*w), QList<int>{15});
        for (int i = 0; i < 15; ++i) // the 16th, then the first fourteen
            placeHeldHome(*w);
        // Fifteen placements leave the 15th president held at zero-based position 14, and F2 shows
        // that president's subtitle.
        QCOMPARE(w->round().heldPosition(), 14);
        QTest::keyClick(w.get(), Qt::Key_F2);
        QCOMPARE(f.tc.state().PictureSubtitle, QStringLiteral("1995 - 2008   Born:  1910"));
    }

    // Esc, a click on the intro picture or opening the Options menu puts the intro panel away,
    // but until a round starts F2 still enlarges the intro picture; from then on F2 enlarges
    // the held president.
    void f2EnlargesTheIntroPictureUntilARoundStarts_data()
    {
        QTest::addColumn<QString>("way");
        // An empty way leaves the intro panel showing. Each other row puts the panel away by a
        // different route, and F2 must still reach the intro picture.
        QTest::newRow("intro still shown") << QString();
        QTest::newRow("Esc") << QStringLiteral("esc");
        QTest::newRow("click on the picture") << QStringLiteral("click");
        QTest::newRow("Options menu opened") << QStringLiteral("menu");
    }
    void f2EnlargesTheIntroPictureUntilARoundStarts()
    {
        QFETCH(QString, way);
        OrderingWindowFixture f;
        copyPictures(f.tc);
        auto w = f.open(OrderingList::Presidents);
        auto* intro = panel(*w, "Panel3D22");
        if (way == QLatin1String("esc"))
            QTest::keyClick(w.get(), Qt::Key_Escape);
        else if (way == QLatin1String("click"))
            QTest::mousePress(control<ImageBox>(*w, QStringLiteral("Image1")), Qt::LeftButton, {},
                              QPoint(5, 5));
        else if (way == QLatin1String("menu"))
            emit w->optionsMenu()->aboutToShow();
        // The panel is hidden exactly when a way was taken.
        QCOMPARE(intro->isHidden(), !way.isEmpty());
        QVERIFY(!w->isHidden());
        qint16 style = -1;
        f.tc.modal.script.enqueue([&](QWidget*) { style = f.tc.state().PictureStyle; });
        QTest::keyClick(w.get(), Qt::Key_F2);
        QCOMPARE(f.tc.modal.shownNames.size(), 1);
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("P15"));
        QCOMPARE(f.tc.state().PictureCaption, w->introPicture().caption);
        QCOMPARE(style, qint16(9)); // wide, without the caption panel
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        placeHeldHome(*w); // the 15th; Joseph Smith is held next
        f.tc.modal.script.enqueue([&](QWidget*) { style = f.tc.state().PictureStyle; });
        QTest::keyClick(w.get(), Qt::Key_F2);
        // The count is now two: the intro pop-up and this one for the held president P01 in style
        // 2.
        QCOMPARE(f.tc.modal.shownNames.size(), 2);
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("P01"));
        QCOMPARE(style, qint16(2));
    }

    // In both displays, with the sixteen presidents shipped: the result lines stand inside the
    // held-name panel's border, pictures on or off, and after an all-correct round View
    // Presidents covers none of the marks.
    void nothingCoversTheMarksOrTheBorder_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("smaller screen") << false;
        QTest::newRow("full screen") << true;
    }
    void nothingCoversTheMarksOrTheBorder()
    {
        QFETCH(bool, fullScreen);
        OrderingWindowFixture f;
        useDisplay(f, fullScreen);
        copyPictures(f.tc);
        f.tc.copyContent({QStringLiteral("Nametxt.Fil")});
        auto w = f.open(OrderingList::Presidents);
        auto* held = panel(*w, "Panel3D3");
        auto* check = control<CheckBox3D>(*w, QStringLiteral("Check3D1"));
        // Each result line must be shown and lie inside the held-name panel's inner rectangle, the
        // area within its border. The failure message gives the line's position and size against
        // the panel's.
        auto resultsInside = [&](const char* when) {
            for (const char* name : {"Panel3D18", "Panel3D19", "Panel3D20"}) {
                Panel3D* line = panel(*w, name);
                QVERIFY2(!line->isHidden(), when);
                QVERIFY2(held->innerRect().contains(line->geometry()),
                         qPrintable(QStringLiteral("%1 %2: %3,%4 %5x%6 outside %7x%8")
                                        .arg(when, name)
                                        .arg(line->x())
                                        .arg(line->y())
                                        .arg(line->width())
                                        .arg(line->height())
                                        .arg(held->width())
                                        .arg(held->height())));
            }
        };
        // The lambda runs while the marks of the one wrong check are showing. It switches pictures
        // off and back on because the panel's layout changes with the picture area.
        playToAllCorrect(f, *w, 16, [&] {
            resultsInside("pictures on");
            check->setChecked(false);
            resultsInside("pictures off");
            check->setChecked(true);
            resultsInside("pictures on again");
        });
        // The copied Nametxt.Fil makes the list sixteen names long.
        QCOMPARE(w->round().listSize(), 16);
        auto* view = button(*w, "Command7");
        QVERIFY(!view->isHidden());
        // View Presidents' rectangle is taken once in window coordinates. It must miss every
        // ordinal button, every slot panel and the held-name panel, and lie inside the picture
        // area.
        const QRect viewRect = inWindow(*w, view);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(ordinalButton(*w, i)->text(), QStringLiteral("CORRECT"));
            QVERIFY2(!viewRect.intersects(inWindow(*w, ordinalButton(*w, i))),
                     qPrintable(QString::number(i)));
            QVERIFY(!viewRect.intersects(inWindow(*w, slotPanel(*w, i))));
        }
        QVERIFY(inWindow(*w, panel(*w, "Panel3D24")).contains(viewRect));
        QVERIFY(!viewRect.intersects(inWindow(*w, held)));
        // Clicked, it opens the gallery, which covers it; closed, it stands where it was.
        view->click();
        QVERIFY(w->galleryShown());
        button(*w, "Command6")->click();
        QVERIFY(!view->isHidden());
        // Opening and then closing the gallery must leave the button exactly where it was first
        // measured.
        QCOMPARE(inWindow(*w, view), viewRect);
    }

    // The instructions never leave a word alone on a line of the held-name panel (a line that
    // must wrap breaks with words on both sides), and stay within its height: beside the picture,
    // without it, and again after the picture is switched off and on.
    void instructionsLeaveNoLoneWord_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("smaller screen") << false;
        QTest::newRow("full screen") << true;
    }
    void instructionsLeaveNoLoneWord()
    {
        QFETCH(bool, fullScreen);
        OrderingWindowFixture f;
        useDisplay(f, fullScreen);
        copyPictures(f.tc);
        auto w = f.open(OrderingList::Presidents);
        Panel3D* held = panel(*w, "Panel3D3");
        auto* check = control<CheckBox3D>(*w, QStringLiteral("Check3D1"));
        const auto noLoneWord = [&](const char* when) {
            // An inner width of 300 px, for example, gives lines of 296 px.
            const int width = held->innerRect().width() - 4; // the caption's side margins
            int lines = 0;
            // Each paragraph is laid out on its own, since a newline always starts a new line.
            for (const QString& paragraph : held->displayedCaption().split(QLatin1Char('\n'))) {
                // Laid out as the panel draws it, wrapping between words.
                QTextLayout layout(paragraph, held->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                QStringList parts;
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    // Each line gets the full width, and its text is trimmed so that a trailing
                    // space does not count as a word boundary.
                    line.setLineWidth(width);
                    parts << paragraph.mid(line.textStart(), line.textLength()).trimmed();
                }
                layout.endLayout();
                lines += int(parts.size());
                // A paragraph that fits on one line passes. Once it wraps, each line must hold a
                // space, that is at least two words, so a wrap that leaves one word on a line
                // fails.
                for (const QString& part : std::as_const(parts))
                    QVERIFY2(parts.size() == 1 || part.contains(QLatin1Char(' ')),
                             qPrintable(QStringLiteral("%1: \"%2\" alone at %3 pt in %4 px")
                                            .arg(QLatin1String(when), part)
                                            .arg(held->font().pointSizeF())
                                            .arg(width)));
            }
            // The lines times the line spacing must fit the inner height, and the font may not
            // shrink below 7 points to make them fit.
            QVERIFY(lines * held->fontMetrics().lineSpacing() <= held->innerRect().height());
            QVERIFY(held->font().pointSizeF() >= 7);
        };
        QVERIFY(check->isChecked());
        noLoneWord("pictures on");
        // The font size beside the picture is kept so that the wider panel without the picture can
        // be checked to use no smaller a font.
        const qreal besidePicture = held->font().pointSizeF();
        check->setChecked(false);
        noLoneWord("pictures off");
        QVERIFY(held->font().pointSizeF() >= besidePicture); // the full width takes no less
        check->setChecked(true);
        noLoneWord("pictures on again");
        // After the toggles the caption text is unchanged; only its layout and font may differ.
        QCOMPARE(held->caption(), orderingInstructions());
    }

    // A facts pop-up opened from the gallery has the page covered behind it, all three columns.
    void galleryCoverHidesThePage_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("smaller screen") << false;
        QTest::newRow("full screen") << true;
    }
    void galleryCoverHidesThePage()
    {
        QFETCH(bool, fullScreen);
        OrderingWindowFixture f;
        useDisplay(f, fullScreen);
        copyPictures(f.tc);
        auto w = f.open(OrderingList::Presidents);
        // After an all-correct round of fifteen, View Presidents opens the first gallery page of
        // six boxes, 0 to 5.
        playToAllCorrect(f, *w, 15);
        button(*w, "Command7")->click();
        QCOMPARE(shownPictures(*w), (QList<int>{0, 1, 2, 3, 4, 5}));
        bool checked = false;
        // The check runs while the facts pop-up is up. The cover Panel3D25 must be shown and
        // contain every picture and caption label of the page, yet leave Command6, which closes
        // the gallery, uncovered.
        f.tc.modal.script.enqueue([&](QWidget*) {
            auto* cover = panel(*w, "Panel3D25");
            QVERIFY(!cover->isHidden());
            for (int i = 0; i < 6; ++i) {
                QVERIFY2(cover->geometry().contains(picture(*w, i)->geometry()),
                         qPrintable(QString::number(i)));
                auto* caption = control<QLabel>(*w, QStringLiteral("Label2_%1").arg(i));
                QVERIFY2(cover->geometry().contains(caption->geometry()),
                         qPrintable(QString::number(i)));
            }
            QVERIFY(!cover->geometry().intersects(button(*w, "Command6")->geometry()));
            checked = true;
        });
        // Clicking the third box opens its president's pop-up, so PictureName becomes P03.
        emit picture(*w, 2)->clicked();
        // checked proves that the pop-up ran. Afterwards the cover is hidden again and the gallery
        // stays open.
        QVERIFY(checked);
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("P03"));
        QVERIFY(panel(*w, "Panel3D25")->isHidden());
        QVERIFY(w->galleryShown());
    }

    void galleryPages()
    {
        OrderingWindowFixture f;
        copyPictures(f.tc);
        auto w = f.open(OrderingList::Presidents);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        button(*w, "Command4")->click();
        // At the all-correct ending, before the gallery is opened, no picture box is shown.
        QVERIFY(shownPictures(*w).isEmpty());
        auto* view = button(*w, "Command7");
        QVERIFY(!view->isHidden());
        QVERIFY(menuItem(*w, QStringLiteral("mOV"))->isEnabled());
        view->click();
        QVERIFY(w->galleryShown());
        QCOMPARE(shownPictures(*w), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(control<QLabel>(*w, QStringLiteral("Label2_1"))->text(),
                 QStringLiteral("Brigham Young\n1847 - 1877"));
        auto* page = button(*w, "Command10");
        // Command10's text names the page it leads to: six boxes, six more, then the last three of
        // fifteen, after which it offers the first page again.
        QCOMPARE(page->text(), QStringLiteral("&Second"));
        // While the gallery is up, Command2 and Command3 are disabled; they are enabled again once
        // Esc closes it.
        QVERIFY(!button(*w, "Command2")->isEnabled());
        QVERIFY(!button(*w, "Command3")->isEnabled());
        page->click();
        QCOMPARE(shownPictures(*w), (QList<int>{6, 7, 8, 9, 10, 11}));
        QCOMPARE(page->text(), QStringLiteral("&Last"));
        page->click();
        QCOMPARE(shownPictures(*w), (QList<int>{12, 13, 14}));
        QCOMPARE(page->text(), QStringLiteral("&First"));
        // Esc closes the gallery, not the window.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->galleryShown());
        QVERIFY(!w->isHidden());
        QVERIFY(button(*w, "Command2")->isEnabled());
        QVERIFY(button(*w, "Command3")->isEnabled());
        QCOMPARE(w->pictureOption(), PictureOption::On);
    }

    // Pictures turned on offer the gallery while the held-name panel shows the all-correct text,
    // and only then.
    void picturesOnAfterAllCorrectOfferTheGallery_data()
    {
        // situation names the state reached while pictures are off. Only the all-correct text
        // offers the gallery when pictures come back on.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("offered");
        QTest::newRow("all correct") << "all correct" << true;
        QTest::newRow("before the first round") << "instructions" << false;
        QTest::newRow("in a round") << "placing" << false;
        QTest::newRow("timer prompt cancelled after all correct") << "cancelled" << false;
    }
    void picturesOnAfterAllCorrectOfferTheGallery()
    {
        QFETCH(QString, situation);
        QFETCH(bool, offered);
        OrderingWindowFixture f;
        copyPictures(f.tc);
        auto w = f.open(OrderingList::Presidents);
        auto* check = control<CheckBox3D>(*w, QStringLiteral("Check3D1"));
        auto* view = button(*w, "Command7");
        QAction* viewItem = menuItem(*w, QStringLiteral("mOV"));
        // Pictures stay off while the situation is reached, so in every row the gallery button
        // starts hidden and the mOV item starts disabled.
        check->setChecked(false);
        if (situation != "instructions") {
            f.scriptRotation(15);
            button(*w, "Command2")->click();
        }
        if (situation == "all correct" || situation == "cancelled") {
            while (!w->round().heldName().isEmpty())
                placeHeldHome(*w);
            button(*w, "Command4")->click();
            QVERIFY(panel(*w, "Panel3D3")->caption().startsWith(QStringLiteral("ALL CORRECT")));
        }
        if (situation == "cancelled") {
            // Choosing Option3D1_1 and answering the input box with an empty string cancels the
            // timer prompt that Command2 raises. This clears the held-name caption, so the
            // all-correct text is gone.
            control<OptionButton>(*w, QStringLiteral("Option3D1_1"))->click();
            f.tc.inputBox.script.enqueue(QString());
            button(*w, "Command2")->click();
            QVERIFY(panel(*w, "Panel3D3")->caption().isEmpty());
        }
        QVERIFY(view->isHidden());
        QVERIFY(!viewItem->isEnabled());

        // Switching pictures on is what offers the gallery, and the button and the mOV item must
        // follow it together.
        check->setChecked(true);
        QCOMPARE(!view->isHidden(), offered);
        QCOMPARE(viewItem->isEnabled(), offered);
        if (offered) {
            view->click();
            QVERIFY(w->galleryShown());
        }
    }

    // Large pictures are held only while shown, at the size shown: the held president's, then a
    // gallery page's six.
    void picturesHeldOnlyWhileShown()
    {
        OrderingWindowFixture f;
        // Every president shares a 900 x 1200 JPG, larger than any box shows it, so a picture kept
        // at its own size would show up as -1 in heldPictures.
        writePresidents(f.tc, plainPicture(QSize(900, 1200), "JPG"));
        auto w = f.open(OrderingList::Presidents);
        QVERIFY(heldPictures(*w).isEmpty());
        // Before a round no box holds pixels, yet ownSize still reports the picture's 900 x 1200.
        QCOMPARE(picture(*w, 3)->ownSize(), QSize(900, 1200));
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        // Only the held president's box holds pixels, one box at a time, and the all-correct
        // ending releases them.
        QCOMPARE(heldPictures(*w), QList<int>{14});
        placeHeldHome(*w);
        QCOMPARE(heldPictures(*w), QList<int>{0});
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        button(*w, "Command4")->click();
        QVERIFY(heldPictures(*w).isEmpty());
        button(*w, "Command7")->click();
        QCOMPARE(heldPictures(*w), (QList<int>{0, 1, 2, 3, 4, 5}));
        button(*w, "Command10")->click();
        QCOMPARE(heldPictures(*w), (QList<int>{6, 7, 8, 9, 10, 11}));
        // The gallery shows the picture below its 1200 px height, so its held pixels are at that
        // smaller size.
        QVERIFY(picture(*w, 6)->shownPixels().height() < 1200);
    }

    // Each row from addPictureBombRows supplies the bytes column.
    void picturesClaimingTooMuchLeaveEmptyBoxes_data() { addPictureBombRows(); }

    void picturesClaimingTooMuchLeaveEmptyBoxes()
    {
        QFETCH(QByteArray, bytes);
        OrderingWindowFixture f;
        writePresidents(f.tc, bytes);
        // PeakWatch is made before opening, so grewLessThan at the end covers the whole run.
        const PeakWatch peak;
        auto w = f.open(OrderingList::Presidents);
        // With these bytes no intro picture is shown, so the intro panel stays hidden.
        QVERIFY(panel(*w, "Panel3D22")->isHidden()); // no intro picture
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        // The held president's box is still shown even though it is empty.
        QCOMPARE(shownPictures(*w), QList<int>{14});
        // The facts pop-up of a picture that is not shown closes itself.
        QTest::keyClick(w.get(), Qt::Key_F2);
        // F2 still sets PictureName to P15 before the pop-up of a picture that is not shown closes
        // itself.
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("P15"));
        while (!w->round().heldName().isEmpty())
            placeHeldHome(*w);
        button(*w, "Command4")->click();
        button(*w, "Command7")->click();
        QCOMPARE(shownPictures(*w), (QList<int>{0, 1, 2, 3, 4, 5}));
        // The gallery page shows six boxes that hold no pixels, no message box appears, and memory
        // growth stays under what PeakWatch allows.
        QVERIFY(heldPictures(*w).isEmpty());
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        QVERIFY(peak.grewLessThan());
    }

    // However long or wide the intro picture, its panel lies within the window's content and the
    // picture is decoded at the size shown; the round's pictures are fitted as well.
    void picturesOfAnyShapeStayWithinTheWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("own");
        // own is the size the box is expected to report as the picture's own: two extreme strips,
        // and a picture larger than the screen.
        QTest::newRow("a column") << plainPicture(QSize(2, 8192), "BMP") << QSize(2, 8192);
        QTest::newRow("a row") << plainPicture(QSize(8192, 2), "BMP") << QSize(8192, 2);
        QTest::newRow("larger than the screen")
            << plainPicture(QSize(3000, 2000), "JPG") << QSize(3000, 2000);
    }

    void picturesOfAnyShapeStayWithinTheWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, own);
        OrderingWindowFixture f;
        writePresidents(f.tc, bytes);
        auto w = f.open(OrderingList::Presidents);
        auto* intro = panel(*w, "Panel3D22");
        const auto* content = panel(*w, "Panel3D12");
        QVERIFY(!intro->isHidden());
        // Above the bottom bar, whose picture area would cover it.
        const QRect room(0, 0, content->width(), panel(*w, "Panel3D2")->y());
        QVERIFY2(room.contains(intro->geometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(intro->width()).arg(intro->height())));
        const auto* introBox = intro->findChild<ImageBox*>(QStringLiteral("Image1"));
        QCOMPARE(introBox->ownSize(), own);
        QVERIFY(introBox->hasPicture());
        QVERIFY(intro->rect().contains(introBox->geometry()));
        // The decoded picture takes the shown size, bounded in each dimension by its own size:
        // shown pixels of 40 x 400 bounded by 2 x 8192 give 2 x 400.
        QCOMPARE(introBox->picture().size(), introBox->shownPixels().boundedTo(own));

        // Esc puts the intro panel away before the round starts, and the held 15th president's box
        // must then fit within the content panel.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        QCOMPARE(heldPictures(*w), QList<int>{14});
        const QSize held = picture(*w, 14)->size();
        QVERIFY(held.width() <= content->width() && held.height() <= content->height());
    }

    void missingPicturesLeaveEmptyBoxes()
    {
        OrderingWindowFixture f;
        // No picture files are written, so the intro panel stays hidden.
        auto w = f.open(OrderingList::Presidents);
        QVERIFY(panel(*w, "Panel3D22")->isHidden());
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        QCOMPARE(shownPictures(*w), QList<int>{14});
        // The held president's box is still shown, holding no picture.
        QVERIFY(!picture(*w, 14)->hasPicture());
    }
};

KORVEL_TEST_CLASS(OrderingPicturesTest)
#include "OrderingPicturesTest.moc"
