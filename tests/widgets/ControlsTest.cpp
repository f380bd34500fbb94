/*
 * Checks the program's custom widgets with Qt Test by painting them off screen and reading back
 * pixels, sending synthetic mouse and key events, and counting emitted signals with QSignalSpy.
 * Panel3D is tested for bevels, flood fill, caption text and fonts, and for whether its stored
 * drawings match a panel that repaints every time. OptionButton, Frame3D, SoundFileList, Command3D
 * and CheckBox3D are tested for grouping, access keys, file matching, clicks and disabled colours.
 * Each `_data` slot fills a table that its namesake reads row by row with QFETCH. Helpers in the
 * anonymous namespace produce the images and the reference drawings the tests compare against.
 */
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>

#include "support/Pictures.h"
#include "support/TestMain.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/SoundFileList.h"

using namespace korvel;

// The 3-D panel, the option button and the file list as the windows use them.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs each slot ending in `_data` just before the slot of the same name, which then
    // runs once for each row added.
    void panelBevelsPaintLightAndDark_data();
    void panelBevelsPaintLightAndDark();
    void panelFloodFillsToPercent_data();
    void panelFloodFillsToPercent();
    void panelCaptionAndFont();
    void panelKeptCaptionLooksAsDrawnDirectly_data();
    void panelKeptCaptionLooksAsDrawnDirectly();
    void panelMouseSignals();
    void optionSelectRunsClickEveryTime();
    void optionsExcludeEachOtherPerFrame();
    void optionKeptCircleLooksAsDrawnDirectly_data();
    void optionKeptCircleLooksAsDrawnDirectly();
    void commandButtonClicksOnEnterAndSpace();
    void disabledControlsLookDisabledWhateverTheirColour();
    void designFamiliesResolveToTheirOwnFaces();
    void fileListMatchesPatternWithoutCase();
    void fileListClickByMouseAndKeys();
    void frameAccessKeyFocusesItsFirstControl_data();
    void frameAccessKeyFocusesItsFirstControl();
    void frameDrawsEtchedBorderAndGreysCaptionWhenDisabled();
    void fileListDrawsNamesAndSelection();
};

namespace {
QImage render(QWidget& w)
{
    // grab() paints the widget and its children into a pixmap even when the widget is not shown;
    // the QImage form allows reading pixels and comparing whole images.
    return w.grab().toImage();
}

// The panel painted straight onto its own surface every time, without the kept pictures.
class DirectPanel : public Panel3D {
protected:
    // Each paint calls paintPanel on a fresh painter, so this output is the reference drawing the
    // stored-picture panel must match pixel for pixel.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintPanel(p);
    }
};

// An option button as the style draws it, with the option's caption spacing and no kept circles.
class DirectOptionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // Only the label spacing is replaced; every other metric comes from the wrapped style, so
        // the circle and text placement differ from the base style only in that gap.
        return metric == PM_RadioButtonLabelSpacing
                   ? 3
                   : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Whether `image` holds a pixel of exactly `color` inside `area`.
bool holdsColor(const QImage& image, const QRect& area, const QColor& color)
{
    // Clipping to the image keeps pixelColor inside its bounds; an area wholly outside gives an
    // empty rectangle, no loop runs and the result is false.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // rgb() drops alpha, and the match is exact with no tolerance, so antialiased edge
            // pixels that blend fore and back colours never count.
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

// A large bold font, whose letters have stems wide enough to show their colour unblended.
QFont boldFont()
{
    // The family resolves through the platform's font matching;
    // designFamiliesResolveToTheirOwnFaces checks that it finds a real sans face.
    QFont f(QStringLiteral("Arial"), 16);
    f.setBold(true);
    return f;
}

// Both panels given one look.
void styleBoth(Panel3D& a, Panel3D& b, const std::function<void(Panel3D&)>& style)
{
    // Applying the same setter to both panels means any pixel difference can only come from how
    // each one paints.
    style(a);
    style(b);
}
} // namespace

void ControlsTest::panelBevelsPaintLightAndDark_data()
{
    QTest::addColumn<int>("bevel");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");
    const QColor back(10, 20, 30);
    // Raised lights the top-left and darkens the bottom-right, inset swaps them, and with no bevel
    // both probes see the back colour.
    QTest::newRow("raised") << int(Bevel::Raised) << QColor(Qt::white) << QColor(128, 128, 128);
    QTest::newRow("inset") << int(Bevel::Inset) << QColor(128, 128, 128) << QColor(Qt::white);
    QTest::newRow("none") << int(Bevel::None) << back << back;
}

void ControlsTest::panelBevelsPaintLightAndDark()
{
    QFETCH(int, bevel);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    Panel3D panel;
    panel.resize(60, 40);
    panel.setBackColor(QColor(10, 20, 30));
    panel.setBevelOuter(Bevel(bevel));
    panel.setBevelWidth(2);
    QCOMPARE(panel.bevelOuter(), Bevel(bevel));
    const QImage img = render(panel);
    // x = 1 lies inside the 2-pixel left band and x = 58 inside the right band of a 60-wide panel.
    QCOMPARE(img.pixelColor(1, 10), topLeft);
    QCOMPARE(img.pixelColor(58, 10), bottomRight);
    QCOMPARE(img.pixelColor(30, 20), QColor(10, 20, 30));
    // The outer bevel shrinks the inner area by its width on each side: 60 − 2·2 = 56 by 40 − 2·2
    // = 36.
    QCOMPARE(panel.innerRect(),
             bevel == int(Bevel::None) ? QRect(0, 0, 60, 40) : QRect(2, 2, 56, 36));

    // An inner bevel sits inside the border band.
    panel.setBevelInner(Bevel::Inset);
    panel.setBorderWidth(3);
    // Outer bevel 2, border 3, then the inner bevel also 2 wide: a raised panel's content starts
    // at (7, 7), an unbevelled one at (5, 5).
    const int inset = (bevel == int(Bevel::None) ? 0 : 2) + 3 + 2;
    QCOMPARE(panel.innerRect().topLeft(), QPoint(inset, inset));
}

void ControlsTest::panelFloodFillsToPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("leftFilled");
    QTest::addColumn<bool>("rightFilled");
    QTest::newRow("0") << 0 << 0 << false << false;
    QTest::newRow("50") << 50 << 50 << true << false;
    QTest::newRow("100") << 100 << 100 << true << true;
    // Out-of-range percents are clamped: −5 is stored as 0 and 250 as 100.
    QTest::newRow("below range") << -5 << 0 << false << false;
    QTest::newRow("above range") << 250 << 100 << true << true;
}

void ControlsTest::panelFloodFillsToPercent()
{
    QFETCH(int, percent);
    QFETCH(int, stored);
    QFETCH(bool, leftFilled);
    QFETCH(bool, rightFilled);
    Panel3D panel;
    panel.resize(200, 30);
    panel.setBevelOuter(Bevel::None);
    panel.setBackColor(Qt::white);
    panel.setFloodType(Panel3D::Flood::LeftToRight);
    panel.setFloodColor(QColor(0, 0, 255));
    panel.setFloodPercent(percent);
    QCOMPARE(panel.floodPercent(), stored);
    const QImage img = render(panel);
    const QColor flood(0, 0, 255);
    // With no bevel the flood starts at the left edge; at 50 of a 200-wide panel it ends near x =
    // 100, so x = 5 is blue and x = 195 still white.
    QCOMPARE(img.pixelColor(5, 3) == flood, leftFilled);
    QCOMPARE(img.pixelColor(195, 3) == flood, rightFilled);
}

void ControlsTest::panelCaptionAndFont()
{
    Panel3D panel;
    // QChar(13) is a carriage return; a lone one becomes a newline in the displayed text.
    panel.setCaption(QStringLiteral("UNLOADING PICTURE") + QChar(13));
    QCOMPARE(panel.displayedCaption(), QStringLiteral("UNLOADING PICTURE\n"));
    // "\r\n" counts as one break, not two, so "a\r\nb\rc" shows three lines, "a\nb\nc".
    panel.setCaption(QStringLiteral("a\r\nb\rc"));
    QCOMPARE(panel.displayedCaption(), QStringLiteral("a\nb\nc"));

    QVERIFY(!panel.fontUnderline());
    panel.setFontUnderline(true);
    panel.setFontBold(true);
    QVERIFY(panel.fontUnderline());
    QVERIFY(panel.fontBold());
    // The underline and bold flags are independent: clearing one leaves the other set.
    panel.setFontUnderline(false);
    QVERIFY(!panel.fontUnderline());
    QVERIFY(panel.fontBold());

    panel.setForeColor(QColor(255, 255, 255));
    QCOMPARE(panel.foreColor(), QColor(255, 255, 255));
}

void ControlsTest::panelKeptCaptionLooksAsDrawnDirectly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("bevelInner");
    QTest::addColumn<QSize>("size");
    const QFont plain(QStringLiteral("MS Sans Serif"), 8);
    QFont big(QStringLiteral("Arial"), 20);
    big.setItalic(true);
    big.setBold(true);
    QFont underlined(QStringLiteral("Times New Roman"), 12);
    underlined.setUnderline(true);
    // The rows cover one centred line, explicit line breaks inside an inset bevel, word wrap
    // inside a raised bevel, italic text spilling past the right edge, and a panel its row name
    // calls too large to keep.
    const int centre = int(Qt::AlignCenter);
    QTest::newRow("centred") << "Score" << plain << centre << false << 0 << QSize(80, 24);
    QTest::newRow("lines") << "No Picture\rCurrently\r\nAvailable" << plain
                           << int(Qt::AlignLeft | Qt::AlignTop) << false << int(Bevel::Inset)
                           << QSize(120, 70);
    QTest::newRow("wrapped") << "Questions Will Be Displayed Here." << underlined << centre << true
                             << int(Bevel::Raised) << QSize(150, 60);
    QTest::newRow("overflowing, italic at the edge")
        << "Much too long a caption" << big << int(Qt::AlignRight | Qt::AlignVCenter) << false << 0
        << QSize(90, 30);
    QTest::newRow("too large to keep")
        << "Picture Area" << plain << centre << false << 0 << QSize(1100, 800);
}

void ControlsTest::panelKeptCaptionLooksAsDrawnDirectly()
{
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(bool, wordWrap);
    QFETCH(int, bevelInner);
    QFETCH(QSize, size);
    Panel3D kept;
    DirectPanel direct;
    styleBoth(kept, direct, [&](Panel3D& p) {
        p.resize(size);
        p.setFont(font);
        p.setAlignment(Qt::Alignment(alignment));
        p.setWordWrap(wordWrap);
        p.setBevelInner(Bevel(bevelInner));
        p.setBackColor(QColor(0, 128, 128));
        p.setForeColor(QColor(255, 255, 0));
        p.setCaption(caption);
    });
    // The first paint draws the caption and stores it; the direct panel draws the same look from
    // scratch.
    const QImage first = render(kept);
    QCOMPARE(first, render(direct));
    QCOMPARE(render(kept), first); // now from the kept picture

    // Every change of look gives its own picture: caption, colour, enabled state, size.
    const QList<std::function<void(Panel3D&)>> changes = {
        [](Panel3D& p) { p.setCaption(p.caption() + QStringLiteral("!")); },
        [](Panel3D& p) { p.setForeColor(QColor(255, 255, 255)); },
        [](Panel3D& p) { p.setBackColor(QColor(128, 0, 0)); },
        [](Panel3D& p) { p.setEnabled(false); },
        [](Panel3D& p) { p.resize(p.size() + QSize(6, 4)); },
        [](Panel3D& p) { p.setFontBold(!p.fontBold()); },
    };
    // The changes pile up. Each one must match the direct drawing, which catches a stale stored
    // picture, and must differ from the last image, which shows the changed property reached the
    // drawing.
    QImage before = first;
    for (const auto& change : changes) {
        styleBoth(kept, direct, change);
        const QImage after = render(kept);
        QCOMPARE(after, render(direct));
        QVERIFY(after != before);
        before = after;
    }
}

void ControlsTest::optionKeptCircleLooksAsDrawnDirectly_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("back");
    // An invalid colour leaves the frames with the default palette.
    QTest::newRow("unchecked") << false << true << QColor();
    QTest::newRow("checked") << true << true << QColor();
    QTest::newRow("checked, disabled") << true << false << QColor();
    QTest::newRow("checked, coloured window") << true << true << QColor(0, 128, 128);
}

