/*
 * Builds the sound settings dialog and runs its choices through the shared ProgramState. It has
 * two alike answer sides (none, beep, or a sound file from the program folder), an on/off pair for
 * the welcome and exit sounds, and save and exit buttons that the Options menu repeats.
 * loadSettings copies the stored sounds into CorrectSoundChoice and IncorrectSoundChoice, and the
 * option and list handlers change only those choices. A save the user confirms copies them back
 * and writes all three values through the settings store. CorrectSoundForce and ActivityMode mark
 * a file picked on the correct and incorrect side, m_correctFileOption and m_incorrectFileOption
 * mark the file option, and done clears these working values once.
 */
#include "SoundSettingsDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "files/SettingsRecords.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/CenterOverMainWindow.h"
#include "shell/SharedProcedures.h"
#include "widgets/Command3D.h"
#include "widgets/ElasticScaler.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/SoundFileList.h"
#include "widgets/WindowTwips.h"

namespace korvel {

namespace {
// Stored codes for the no-sound and beep choices. Any other non-empty stored value is taken as a
// sound file name.
const QString kNone = QStringLiteral("99");
const QString kBeep = QStringLiteral("10");
// Label text when no file is shown for a side, both at start and after choosing None or Beep.
const QString kNoneSelected = QStringLiteral("None Selected");
const QChar CR(13);
const QString kSoundSettingsTitle = QStringLiteral("Sound Settings");
// Longest sound file name that storeSettings treats as fitting; a longer name adds a line to the
// not-saved message.
constexpr int kMaxStoredName = 18; // a RecordString of 20 bytes

// True only for a real file name: "chime.wav" gives true, while "", "99" and "10" give false.
bool isFileName(const QString& sound)
{
    return !sound.isEmpty() && sound != kNone && sound != kBeep;
}

// Positions are given in twips and turned into pixels by twipsRect, so the layout numbers below
// are all twips.
void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

// A sunken, centred label in black on white that starts with "None Selected"; it shows the file
// chosen for one side.
QLabel* borderedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(kNoneSelected, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}
} // namespace

// loadSettings needs every control that buildControls makes, so the two calls must stay in this
// order.
SoundSettingsDialog::SoundSettingsDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sound Information"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    loadSettings();
}

void SoundSettingsDialog::buildControls()
{
    // The menu bar sits above m_client, and all the other controls are placed by hand inside
    // m_client.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenu();
    layout->setMenuBar(m_menuBar);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Form2Client"));
    layout->addWidget(m_client);

    // connectControls and listenForPopupClicks use the widgets made by the three build calls, so
    // those calls come first.
    buildAnswerSides();
    buildWelcomeArea();
    buildButtons();
    connectControls();
    listenForPopupClicks();
}

void SoundSettingsDialog::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    // The menu stays inside the dialog, so right-click popups and keyboard mnemonics act on the
    // same menu on every platform.
    m_menuBar->setNativeMenuBar(false);
    m_optionsMenu = m_menuBar->addMenu(QStringLiteral("&Options"));
    m_optionsMenu->setObjectName(QStringLiteral("mO"));
    m_saveItem = m_optionsMenu->addAction(QStringLiteral("Save &New Settings && Exit"));
    m_saveItem->setObjectName(QStringLiteral("mOSE"));
    m_exitItem = m_optionsMenu->addAction(QStringLiteral("E&xit Without Saving"));
    m_exitItem->setObjectName(QStringLiteral("mOE"));
    m_helpItem = m_menuBar->addAction(QStringLiteral("&Help"));
    m_helpItem->setObjectName(QStringLiteral("mH"));
}

