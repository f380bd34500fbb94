#include "SplashWindow.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QWindow>
#include <future>

#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"
#include "widgets/ImageBox.h"
#include "widgets/Panel3D.h"
#include "widgets/PictureFile.h"
#include "widgets/WindowTwips.h"

namespace korvel {

namespace {
QRect pictureBoxRect()
{
    return twipsRect(165, 165, 6855, 4080);
}

QRect captionRect()
{
    return twipsRect(0, 4290, SplashWindow::kWidth, 900);
}

QFont captionFont()
{
    return QFont(QStringLiteral("Times New Roman"), 24, QFont::Bold, true);
}

const QColor kCaptionColor(0, 0, 255); // &HFF0000

// The splash's picture and caption, drawn before the window needs them.
struct SplashArt {
    QImage picture; // at the size the picture box shows it; null without a readable picture
    QImage caption; // the caption on a clear ground, the size of its label
};

// What drawing the art needs, gathered on the GUI thread: the drawing itself touches nothing
// else, so it may run on another thread.
struct SplashArtOrder {
    QString picturePath;
    QSize pictureSize;
    QImage captionCanvas; // made on the GUI thread, so it carries the screen's resolution
};

SplashArtOrder orderArt(AppContext& ctx)
{
    const qreal ratio = qApp->devicePixelRatio();
    SplashArtOrder order;
    order.picturePath = ctx.folder.find(SplashWindow::kPictureName);
    // Inside the box's one-pixel border: the picture is decoded once, straight to the size shown,
    // so the box never scales it and a large picture is never held at full size.
    order.pictureSize = pictureBoxRect().adjusted(1, 1, -1, -1).size() * ratio;
    order.captionCanvas = QImage(captionRect().size() * ratio, QImage::Format_ARGB32_Premultiplied);
    order.captionCanvas.setDevicePixelRatio(ratio);
    return order;
}

QImage drawCaption(QImage canvas)
{
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(captionFont());
    painter.setPen(kCaptionColor);
    painter.drawText(QRectF(QPointF(0, 0), canvas.deviceIndependentSize()), Qt::AlignCenter,
                     SplashWindow::kCaption);
    painter.end();
    return canvas;
}

// The art being drawn on other threads, from the program's start until the splash takes it.
struct PendingArt {
    std::unique_ptr<PictureDecode> picture;
    std::chrono::milliseconds pictureWait{};
    std::future<QImage> caption;

    bool valid() const { return picture && caption.valid(); }
};

PendingArt& pendingArt()
{
    static PendingArt art;
    return art;
}

SplashArt takeArt(AppContext& ctx)
{
    PendingArt& pending = pendingArt();
    if (pending.valid()) {
        // The caption is our own text, drawn in a moment; the picture is the folder's, and the
        // splash goes without it rather than wait (its decode, given up, ends by itself).
        QImage picture = pending.picture->take(pending.pictureWait);
        return {std::move(picture), pending.caption.get()};
    }
    SplashArtOrder order = orderArt(ctx);
    return {readPicture(order.picturePath, order.pictureSize),
            drawCaption(std::move(order.captionCanvas))};
}

// The caption label, painted from the caption drawn ahead while that still matches it (the first
// use of a large bold italic face costs more than the rest of the window).
class SplashCaption : public QLabel {
public:
    explicit SplashCaption(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void setDrawn(QImage drawn)
    {
        m_drawn = std::move(drawn);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const bool matches = !m_drawn.isNull() && text() == SplashWindow::kCaption &&
                             m_drawn.deviceIndependentSize() == QSizeF(size()) &&
                             qFuzzyCompare(m_drawn.devicePixelRatio(), devicePixelRatioF());
        if (!matches) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_drawn);
    }

private:
    QImage m_drawn;
};
} // namespace

void SplashWindow::prepare(AppContext& ctx, std::chrono::milliseconds pictureWait)
{
    SplashArtOrder order = orderArt(ctx);
    PendingArt& pending = pendingArt();
    // Two threads: the caption's face is the larger part, and the picture need not queue behind it.
    pending.picture = std::make_unique<PictureDecode>(order.picturePath, order.pictureSize);
    pending.pictureWait = pictureWait;
    pending.caption = std::async(std::launch::async, drawCaption, std::move(order.captionCanvas));
    // The drawing uses the application's fonts: it ends before the application does. A picture
    // still being decoded is given up; its thread ends at its next read of the file.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        PendingArt& art = pendingArt();
        art.picture.reset();
        if (art.caption.valid())
            art.caption.wait();
    });
}

