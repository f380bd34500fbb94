#include "PicturePopup.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/CenterOverMainWindow.h"
#include "shell/SharedProcedures.h"
#include "widgets/Command3D.h"
#include "widgets/ImageBox.h"
#include "widgets/Panel3D.h"
#include "widgets/PictureFile.h"
#include "widgets/WindowTwips.h"

namespace korvel {

namespace {
constexpr double kHintWidth = 4500;
constexpr double kHintHeight = 1500;
constexpr double kHintButtonWidth = 1200;
constexpr double kHintButtonHeight = 405;
constexpr double kHintButtonFromBottom = 600;
constexpr double kHintTextTop = 120;
constexpr double kHintTextSide = 90;
constexpr double kHintSideRoom = 40; // between the hint and the window's sides
// Room the screen keeps around a window at its largest: across, and down (the enlarged picture
// stops 360 and 660 twips short of the screen; its window is 40 and 300 twips larger).
constexpr double kScreenRoomWidth = 320;
constexpr double kScreenRoomHeight = 360;
// Window managers draw the title beside the window's icon and buttons, in a bold face of the
// desktop's sans-serif family, often wider than the program's own.
constexpr int kTitleBarAllowancePx = 120;
constexpr qreal kTitlePoints = 9;

// The wider of the desktop's and the program's bold faces at the title's size.
QFontMetrics titleMetrics(const QString& title)
{
    QFont desktop(QStringLiteral("Sans"));
    QFont own = QApplication::font();
    for (QFont* f : {&desktop, &own}) {
        f->setBold(true);
        f->setPointSizeF(kTitlePoints);
    }
    const QFontMetrics a(desktop);
    const QFontMetrics b(own);
    return a.horizontalAdvance(title) >= b.horizontalAdvance(title) ? a : b;
}
} // namespace

int PicturePopup::titleWidthNeededPx(const QString& title)
{
    return titleMetrics(title).horizontalAdvance(title) + kTitleBarAllowancePx;
}

QString PicturePopup::titleForWidthPx(const QString& title, int widthPx)
{
    if (titleWidthNeededPx(title) <= widthPx)
        return title;
    return titleMetrics(title).elidedText(title, Qt::ElideRight,
                                          std::max(0, widthPx - kTitleBarAllowancePx));
}

PicturePopup::PicturePopup(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    buildControls();
    loadPicture();
}

void PicturePopup::buildControls()
{
    m_pictureBox = new ImageBox(this);
    m_pictureBox->setObjectName(QStringLiteral("Image1"));
    m_pictureBox->setBorder(true);

    m_captionPanel = new Panel3D(this);
    m_captionPanel->setObjectName(QStringLiteral("Panel3D1"));
    m_captionPanel->setWordWrap(true);
    m_captionPanel->hide();

    m_hintPanel = new Panel3D(this);
    m_hintPanel->setObjectName(QStringLiteral("Panel3D2"));
    m_hintPanel->setBevelInner(Bevel::Inset);
    m_hintPanel->setBevelWidth(2);
    m_hintPanel->setWordWrap(true);
    m_hintPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_hintPanel->setCaption(QStringLiteral("To Remove Photo, click anywhere on this photo or press "
                                           "the Esc, Enter or Space Bar Key."));
    m_hintPanel->setContentsMargins(twipsToPx(kHintTextSide), twipsToPx(kHintTextTop),
                                    twipsToPx(kHintTextSide), 0);
    m_hintPanel->resize(twipsSize(kHintWidth, kHintHeight));
    m_hintPanel->hide();

    m_hintCloseButton = new Command3D(QStringLiteral("&Close"), m_hintPanel);
    m_hintCloseButton->setObjectName(QStringLiteral("Command2"));
    m_hintCloseButton->setGeometry(twipsRect(kHintWidth / 2 - kHintButtonWidth / 2,
                                             kHintHeight - kHintButtonFromBottom, kHintButtonWidth,
                                             kHintButtonHeight));

    m_exitButton = new Command3D(QStringLiteral("E&xit"), this);
    m_exitButton->setObjectName(QStringLiteral("Command1"));
    m_exitButton->setGeometry(twipsRect(-3000, -3000, 1000, 400)); // out of sight
    m_exitButton->setDefault(true);
    m_exitButton->setFocus();

    connect(m_exitButton, &QPushButton::clicked, this, [this] { close(); });
    connect(m_hintCloseButton, &QPushButton::clicked, this, [this] {
        m_hintPanel->hide();
        m_exitButton->setFocus();
    });
    connect(m_captionPanel, &Panel3D::clicked, this, [this] { close(); });
    connect(m_pictureBox, &ImageBox::mouseDown, this,
            [this](Qt::MouseButton b) { onPictureMouseDown(b); });
    m_exitButton->installEventFilter(this);
}

void PicturePopup::loadPicture()
{
    ProgramState& s = m_ctx.state;

    const auto failed = [this] {
        m_pictureLoadFailed = true;
        // It closes itself as soon as it is activated; an empty window need not flash up first.
        setAttribute(Qt::WA_DontShowOnScreen);
    };
    // Laid out by the size its header gives, and decoded once its size on the screen is known.
    PictureFile file(m_ctx.folder.find(s.PictureName + QStringLiteral(".bmp")));
    if (!file.usable()) {
        failed();
        return;
    }
    m_pictureBox->setPicture(QPixmap(), file.size());
    m_imageWidth = pxToTwips(m_pictureBox->width());
    m_imageHeight = pxToTwips(m_pictureBox->height());

    m_width = m_imageWidth + 40;
    m_height = m_imageHeight + 300;

    const bool styled = (s.ActivityMode == 1 || s.PictureStyle == 9) && s.PictureStyle > 0;
    if (styled) {
        if (s.PictureStyle != 9)
            m_height += 760;
        if (s.PictureStyle == 2 || s.PictureStyle == 9) {
            m_width += 1600;
            m_imageLeft += 800;
        }
    }
    fitIntoAvailableArea();
    m_pictureBox->resize(twipsRect(0, 0, m_imageWidth, m_imageHeight).size());
    if (!m_pictureBox->showPictureFile(file)) {
        failed();
        return;
    }
    fitTitle(s.PictureCaption);
    if (styled) {
        m_captionPanel->setGeometry(twipsRect(0, m_imageHeight, m_width, kCaptionPanelHeight));
        m_captionPanel->setCaption(s.PictureSubtitle);
        m_captionPanel->setBackColor(colorFromVb(vb::LightYellow));
        if (s.PictureStyle != 9)
            m_captionPanel->show();
    }

    const QPointF pos = centerOverMainWindowPos(m_ctx, m_width, m_height, 0);
    m_left = pos.x();
    m_top = pos.y();
    if (s.ActivityMode >= 4)
        s.ActivityMode = 0;
    if (m_top > 0)
        m_top -= 20;
    applyGeometry();
}

// A picture too large for the screen is shown smaller, so that the whole window, its title bar
// included, stays on the screen.
void PicturePopup::fitIntoAvailableArea()
{
    const QRect area = m_ctx.services.screen->availableTwips();
    const double maxWidth = area.width() - kScreenRoomWidth;
    const double maxHeight = area.height() - kScreenRoomHeight;
    if ((m_width <= maxWidth && m_height <= maxHeight) || m_imageWidth <= 0 || m_imageHeight <= 0)
        return;
    const double aroundWidth = m_width - m_imageWidth;
    const double aroundHeight = m_height - m_imageHeight;
    const double scale = std::max(0.0, std::min((maxWidth - aroundWidth) / m_imageWidth,
                                                (maxHeight - aroundHeight) / m_imageHeight));
    m_imageWidth = std::floor(m_imageWidth * scale);
    m_imageHeight = std::floor(m_imageHeight * scale);
    m_pictureBox->setStretch(true);
    m_width = m_imageWidth + aroundWidth;
    m_height = m_imageHeight + aroundHeight;
}

// The window is made wide enough for its title (the picture stays in the middle); a title too
// long for the screen is shortened at its end.
void PicturePopup::fitTitle(const QString& title)
{
    const double needed = pxToTwips(titleWidthNeededPx(title));
    const double maxWidth = m_ctx.services.screen->availableTwips().width() - kScreenRoomWidth;
    if (m_width < needed) {
        const double wider = std::max(m_width, std::min(needed, maxWidth));
        m_imageLeft += std::floor((wider - m_width) / 2);
        m_width = wider;
    }
    setWindowTitle(titleForWidthPx(title, twipsToPx(m_width)));
}

void PicturePopup::applyGeometry()
{
    m_pictureBox->setGeometry(twipsRect(m_imageLeft, m_imageTop, m_imageWidth, m_imageHeight));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setOuterSizeTwips(this, m_width, m_height);
    setFixedSize(size());
    moveTwips(this, m_left, m_top);
}

void PicturePopup::activate()
{
    shared::pointerNormal(m_ctx);
    if (m_pictureLoadFailed)
        close();
}

void PicturePopup::onPictureMouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        close();
    else if (button == Qt::RightButton)
        enlargePicture();
}

void PicturePopup::enlargePicture()
{
    // The screen here is the part that windows may take.
    const QRect area = m_ctx.services.screen->availableTwips();
    const QSize screen = area.size();
    if (m_width + 360 >= screen.width() || m_height + 360 >= screen.height())
        return;
    // A picture without area cannot grow.
    if (m_imageWidth <= 0 || m_imageHeight <= 0)
        return;

    shared::pointerBusy(m_ctx);
    m_imageLeft = 0;
    m_pictureBox->hide();

    // The growth accelerates (1.000, 1.001, 1.002, ...) and the last step may overshoot a little.
    double width = m_imageWidth;
    double height = m_imageHeight;
    double f = 1.0;
    for (int step = 0;
         step < kMaxEnlargeSteps && height < screen.height() - 660 && width < screen.width() - 360;
         ++step) {
        width *= f;
        height *= f;
        f += 0.001;
    }
    // The last step may overshoot: the picture keeps to the bounds it grew towards.
    const double over = std::max(width / (screen.width() - 360), height / (screen.height() - 660));
    if (over > 1) {
        width /= over;
        height /= over;
    }
    m_imageWidth = width;
    m_imageHeight = height;
    m_pictureBox->setStretch(true);
    m_pictureBox->show();
    m_height = m_imageHeight + 300;
    m_width = m_imageWidth + 40;

    const double mainLeft = m_ctx.mainWindow ? posTwips(m_ctx.mainWindow).x() : 0.0;
    m_left = m_ctx.state.MainWidth / 2.0 + mainLeft - m_width / 2 - 40;
    if (m_left < area.left() || m_left + m_width > area.left() + screen.width())
        m_left = area.left() + screen.width() / 2.0 - m_width / 2 - 40;
    m_top = area.top() + screen.height() / 2.0 - m_height / 2 - 50;

    applyGeometry();
    m_captionPanel->hide();
    shared::pointerNormal(m_ctx);
}

