#include "HelpViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "files/FolderFiles.h"
#include "platform/QtServices.h"

namespace korvel {

namespace {

QWidget* widgetOf(const QWindow* window)
{
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// The window that owns `window`: its parent's window, or the window it is a dialog of.
QWidget* ownerOf(const QWidget* window)
{
    if (window->parentWidget())
        return window->parentWidget()->window();
    return window->windowHandle() ? widgetOf(window->windowHandle()->transientParent()) : nullptr;
}

// The main window: the program window at the root of the owners of `window`.
QWidget* mainWindowOf(QWidget* window)
{
    QWidget* main = window->window();
    // Owners never run in a circle; the bound only keeps a broken chain from hanging help.
    for (int depth = 0; depth < 16; ++depth) {
        QWidget* owner = ownerOf(main);
        if (!owner || owner == main)
            break;
        main = owner;
    }
    return main;
}

} // namespace

HelpViewer::HelpViewer(QString folder, QString fileName, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_folder(std::move(folder)), m_fileName(std::move(fileName))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Korvel Activities Help"));
    // Open help must not keep the program running once its main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("korvelHelpViewer", true);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    m_back = new QPushButton(QStringLiteral("&Back"), this);
    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_back->setEnabled(false);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setOpenLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(kPreferredWidth, kPreferredHeight);

    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(m_back, &QPushButton::clicked, this, &HelpViewer::goBack);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::openLink);
}

void HelpViewer::showTopic(int contextId)
{
    display(contextId, true);
}

void HelpViewer::showContents()
{
    display(kContentsPage, true);
}

void HelpViewer::present()
{
    QWidget* owner = programParentWindow();
    if (owner)
        owner = owner->window();
    if (owner && owner != this && (!isVisible() || owner != m_owner)) {
        // A dialog's owner is given when it shows: an open viewer shows again, where it is, to
        // belong to the window that asks now.
        if (isVisible())
            hide();
        else
            placeOver(mainWindowOf(owner));
        showAsDialogOf(owner);
    } else {
        show();
    }
    raise();
    activateWindow();
}

void HelpViewer::placeOver(const QWidget* mainWindow)
{
    const QRect area = mainWindow->frameGeometry();
    const QRect inner = mainWindow->geometry();
    // The window manager frames the viewer as it frames the main window.
    const QSize frame = area.size() - inner.size();
    const QSize room = area.size() * 9 / 10;
    const QSize outer =
        (QSize(kPreferredWidth, kPreferredHeight) + frame).boundedTo(room).expandedTo(frame);
    resize(outer - frame);
    // A window's position is that of its frame.
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void HelpViewer::showAsDialogOf(QWidget* owner)
{
    m_owner = owner;
    winId(); // the window handle, so that its owner can be set before it shows
    QWindow* handle = windowHandle();
    QWindow* ownerHandle = owner->windowHandle();
    if (handle && ownerHandle && ownerHandle != handle)
        handle->setTransientParent(ownerHandle);
    show();
    // The window manager now keeps help over its owner. Modality must not take help for part of
    // the owner, or a modal window opened over the owner later would block help as well.
    if (handle)
        handle->setTransientParent(nullptr);
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    // Keys the page and the buttons leave alone come here; Esc closes help, as in a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpViewer::currentText() const
{
    return m_browser->toPlainText();
}

QString HelpViewer::unavailableHtml(const FileRead& file) const
{
    // "Not found" only when nothing has the name: a file that is there and does not read is
    // another matter for the user to look into.
    QString what;
    if (file.status == FileRead::Status::TooLarge)
        what = QStringLiteral("in the program folder could not be read: it is larger than a help "
                              "file can be.");
    else if (file.status == FileRead::Status::Unreadable)
        what = QStringLiteral("in the program folder could not be read.");
    else if (hasEntryNamed(m_folder, m_fileName))
        what = QStringLiteral("in the program folder could not be read: it is not a plain file.");
    else
        what = QStringLiteral("was not found in the program folder.");
    return QStringLiteral("<h2>Help is not available</h2><p>The help file ") +
           m_fileName.toHtmlEscaped() + QLatin1Char(' ') + what +
           QStringLiteral(" Please re-install the program to restore it.</p>");
}

void HelpViewer::display(int page, bool remember)
{
    // Looked up at every request, so that help put back while the program runs is found.
    const QString path = findServableFile(m_folder, m_fileName);
    const FileRead file =
        path.isEmpty() ? FileRead{} : readRegularFile(path, readBound(FileKind::HelpFile));
    if (!file.ok()) {
        m_browser->setHtml(unavailableHtml(file));
        m_page = kNotFoundPage;
        return;
    }
    const HelpFile help = HelpFile::parse(file.bytes);
    QString html = page == kContentsPage ? help.contentsHtml() : help.topicHtml(page);
    if (html.isEmpty()) {
        html = QStringLiteral("<h2>Topic not found</h2><p>Help topic %1 was not found in the help "
                              "file.</p><p><a href=\"contents:\">Show the help contents</a></p>")
                   .arg(page);
        m_missingId = page;
        page = kNotFoundPage;
    }
    if (remember && m_page != page && m_page != kNotFoundPage)
        m_history.append(m_page);
    m_page = page;
    m_back->setEnabled(!m_history.isEmpty());
    m_browser->setHtml(html);
}

void HelpViewer::openLink(const QUrl& link)
{
    if (link.scheme() == QLatin1String("topic")) {
        bool ok = false;
        const int id = link.path().toInt(&ok);
        if (ok)
            showTopic(id);
    } else if (link.scheme() == QLatin1String("contents")) {
        showContents();
    }
}

void HelpViewer::goBack()
{
    if (m_history.isEmpty())
        return;
    display(m_history.takeLast(), false);
}

QtHelp::QtHelp(QString programFolder) : m_folder(std::move(programFolder)) {}

QtHelp::~QtHelp()
{
    // The viewer belongs to no window; it goes with the service unless the program has already
    // taken the application (and its windows) down.
    if (m_viewer && QApplication::instance())
        delete m_viewer.data();
}

HelpViewer* QtHelp::ensureViewer()
{
    if (!m_viewer)
        m_viewer = new HelpViewer(m_folder, QString::fromLatin1(kFileName));
    return m_viewer;
}

void QtHelp::showTopic(int contextId)
{
    HelpViewer* viewer = ensureViewer();
    viewer->showTopic(contextId);
    viewer->present();
}

void QtHelp::showContents()
{
    HelpViewer* viewer = ensureViewer();
    viewer->showContents();
    viewer->present();
}

} // namespace korvel