void SoundSettingsDialog::buildAnswerSides()
{
    // The two answer sides are alike but for their names, captions and patterns.
    struct Side {
        // Each field is a reference to a member pointer, so assigning through a Side in the loop
        // fills in the dialog's own fields.
        Panel3D*& panel;
        Frame3D*& frame;
        std::array<OptionButton*, 3>& options;
        SoundFileList*& list;
        Command3D*& test;
        QLabel*& label;
        const char* panelName;
        const char* frameName;
        QString frameCaption;
        const char* optionName;
        QString noneCaption;
        const char* listName;
        QString pattern;
        const char* testName;
        QString testCaption;
        const char* labelName;
        double left;
    };
    // The correct side sits at left 120 and the incorrect side at 3930; each panel is 3600 wide,
    // so there is a 210-twip gap after 120 + 3600 = 3720.
    const Side sides[] = {
        {m_correctPanel, m_correctFrame, m_correctOptions, m_correctFiles, m_testCorrectButton,
         m_correctFileLabel, "Panel3D1", "Frame3D1", QStringLiteral("Sound When &Correct"),
         "Option3D1", QStringLiteral("None"), "File1", QStringLiteral("*.wav"), "Command3",
         QStringLiteral("&Test Sound"), "Label3", 120},
        {m_incorrectPanel, m_incorrectFrame, m_incorrectOptions, m_incorrectFiles,
         m_testIncorrectButton, m_incorrectFileLabel, "Panel3D2", "Frame3D2",
         QStringLiteral("Sound When &Incorrect"), "Option3D2", QStringLiteral("None "), "File2",
         QStringLiteral("*.waw"), "Command4", QStringLiteral("Test &Sound"), "Label1", 3930},
    };
    for (const Side& s : sides) {
        s.panel = new Panel3D(m_client);
        s.panel->setObjectName(QLatin1String(s.panelName));
        place(s.panel, s.left, 120, 3600, 3960);

        s.frame = new Frame3D(s.frameCaption, s.panel);
        s.frame->setObjectName(QLatin1String(s.frameName));
        place(s.frame, 90, 60, 3420, 3840);

        const QString captions[] = {s.noneCaption, QStringLiteral("Beep"),
                                    QStringLiteral("Select Sound:")};
        // Option k gets index k (0 none, 1 beep, 2 file), the order that optionFor, the click
        // handlers and onSaveClicked rely on; the tops are 360, 660 and 960.
        for (int k = 0; k < 3; ++k) {
            auto* option = new OptionButton(captions[k], s.frame);
            option->setObjectName(QLatin1String(s.optionName) + QLatin1Char('_') +
                                  QString::number(k));
            option->setIndex(k);
            place(option, 240, 360 + 300 * k, 2400, 285);
            s.options[std::size_t(k)] = option;
        }

        s.list = new SoundFileList(s.frame);
        s.list->setObjectName(QLatin1String(s.listName));
        s.list->setPattern(s.pattern);
        // The list shows the files in the program folder that match the side's pattern, and
        // fileName() returns the current entry.
        s.list->setPath(m_ctx.folder.path());
        place(s.list, 240, 1320, 2940, 1440);

        s.label = borderedLabel(QLatin1String(s.labelName), s.frame);
        place(s.label, 240, 2850, 2940, 345);

        s.test = new Command3D(s.testCaption, s.frame);
        s.test->setObjectName(QLatin1String(s.testName));
        place(s.test, 240, 3300, 2940, 405);
    }
}

void SoundSettingsDialog::buildWelcomeArea()
{
    m_welcomePanel = new Panel3D(m_client);
    m_welcomePanel->setObjectName(QStringLiteral("SSPanel1"));
    place(m_welcomePanel, 120, 4200, 7410, 870);
    m_welcomeFrame = new Frame3D(QStringLiteral("&Welcome/Exit Program Sounds"), m_welcomePanel);
    m_welcomeFrame->setObjectName(QStringLiteral("SSFrame1"));
    place(m_welcomeFrame, 90, 45, 7230, 780);
    const QString welcomeCaptions[] = {QStringLiteral("On"), QStringLiteral("Off")};
    // Index 0 is On at left 1800 and index 1 is Off at 4200; onWelcomeOptionClicked turns the
    // index into "Yes" or "No".
    for (int k = 0; k < 2; ++k) {
        auto* option = new OptionButton(welcomeCaptions[k], m_welcomeFrame);
        option->setObjectName(QStringLiteral("SSOption1_") + QString::number(k));
        option->setIndex(k);
        place(option, 1800 + 2400 * k, 360, 1500, 285);
        m_welcomeOptions[std::size_t(k)] = option;
    }
}

void SoundSettingsDialog::buildButtons()
{
    m_saveButton = new Command3D(QStringLiteral("Save &New Settings && Exit"), m_client);
    m_saveButton->setObjectName(QStringLiteral("Command1"));
    place(m_saveButton, 120, 5250, 3600, 480);
    m_exitButton = new Command3D(QStringLiteral("E&xit Without Saving"), m_client);
    m_exitButton->setObjectName(QStringLiteral("Command2"));
    place(m_exitButton, 3930, 5250, 3600, 480);

    // Never shown; loadSettings reads only its palette's window colour and gives it to the three
    // panels as their face colour.
    m_faceSwatch = new QFrame(m_client);
    m_faceSwatch->setObjectName(QStringLiteral("Frame1"));
    m_faceSwatch->hide();

    m_scaler = new ElasticScaler(m_client);
    m_scaler->setObjectName(QStringLiteral("vsElasticLight1"));
}

void SoundSettingsDialog::connectControls()
{
    // Each lambda captures its own k, so one handler per side learns which of the three options
    // was clicked.
    for (int k = 0; k < 3; ++k) {
        connect(m_correctOptions[std::size_t(k)], &OptionButton::optionClicked, this,
                [this, k] { onCorrectOptionClicked(k); });
        connect(m_incorrectOptions[std::size_t(k)], &OptionButton::optionClicked, this,
                [this, k] { onIncorrectOptionClicked(k); });
    }
    for (int k = 0; k < 2; ++k)
        connect(m_welcomeOptions[std::size_t(k)], &OptionButton::optionClicked, this,
                [this, k] { onWelcomeOptionClicked(k); });
    // A click and a double-click both take the current file as the choice. The mouse-up handler
    // only marks a file as picked and updates the label.
    connect(m_correctFiles, &SoundFileList::fileClicked, this,
            &SoundSettingsDialog::onCorrectFileChosen);
    connect(m_correctFiles, &SoundFileList::fileMouseUp, this,
            [this](Qt::MouseButton b) { onCorrectFileMouseUp(b); });
    connect(m_correctFiles, &SoundFileList::fileDoubleClicked, this,
            &SoundSettingsDialog::onCorrectFileChosen);
    connect(m_incorrectFiles, &SoundFileList::fileClicked, this,
            &SoundSettingsDialog::onIncorrectFileChosen);
    connect(m_incorrectFiles, &SoundFileList::fileMouseUp, this,
            [this](Qt::MouseButton b) { onIncorrectFileMouseUp(b); });
    connect(m_incorrectFiles, &SoundFileList::fileDoubleClicked, this,
            &SoundSettingsDialog::onIncorrectFileChosen);
    // The buttons and the Options menu items share handlers. The menu's Exit uses onExitChosen,
    // which only closes and does not put back the welcome value.
    connect(m_saveButton, &QPushButton::clicked, this, &SoundSettingsDialog::onSaveClicked);
    connect(m_exitButton, &QPushButton::clicked, this,
            &SoundSettingsDialog::onExitWithoutSavingClicked);
    connect(m_testCorrectButton, &QPushButton::clicked, this,
            &SoundSettingsDialog::onTestCorrectClicked);
    connect(m_testIncorrectButton, &QPushButton::clicked, this,
            &SoundSettingsDialog::onTestIncorrectClicked);
    connect(m_saveItem, &QAction::triggered, this, &SoundSettingsDialog::onSaveClicked);
    connect(m_exitItem, &QAction::triggered, this, &SoundSettingsDialog::onExitChosen);
    connect(m_helpItem, &QAction::triggered, this, &SoundSettingsDialog::onHelpChosen);
}

void SoundSettingsDialog::listenForPopupClicks()
{
    // Right-button release pops up the Options menu over these (the welcome options excepted).
    QList<QWidget*> popupSources = {this,
                                    m_client,
                                    m_saveButton,
                                    m_exitButton,
                                    m_testCorrectButton,
                                    m_testIncorrectButton,
                                    m_correctFiles,
                                    m_incorrectFiles,
                                    m_incorrectFileLabel,
                                    m_correctFileLabel,
                                    m_correctPanel,
                                    m_incorrectPanel,
                                    m_welcomePanel,
                                    m_correctFrame,
                                    m_incorrectFrame,
                                    m_welcomeFrame,
                                    m_correctFiles->viewport(),
                                    m_incorrectFiles->viewport()};
    for (OptionButton* option : m_correctOptions)
        popupSources.append(option);
    for (OptionButton* option : m_incorrectOptions)
        popupSources.append(option);
    for (QWidget* w : popupSources)
        w->installEventFilter(this);
}

