#include "QtServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTime>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <thread>

#include "files/FolderFiles.h"
#include "files/RecordFile.h"
#include "platform/FontChoiceDialog.h"
#include "platform/HelpViewer.h"
#include "platform/PendingPaints.h"
#include "platform/PulseSound.h"
#include "platform/Twips.h"

namespace korvel {

namespace {
bool isHelpViewer(const QWidget* w)
{
    return w && w->property("korvelHelpViewer").toBool();
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QList<QMessageBox::StandardButton> buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {QMessageBox::Ok};
    case MessageButtons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

// Boxes and dialogs are modal to the program's windows only, never to the help viewer. Window
// modality needs an owner window to block; one with no owner at all blocks the whole program.
void makeModal(QWidget* dialog, bool hasOwner)
{
    dialog->setWindowModality(hasOwner ? Qt::WindowModal : Qt::ApplicationModal);
}

void makeWindowModal(QWidget* dialog)
{
    makeModal(dialog, dialog->parentWidget() != nullptr);
}

// A modal window is its owner's dialog. The window manager keeps it over its owner and raises it
// with the owner only when it is told so (WM_TRANSIENT_FOR on X11), and that hint is given to
// dialog windows alone; a plain window keeps its own place in the stack and in Alt+Tab.
void makeOwnedDialog(QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if ((flags & Qt::WindowType_Mask) == Qt::Window)
        window->setWindowFlags((flags & ~Qt::WindowType_Mask) | Qt::Dialog);
}

// A window shown with no parent widget is tied to the program window under it, so window
// modality blocks that window (and its owners) but not the help viewer. Gives the owner's window,
// or nullptr when there is no program window to tie it to.
QWidget* tieToProgramWindow(QWidget* window)
{
    if (QWidget* parent = window->parentWidget()) {
        makeOwnedDialog(window);
        return parent->window();
    }
    QWidget* owner = programParentWindow();
    if (!owner || owner == window)
        return nullptr;
    makeOwnedDialog(window);
    window->winId(); // creates the window handle now, so its owner can be set before it shows
    QWindow* handle = window->windowHandle();
    QWindow* ownerHandle = owner->window()->windowHandle();
    if (!handle || !ownerHandle)
        return nullptr;
    handle->setTransientParent(ownerHandle);
    return owner->window();
}

// The owner of a modal window that has closed takes the keyboard back. The program asks for it
// itself: a window manager may go on naming the closed window as active (seen when a question box
// and its window closed together), and then no key reaches the program until a click.
void giveKeyboardBack(QWidget* owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
}

// Ends a local event loop once its window has been closed or destroyed.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* window, QEventLoop* loop) : QObject(loop), m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isVisible())
            m_loop->quit();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop* m_loop;
};
} // namespace

QString boxText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QWidget* programParentWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !isHelpViewer(modal))
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && !isHelpViewer(active))
        return active;
    // The program is not the active application (or only help is): the main window still owns
    // what opens next.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->parentWidget() && qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}

int titleBarWidth(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * button + 2 * metrics.height();
}

namespace {
// The widest a box's text runs before it wraps: half the screen, at most 500 pixels, as a message
// box wraps its own. A box on the smallest screen the program runs on (800 x 600) stays inside it.
int boxTextWidth(const QWidget& box)
{
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1000;
    return qMin(screenWidth / 2, 500);
}

// A word wider than a box's text (a long file name) may break anywhere: labels wrap between words
// only. A zero-width space is a place to wrap that shows nothing.
QString breakableLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = from;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(from, end - from);
        if (metrics.horizontalAdvance(word) <= width) {
            out += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i) {
                out += word.at(i);
                if (i + 1 < word.size() && !word.at(i).isHighSurrogate())
                    out += QChar(0x200B);
            }
        }
        for (from = end; from < text.size() && text.at(from).isSpace(); ++from)
            out += text.at(from);
    }
    return out;
}

// The widest line of a box's text, unwrapped.
int widestLine(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A box placed by the program stays on the screen whole. Its position is its frame's, which the
// window system draws as it draws its owner's.
QPoint keptOnScreen(const QWidget& box, const QPoint& wanted)
{
    const QScreen* screen = box.screen();
    if (!screen)
        return wanted;
    QSize frame = box.size();
    if (const QWidget* owner = box.parentWidget())
        frame += owner->window()->frameGeometry().size() - owner->window()->size();
    const QRect available = screen->availableGeometry();
    return {qBound(available.left(), wanted.x(),
                   qMax(available.left(), available.right() + 1 - frame.width())),
            qBound(available.top(), wanted.y(),
                   qMax(available.top(), available.bottom() + 1 - frame.height()))};
}

// A message box sizes itself to its text and buttons; a short text under a longer title would
// leave the window system to cut the title. The box's layout gets a strut as wide as the title
// bar needs, up to the screen's width.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    const QMargins margins = grid->contentsMargins();
    const int strut =
        qMin(titleBarWidth(box.windowTitle()), screenWidth) - margins.left() - margins.right();
    if (strut <= 0)
        return;
    grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
}

// A box has a title bar with a close button only, as the system's boxes have: no minimize or
// maximize for the window manager to offer.
void showAsBox(QDialog& box)
{
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
}
} // namespace

MessageAnswer QtMessageBox::show(const MessageBoxRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.title, QString(), QMessageBox::NoButton,
                    programParentWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(breakableLongWords(boxText(request.text), box.fontMetrics(), boxTextWidth(box)));
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(request.buttons);
    for (QMessageBox::StandardButton b : buttons)
        box.addButton(b);
    box.setDefaultButton(buttons.value(qBound(0, request.defaultButton, int(buttons.size()) - 1)));
    fitTitle(box);
    showAsBox(box);
    makeWindowModal(&box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    // Closed without a button: what the box's own escape would have answered.
    switch (request.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

QString QtInputBox::ask(const InputBoxRequest& request)
{
    QInputDialog dialog(programParentWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(request.title);
    dialog.setTextValue(request.defaultText);
    // The prompt wraps as a message box's text does; unwrapped, a long one ran off the screen.
    const QString prompt = boxText(request.prompt);
    dialog.setLabelText(prompt);
    if (auto* label = dialog.findChild<QLabel*>()) {
        const int width = boxTextWidth(dialog);
        label->setWordWrap(true);
        label->setText(breakableLongWords(prompt, label->fontMetrics(), width));
        label->setMinimumWidth(qMin(widestLine(prompt, label->fontMetrics()), width));
    }
    showAsBox(dialog);
    dialog.adjustSize();
    if (request.positionTwips)
        dialog.move(keptOnScreen(dialog, QPoint(twipsToPx(request.positionTwips->x()),
                                                twipsToPx(request.positionTwips->y()))));
    makeWindowModal(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

std::optional<QColor> QtColorDialog::chooseColor(const QColor& start)
{
    QColorDialog dialog(start, programParentWindow());
    makeWindowModal(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> QtColorDialog::chooseFont(const QFont& start)
{
    QFontDialog dialog(start, programParentWindow());
    makeWindowModal(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

std::optional<ColorDialogService::FontChoice>
QtColorDialog::chooseFontAndColor(const FontChoice& start, FontOffer offer)
{
    FontChoiceDialog dialog(start, offer, programParentWindow());
    makeWindowModal(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void Clock::beginWait()
{
    paintPendingWindows();
}

QtClock::QtClock()
{
    m_timer.start();
}

int QtClock::currentSecond()
{
    return QTime::currentTime().second();
}

qint64 QtClock::monotonicMs()
{
    return m_timer.elapsed();
}

void QtClock::sleepBriefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

QtRandom::QtRandom()
{
    reseed();
}

double QtRandom::next()
{
    return m_generator.generateDouble();
}

void QtRandom::reseed()
{
    const quint64 now = quint64(QDateTime::currentMSecsSinceEpoch()) ^
                        quint64(std::chrono::steady_clock::now().time_since_epoch().count());
    m_generator.seed(quint32(now ^ (now >> 32)));
}

void QtPointer::setShape(PointerShape shape)
{
    m_shape = shape;
    if (shape == PointerShape::Arrow) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(shape == PointerShape::Hourglass ? Qt::WaitCursor
                         : shape == PointerShape::IBeam   ? Qt::IBeamCursor
                                                          : Qt::ForbiddenCursor);
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

QSize QtScreen::sizeTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

QRect QtScreen::availableTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return ScreenService::availableTwips();
    const QRect px = screen->availableGeometry();
    return {px.topLeft() * kTwipsPerPixel, px.size() * kTwipsPerPixel};
}

bool WebPageService::isOpenableAddress(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool QtWebPage::open(const QUrl& address)
{
    if (!isOpenableAddress(address))
        return false;
    return QDesktopServices::openUrl(address);
}

QtToolbarLayoutStore::QtToolbarLayoutStore(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The user's settings file of key / subkey, where the platform's own user settings keep them.
QString QtToolbarLayoutStore::filePath(const QString& key, const QString& subkey) const
{
    return m_folder + QLatin1Char('/') + key + QLatin1Char('/') + subkey + QStringLiteral(".conf");
}

const std::optional<ini::Entries>& QtToolbarLayoutStore::entries(const QString& path)
{
    auto kept = m_kept.find(path);
    if (kept == m_kept.end()) {
        // Read within its bound, never blocking on a FIFO or reading on from a device: anything
        // else than a small regular file of entries holds no layout.
        const FileRead file = readRegularFile(path, kMaxFileBytes);
        std::optional<ini::Entries> read;
        if (file.ok())
            read = ini::parse(file.bytes);
        else if (file.status == FileRead::Status::Missing)
            read = ini::Entries();
        kept = m_kept.insert(path, read);
    }
    return *kept;
}

std::optional<QString> QtToolbarLayoutStore::load(const QString& key, const QString& subkey,
                                                  const QString& value)
{
    const std::optional<ini::Entries>& read = entries(filePath(key, subkey));
    if (!read)
        return std::nullopt;
    const std::optional<QString> stored = ini::valueOf(*read, value);
    return stored ? ini::textOf(*stored) : std::nullopt;
}

FileSave QtToolbarLayoutStore::save(const QString& key, const QString& subkey, const QString& value,
                                    const QString& layout)
{
    const std::optional<QString> written = ini::written(layout);
    if (!written)
        return {};
    const QString path = filePath(key, subkey);
    const std::optional<ini::Entries>& read = entries(path);
    // The layout holds for the rest of the run, whether or not the file takes it.
    const ini::Entries now = ini::withValue(read.value_or(ini::Entries()), value, *written);
    m_kept.insert(path, now);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    ReplacedFile kind;
    kind.maxBytes = kMaxFileBytes;
    kind.understood = [](const QByteArray& bytes) { return ini::parse(bytes).has_value(); };
    return replaceFile(path, ini::bytesOf(now), kind);
}

void QtModalRunner::runModal(QWidget* window, const std::function<void()>& afterShow)
{
    QPointer<QWidget> guard(window);
    const QPointer<QWidget> owner = tieToProgramWindow(window);
    makeModal(window, owner != nullptr);
    window->show();
    if (afterShow)
        afterShow();
    // Activate may already have closed the window (a window whose content failed to load).
    if (guard && guard->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
            dialog->exec();
        } else {
            QEventLoop loop;
            new CloseWatcher(guard, &loop);
            loop.exec(QEventLoop::DialogExec);
        }
    }
    giveKeyboardBack(owner);
}

Services makeQtServices(const QString& programFolder)
{
    Services services;
    services.messageBox = std::make_unique<QtMessageBox>();
    services.inputBox = std::make_unique<QtInputBox>();
    services.colorDialog = std::make_unique<QtColorDialog>();
    services.sound = std::make_unique<PulseSound>();
    services.clock = std::make_unique<QtClock>();
    services.random = std::make_unique<QtRandom>();
    services.pointer = std::make_unique<QtPointer>();
    services.screen = std::make_unique<QtScreen>();
    services.help = std::make_unique<QtHelp>(programFolder);
    services.webPage = std::make_unique<QtWebPage>();
    services.toolbarLayout = std::make_unique<QtToolbarLayoutStore>();
    services.modal = std::make_unique<QtModalRunner>();
    services.printer = makeQtTextPrinter();
    services.clipboard = makeQtClipboard();
    services.pageSetup = makeQtPageSetup();
    services.pagePrinter = makeQtPagePrinter();
    return services;
}

} // namespace korvel
