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
const QString kNone = QStringLiteral("99");
const QString kBeep = QStringLiteral("10");
const QString kNoneSelected = QStringLiteral("None Selected");
const QChar CR(13);
constexpr int kMaxStoredName = 18; // a RecordString of 20 bytes

bool isFileName(const QString& sound)
{
    return !sound.isEmpty() && sound != kNone && sound != kBeep;
}

void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenu();
    layout->setMenuBar(m_menuBar);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Form2Client"));
    layout->addWidget(m_client);

    buildAnswerSides();
    buildWelcomeArea();
    buildButtons();
    connectControls();
    listenForPopupClicks();
}

void SoundSettingsDialog::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    m_mO = m_menuBar->addMenu(QStringLiteral("&Options"));
    m_mO->setObjectName(QStringLiteral("mO"));
    m_mOSE = m_mO->addAction(QStringLiteral("Save &New Settings && Exit"));
    m_mOSE->setObjectName(QStringLiteral("mOSE"));
    m_mOE = m_mO->addAction(QStringLiteral("E&xit Without Saving"));
    m_mOE->setObjectName(QStringLiteral("mOE"));
    m_mH = m_menuBar->addAction(QStringLiteral("&Help"));
    m_mH->setObjectName(QStringLiteral("mH"));
}

void SoundSettingsDialog::buildAnswerSides()
{
    // The two answer sides are alike but for their names, captions and patterns.
    struct Side {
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
    const Side sides[] = {
        {m_Panel3D1, m_Frame3D1, m_Option3D1, m_File1, m_Command3, m_Label3, "Panel3D1", "Frame3D1",
         QStringLiteral("Sound When &Correct"), "Option3D1", QStringLiteral("None"), "File1",
         QStringLiteral("*.wav"), "Command3", QStringLiteral("&Test Sound"), "Label3", 120},
        {m_Panel3D2, m_Frame3D2, m_Option3D2, m_File2, m_Command4, m_Label1, "Panel3D2", "Frame3D2",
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
    m_SSPanel1 = new Panel3D(m_client);
    m_SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    place(m_SSPanel1, 120, 4200, 7410, 870);
    m_SSFrame1 = new Frame3D(QStringLiteral("&Welcome/Exit Program Sounds"), m_SSPanel1);
    m_SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    place(m_SSFrame1, 90, 45, 7230, 780);
    const QString welcomeCaptions[] = {QStringLiteral("On"), QStringLiteral("Off")};
    for (int k = 0; k < 2; ++k) {
        auto* option = new OptionButton(welcomeCaptions[k], m_SSFrame1);
        option->setObjectName(QStringLiteral("SSOption1_") + QString::number(k));
        option->setIndex(k);
        place(option, 1800 + 2400 * k, 360, 1500, 285);
        m_SSOption1[std::size_t(k)] = option;
    }
}

void SoundSettingsDialog::buildButtons()
{
    m_Command1 = new Command3D(QStringLiteral("Save &New Settings && Exit"), m_client);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    place(m_Command1, 120, 5250, 3600, 480);
    m_Command2 = new Command3D(QStringLiteral("E&xit Without Saving"), m_client);
    m_Command2->setObjectName(QStringLiteral("Command2"));
    place(m_Command2, 3930, 5250, 3600, 480);

    m_Frame1 = new QFrame(m_client);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    m_Frame1->hide();

    m_vsElasticLight1 = new ElasticScaler(m_client);
    m_vsElasticLight1->setObjectName(QStringLiteral("vsElasticLight1"));
}

void SoundSettingsDialog::connectControls()
{
    for (int k = 0; k < 3; ++k) {
        connect(m_Option3D1[std::size_t(k)], &OptionButton::optionClicked, this,
                [this, k] { onCorrectOptionClicked(k); });
        connect(m_Option3D2[std::size_t(k)], &OptionButton::optionClicked, this,
                [this, k] { onIncorrectOptionClicked(k); });
    }
    for (int k = 0; k < 2; ++k)
        connect(m_SSOption1[std::size_t(k)], &OptionButton::optionClicked, this,
                [this, k] { onWelcomeOptionClicked(k); });
    connect(m_File1, &SoundFileList::fileClicked, this, &SoundSettingsDialog::onCorrectFileChosen);
    connect(m_File1, &SoundFileList::fileMouseUp, this,
            [this](Qt::MouseButton b) { onCorrectFileMouseUp(b); });
    connect(m_File1, &SoundFileList::fileDoubleClicked, this,
            &SoundSettingsDialog::onCorrectFileChosen);
    connect(m_File2, &SoundFileList::fileClicked, this,
            &SoundSettingsDialog::onIncorrectFileChosen);
    connect(m_File2, &SoundFileList::fileMouseUp, this,
            [this](Qt::MouseButton b) { onIncorrectFileMouseUp(b); });
    connect(m_File2, &SoundFileList::fileDoubleClicked, this,
            &SoundSettingsDialog::onIncorrectFileChosen);
    connect(m_Command1, &QPushButton::clicked, this, &SoundSettingsDialog::onSaveClicked);
    connect(m_Command2, &QPushButton::clicked, this,
            &SoundSettingsDialog::onExitWithoutSavingClicked);
    connect(m_Command3, &QPushButton::clicked, this, &SoundSettingsDialog::onTestCorrectClicked);
    connect(m_Command4, &QPushButton::clicked, this, &SoundSettingsDialog::onTestIncorrectClicked);
    connect(m_mOSE, &QAction::triggered, this, &SoundSettingsDialog::onSaveClicked);
    connect(m_mOE, &QAction::triggered, this, &SoundSettingsDialog::onExitChosen);
    connect(m_mH, &QAction::triggered, this, &SoundSettingsDialog::onHelpChosen);
}

void SoundSettingsDialog::listenForPopupClicks()
{
    // Right-button release pops up the Options menu over these (the welcome options excepted).
    QList<QWidget*> popupSources = {
        this,       m_client,   m_Command1, m_Command2, m_Command3,          m_Command4,
        m_File1,    m_File2,    m_Label1,   m_Label3,   m_Panel3D1,          m_Panel3D2,
        m_SSPanel1, m_Frame3D1, m_Frame3D2, m_SSFrame1, m_File1->viewport(), m_File2->viewport()};
    for (OptionButton* option : m_Option3D1)
        popupSources.append(option);
    for (OptionButton* option : m_Option3D2)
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
    layout()->activate();
    m_vsElasticLight1->captureDesign();
    m_vsElasticLight1->setActive(s.DisplayMode != 9);

    setOuterSizeTwips(this, kDesignWidth, kLoadHeight);
    layout()->activate();
    // A fixed border: the user cannot size the dialog by dragging.
    setFixedSize(size());
    centerOverMainWindow(m_ctx, this, kDesignWidth, kLoadHeight, 400);

    s.CorrectSoundChoice = s.CorrectSound;
    s.IncorrectSoundChoice = s.IncorrectSound;
    m_correctFileOption = 0;
    m_incorrectFileOption = 0;
    s.CorrectSoundForce = 0;
    s.ActivityMode = 0;
    m_keptWelcomeExitSounds = s.WelcomeExitSounds;

    auto optionFor = [](const QString& sound) {
        return sound == kNone ? 0 : sound == kBeep ? 1 : 2;
    };
    m_Option3D1[std::size_t(optionFor(s.CorrectSound))]->select();
    m_Option3D2[std::size_t(optionFor(s.IncorrectSound))]->select();

    QString welcome = s.WelcomeExitSounds;
    while (welcome.startsWith(QLatin1Char(' ')))
        welcome.remove(0, 1);
    m_SSOption1[welcome == QLatin1String("Yes") ? 0 : 1]->select();

    const QColor face = m_Frame1->palette().color(QPalette::Window);
    m_Panel3D1->setBackColor(face);
    m_Panel3D2->setBackColor(face);
    m_SSPanel1->setBackColor(face);

    shared::runEvents();
}

void SoundSettingsDialog::activate()
{
    shared::pointerNormal(m_ctx);
}

void SoundSettingsDialog::onCorrectOptionClicked(int index)
{
    ProgramState& s = m_ctx.state;
    if (index == 2) {
        m_correctFileOption = 1;
        m_Label3->setText(isFileName(s.CorrectSound) ? s.CorrectSound : kNoneSelected);
    } else {
        s.CorrectSoundChoice = index == 0 ? kNone : kBeep;
        m_correctFileOption = 0;
        m_Label3->setText(kNoneSelected);
    }
    m_File1->setEnabled(index == 2);
    m_Command3->setEnabled(index == 2);
}

void SoundSettingsDialog::onIncorrectOptionClicked(int index)
{
    ProgramState& s = m_ctx.state;
    if (index == 2) {
        m_incorrectFileOption = 1;
        m_Label1->setText(isFileName(s.IncorrectSound) ? s.IncorrectSound : kNoneSelected);
    } else {
        s.IncorrectSoundChoice = index == 0 ? kNone : kBeep;
        m_incorrectFileOption = 0;
        m_Label1->setText(kNoneSelected);
    }
    m_File2->setEnabled(index == 2);
    m_Command4->setEnabled(index == 2);
}

// A file picked with the keys counts as one picked with the mouse: it is the one tried and
// saved, so it takes the force value and shows in the label at once.
void SoundSettingsDialog::onCorrectFileChosen()
{
    m_ctx.state.CorrectSoundChoice = m_File1->fileName();
    m_ctx.state.CorrectSoundForce = ProgramState::RightAnswerSoundTrial;
    m_Label3->setText(m_ctx.state.CorrectSoundChoice);
}

void SoundSettingsDialog::onCorrectFileMouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || m_File1->fileName().isEmpty())
        return;
    m_ctx.state.CorrectSoundForce = ProgramState::RightAnswerSoundTrial;
    m_Label3->setText(m_ctx.state.CorrectSoundChoice);
}

void SoundSettingsDialog::onIncorrectFileChosen()
{
    m_ctx.state.IncorrectSoundChoice = m_File2->fileName();
    m_ctx.state.ActivityMode = ProgramState::WrongAnswerSoundTrial;
    m_Label1->setText(m_ctx.state.IncorrectSoundChoice);
}

void SoundSettingsDialog::onIncorrectFileMouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || m_File2->fileName().isEmpty())
        return;
    m_ctx.state.ActivityMode = ProgramState::WrongAnswerSoundTrial;
    m_Label1->setText(m_ctx.state.IncorrectSoundChoice);
}

