/*
 * Handles the ordering window's pictures: the intro picture shown on load, the president picture
 * beside the held name, the full-panel gallery of presidents, and the enlarged pop-up. At first,
 * picture boxes get only the size read from each file's header. showPresidentPicture decodes the
 * pixels once a box has its final geometry, and hidePresidentPictures drops them again.
 * m_pictureState records whether facts are open, a refit is running or the gallery is up. m_cancel
 * is switched so that Esc reaches the intro, the gallery's Close or Exit, whichever is in front.
 * Each change goes into the round first, and render then redraws.
 */
#include "activities/ordering/OrderingWindow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include "activities/ordering/OrderingWindowLayout.h"
#include "activities/quiz/QuizPrompts.h"
#include "files/TextFieldFile.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/MenuBuilder.h"
#include "shell/PicturePopup.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CheckBox3D.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/PictureFile.h"
#include "widgets/ScreenText.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::ordering {

using namespace layout;

QString OrderingWindow::presidentPicturePath(int index) const
{
    // The file name is the table entry's stem with ".bmp" added, resolved through the context's
    // folder lookup.
    return m_ctx.folder.find(presidentPictureTable()[std::size_t(index)].stem +
                             QStringLiteral(".bmp"));
}

// Only the headers are read here: each box takes its picture's own size, and the picture is
// decoded when the box is shown, at the size it is shown (showPresidentPicture).
void OrderingWindow::loadPresidentPictures()
{
    // Only the first m_facts.pictureCount() boxes get sizes here; any boxes after them keep
    // whatever they had.
    for (int i = 0; i < m_facts.pictureCount(); ++i) {
        ImageBox* box = presidentImages[std::size_t(i)];
        // A missing picture, or one too large, leaves an empty box.
        const PictureFile file(presidentPicturePath(i));
        box->setStretch(false);
        // An empty pixmap with the header's size gives the box its dimensions without holding
        // decoded pixels.
        box->setPicture(QPixmap(), file.size());
    }
}

void OrderingWindow::showPresidentPicture(int index)
{
    ImageBox* box = presidentImages[std::size_t(index)];
    box->setStretch(true);
    // A box whose own size is empty had no usable picture when loaded, so nothing is decoded for
    // it.
    if (box->ownSize().isEmpty())
        return;
    PictureFile file(presidentPicturePath(index));
    box->showPictureFile(file);
}

void OrderingWindow::loadIntroPicture()
{
    // The intro picture is chosen from the list, whether the sixteenth name is in use, and the
    // context's random source.
    m_intro = chooseIntroPicture(m_list, m_facts.sixteenthInUse, *m_ctx.services.random);
    if (m_list == OrderingList::Presidents && !m_facts.sixteenthInUse)
        m_ctx.state.PictureStyle = 9;
    PictureFile file(m_ctx.folder.find(m_intro.stem + QStringLiteral(".bmp")));
    introImage->setStretch(false);
    // As with the president boxes, only the header size is set before layout; showPictureFile
    // decodes at the laid-out size.
    introImage->setPicture(QPixmap(), file.size());
    // Laid out by the size its header gives, then decoded at the size shown.
    if (file.usable())
        layoutIntroPicture();
    // No picture: no intro panel; Esc keeps closing the window.
    if (!introImage->showPictureFile(file))
        return;
    // Only a picture that actually showed marks the intro as shown. It also raises the panel above
    // the columns, keeps F2 tied to the intro, and clears m_cancel so Esc does not close the
    // window while the intro is up.
    m_round.showIntro();
    introPanel->raise();
    m_introMarked = true;
    m_cancel = nullptr;
}