// The hint is as wide as designed or as the window allows, and as tall as its wrapped text
// needs; a window too small for it grows.
void PicturePopup::showHint()
{
    constexpr double narrowest = kHintButtonWidth + 2 * kHintTextSide;
    if (m_width - kFrameAllowanceWidthTwips - 2 * kHintSideRoom < narrowest) {
        m_width = narrowest + 2 * kHintSideRoom + kFrameAllowanceWidthTwips;
        applyGeometry();
    }
    const double clientWidth = m_width - kFrameAllowanceWidthTwips;
    const double width = std::min(kHintWidth, clientWidth - 2 * kHintSideRoom);
    m_hintPanel->resize(twipsSize(width, kHintHeight));
    const QRect inner = m_hintPanel->innerRect();
    const int textWidth = inner.width() - 2 * twipsToPx(kHintTextSide) - 4;
    const int textHeight =
        QFontMetrics(m_hintPanel->font())
            .boundingRect(QRect(0, 0, std::max(1, textWidth), 100000),
                          int(Qt::AlignHCenter | Qt::TextWordWrap), m_hintPanel->caption())
            .height();
    const double height =
        std::max(kHintHeight, pxToTwips(m_hintPanel->height() - inner.height()) + kHintTextTop +
                                  pxToTwips(textHeight) + kHintButtonFromBottom + 60);
    if (height > m_height - kFrameAllowanceHeightTwips) {
        m_height = height + kFrameAllowanceHeightTwips;
        applyGeometry();
    }
    const double clientHeight = m_height - kFrameAllowanceHeightTwips;
    const double left = std::clamp<double>(int(m_width / 2 - width / 2), 0, clientWidth - width);
    const double top =
        std::clamp<double>(int(m_height / 2 - height / 2) - 160, 0, clientHeight - height);
    m_hintPanel->setGeometry(twipsRect(left, top, width, height));
    m_hintCloseButton->setGeometry(twipsRect(width / 2 - kHintButtonWidth / 2,
                                             height - kHintButtonFromBottom, kHintButtonWidth,
                                             kHintButtonHeight));
    m_hintPanel->show();
    m_hintPanel->raise();
    m_hintCloseButton->setFocus();
}

bool PicturePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_exitButton && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            showHint();
            return true;
        }
        if (key->key() == Qt::Key_F2) {
            enlargePicture();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PicturePopup::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the hidden "E&xit" button, the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_exitButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PicturePopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        close();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void PicturePopup::unloadPicture()
{
    ProgramState& s = m_ctx.state;
    if (s.ActivityMode == 1)
        shared::pointerBusy(m_ctx);
    if (m_pictureLoadFailed)
        shared::pointerNormal(m_ctx);
    m_pictureBox->clearPicture();
    if (m_pictureLoadFailed) {
        m_pictureLoadFailed = false;
    } else {
        m_captionPanel->setGeometry(twipsRect(0, m_imageTop, m_width, m_height));
        m_captionPanel->setBackColor(colorFromVb(vb::LightGrey));
        m_captionPanel->setCaption(QStringLiteral("UNLOADING PICTURE") + QChar(13));
        m_captionPanel->show();
        m_captionPanel->raise();
        if (isVisible())
            m_captionPanel->repaint();
    }
    if (s.PictureStyle != 9)
        s.PictureStyle = 0;
}

void PicturePopup::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        unloadPicture();
    }
    QDialog::done(result);
}

} // namespace korvel