void SoundSettingsDialog::onTestCorrectClicked()
{
    shared::playCorrectSound(m_ctx);
    m_File1->setFocus();
}

void SoundSettingsDialog::onTestIncorrectClicked()
{
    shared::playIncorrectSound(m_ctx);
    m_File2->setFocus();
}

void SoundSettingsDialog::onWelcomeOptionClicked(int index)
{
    m_ctx.state.WelcomeExitSounds = index == 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString SoundSettingsDialog::summaryWord(const QString& choice) const
{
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
    if (m_Option3D1[2]->isChecked() && s.CorrectSoundForce == 0)
        s.CorrectSoundChoice = s.CorrectSound;
    if (m_Option3D2[2]->isChecked() && s.ActivityMode == 0)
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
        !m_File1->fileName().isEmpty())
        s.CorrectSoundChoice = m_File1->fileName();
    if (s.IncorrectSoundChoice != s.IncorrectSound && m_incorrectFileOption == 1 &&
        !m_File2->fileName().isEmpty())
        s.IncorrectSoundChoice = m_File2->fileName();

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
    if (shared::messageBox(m_ctx, QStringLiteral("Sound Settings"), text, MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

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
    if (saved)
        return;

    // The settings still apply for this run; the user should know they will not last.
    QString text = QStringLiteral("Your sound settings could not be saved.") + CR +
                   QStringLiteral("They will be used until you exit the program.");
    if (s.CorrectSound.size() > kMaxStoredName || s.IncorrectSound.size() > kMaxStoredName)
        text += CR + QString(CR) + QStringLiteral("A sound file name can be at most ") +
                QString::number(kMaxStoredName) + QStringLiteral(" characters long.");
    shared::messageBox(m_ctx, QStringLiteral("Sound Settings"), text, MessageIcon::Information);
}

void SoundSettingsDialog::onExitWithoutSavingClicked()
{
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
        m_Command2->click();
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
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_mO->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvel
