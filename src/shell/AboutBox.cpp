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
const QChar CR(13);
const QString kIconName = QStringLiteral("KorvelAct.ico");
const int kProgramOverviewTopic = 1000; // the help topic of the program overview

QString lines(const QStringList& items)
{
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
    setOuterSizeTwips(this, kWidth, kHeight);
    setFixedSize(size());

    const QIcon icon = readIcon(m_ctx.folder.find(kIconName));
    if (!icon.isNull())
        setWindowIcon(icon);

    m_Image1 = new ImageBox(this);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setStretch(true);
    m_Image1->setGeometry(twipsRect(360, 360, 720, 720));
    if (!icon.isNull())
        m_Image1->setPicture(icon.pixmap(m_Image1->size()));

    m_Label1 = new QLabel(this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Label1->setGeometry(twipsRect(1380, 300, 4700, 2520));

    m_Line1 = new QFrame(this);
    m_Line1->setObjectName(QStringLiteral("Line1"));
    m_Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_Line1->setGeometry(twipsRect(240, 2940, 5780, 30));

    m_Label5 = new QLabel(QStringLiteral("Web Site:"), this);
    m_Label5->setObjectName(QStringLiteral("Label5"));
    m_Label5->setGeometry(twipsRect(360, 3120, 1020, 300));

    m_Label6 = new QLabel(m_ctx.config.webSiteName, this);
    m_Label6->setObjectName(QStringLiteral("Label6"));
    QFont linkFont = m_Label6->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    m_Label6->setFont(linkFont);
    QPalette linkPalette = m_Label6->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_Label6->setPalette(linkPalette);
    m_Label6->setCursor(Qt::PointingHandCursor);
    m_Label6->setGeometry(twipsRect(1380, 3120, 3000, 300));

    m_Command1 = new Command3D(QStringLiteral("OK"), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setGeometry(twipsRect(4680, 3540, 1320, 405));
    m_Command1->setDefault(true);
    m_Command1->setFocus();

    // Over the upper part, so that a right click on the credits finds the window's menu.
    m_Label3 = new QLabel(this);
    m_Label3->setObjectName(QStringLiteral("Label3"));
    m_Label3->setGeometry(twipsRect(0, 0, kWidth, 2880));
    m_Label3->raise();

    m_Label2 = new QLabel(this);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label2->hide();

    m_mO = new QMenu(QStringLiteral("Opt"), this);
    m_mO->setObjectName(QStringLiteral("mO"));
    m_mOOK = m_mO->addAction(QStringLiteral("OK"));
    m_mOOK->setObjectName(QStringLiteral("mOOK"));

    connect(m_Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(m_mOOK, &QAction::triggered, this, [this] { close(); });
    m_Label3->installEventFilter(this);
    m_Label6->installEventFilter(this);
    m_Command1->installEventFilter(this);
}

void AboutBox::showCreditsOverMainWindow()
{
    m_Label1->setText(screenText(creditsText()));
    centerOverMainWindow(m_ctx, this, kWidth, kHeight, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_Label2->palette().color(QPalette::Window));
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
    const QString entered = m_ctx.services.inputBox->ask(request).toUpper();
    const QString code = m_ctx.config.accessCode.toUpper();
    if (entered.isEmpty() || entered != code)
        return;
    shared::messageBox(m_ctx, QStringLiteral("Software Information"), authorshipNote(),
                       MessageIcon::Information);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_Command1->click();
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
        m_mO->popup(event->globalPosition().toPoint());
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == m_Label3 && mouse->button() == Qt::RightButton) {
            m_mO->popup(mouse->globalPosition().toPoint());
            return true;
        }
        if (watched == m_Label6 && mouse->button() == Qt::LeftButton &&
            m_Label6->rect().contains(mouse->position().toPoint())) {
            onWebLinkClicked();
            return true;
        }
    }
    if (watched == m_Command1 && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
            askForAccessCode();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvel
