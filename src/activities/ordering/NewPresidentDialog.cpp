/*
 * Edits the one new-president record in five labelled boxes (name, month, day, year, age), filled
 * from the file when the dialog is built and written back by Save or emptied by Delete. The menu
 * bar is built first so that its height places the body below it. activate centres the dialog and
 * puts focus on Save. An event filter on the boxes, panels and buttons tracks which box is
 * highlighted, sends F1 to help and opens the Options menu on a right release outside the boxes.
 * After a command, focusHighlighted returns focus to that box.
 */
#include "activities/ordering/NewPresidentDialog.h"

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
#include "widgets/Panel3D.h"
#include "widgets/WindowTwips.h"

namespace korvel::ordering {

namespace {

// Joins the lines of the message texts below.
const QChar CR(13);
// Wider than the first design, so the labels' texts fit beside their boxes.
constexpr double Widen = 900;
// The body, the menu bar and the fixed size all use this width, so the boxes, moved right by
// Widen, still fit.
constexpr double DialogWidth = 5430 + Widen;
constexpr double DesignHeight = 3915; // centred as designed, then grown downwards
constexpr double CentreOffset = 100;

// One label and its box, in twips relative to the entry panel; only the tops, the label height and
// the box's left and width place the controls.
struct EntryRow {
    const char* caption;
    double labelLeft, labelTop, labelWidth, labelHeight;
    double boxLeft, boxTop, boxWidth;
};
// The order is name, month, day, year, age: loadNewPresident and fields() index the boxes by this
// position.
const EntryRow Rows[5] = {
    {"New President's Name:", 315, 220, 2010, 285, 2010, 195, 2725},
    {"Month Sustained: (3 Letters):", 990, 715, 2535, 285, 3090, 690, 990},
    {"Day Sustained: (1 or 2 Numbers):", 675, 1225, 2895, 285, 3090, 1200, 990},
    {"Year Sustained: (4 Numbers):", 930, 1720, 2565, 285, 3090, 1695, 990},
    {" Age When Sustained: (2 Numbers):", 430, 2215, 3105, 270, 3090, 2205, 990},
};

} // namespace

// The controls must exist before loadNewPresident fills them.
NewPresidentDialog::NewPresidentDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("New President Entry"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    loadNewPresident();
}

void NewPresidentDialog::buildControls()
{
    // Set on the dialog so that every child inherits bold; the labels switch back to plain below.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // The body starts below the bar, and the bar's height is added to the fixed height.
    const int barHeight = buildMenus();

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setGeometry(0, barHeight, twipsToPx(DialogWidth), twipsToPx(3900));

    framePanel = new Panel3D(body);
    framePanel->setObjectName(QStringLiteral("Panel3D5"));
    // Both panels grow by Widen as well, so the moved boxes stay inside them.
    framePanel->setGeometry(twipsRect(105, 105, 5205 + Widen, 3045));
    entryPanel = new Panel3D(framePanel);
    entryPanel->setObjectName(QStringLiteral("Panel3D6"));
    entryPanel->setBevelInner(Bevel::Inset);
    entryPanel->setGeometry(twipsRect(105, 195, 5010 + Widen, 2745));

    QFont plain = font();
    plain.setBold(false);
    for (int i = 0; i < 5; ++i) {
        const EntryRow& r = Rows[i];
        auto* label = new QLabel(QString::fromLatin1(r.caption), entryPanel);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(plain);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Right-aligned up to the box, so a wider font never runs into it.
        label->setGeometry(twipsRect(30, r.labelTop, r.boxLeft + Widen - 120, r.labelHeight));
        entryLabels[std::size_t(i)] = label;
        auto* box = new QLineEdit(entryPanel);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Typed entries stop at the field length; the loaded values are cut to the same length.
        box->setMaxLength(NewPresidentFieldLength);
        box->setGeometry(twipsRect(r.boxLeft + Widen, r.boxTop, r.boxWidth, 300));
        // Focus arriving here highlights this row, and F1 opens help.
        box->installEventFilter(this);
        entryBoxes[std::size_t(i)] = box;
    }

    saveButton = new Command3D(QStringLiteral("&Save and Exit"), body);
    saveButton->setObjectName(QStringLiteral("Command1"));
    // The buttons move right by half of Widen: the row spanned 360 to 5060 in a 5430 width, so it
    // stays centred.
    saveButton->setGeometry(twipsRect(360 + Widen / 2, 3300, 1500, 465));
    // Enter in a box saves; Delete and Exit never take over the default when they get focus.
    saveButton->setDefault(true);
    saveButton->installEventFilter(this);
    deleteButton = new Command3D(QStringLiteral("&Delete"), body);
    deleteButton->setObjectName(QStringLiteral("Command3"));
    deleteButton->setGeometry(twipsRect(1990 + Widen / 2, 3300, 1425, 465));
    deleteButton->setAutoDefault(false);
    exitButton = new Command3D(QStringLiteral("E&xit"), body);
    exitButton->setObjectName(QStringLiteral("Command2"));
    exitButton->setGeometry(twipsRect(3560 + Widen / 2, 3300, 1500, 465));
    exitButton->setAutoDefault(false);
    // Save got its filter above, so focus on it clears the highlight; these widgets need the
    // filter for F1 and the right-click menu.
    for (QWidget* w : {static_cast<QWidget*>(framePanel), static_cast<QWidget*>(entryPanel),
                       static_cast<QWidget*>(exitButton), static_cast<QWidget*>(deleteButton)})
        w->installEventFilter(this);

    // Tab runs Save, Delete, Exit, then the five boxes in row order.
    setTabOrder(saveButton, deleteButton);
    setTabOrder(deleteButton, exitButton);
    setTabOrder(exitButton, entryBoxes[0]);
    for (int i = 0; i < 4; ++i)
        setTabOrder(entryBoxes[std::size_t(i)], entryBoxes[std::size_t(i + 1)]);

    setFixedSize(twipsToPx(DialogWidth), barHeight + twipsToPx(3900));

    connect(saveButton, &QPushButton::clicked, this, &NewPresidentDialog::saveNewPresident);
    connect(deleteButton, &QPushButton::clicked, this, &NewPresidentDialog::deleteNewPresident);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The Options items mirror the three buttons and call the same slots; Help is a bar action with no
// menu. Returns the bar's height for the layout.
int NewPresidentDialog::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    optionsMenu = m_menuBar->addMenu(QStringLiteral("&Options"));
    optionsMenu->setObjectName(QStringLiteral("mO"));
    QAction* mOS = optionsMenu->addAction(QStringLiteral("&Save and Exit"));
    mOS->setObjectName(QStringLiteral("mOS"));
    QAction* mOD = optionsMenu->addAction(QStringLiteral("&Delete"));
    mOD->setObjectName(QStringLiteral("mOD"));
    optionsMenu->addSeparator();
    QAction* mOE = optionsMenu->addAction(QStringLiteral("E&xit"));
    mOE->setObjectName(QStringLiteral("mOE"));
    QAction* mH = m_menuBar->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));
    const int barHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, twipsToPx(DialogWidth), barHeight);
    connect(mOS, &QAction::triggered, this, &NewPresidentDialog::saveNewPresident);
    connect(mOD, &QAction::triggered, this, &NewPresidentDialog::deleteNewPresident);
    connect(mOE, &QAction::triggered, this, &QDialog::reject);
    connect(mH, &QAction::triggered, this, &NewPresidentDialog::showEntryHelp);
    return barHeight;
}

void NewPresidentDialog::loadNewPresident()
{
    // A missing or unreadable file shows empty boxes.
    const NewPresidentRead read = readNewPresidentFile(m_ctx.folder);
    // A failed read still yields a record, which becomes five field texts.
    const NewPresidentFields f = newPresidentFieldsFromRecord(read.record);
    const QString values[5] = {f.name, f.month, f.day, f.year, f.age};
    for (int i = 0; i < 5; ++i)
        entryBoxes[std::size_t(i)]->setText(values[i].left(NewPresidentFieldLength));
    // Both panels take the dialog's window colour.
    framePanel->setBackColor(palette().color(QPalette::Window));
    entryPanel->setBackColor(palette().color(QPalette::Window));
    // The dialog opens with no row highlighted.
    highlightEntryField(NoHighlight);
}

void NewPresidentDialog::activate()
{
    // Centred by the designed size, so the extra height grows downwards.
    centerOverMainWindow(m_ctx, this, DialogWidth, DesignHeight, CentreOffset);
    saveButton->setFocus();
    shared::pointerNormal(m_ctx);
}

// In the order of Rows, which newPresidentRecordFromFields receives.
NewPresidentFields NewPresidentDialog::fields() const
{
    return {entryBoxes[0]->text(), entryBoxes[1]->text(), entryBoxes[2]->text(),
            entryBoxes[3]->text(), entryBoxes[4]->text()};
}

void NewPresidentDialog::highlightEntryField(int index)
{
    // markEntryField returns the row now marked, kept for focusHighlighted; NoHighlight clears
    // every row.
    m_highlighted =
        markEntryField(QList<QLabel*>(entryLabels.begin(), entryLabels.end()),
                       QList<QLineEdit*>(entryBoxes.begin(), entryBoxes.end()), index, NoHighlight);
}

void NewPresidentDialog::focusHighlighted(QWidget* fallback)
{
    // Focus goes back to the marked box, else to the widget the caller names.
    if (m_highlighted != NoHighlight)
        entryBoxes[std::size_t(m_highlighted)]->setFocus();
    else
        fallback->setFocus();
}