// Each look of the circle is drawn once and copied after; the copy must look as drawn directly
// (the smoothed edge may round apart by a step or two).
void ControlsTest::optionKeptCircleLooksAsDrawnDirectly()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QColor, back);
    // The proxy wraps a fresh instance of the application's own style, chosen by name, so both
    // buttons share one base look.
    DirectOptionStyle directStyle(QApplication::style()->name());
    QImage pictures[2];
    // Round 0 clears the pixmap cache so the kept circle is drawn fresh; round 1 keeps the cache,
    // so the same comparison now checks the copied circle.
    for (int round = 0; round < 2; ++round) {
        if (round == 0)
            QPixmapCache::clear();
        // Apart, as options in one frame exclude each other.
        QWidget keptFrame;
        QWidget directFrame;
        for (QWidget* frame : {&keptFrame, &directFrame}) {
            if (back.isValid()) {
                QPalette pal = frame->palette();
                pal.setColor(QPalette::Window, back);
                // A lighter Base goes with the coloured window, giving the circle's interior a
                // colour of its own.
                pal.setColor(QPalette::Base, back.lighter(150));
                frame->setPalette(pal);
            }
            frame->resize(160, 60);
        }
        auto* kept = new OptionButton(QStringLiteral("Multiple Choice"), &keptFrame);
        auto* direct = new QRadioButton(QStringLiteral("Multiple Choice"), &directFrame);
        direct->setStyle(&directStyle);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{kept, direct}) {
            b->setGeometry(0, 0, 150, 20);
            b->setChecked(checked);
            b->setEnabled(enabled);
        }
        // Another look drawn first must not be taken for this one.
        QWidget otherFrame;
        otherFrame.resize(160, 60);
        OptionButton other(QStringLiteral("Multiple Choice"), &otherFrame);
        other.setGeometry(0, 0, 150, 20);
        other.setChecked(!checked);
        render(other);
        // The second round copies the circle the first drew.
        pictures[0] = render(*kept);
        pictures[1] = render(*direct);
        QCOMPARE(pictures[0].size(), pictures[1].size());
        // The bound of 3 allows for the edge rounding noted above; the message names the round
        // that failed.
        QVERIFY2(test::largestDifference(pictures[0], pictures[1]) <= 3,
                 qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void ControlsTest::panelMouseSignals()
{
    Panel3D panel;
    panel.resize(80, 40);
    panel.show();
    QSignalSpy clicked(&panel, &Panel3D::clicked);
    QSignalSpy up(&panel, &Panel3D::mouseUp);
    // The left click emits clicked; the right click emits only mouseUp, so there are two mouseUps,
    // and the second carries RightButton as its first argument.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(up.count(), 2);
    QCOMPARE(up.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

void ControlsTest::optionSelectRunsClickEveryTime()
{
    QWidget frame;
    OptionButton a(QStringLiteral("None"), &frame);
    OptionButton b(QStringLiteral("Beep"), &frame);
    frame.show();
    QSignalSpy clicks(&a, &OptionButton::optionClicked);
    // Both select() calls emit optionClicked even though the second changes nothing, unlike a
    // toggled signal, which fires only on change.
    a.select();
    a.select();
    QCOMPARE(clicks.count(), 2);
    QVERIFY(a.isChecked());

    // A user's click on the selected option is a Click too.
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, a.height() / 2));
    QCOMPARE(clicks.count(), 3);
    QVERIFY(a.isChecked());
}

void ControlsTest::optionsExcludeEachOtherPerFrame()
{
    QWidget window;
    QWidget frame1(&window);
    QWidget frame2(&window);
    // a1 and a2 share frame1 while b1 is alone in frame2, so exclusion follows the parent widget,
    // not the window.
    OptionButton a1(&frame1), a2(&frame1), b1(&frame2);
    a1.select();
    b1.select();
    a2.select();
    QVERIFY(!a1.isChecked());
    QVERIFY(a2.isChecked());
    QVERIFY(b1.isChecked());
}

void ControlsTest::fileListMatchesPatternWithoutCase()
{
    QTemporaryDir dir;
    // "zed.WAV" and "middle.Wav" test case, "b.waw" a different ending, "c.wav.bak" that the
    // pattern must cover the whole name.
    for (const char* name : {"zed.WAV", "Apple.wav", "b.waw", "c.wav.bak", "middle.Wav"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A directory whose name matches the pattern must not be listed.
    QDir(dir.path()).mkdir("folder.wav");
    // Hidden files and links that lead to no file are left out; a link to a file is a file.
    QVERIFY(QFile(dir.filePath("Apple.wav")).copy(dir.filePath(".hidden.wav")));
    QVERIFY(QFile::link(dir.filePath("Apple.wav"), dir.filePath("link.wav")));
    // The target "gone.wav" never exists, so this link is broken; folderlink.wav points to the
    // directory made above.
    QVERIFY(QFile::link(dir.filePath("gone.wav"), dir.filePath("broken.wav")));
    QVERIFY(QFile::link(dir.filePath("folder.wav"), dir.filePath("folderlink.wav")));
    // The list offers what the program plays: not a link to a file outside the folder, not a
    // FIFO.
    QTemporaryDir outside;
    QFile evil(outside.filePath("Evil.wav"));
    QVERIFY(evil.open(QIODevice::WriteOnly));
    // This link points to a real file in another temporary directory, and mkfifo creates a named
    // pipe with owner read and write; neither may be listed.
    QVERIFY(QFile::link(evil.fileName(), dir.filePath("Evil.wav")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.wav")).constData(), 0600) == 0);
    SoundFileList list;
    list.setPattern("*.wav");
    list.setPath(dir.path());
    // The link to a file in the same folder is kept. Setting a path selects nothing, so fileName()
    // is empty.
    QCOMPARE(list.fileNames(), (QStringList{"Apple.wav", "link.wav", "middle.Wav", "zed.WAV"}));
    QCOMPARE(list.fileName(), QString());
    list.setPattern("*.waw");
    QCOMPARE(list.fileNames(), QStringList{"b.waw"});
    // Endings in any case, and patterns that are more than an ending.
    list.setPattern("*.WAV");
    QCOMPARE(list.fileNames(), (QStringList{"Apple.wav", "link.wav", "middle.Wav", "zed.WAV"}));
    // "?" matches one character, so the pattern takes both ".wav" and ".waw".
    list.setPattern("*.wa?");
    QCOMPARE(list.fileNames(),
             (QStringList{"Apple.wav", "b.waw", "link.wav", "middle.Wav", "zed.WAV"}));
    // A single-character stem plus a bracket set leaves only "b.waw".
    list.setPattern("?.wa[vw]");
    QCOMPARE(list.fileNames(), QStringList{"b.waw"});
}

void ControlsTest::fileListClickByMouseAndKeys()
{
    QTemporaryDir dir;
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QWidget window;
    SoundFileList list(&window);
    list.setPattern("*.wav");
    list.setPath(dir.path());
    list.resize(120, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(&list, &SoundFileList::fileClicked);
    QSignalSpy doubles(&list, &SoundFileList::fileDoubleClicked);
    QSignalSpy ups(&list, &SoundFileList::fileMouseUp);

    // Taking the focus picks nothing.
    list.setFocus(Qt::TabFocusReason);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(list.fileName(), QString());

    // The files sort a, b, c, so row 1 is "b.wav".
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(list.fileName(), QString("b.wav"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(ups.count(), 1);

    // The same file again is still a Click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks.count(), 2);

    // Moving the selection by key counts as a click as well: b to c makes three.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.fileName(), QString("c.wav"));
    QCOMPARE(clicks.count(), 3);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second); // a double click's first half
    // The double click on b reports one double and moves the selection back from c to b.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(list.fileName(), QString("b.wav"));

    // Refreshing reads the folder again and clears the chosen file.
    list.refresh();
    QCOMPARE(list.fileName(), QString());
}

void ControlsTest::frameAccessKeyFocusesItsFirstControl_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::newRow("first letter") << QStringLiteral("&Sound") << int(Qt::Key_S);
    // "&&" shows a literal ampersand, so the access key is the C of "Chips".
    QTest::newRow("after a shown &") << QStringLiteral("Fish && &Chips") << int(Qt::Key_C);
}

void ControlsTest::frameAccessKeyFocusesItsFirstControl()
{
    QFETCH(QString, caption);
    QFETCH(int, key);
    QWidget window;
    auto* outside = new QLineEdit(&window);
    auto* frame = new Frame3D(caption, &window);
    frame->setGeometry(0, 30, 200, 100);
    auto* first = new OptionButton(QStringLiteral("One"), frame);
    first->setGeometry(10, 30, 80, 20);
    auto* second = new OptionButton(QStringLiteral("Two"), frame);
    second->setGeometry(10, 60, 80, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts outside the frame, so landing on the first option proves the access key moved
    // it.
    outside->setFocus();
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    // Shortcut handling runs through the event loop, so the focus is polled until it arrives or
    // the wait times out.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
}

void ControlsTest::frameDrawsEtchedBorderAndGreysCaptionWhenDisabled()
{
    QWidget window;
    auto* frame = new Frame3D(QStringLiteral("&MWM"), &window);
    frame->setFont(boldFont());
    frame->setGeometry(0, 0, 200, 120);
    const QColor maroon(128, 0, 0);
    frame->setForeColor(maroon);
    auto* inside = new OptionButton(QStringLiteral("One"), frame);
    // The option sits at the top of the contents, so a caption drawn into the content area would
    // overlap it.
    inside->setGeometry(10, frame->contentsRect().top(), 80, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The caption shows whole above the controls inside, and the border runs beside it.
    const QRect caption = frame->captionRect();
    QVERIFY(!caption.isEmpty());
    QVERIFY(frame->rect().contains(caption));
    QVERIFY(caption.bottom() < frame->contentsRect().top());
    QVERIFY(!caption.intersects(inside->geometry()));

    QImage shown = render(*frame);
    QVERIFY(holdsColor(shown, caption, maroon));
    // Three quarters down, 90 of 120, lies below the caption row. The etched edge is a dark line
    // with a light line beside it: x 0 and 1 on the left, x 198 and 199 on the right of the
    // 200-wide frame.
    const int middle = frame->height() * 3 / 4;
    const QPalette& pal = frame->palette();
    QCOMPARE(shown.pixelColor(0, middle).rgb(), pal.color(QPalette::Dark).rgb());
    QCOMPARE(shown.pixelColor(1, middle).rgb(), pal.color(QPalette::Light).rgb());
    QCOMPARE(shown.pixelColor(frame->width() - 2, middle).rgb(), pal.color(QPalette::Dark).rgb());
    QCOMPARE(shown.pixelColor(frame->width() - 1, middle).rgb(), pal.color(QPalette::Light).rgb());

    // Disabling the frame also disables the widgets inside it.
    frame->setEnabled(false);
    QVERIFY(!inside->isEnabled());
    shown = render(*frame);
    const QColor grey = pal.color(QPalette::Disabled, QPalette::WindowText);
    // Without this check, a disabled grey equal to maroon would let the test pass while proving
    // nothing.
    QVERIFY(grey.rgb() != maroon.rgb());
    QVERIFY(holdsColor(shown, caption, grey));
    QVERIFY(!holdsColor(shown, caption, maroon));

    // Enabled again, the fore colour is back.
    frame->setEnabled(true);
    QVERIFY(holdsColor(render(*frame), caption, maroon));
    QCOMPARE(frame->foreColor(), maroon);
}

void ControlsTest::fileListDrawsNamesAndSelection()
{
    QTemporaryDir dir;
    const QString longName = QStringLiteral("a very long name for so narrow a list.wav");
    for (const QString& name : {QStringLiteral("MWM.wav"), QStringLiteral("WMW.wav"), longName}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QWidget window;
    SoundFileList list(&window);
    list.setFont(boldFont());
    list.setPattern(QStringLiteral("*.wav"));
    list.setPath(dir.path());
    list.resize(150, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // selectFile returns whether the named file was found and selected.
    QVERIFY(list.selectFile(QStringLiteral("MWM.wav")));

    const QPalette& pal = list.palette();
    // Highlight colours differ between active and inactive windows, so the group is picked to
    // match the window's state.
    const QPalette::ColorGroup group =
        list.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const auto rowOf = [&](int row) {
        // visualItemRect is in viewport coordinates; shifting by the viewport's position gives
        // coordinates in the list's own image.
        return list.visualItemRect(list.item(row)).translated(list.viewport()->pos());
    };
    QImage shown = render(list);
    // The picked file's row is highlighted and names it; the others name theirs plainly.
    const QRect picked = rowOf(1);
    // The long lower-case name sorts before "MWM.wav", so rows are not in plain code-point order,
    // where upper case comes first.
    QCOMPARE(list.item(1)->text(), QStringLiteral("MWM.wav"));
    // The pixel near the row's right end lies clear of the text, so it shows the highlight
    // background.
    QCOMPARE(shown.pixelColor(picked.right() - 2, picked.center().y()).rgb(),
             pal.color(group, QPalette::Highlight).rgb());
    QVERIFY(holdsColor(shown, picked, pal.color(group, QPalette::HighlightedText)));
    QVERIFY(holdsColor(shown, rowOf(2), pal.color(group, QPalette::Text)));

    // A name longer than the list is shortened to fit: the list does not scroll sideways, and
    // the name still shows.
    QCOMPARE(list.item(0)->text(), longName);
    QVERIFY(!list.horizontalScrollBar()->isVisible());
    QVERIFY(holdsColor(shown, rowOf(0), pal.color(group, QPalette::Text)));

    // A disabled list greys its names.
    list.setEnabled(false);
    shown = render(list);
    QVERIFY(holdsColor(shown, rowOf(2), pal.color(QPalette::Disabled, QPalette::Text)));
    // The disabled grey must replace the normal text colour, not merely appear beside it.
    QVERIFY(!holdsColor(shown, rowOf(2), pal.color(group, QPalette::Text)));
}

// Because the Q_OBJECT class is declared in this .cpp file, the moc output included below must be
// compiled with it.
KORVEL_TEST_CLASS(ControlsTest)
#include "ControlsTest.moc"

void ControlsTest::commandButtonClicksOnEnterAndSpace()
{
    QWidget window;
    auto* button = new Command3D(QStringLiteral("&Start"), &window);
    window.show();
    button->setFocus();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // Return, keypad Enter and Space each click once, making three.
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks.size(), 3);
    // Return with Control held, and Return on a disabled button, both leave the count at three.
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks.size(), 3);
}

void ControlsTest::disabledControlsLookDisabledWhateverTheirColour()
{
    QWidget window;
    auto* button = new Command3D(QStringLiteral("M"), &window);
    auto* option = new OptionButton(QStringLiteral("2"), &window);
    auto* check = new CheckBox3D(QStringLiteral("Sound"), &window);
    // The disabled colours are read from the window's palette before any fore colour is set, as
    // the values the buttons must keep.
    const QColor disabledText = window.palette().color(QPalette::Disabled, QPalette::ButtonText);
    const QColor disabledWindowText =
        window.palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor maroon(128, 0, 0);
    button->setForeColor(maroon);
    option->setForeColor(maroon);
    check->setForeColor(maroon);
    QCOMPARE(button->foreColor(), maroon);
    // Setting a fore colour changes the active and inactive text roles but leaves the disabled
    // role alone, so a disabled control is greyed whatever its colour.
    QCOMPARE(button->palette().color(QPalette::Inactive, QPalette::ButtonText), maroon);
    QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), disabledText);
    QCOMPARE(option->palette().color(QPalette::Disabled, QPalette::WindowText), disabledWindowText);
    QCOMPARE(check->palette().color(QPalette::Disabled, QPalette::WindowText), disabledWindowText);
    QVERIFY(disabledText != maroon);
}

void ControlsTest::designFamiliesResolveToTheirOwnFaces()
{
    // Sans, serif and fixed families each find a face of their kind, not one fallback for all.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"), 12)).family();
    const QString times = QFontInfo(QFont(QStringLiteral("Times New Roman"), 12)).family();
    const QString courier = QFontInfo(QFont(QStringLiteral("Courier New"), 12)).family();
    QVERIFY2(arial != times && times != courier && arial != courier,
             qPrintable(arial + " / " + times + " / " + courier));
    QVERIFY(QFontInfo(QFont(QStringLiteral("Courier New"), 12)).fixedPitch());
    // The small bitmap sans family is expected to resolve to the same face as the ordinary sans
    // family.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family(),
             QFontInfo(QFont(QStringLiteral("Arial"), 8)).family());
    // A point is 20 twips: 12 points are 16 pixels.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"), 12)).pixelSize(), 16);
}
