#include "HelpViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/FolderFiles.h"

namespace korvel {

HelpViewer::HelpViewer(QString helpFilePath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_path(std::move(helpFilePath))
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
    resize(640, 560);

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

QString HelpViewer::currentText() const
{
    return m_browser->toPlainText();
}

void HelpViewer::display(int page, bool remember)
{
    const FileRead file = readRegularFile(m_path, readBound(FileKind::HelpFile));
    if (!file.ok()) {
        m_browser->setHtml(QStringLiteral(
            "<h2>Help is not available</h2><p>The help file KorvelAct.hlp was not found in the "
            "program folder. Please re-install the program to restore it.</p>"));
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
        m_viewer = new HelpViewer(findServableFile(m_folder, QString::fromLatin1(kFileName)));
    return m_viewer;
}

void QtHelp::showTopic(int contextId)
{
    HelpViewer* viewer = ensureViewer();
    viewer->showTopic(contextId);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void QtHelp::showContents()
{
    HelpViewer* viewer = ensureViewer();
    viewer->showContents();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace korvel