void NewPresidentDialog::saveNewPresident()
{
    // Only the name is required; the month, day, year and age may be saved empty.
    if (entryBoxes[0]->text().isEmpty()) {
        refuseEmptyEntry(m_ctx,
                         QStringLiteral("Name Must be Entered") + CR +
                             QStringLiteral("in Order to Save."),
                         entryBoxes[0]);
        highlightEntryField(0);
        return;
    }
    const FileSave save =
        writeNewPresidentFile(m_ctx.folder, newPresidentRecordFromFields(fields()));
    // The three failure texts: no copy kept, the file unreadable and so left alone, or the write
    // failing.
    if (!save) {
        // The entry stays in the boxes: the user can try again or leave with Exit.
        const QString why =
            save.noCopyKept()
                ? noCopyKeptText(newPresidentWriteName())
                : QStringLiteral("The file ") + newPresidentWriteName() +
                      (fileCannotBeRead() ? QStringLiteral(" could not be read,") + CR +
                                                QStringLiteral("so it was not changed.")
                                          : QStringLiteral(" could not be written") + CR +
                                                QStringLiteral("and was not changed."));
        reportSaveFailed(m_ctx, QStringLiteral("The new president could not be saved.") + CR + why);
        return;
    }
    // On success any kept copy is reported before the dialog closes with accept.
    reportSaveKeptCopy(m_ctx, save);
    accept();
}

void NewPresidentDialog::deleteNewPresident()
{
    // With no name there is nothing to delete: no question is asked and only the focus moves.
    if (entryBoxes[0]->text().isEmpty()) {
        focusHighlighted(deleteButton);
        return;
    }
    m_ctx.services.sound->beep();
    const MessageAnswer answer =
        shared::messageBox(m_ctx, QStringLiteral("Delete Command"),
                           QStringLiteral("This Command will Delete all entries.") + CR +
                               QStringLiteral("It also deletes the current") + CR +
                               QStringLiteral("New Presidents file.  Proceed?"),
                           MessageIcon::Exclamation, MessageButtons::YesNo, 1);
    if (answer == MessageAnswer::Yes) {
        const QString title = QStringLiteral("Delete Command");
        // Deleting writes an empty record rather than removing the file.
        const FileSave save = writeNewPresidentFile(m_ctx.folder, NewPresidentRecord{});
        if (save) {
            // The boxes are cleared only after the empty record was written, so a failed write
            // leaves the entry on screen.
            for (QLineEdit* box : entryBoxes)
                box->clear();
            highlightEntryField(NoHighlight);
            if (const std::optional<KeptCopy> copy = save.keptCopy())
                shared::reportKeptCopy(m_ctx, title, *copy);
        } else {
            const QString what =
                save.noCopyKept()
                    ? noCopyKeptText(newPresidentWriteName())
                    : QStringLiteral("The file ") + newPresidentWriteName() +
                          (fileCannotBeRead() ? QStringLiteral(" could not be read.")
                                              : QStringLiteral(" could not be written."));
            shared::messageBox(m_ctx, title, what + CR + QStringLiteral("Nothing was deleted."),
                               MessageIcon::Critical);
        }
    }
    // Reached after Yes and after No alike.
    focusHighlighted(exitButton);
}

bool NewPresidentDialog::fileCannotBeRead() const
{
    // A save leaves a file it cannot read as it is.
    return m_ctx.folder.cannotBeRead(newPresidentWriteName());
}

// The pointer is set busy and back before the help topic opens; focus then returns to the
// highlighted box, or to Save.
void NewPresidentDialog::showEntryHelp()
{
    shared::pointerBusy(m_ctx);
    shared::pointerNormal(m_ctx);
    m_ctx.services.help->showTopic(HelpContextId);
    focusHighlighted(saveButton);
}

// Every way of closing (Save, Exit, the menu, the close button) passes here and clears the
// highlight first.
void NewPresidentDialog::done(int result)
{
    highlightEntryField(NoHighlight);
    QDialog::done(result);
}

void NewPresidentDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 on the dialog itself; the filtered children are caught in eventFilter instead.
    if (event->key() == Qt::Key_F1) {
        showEntryHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool NewPresidentDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Focus on Save clears the highlight and focus on a box highlights its row; focus on Delete or
    // Exit keeps it, so their commands can return to that box.
    if (event->type() == QEvent::FocusIn) {
        if (watched == saveButton)
            highlightEntryField(NoHighlight);
        for (int i = 0; i < 5; ++i)
            if (watched == entryBoxes[std::size_t(i)])
                highlightEntryField(i);
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        showEntryHelp();
        return true;
    } else if (qobject_cast<QLineEdit*>(watched) == nullptr &&
               popupOnRightRelease(optionsMenu, event)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NewPresidentDialog::mouseReleaseEvent(QMouseEvent* event)
{
    // The same menu for a right release on the dialog's own surface; other releases go on as
    // usual.
    if (!popupOnRightRelease(optionsMenu, event))
        QDialog::mouseReleaseEvent(event);
}

} // namespace korvel::ordering