SplashWindow::SplashWindow(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Splash1"));
    setOuterSizeTwips(this, kWidth, kHeight);

    m_framePanel = new Panel3D(this);
    m_framePanel->setObjectName(QStringLiteral("Panel3D1"));
    m_framePanel->setBevelWidth(2);
    m_framePanel->setGeometry(rect());

    m_pictureBox = new ImageBox(m_framePanel);
    m_pictureBox->setObjectName(QStringLiteral("Image1"));
    m_pictureBox->setStretch(true);
    m_pictureBox->setBorder(true);
    m_pictureBox->setGeometry(pictureBoxRect());

    // Drawn ahead when the program asked for it at start, else here; taken once either way, and
    // gone with the window.
    SplashArt art = takeArt(m_ctx);
    if (!art.picture.isNull())
        m_pictureBox->setPicture(QPixmap::fromImage(std::move(art.picture)));

    auto* caption = new SplashCaption(m_framePanel);
    caption->setText(kCaption);
    m_captionLabel = caption;
    m_captionLabel->setObjectName(QStringLiteral("Label1"));
    m_captionLabel->setFont(captionFont());
    QPalette pal = m_captionLabel->palette();
    pal.setColor(QPalette::WindowText, kCaptionColor);
    m_captionLabel->setPalette(pal);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_captionLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_captionLabel->setGeometry(captionRect());
    caption->setDrawn(std::move(art.caption));

    m_barPanel = new Panel3D(m_framePanel);
    m_barPanel->setObjectName(QStringLiteral("Panel3D2"));
    m_barPanel->setBevelOuter(Bevel::Inset);
    m_barPanel->setGeometry(twipsRect(165, kHeight - 255, kWidth - 330, 90));

    // Load
    shared::runEvents();
    // A wallpaper background setting has no place on this window; the splash shows its own
    // picture whatever the main window's background is.
    shared::runEvents();
    const QSize screen = m_ctx.services.screen->sizeTwips();
    moveTwips(this, screen.width() / 2.0 - kWidth / 2, screen.height() / 2.0 - kHeight / 2);
    shared::runEvents();
}

namespace {
const QEvent::Type kStartEvent = QEvent::Type(QEvent::User + 1);
} // namespace

void SplashWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_started)
        QCoreApplication::postEvent(this, new QEvent(kStartEvent));
}

bool SplashWindow::event(QEvent* event)
{
    if (event->type() == kStartEvent) {
        pauseThenClose();
        return true;
    }
    return QWidget::event(event);
}

void SplashWindow::pauseThenClose()
{
    if (m_started)
        return;
    m_started = true;
    shared::runEvents();
    waitUntilExposed();
#ifndef KORVEL_BENCH_NO_SPLASH_WAIT
    shared::waitTwoSeconds(m_ctx);
    shared::waitTwoSeconds(m_ctx);
#endif
    shared::runEvents();
    if (close())
        releaseDrawing();
}

void SplashWindow::releaseDrawing()
{
    // Shown once only: its picture and caption go as it closes, before the main window first
    // paints, rather than whenever its deletion comes round.
    m_pictureBox->clearPicture();
    static_cast<SplashCaption*>(m_captionLabel)->setDrawn({});
}

void SplashWindow::waitUntilExposed()
{
    // The pauses block the program: the window manager must have mapped the splash before them,
    // or its area stays blank until the main window paints.
    QElapsedTimer timer;
    timer.start();
    while (windowHandle() && !windowHandle()->isExposed() && timer.elapsed() < kExposeCapMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void SplashWindow::present(AppContext& ctx)
{
    SplashWindow splash(ctx);
    splash.show();
    splash.raise();
    shared::runEvents();
}

} // namespace korvel