void SoundSettingsDialog::loadSettings()
{
    ProgramState& s = m_ctx.state;

    // The controls are designed for the window's designed height; the elastic scaler stretches
    // them to the load height in the full-screen display.
    setOuterSizeTwips(this, kDesignWidth, kDesignHeight);
    // The layout is activated at the design size so that captureDesign records the controls'
    // designed geometry before any stretching. The scaler stays off in display mode 9.
    layout()->activate();
    m_scaler->captureDesign();
    m_scaler->setActive(s.DisplayMode != 9);

    // The dialog is then given its load height, and fixed at the resulting pixel size.
    setOuterSizeTwips(this, kDesignWidth, kLoadHeight);
    layout()->activate();
    // A fixed border: the user cannot size the dialog by dragging.
    setFixedSize(size());
    centerOverMainWindow(m_ctx, this, kDesignWidth, kLoadHeight, 400);

    // The working choices start as the stored sounds, and every picked-file marker is reset, so a
    // save with no changes stores the same values.
    s.CorrectSoundChoice = s.CorrectSound;
    s.IncorrectSoundChoice = s.IncorrectSound;
    m_correctFileOption = 0;
    m_incorrectFileOption = 0;
    s.CorrectSoundForce = 0;
    s.ActivityMode = 0;
    // Option clicks write the welcome value straight into state, so this copy is what an exit
    // without saving restores.
    m_keptWelcomeExitSounds = s.WelcomeExitSounds;

    // "99" maps to None (0) and "10" to Beep (1); anything else, including an empty value, selects
    // the file option (2).
    auto optionFor = [](const QString& sound) {
        return sound == kNone ? 0 : sound == kBeep ? 1 : 2;
    };
    m_correctOptions[std::size_t(optionFor(s.CorrectSound))]->select();
    m_incorrectOptions[std::size_t(optionFor(s.IncorrectSound))]->select();

    // Leading spaces are ignored, so " Yes" selects On. Any other value, including empty, selects
    // Off.
    QString welcome = s.WelcomeExitSounds;
    while (welcome.startsWith(QLatin1Char(' ')))
        welcome.remove(0, 1);
    m_welcomeOptions[welcome == QLatin1String("Yes") ? 0 : 1]->select();

    const QColor face = m_faceSwatch->palette().color(QPalette::Window);
    m_correctPanel->setBackColor(face);
    m_incorrectPanel->setBackColor(face);
    m_welcomePanel->setBackColor(face);

    // Lets the queued layout and palette changes run before the dialog is shown.
    shared::runEvents();
}

void SoundSettingsDialog::activate()
{
    shared::pointerNormal(m_ctx);
}

void SoundSettingsDialog::onCorrectOptionClicked(int index)
{
    ProgramState& s = m_ctx.state;
    // Selecting the file option leaves CorrectSoundChoice unchanged. The label shows the stored
    // sound only if it is a file name, because nothing has been picked yet.
    if (index == 2) {
        m_correctFileOption = 1;
        m_correctFileLabel->setText(isFileName(s.CorrectSound) ? s.CorrectSound : kNoneSelected);
    } else {
        s.CorrectSoundChoice = index == 0 ? kNone : kBeep;
        m_correctFileOption = 0;
        m_correctFileLabel->setText(kNoneSelected);
    }
    // The list and its test button work only while the file option is selected.
    m_correctFiles->setEnabled(index == 2);
    m_testCorrectButton->setEnabled(index == 2);
}

void SoundSettingsDialog::onIncorrectOptionClicked(int index)
{
    ProgramState& s = m_ctx.state;
    if (index == 2) {
        m_incorrectFileOption = 1;
        m_incorrectFileLabel->setText(isFileName(s.IncorrectSound) ? s.IncorrectSound
                                                                   : kNoneSelected);
    } else {
        s.IncorrectSoundChoice = index == 0 ? kNone : kBeep;
        m_incorrectFileOption = 0;
        m_incorrectFileLabel->setText(kNoneSelected);
    }
    m_incorrectFiles->setEnabled(index == 2);
    m_testIncorrectButton->setEnabled(index == 2);
}

