#include "FamilyNamesDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/CenterOverMainWindow.h"
#include "shell/EntryFields.h"
#include "shell/SharedProcedures.h"
#include "widgets/Command3D.h"
#include "widgets/ElasticScaler.h"
#include "widgets/Panel3D.h"
#include "widgets/WindowTwips.h"

namespace korvel::matching {

namespace {
const QChar CR(13);
constexpr double kRows[] = {186, 612, 1038, 1464, 1890, 2316, 2741, 3167, 3593};

QString ordinalName(int n)
{
    const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
    return QString::number(n) + QLatin1String(suffix) + QStringLiteral(" Name");
}
} // namespace

FamilyNamesDialog::FamilyNamesDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Family Names Entry"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    loadNames();
}

void FamilyNamesDialog::buildControls()
{
    setOuterSizeTwips(this, kWidth, kHeight);

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_optionsMenu = m_menuBar->addMenu(QStringLiteral("&Options"));
    m_optionsMenu->setObjectName(QStringLiteral("mO"));
    m_saveItem = m_optionsMenu->addAction(QStringLiteral("&Save and Exit"));
    m_saveItem->setObjectName(QStringLiteral("mOS"));
    m_optionsMenu->addSeparator();
    m_exitItem = m_optionsMenu->addAction(QStringLiteral("E&xit"));
    m_exitItem->setObjectName(QStringLiteral("mOE"));
    m_helpItem = m_menuBar->addAction(QStringLiteral("&Help"));
    m_helpItem->setObjectName(QStringLiteral("mH"));
    const int barHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, twipsToPx(kWidth), barHeight);

    auto* body = m_body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setGeometry(0, barHeight, twipsToPx(kWidth), twipsToPx(4365 + 495 + 120));

    m_namesPanel = new Panel3D(body);
    m_namesPanel->setObjectName(QStringLiteral("Panel3D3"));
    m_namesPanel->setGeometry(twipsRect(105, 135, 4995, 4110));

    buildNameBoxes();

    m_saveButton = new Command3D(QStringLiteral("&Save and Exit"), body);
    m_saveButton->setObjectName(QStringLiteral("Command1"));
    m_saveButton->setGeometry(twipsRect(945, 4365, 1450, 495));
    m_saveButton->setDefault(true);
    m_saveButton->setAutoDefault(true);
    m_saveButton->installEventFilter(this);
    m_exitButton = new Command3D(QStringLiteral("E&xit"), body);
    m_exitButton->setObjectName(QStringLiteral("Command2"));
    m_exitButton->setGeometry(twipsRect(2775, 4365, 1450, 495));
    m_exitButton->setAutoDefault(false);

    setFixedSize(twipsToPx(kWidth), barHeight + twipsToPx(4365 + 495 + 120));

    m_scaler = new ElasticScaler(body);
    m_scaler->captureDesign();

    connect(m_saveButton, &QPushButton::clicked, this, &FamilyNamesDialog::saveAndClose);
    connect(m_saveItem, &QAction::triggered, this, &FamilyNamesDialog::saveAndClose);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_exitItem, &QAction::triggered, this, &QDialog::reject);
    connect(m_helpItem, &QAction::triggered, this, &FamilyNamesDialog::showHelp);
}

void FamilyNamesDialog::buildNameBoxes()
{
    // Names 1-9 down the left with their labels before them, 10-18 down the right after them.
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < FamilyNameCount; ++i) {
        const bool left = i < 9;
        const double top = kRows[i % 9];
        auto* box = new QLineEdit(m_namesPanel);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(FamilyNameMaxLength);
        box->setFont(bold);
        box->setGeometry(twipsRect(left ? 1125 : 2645, top, 1175, 319));
        box->installEventFilter(this);
        m_nameBoxes[std::size_t(i)] = box;

        const QString caption =
            left ? ordinalName(i + 1) + QLatin1Char(':') : QLatin1Char(':') + ordinalName(i + 1);
        auto* label = new QLabel(caption, m_namesPanel);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setAlignment((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // The right column's labels take the panel's spare width: ":18th Name" is wider than
        // ":1st Name".
        label->setGeometry(twipsRect(left ? 100 : 3845, top + 40, left ? 1000 : 1100, 240));
        m_nameLabels[std::size_t(i)] = label;
    }
}

void FamilyNamesDialog::loadNames()
{
    m_scaler->setActive(m_ctx.state.DisplayMode != 9);
    QStringList names;
    // A file that cannot be read leaves the boxes empty; the dialog still opens.
    readFamilyNames(m_ctx.folder, FamilyNameCount, names);
    for (int i = 0; i < FamilyNameCount; ++i)
        m_nameBoxes[std::size_t(i)]->setText(names.value(i).left(FamilyNameMaxLength));
    m_namesPanel->setBackColor(palette().color(QPalette::Window));
    highlightNameEntry(kNoEntryMarked);
}

void FamilyNamesDialog::activate()
{
    double w = kWidth;
    double h = kHeight;
    if (m_ctx.state.DisplayMode != 9 && m_ctx.state.MainWidth > 0 && m_ctx.state.MainHeight > 0) {
        // Never smaller than the design, so that every box stays reachable.
        w = std::max<double>(kWidth, m_ctx.state.MainWidth * 0.4);
        h = std::max<double>(kHeight, m_ctx.state.MainHeight * 0.6);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setOuterSizeTwips(this, w, h);
        setFixedSize(size());
        m_menuBar->resize(width(), m_menuBar->height());
        m_body->setGeometry(0, m_menuBar->height(), width(), height() - m_menuBar->height());
        m_scaler->apply();
    }
    centerOverMainWindow(m_ctx, this, w, h, 300);
    shared::pointerNormal(m_ctx);
}

void FamilyNamesDialog::highlightNameEntry(int index)
{
    m_marked = markEntryField(QList<QLabel*>(m_nameLabels.begin(), m_nameLabels.end()),
                              QList<QLineEdit*>(m_nameBoxes.begin(), m_nameBoxes.end()), index,
                              kNoEntryMarked);
}

void FamilyNamesDialog::saveAndClose()
{
    QStringList names;
    for (int i = 0; i < FamilyNameCount; ++i) {
        QLineEdit* box = m_nameBoxes[std::size_t(i)];
        if (box->text().isEmpty()) {
            refuseEmptyEntry(m_ctx,
                             QStringLiteral("All Names must be Entered") + CR +
                                 QStringLiteral("in Order to Save."),
                             box);
            highlightNameEntry(i);
            return;
        }
        names << box->text();
    }
    const FileSave save = writeFamilyNames(m_ctx.folder, names);
    if (!save) {
        // A save leaves a file it cannot read as it is.
        const bool notRead = m_ctx.folder.cannotBeRead(familyNamesFileName());
        const QString why = save.noCopyKept()
                                ? noCopyKeptText(familyNamesFileName())
                                : QStringLiteral("The family names file could not be ") +
                                      (notRead ? QStringLiteral("read,") + CR +
                                                     QStringLiteral("so it was not changed.")
                                               : QStringLiteral("written") + CR +
                                                     QStringLiteral("and was not changed."));
        reportSaveFailed(m_ctx, QStringLiteral("The names could not be saved.") + CR + why);
        return;
    }
    reportSaveKeptCopy(m_ctx, save);
    accept();
}

void FamilyNamesDialog::showHelp()
{
    m_ctx.services.help->showTopic(1005);
    if (m_marked >= 0 && m_marked < FamilyNameCount)
        m_nameBoxes[std::size_t(m_marked)]->setFocus();
    else
        m_saveButton->setFocus();
}

bool FamilyNamesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        if (watched == m_saveButton) {
            if (event->type() == QEvent::FocusIn)
                highlightNameEntry(kNoEntryMarked);
        } else {
            for (int i = 0; i < FamilyNameCount; ++i)
                if (watched == m_nameBoxes[std::size_t(i)])
                    highlightNameEntry(i);
        }
    }
    if (watched == m_saveButton && popupOnRightRelease(m_optionsMenu, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void FamilyNamesDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FamilyNamesDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (!popupOnRightRelease(m_optionsMenu, event))
        QDialog::mouseReleaseEvent(event);
}

} // namespace korvel::matching