void OrderingWindow::layoutIntroPicture()
{
    // The shrink is stored in the shared state as well as applied here.
    m_ctx.state.IntroPictureShrink = qint16(m_intro.shrinkTwips);
    const int shrink = twipsToPx(m_intro.shrinkTwips);
    const QSize natural = introImage->naturalSize();
    // The shrink is taken off both sides, with at least 1 pixel kept. For example, a 300×200
    // natural size with a 20-pixel shrink gives 280×180.
    QSize size(std::max(1, natural.width() - shrink), std::max(1, natural.height() - shrink));
    // A picture larger than the room above the bottom bar is shown within it, in its own shape:
    // the panel and the size the picture is decoded at come from this, never from the picture's
    // own size alone.
    const int margin = twipsToPx(60);
    const QSize room(contentPanel->width() - twipsToPx(100) - margin,
                     bottomBar->y() - twipsToPx(360) - margin);
    // When the picture is bigger than the room, it is scaled to fit with its aspect ratio kept.
    // For example, 800×600 into a 600×400 room becomes 533×400. The expandedTo calls keep both the
    // room and the result at least 1×1.
    if (size.width() > room.width() || size.height() > room.height())
        size =
            size.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    introImage->setStretch(true);
    introPanel->setCaption(m_intro.caption);
    // Wide enough for its caption as well: the picture is centred under it.
    const int captionWidth = QFontMetrics(introPanel->font()).horizontalAdvance(m_intro.caption);
    const int w = std::max(size.width() + twipsToPx(100), captionWidth + twipsToPx(240));
    const int h = size.height() + twipsToPx(360);
    // The stem "jes2" is lifted 615 twips above centre; every other stem is lifted 815.
    const int lift = twipsToPx(m_intro.stem == QLatin1String("jes2") ? 615 : 815);
    const int left = contentPanel->width() / 2 - w / 2 - twipsToPx(15);
    // The upper bound is kept at zero or more, so std::clamp always gets lo <= hi. A panel taller
    // than the space above the bottom bar is pinned to the top.
    const int top = std::clamp(contentPanel->height() / 2 - h / 2 - lift, 0,
                               std::max(0, bottomBar->y() - margin - h));
    introPanel->setGeometry(left, top, w, h);
    introImage->setGeometry((w - size.width()) / 2, twipsToPx(300), size.width(), size.height());
}

// Puts the intro panel away; until a round starts, F2 still enlarges the intro picture.
void OrderingWindow::hideIntroPicture()
{
    // Nothing happens before the intro panel exists or when the intro is not showing, so opening
    // the Options menu repeatedly does not re-render.
    if (!introPanel || !m_round.view().introShown)
        return;
    m_round.hideIntro();
    introPanel->setCaption(QStringLiteral(" "));
    m_cancel = exitCommand;
    render();
}

void OrderingWindow::pictureCheckClicked()
{
    // The round's option and the narrowing flag both follow the box. The flag lets
    // layoutPictureArea narrow the held-name panel once.
    m_round.setPictureOption(pictureCheck->isChecked() ? PictureOption::On : PictureOption::Off);
    m_narrowNamePanel = pictureCheck->isChecked();
    pictureArea->setCaption(QStringLiteral("Picture Area"));
    layoutPictureArea(m_round.pictureOption() == PictureOption::On);
    render();
}

// Pictures on: the picture area takes the left part of the held-name panel's place.
void OrderingWindow::layoutPictureArea(bool on)
{
    // The held panel's and result line's designed rectangles are captured on the first call. Later
    // calls start from them, so turning pictures on and off repeatedly never narrows the panel
    // twice.
    if (m_heldPanelDesign.isNull()) {
        m_heldPanelDesign = heldNamePanel->geometry();
        m_resultLineDesign = correctPanel->geometry();
    }
    const QRect held = m_heldPanelDesign;
    pictureCheck->setText(on ? QStringLiteral("&Picture On") : QStringLiteral("&Picture Off"));
    m_actions.pictures->setChecked(on);
    if (!on) {
        heldNamePanel->setGeometry(held);
    } else {
        // The picture takes 40% of the designed held-name width. For example, 470 px gives a
        // 188-px picture and leaves 282 px for the name.
        const int pictureWidth = int(held.width() * 0.4);
        // The panel is narrowed only when a caller has asked for it; the flag is then cleared.
        if (m_narrowNamePanel) {
            heldNamePanel->setGeometry(held.x() + pictureWidth, held.y(),
                                       held.width() - pictureWidth, held.height());
            m_narrowNamePanel = false;
        }
        pictureArea->setBevelOuter(Bevel::None);
        pictureArea->setBevelInner(Bevel::None);
        pictureArea->setBackColor(timerGroup->backColor());
        // The picture area is a child of contentPanel, not of the bar, so the bar's offset is
        // added to the held panel's design position.
        pictureArea->setGeometry(bottomBar->x() + held.x(), bottomBar->y() + held.y(), pictureWidth,
                                 held.height());
        pictureArea->raise();
    }
    // The three results share the held-name panel's width inside its border, each as much as
    // its text needs. Beside the picture the panel is too narrow for them on one line: each
    // breaks after its "=" and grows upward to two lines.
    const QRect inside = heldNamePanel->innerRect();
    QRect line = m_resultLineDesign;
    // The result line's bottom is kept inside the held panel's inner area, which can be narrower
    // or lower than designed.
    line.moveBottom(std::min(line.bottom(), inside.bottom()));
    if (on)
        line.setTop(line.bottom() + 1 - (2 * correctPanel->fontMetrics().lineSpacing() + 2));
    const std::array results{correctPanel, wrongPanel, blankPanel};
    const std::array<QString, 3> widest =
        on ? std::array<QString, 3>{QStringLiteral("Correct ="), QStringLiteral("Wrong ="),
                                    QStringLiteral("Blank =")}
           : std::array<QString, 3>{QStringLiteral("Correct = 16"), QStringLiteral("Wrong = 16"),
                                    QStringLiteral("Blank = 16")};
    std::array<int, 3> needs{};
    for (std::size_t c = 0; c < 3; ++c)
        needs[c] = results[c]->fontMetrics().horizontalAdvance(widest[c]) + 1;
    const int total = needs[0] + needs[1] + needs[2];
    int left = inside.x();
    for (std::size_t c = 0; c < 3; ++c) {
        // Widths are shared in proportion to each text's need, and the last panel takes the
        // remainder so no pixels are lost to rounding. For example, with an inside width of 300
        // and needs of 100, 80 and 70 (total 250), the panels get 120, 96 and 84.
        const int width = c == 2 ? inside.right() + 1 - left : inside.width() * needs[c] / total;
        results[c]->setWordWrap(on);
        results[c]->setGeometry(left, line.y(), width, line.height());
        left += width;
    }
    if (on && m_round.view().viewPresidentsShown)
        placeViewPresidents();
    // Refits the president picture only when a name is held and the round's notes are not showing.
    if (on && m_round.heldIndex() > 0 && !m_round.notesShown())
        fitPresidentPicture();
}

void OrderingWindow::placeViewPresidents()
{
    const QRect area = pictureArea->geometry();
    const QFontMetrics fm = viewPresidentsButton->fontMetrics();
    const int room = twipsToPx(120);
    // The button gets at least its text plus three margins, or four-fifths of the area, whichever
    // is larger, but never more than the area minus one margin. It is then centred in the area.
    const int width = std::min(
        area.width() - room, std::max(fm.horizontalAdvance(viewPresidentsButton->text()) + 3 * room,
                                      area.width() * 4 / 5));
    const int height =
        std::min(area.height() - room, std::max(fm.height() + room, area.height() / 4));
    viewPresidentsButton->setGeometry(area.x() + (area.width() - width) / 2,
                                      area.y() + (area.height() - height) / 2, width, height);
    viewPresidentsButton->raise();
}

void OrderingWindow::hidePresidentPictures()
{
    // A hidden picture keeps its size but lets its pixels go.
    for (ImageBox* box : presidentImages) {
        box->hide();
        box->setPicture(QPixmap(), box->ownSize());
    }
}

void OrderingWindow::fitPresidentPicture()
{
    // FactsOpen blocks refits while the facts pop-up runs. showPresidentFacts switches to
    // Refitting before it calls this, so its own refit gets through.
    if (m_pictureState == FactsOpen || m_round.heldPanelText().isEmpty() ||
        m_list != OrderingList::Presidents)
        return;
    // The held position is clamped into the picture table's range before it indexes the boxes.
    const int index = std::clamp(m_round.heldPosition(), 0, PresidentPictureCount - 1);
    ImageBox* picture = presidentImages[std::size_t(index)];
    const QSize natural = picture->naturalSize();
    const QSize area(int(pxToTwips(pictureArea->width())), int(pxToTwips(pictureArea->height())));
    // The fit is worked out in twips from the natural size and the picture area, then converted
    // back to pixels for the geometry.
    const QSize fitted = fitPictureToArea(
        QSize(int(pxToTwips(natural.width())), int(pxToTwips(natural.height()))), area);
    picture->setStretch(true);
    const QSize px(twipsToPx(fitted.width()), twipsToPx(fitted.height()));
    picture->setGeometry(pictureArea->width() / 2 - px.width() / 2,
                         pictureArea->height() / 2 - px.height() / 2, px.width(), px.height());
    // Every box, including this one, is hidden and its pixels dropped first. The geometry set
    // above must already be in place, because showPresidentPicture decodes at the box's current
    // size.
    hidePresidentPictures();
    showPresidentPicture(index);
    picture->show();
}

void OrderingWindow::showPresidentFacts(int index)
{
    if (!m_facts.hasFacts(index))
        return;
    shared::pointerBusy(m_ctx);
    // In the gallery, the cover hides the page while the pop-up runs. Anywhere else, the state
    // becomes FactsOpen and the area's caption announces the enlargement.
    if (m_pictureState == GalleryShown) {
        // The cover hides the whole page, down to the gallery's buttons.
        const QRect inside = pictureArea->innerRect();
        factsCover->setGeometry(inside.x(), inside.y(), inside.width(),
                                galleryPageButton->y() - twipsToPx(60) - inside.y());
        factsCover->setCaption(QString());
        m_round.coverFacts(true);
        render();
        factsCover->raise();
    } else {
        m_pictureState = FactsOpen;
        pictureArea->setCaption(QStringLiteral(" Enlarging Picture"));
    }
    const PresidentPicture& entry = presidentPictureTable()[std::size_t(index)];
    // The pop-up reads the picture's stem, full name and subtitle from the shared state, which is
    // filled here before it opens.
    m_ctx.state.PictureName = entry.stem;
    m_ctx.state.PictureCaption = entry.fullName;
    m_ctx.state.PictureSubtitle = m_facts.subtitle(index);
    m_ctx.state.PictureStyle = 2;
    showPicturePopup();
    // After the pop-up outside the gallery, the held picture is refitted and the state goes back
    // to idle. The gallery state is left as it was.
    if (m_pictureState == FactsOpen) {
        m_pictureState = Refitting;
        fitPresidentPicture();
        pictureArea->setCaption(QStringLiteral("Picture Area"));
        m_pictureState = PictureIdle;
    }
    m_round.coverFacts(false);
    render();
}

void OrderingWindow::showEnlargedPicture()
{
    // In the presidents list, once the intro has gone, F2 shows the held president's facts, but
    // only while pictures are on and a name is held.
    if (m_list == OrderingList::Presidents && !m_introMarked) {
        if (m_round.pictureOption() == PictureOption::On && !m_round.heldPanelText().isEmpty())
            showPresidentFacts(m_round.heldPosition());
        return;
    }
    // With no intro stem there is no picture to enlarge.
    if (m_intro.stem.isEmpty())
        return;
    shared::pointerBusy(m_ctx);
    m_ctx.state.PictureName = m_intro.stem;
    m_ctx.state.PictureCaption = m_intro.caption;
    showPicturePopup();
}

void OrderingWindow::showPicturePopup()
{
    {
        // The inner braces end the pop-up's life before activate runs.
        PicturePopup popup(m_ctx, this);
        showModal(m_ctx, &popup);
    }
    // The pop-up's closing activates the window again.
    activate();
}

void OrderingWindow::openGallery()
{
    m_round.openGallery();
    pictureArea->setCaption(QString());
    pictureArea->setBackColor(timerGroup->backColor());
    pictureArea->setBevelOuter(Bevel::Raised);
    pictureArea->setBevelInner(Bevel::Inset);
    // The gallery takes the whole content panel, with raised and inset bevels, and its two buttons
    // sit side by side near the bottom.
    pictureArea->setGeometry(0, 0, contentPanel->width(), contentPanel->height());
    const int buttonTop = pictureArea->height() - twipsToPx(560);
    galleryPageButton->setGeometry(pictureArea->width() / 2 - twipsToPx(1600), buttonTop,
                                   twipsToPx(1500), twipsToPx(420));
    galleryCloseButton->setGeometry(pictureArea->width() / 2 + twipsToPx(100), buttonTop,
                                    twipsToPx(1500), twipsToPx(420));
    // Opening always starts from the first page.
    m_nextPage = GalleryPage::First;
    showGalleryPage();
}

void OrderingWindow::showGalleryPage()
{
    // While a page shows, Esc goes to the gallery's Close.
    m_cancel = galleryCloseButton;
    pictureArea->move(0, 0);
    pictureArea->raise();
    hidePresidentPictures();
    for (QLabel* caption : presidentCaptions)
        caption->hide();
    const double W = contentPanel->width();
    // Two rows of three a page, the lower row starting under the pictures' tallest.
    const int rowHeight = (pictureArea->height() - twipsToPx(700)) / 2;
    for (int i : galleryPageIndexes(m_nextPage, m_round.listSize())) {
        ImageBox* box = presidentImages[std::size_t(i)];
        QLabel* caption = presidentCaptions[std::size_t(i)];
        // Pictures go in six slots per page: 0 to 2 on the top row and 3 to 5 on the lower. For
        // example, index 7 uses slot 1 on the top row, and index 15 is put in slot 3, the lower
        // row's first.
        const int slot = i == 15 ? 3 : i % 6;
        const int top = twipsToPx(166) + (slot >= 3 ? rowHeight : 0);
        // Each picture's height is capped so that the picture and its caption, plus 10 pixels, fit
        // in the row. Its width is scaled from the box's aspect, and std::max(1, …) avoids
        // dividing by zero for an empty box.
        const int pictureHeight = std::min(box->height(), rowHeight - caption->height() - 10);
        const int pictureWidth = box->width() * pictureHeight / std::max(1, box->height());
        box->setGeometry(int(W * galleryLeftShare(i)), top, pictureWidth, pictureHeight);
        // Geometry is set before showPresidentPicture, so each picture is decoded at its gallery
        // size.
        showPresidentPicture(i);
        box->show();
        caption->move(box->x() + pictureWidth / 2 - caption->width() / 2,
                      top + pictureHeight + twipsToPx(100) / 2);
        caption->show();
    }
    // The page advances after drawing, and the button's caption names the page that will come
    // next.
    m_nextPage = nextGalleryPage(m_nextPage);
    galleryPageButton->setText(galleryPageCaption(m_nextPage));
    m_pictureState = GalleryShown;
    render();
    galleryCloseButton->setFocus();
}

void OrderingWindow::closeGallery()
{
    // Pictures are on after the gallery, whatever they were before.
    m_round.closeGallery();
    m_cancel = exitCommand;
    hidePresidentPictures();
    for (QLabel* caption : presidentCaptions)
        caption->hide();
    pictureArea->setCaption(QStringLiteral("Picture Area"));
    m_pictureState = PictureIdle;
    m_ctx.state.PictureStyle = 0;
    m_narrowNamePanel = true;
    layoutPictureArea(true);
    {
        // The blocker stops the check box's toggled signal, so pictureCheckClicked does not lay
        // the area out again after the layoutPictureArea(true) call above.
        const QSignalBlocker quiet(pictureCheck);
        pictureCheck->setChecked(true);
    }
    render();
    focusStart();
}

} // namespace korvel::ordering
