#include "PicturePopup.h"

#include <QEvent>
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
#include "widgets/WindowTwips.h"

namespace korvel {

namespace {
constexpr double kHintWidth = 4500;
constexpr double kHintHeight = 1500;
} // namespace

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
    m_Image1 = new ImageBox(this);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setBorder(true);

    m_Panel3D1 = new Panel3D(this);
    m_Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    m_Panel3D1->setWordWrap(true);
    m_Panel3D1->hide();

    m_Panel3D2 = new Panel3D(this);
    m_Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    m_Panel3D2->setBevelInner(Bevel::Inset);
    m_Panel3D2->setBevelWidth(2);
    m_Panel3D2->setWordWrap(true);
    m_Panel3D2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Panel3D2->setCaption(QStringLiteral("To Remove Photo, click anywhere on this photo or press "
                                          "the Esc, Enter or Space Bar Key."));
    m_Panel3D2->setContentsMargins(twipsToPx(90), twipsToPx(120), twipsToPx(90), 0);
    m_Panel3D2->resize(twipsSize(kHintWidth, kHintHeight));
    m_Panel3D2->hide();

    m_Command2 = new Command3D(QStringLiteral("&Close"), m_Panel3D2);
    m_Command2->setObjectName(QStringLiteral("Command2"));
    m_Command2->setGeometry(twipsRect(kHintWidth / 2 - 600, kHintHeight - 600, 1200, 405));

    m_Command1 = new Command3D(QStringLiteral("E&xit"), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setGeometry(twipsRect(-3000, -3000, 1000, 400)); // out of sight
    m_Command1->setDefault(true);
    m_Command1->setFocus();

    connect(m_Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(m_Command2, &QPushButton::clicked, this, [this] {
        m_Panel3D2->hide();
        m_Command1->setFocus();
    });
    connect(m_Panel3D1, &Panel3D::clicked, this, [this] { close(); });
    connect(m_Image1, &ImageBox::mouseDown, this,
            [this](Qt::MouseButton b) { onPictureMouseDown(b); });
    m_Command1->installEventFilter(this);
}

void PicturePopup::loadPicture()
{
    ProgramState& s = m_ctx.state;

    QPixmap picture;
    const QString path = m_ctx.folder.find(s.PictureName + QStringLiteral(".bmp"));
    if (path.isEmpty() || !picture.load(path) || picture.isNull()) {
        m_pictureLoadFailed = true;
        // It closes itself as soon as it is activated; an empty window need not flash up first.
        setAttribute(Qt::WA_DontShowOnScreen);
        return;
    }
    m_Image1->setPicture(picture);
    m_imageWidth = pxToTwips(m_Image1->width());
    m_imageHeight = pxToTwips(m_Image1->height());

    setWindowTitle(s.PictureCaption);
    m_width = m_imageWidth + 40;
    m_height = m_imageHeight + 300;

    if ((s.ActivityMode == 1 || s.PictureStyle == 9) && s.PictureStyle > 0) {
        double panelHeight = kCaptionPanelHeight;
        if (s.PictureStyle != 9)
            m_height += 760;
        if (s.PictureStyle == 2 || s.PictureStyle == 9) {
            m_width += 1600;
            m_imageLeft += 800;
        }
        m_Panel3D1->setGeometry(twipsRect(0, m_imageHeight, m_width, panelHeight));
        m_Panel3D1->setCaption(s.PictureSubtitle);
        m_Panel3D1->setBackColor(colorFromVb(vb::LightYellow));
        if (s.PictureStyle != 9)
            m_Panel3D1->show();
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

void PicturePopup::applyGeometry()
{
    m_Image1->setGeometry(twipsRect(m_imageLeft, m_imageTop, m_imageWidth, m_imageHeight));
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
    const QSize screen = m_ctx.services.screen->sizeTwips();
    if (m_width + 360 >= screen.width() || m_height + 360 >= screen.height())
        return;
    // A picture without area cannot grow.
    if (m_imageWidth <= 0 || m_imageHeight <= 0)
        return;

    shared::pointerBusy(m_ctx);
    m_imageLeft = 0;
    m_Image1->hide();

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
    m_imageWidth = width;
    m_imageHeight = height;
    m_Image1->setStretch(true);
    m_Image1->show();
    m_height = m_imageHeight + 300;
    m_width = m_imageWidth + 40;

    const double mainLeft = m_ctx.mainWindow ? posTwips(m_ctx.mainWindow).x() : 0.0;
    m_left = m_ctx.state.MainWidth / 2.0 + mainLeft - m_width / 2 - 40;
    if (m_left < 0 || m_left + m_width > screen.width())
        m_left = screen.width() / 2.0 - m_width / 2 - 40;
    m_top = screen.height() / 2.0 - m_height / 2 - 50;

    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyGeometry();
    m_Panel3D1->hide();
    shared::pointerNormal(m_ctx);
}

void PicturePopup::showHint()
{
    const double left = int(m_width / 2 - kHintWidth / 2);
    const double top = int(m_height / 2 - kHintHeight / 2) - 160;
    m_Panel3D2->setGeometry(twipsRect(left, top, kHintWidth, kHintHeight));
    m_Panel3D2->show();
    m_Panel3D2->raise();
    m_Command2->setFocus();
}

bool PicturePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Command1 && event->type() == QEvent::KeyPress) {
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
        m_Command1->click();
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
    m_Image1->clearPicture();
    if (m_pictureLoadFailed) {
        m_pictureLoadFailed = false;
    } else {
        m_Panel3D1->setGeometry(twipsRect(0, m_imageTop, m_width, m_height));
        m_Panel3D1->setBackColor(colorFromVb(vb::LightGrey));
        m_Panel3D1->setCaption(QStringLiteral("UNLOADING PICTURE") + QChar(13));
        m_Panel3D1->show();
        m_Panel3D1->raise();
        if (isVisible())
            m_Panel3D1->repaint();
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