// A file picked with the keys counts as one picked with the mouse: it is the one tried and
// saved, so it takes the force value and shows in the label at once.
void SoundSettingsDialog::onCorrectFileChosen()
{
    // Records the current list entry as the choice and sets CorrectSoundForce, which onSaveClicked
    // reads as "a file was picked on this side".
    m_ctx.state.CorrectSoundChoice = m_correctFiles->fileName();
    m_ctx.state.CorrectSoundForce = ProgramState::RightAnswerSoundTrial;
    m_correctFileLabel->setText(m_ctx.state.CorrectSoundChoice);
}

void SoundSettingsDialog::onCorrectFileMouseUp(Qt::MouseButton button)
{
    // Only a left release over a list that has a current file counts. The label then shows
    // whatever CorrectSoundChoice holds.
    if (button != Qt::LeftButton || m_correctFiles->fileName().isEmpty())
        return;
    m_ctx.state.CorrectSoundForce = ProgramState::RightAnswerSoundTrial;
    m_correctFileLabel->setText(m_ctx.state.CorrectSoundChoice);
}

void SoundSettingsDialog::onIncorrectFileChosen()
{
    m_ctx.state.IncorrectSoundChoice = m_incorrectFiles->fileName();
    // On this side ActivityMode is the picked-file marker: onSaveClicked compares it with 0, and
    // loadSettings and clearWorkingChoices reset it.
    m_ctx.state.ActivityMode = ProgramState::WrongAnswerSoundTrial;
    m_incorrectFileLabel->setText(m_ctx.state.IncorrectSoundChoice);
}

void SoundSettingsDialog::onIncorrectFileMouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || m_incorrectFiles->fileName().isEmpty())
        return;
    m_ctx.state.ActivityMode = ProgramState::WrongAnswerSoundTrial;
    m_incorrectFileLabel->setText(m_ctx.state.IncorrectSoundChoice);
}

void SoundSettingsDialog::onTestCorrectClicked()
{
    // Plays the correct-answer sound, then gives focus back to the list so the keys can go on
    // moving through the files.
    shared::playCorrectSound(m_ctx);
    m_correctFiles->setFocus();
}

void SoundSettingsDialog::onTestIncorrectClicked()
{
    shared::playIncorrectSound(m_ctx);
    m_incorrectFiles->setFocus();
}

void SoundSettingsDialog::onWelcomeOptionClicked(int index)
{
    m_ctx.state.WelcomeExitSounds = index == 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString SoundSettingsDialog::summaryWord(const QString& choice) const
{
    // Example: "10" becomes Beep, "99" becomes None, "ding.wav" stays as it is, and a value of
    // three characters or fewer, such as "ab", becomes an empty string.
    if (choice == kBeep)
        return QStringLiteral("Beep");
    if (choice == kNone)
        return QStringLiteral("None");
    return choice.size() > 3 ? choice : QString();
}

void SoundSettingsDialog::onSaveClicked()
{
    ProgramState& s = m_ctx.state;

    // A file option without a picked file keeps the stored sound.
    if (m_correctOptions[2]->isChecked() && s.CorrectSoundForce == 0)
        s.CorrectSoundChoice = s.CorrectSound;
    if (m_incorrectOptions[2]->isChecked() && s.ActivityMode == 0)
        s.IncorrectSoundChoice = s.IncorrectSound;

    // Nothing chosen at all (no settings stored yet, no file picked) means no sound. A choice the
    // user did make stands, also when nothing was stored before.
    if (s.CorrectSoundChoice.isEmpty()) {
        s.CorrectSoundChoice = kNone;
        s.CorrectSound = kNone;
        m_correctFileOption = 0;
    }
    if (s.IncorrectSoundChoice.isEmpty()) {
        s.IncorrectSoundChoice = kNone;
        s.IncorrectSound = kNone;
        m_incorrectFileOption = 0;
    }

    // With the file option selected after a file was picked, the picked file is what gets stored;
    // the preview and the summary show that same sound.
    if (s.CorrectSoundChoice != s.CorrectSound && m_correctFileOption == 1 &&
        !m_correctFiles->fileName().isEmpty())
        s.CorrectSoundChoice = m_correctFiles->fileName();
    if (s.IncorrectSoundChoice != s.IncorrectSound && m_incorrectFileOption == 1 &&
        !m_incorrectFiles->fileName().isEmpty())
        s.IncorrectSoundChoice = m_incorrectFiles->fileName();

    // These previews run before the question, so the user hears each chosen sound that is not
    // None. The welcome sound plays only when the welcome option is set to Yes.
    if (s.CorrectSoundChoice != kNone)
        shared::playCorrectSound(m_ctx);
    if (s.IncorrectSoundChoice != kNone)
        shared::playIncorrectSound(m_ctx);

    QString welcomeWord = QStringLiteral("Off");
    if (s.WelcomeExitSounds == QLatin1String("Yes")) {
        shared::playWelcomeSound(m_ctx);
        welcomeWord = QStringLiteral("On");
    }

    const QString text = QStringLiteral("Sound Settings are:") + CR +
                         QStringLiteral("If  Correct: ") + summaryWord(s.CorrectSoundChoice) + CR +
                         QStringLiteral("If Incorrect: ") + summaryWord(s.IncorrectSoundChoice) +
                         CR + QStringLiteral("Welcome/Exit Sounds: ") + welcomeWord + CR + CR +
                         QStringLiteral("Save Settings?");
    // Answering No leaves the dialog open with its working choices unchanged, so the user can
    // change them and save again.
    if (shared::messageBox(m_ctx, kSoundSettingsTitle, text, MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    // The stored sounds change only here, after the user agrees, and before storeSettings writes
    // them.
    s.CorrectSound = s.CorrectSoundChoice;
    s.IncorrectSound = s.IncorrectSoundChoice;
    storeSettings();
    close();
}

void SoundSettingsDialog::storeSettings()
{
    const ProgramState& s = m_ctx.state;
    const SettingsStore& store = m_ctx.settings;
    // One write for the three, so that an interrupted save never leaves half of them.
    const bool saved = store.writeStrings(
        SettingsFile::Quillon2, {{records::CorrectSoundSlot.record, s.CorrectSound},
                                 {records::IncorrectSoundSlot.record, s.IncorrectSound},
                                 {records::WelcomeExitSoundsSlot.record, s.WelcomeExitSounds}});
    // Copies kept by this save are reported whether or not the write succeeded, and before any
    // not-saved message.
    const QList<KeptCopy> copies = store.takeCopies();
    shared::reportKeptCopies(m_ctx, kSoundSettingsTitle, copies);
    if (saved)
        return;

    // The settings still apply for this run; the user should know they will not last.
    QString text = QStringLiteral("Your sound settings could not be saved.") + CR +
                   QStringLiteral("They will be used until you exit the program.") +
                   shared::noCopyLines(m_ctx, copies);
    // If either name is longer than 18 characters, the message adds a blank line and says how long
    // a name may be.
    if (s.CorrectSound.size() > kMaxStoredName || s.IncorrectSound.size() > kMaxStoredName)
        text += CR + QString(CR) + QStringLiteral("A sound file name can be at most ") +
                QString::number(kMaxStoredName) + QStringLiteral(" characters long.");
    shared::messageBox(m_ctx, kSoundSettingsTitle, text, MessageIcon::Information);
}

void SoundSettingsDialog::onExitWithoutSavingClicked()
{
    // Option clicks change WelcomeExitSounds while the dialog is open; this puts back the value it
    // had at load.
    m_ctx.state.WelcomeExitSounds = m_keptWelcomeExitSounds;
    close();
}

void SoundSettingsDialog::onExitChosen()
{
    close();
}

void SoundSettingsDialog::onHelpChosen()
{
    m_ctx.services.help->showTopic(1010);
}

void SoundSettingsDialog::clearWorkingChoices()
{
    ProgramState& s = m_ctx.state;
    s.CorrectSoundChoice.clear();
    s.IncorrectSoundChoice.clear();
    m_correctFileOption = 0;
    m_incorrectFileOption = 0;
    s.CorrectSoundForce = 0;
    s.ActivityMode = 0;
}

void SoundSettingsDialog::done(int result)
{
    // m_unloaded makes sure the working choices are cleared on the first done only, however many
    // times done is called.
    if (!m_unloaded) {
        m_unloaded = true;
        clearWorkingChoices();
    }
    QDialog::done(result);
}

void SoundSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc is the "E&xit Without Saving" button's, not the dialog's plain reject.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc clicks the exit button, so the welcome value is restored the same way as with the
        // button; F1 opens the same help topic as the Help item.
        m_exitButton->click();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        onHelpChosen();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SoundSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A right-button release over any watched widget opens the Options menu at the pointer and is
    // consumed. Every other event goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_optionsMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvel
