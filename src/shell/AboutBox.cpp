/*
 * Builds and runs the About dialog. The constructor lays out the controls in twips, fills in the
 * credits text, centres the dialog over the main window and takes its background colour from a
 * hidden swatch label. Clicks and keys on three child controls come to eventFilter. A right click
 * on the upper area opens the options menu, and a left click on the link label opens the
 * configured web address. F9 while the OK button has focus asks for the access code; on a match it
 * shows the authorship note. Escape, the OK button and the menu's OK item all close the dialog.
 */
#include "AboutBox.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>

#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/CenterOverMainWindow.h"
#include "shell/SharedProcedures.h"
#include "widgets/Command3D.h"
#include "widgets/ImageBox.h"
#include "widgets/PictureFile.h"
#include "widgets/ScreenText.h"
#include "widgets/WindowTwips.h"

namespace korvel {

namespace {
// Carriage return, used as the line separator in the multi-line texts.
const QChar CR(13);
const QString kIconName = QStringLiteral("KorvelAct.ico");
const int kProgramOverviewTopic = 1000; // the help topic of the program overview

QString lines(const QStringList& items)
{
    // Each empty QString in the list becomes a blank line between the lines next to it.
    return items.join(CR);
}
} // namespace

QString AboutBox::creditsText()
{
    return lines({QStringLiteral("Korvel Activities For Windows"), QStringLiteral("Version 7.0"),
                  QString(), QStringLiteral("Brannock Software"), QStringLiteral("1996 - 2026"),
                  QStringLiteral("All Rights Reserved"),
                  QStringLiteral("Windows and controls built with the Qt 6 toolkit"), QString(),
                  QStringLiteral("Contact: info@brannock-software.example.com")});
}

QString AboutBox::authorshipNote()
{
    return lines({QStringLiteral("Written by the Brannock Software team"),
                  QStringLiteral("Reviewed by the Brannock Software review group"),
                  QStringLiteral("Brannock Software"),
                  QStringLiteral("authors@brannock-software.example.com"),
                  QStringLiteral("Earlier generation: 1996 - 2005"),
                  QStringLiteral("Current generation: 2006 - 2026"),
                  QStringLiteral("December 2026")});
}

AboutBox::AboutBox(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("About Korvel Activities"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    showCreditsOverMainWindow();
}

void AboutBox::buildControls()
{
    // The outer size is set in twips first, and the pixel size that results is then fixed, so the
    // dialog cannot be resized.
    setOuterSizeTwips(this, kWidth, kHeight);
    setFixedSize(size());

    // The icon comes from the program folder. If it is missing or unreadable, the default window
    // icon stays and the image box is left empty.
    const QIcon icon = readIcon(m_ctx.folder.find(kIconName));
    if (!icon.isNull())
        setWindowIcon(icon);

    m_iconBox = new ImageBox(this);
    m_iconBox->setObjectName(QStringLiteral("Image1"));
    m_iconBox->setStretch(true);
    m_iconBox->setGeometry(twipsRect(360, 360, 720, 720));
    if (!icon.isNull())
        m_iconBox->setPicture(icon.pixmap(m_iconBox->size()));

    m_creditsLabel = new QLabel(this);
    m_creditsLabel->setObjectName(QStringLiteral("Label1"));
    m_creditsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_creditsLabel->setGeometry(twipsRect(1380, 300, 4700, 2520));

    m_separatorLine = new QFrame(this);
    m_separatorLine->setObjectName(QStringLiteral("Line1"));
    m_separatorLine->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_separatorLine->setGeometry(twipsRect(240, 2940, 5780, 30));

    m_webSiteCaption = new QLabel(QStringLiteral("Web Site:"), this);
    m_webSiteCaption->setObjectName(QStringLiteral("Label5"));
    m_webSiteCaption->setGeometry(twipsRect(360, 3120, 1020, 300));

    m_webLink = new QLabel(m_ctx.config.webSiteName, this);
    m_webLink->setObjectName(QStringLiteral("Label6"));
    QFont linkFont = m_webLink->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    m_webLink->setFont(linkFont);
    QPalette linkPalette = m_webLink->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_webLink->setPalette(linkPalette);
    m_webLink->setCursor(Qt::PointingHandCursor);
    m_webLink->setGeometry(twipsRect(1380, 3120, 3000, 300));

    m_okButton = new Command3D(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("Command1"));
    m_okButton->setGeometry(twipsRect(4680, 3540, 1320, 405));
    m_okButton->setDefault(true);
    // OK starts with focus, so key presses such as F9 go to it first and pass through the event
    // filter below.
    m_okButton->setFocus();

    // Over the upper part, so that a right click on the credits finds the window's menu.
    m_topArea = new QLabel(this);
    m_topArea->setObjectName(QStringLiteral("Label3"));
    m_topArea->setGeometry(twipsRect(0, 0, kWidth, 2880));
    m_topArea->raise();

    m_colorSwatch = new QLabel(this);
    m_colorSwatch->setObjectName(QStringLiteral("Label2"));
    // Never shown; it only supplies the background colour copied in showCreditsOverMainWindow.
    m_colorSwatch->hide();

    m_optionsMenu = new QMenu(QStringLiteral("Opt"), this);
    m_optionsMenu->setObjectName(QStringLiteral("mO"));
    m_okItem = m_optionsMenu->addAction(QStringLiteral("OK"));
    m_okItem->setObjectName(QStringLiteral("mOOK"));

    connect(m_okButton, &QPushButton::clicked, this, [this] { close(); });
    connect(m_okItem, &QAction::triggered, this, [this] { close(); });
    // These filters route clicks and keys on the three children to eventFilter before the children
    // handle them.
    m_topArea->installEventFilter(this);
    m_webLink->installEventFilter(this);
    m_okButton->installEventFilter(this);
}

void AboutBox::showCreditsOverMainWindow()
{
    m_creditsLabel->setText(screenText(creditsText()));
    // This must follow buildControls, because the credits label and the swatch must already exist.
    centerOverMainWindow(m_ctx, this, kWidth, kHeight, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_colorSwatch->palette().color(QPalette::Window));
    setPalette(pal);
}

void AboutBox::onWebLinkClicked()
{
    // A failure to open the page is not reported.
    m_ctx.services.webPage->open(QUrl(m_ctx.config.webAddress));
}

void AboutBox::askForAccessCode()
{
    InputBoxRequest request;
    request.title = QStringLiteral("Code Box");
    request.positionTwips = QPoint(2800, 1800);
    // Both sides are uppercased, so the match ignores case.
    const QString entered = m_ctx.services.inputBox->ask(request).toUpper();
    const QString code = m_ctx.config.accessCode.toUpper();
    // An empty entry is always rejected, even if the configured code is empty too.
    if (entered.isEmpty() || entered != code)
        return;
    shared::messageBox(m_ctx, QStringLiteral("Software Information"), authorshipNote(),
                       MessageIcon::Information);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Only an unmodified Escape closes the dialog. It does so by clicking OK, so the same close
    // path runs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_okButton->click();
        return;
    }
    // The box has no topic of its own: F1 opens the program overview, as the Help menu's does.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        m_ctx.services.help->showTopic(kProgramOverviewTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // Handles right clicks on the dialog's own background. Right clicks on the upper area are
        // caught by the event filter instead.
        m_optionsMenu->popup(event->globalPosition().toPoint());
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == m_topArea && mouse->button() == Qt::RightButton) {
            // Returning true consumes the release, so the label itself never sees it.
            m_optionsMenu->popup(mouse->globalPosition().toPoint());
            return true;
        }
        if (watched == m_webLink && mouse->button() == Qt::LeftButton &&
            m_webLink->rect().contains(mouse->position().toPoint())) {
            onWebLinkClicked();
            return true;
        }
    }
    if (watched == m_okButton && event->type() == QEvent::KeyPress) {
        // F9 counts here only while OK has focus; anywhere else it goes to keyPressEvent and is
        // not handled.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
            askForAccessCode();
            return true;
        }
    }
    // Every other event goes on to its target as usual.
    return QDialog::eventFilter(watched, event);
}

} // namespace korvel
