#include "SharedProcedures.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/WavFile.h"
#include "shell/AppContext.h"

namespace korvel::shared {

namespace {
const QChar CR(13);

void waitForSeconds(AppContext& ctx, int target)
{
    Clock& clock = *ctx.services.clock;
    clock.beginWait();
    const int start = clock.currentSecond();
    const qint64 deadline = clock.monotonicMs() + qint64(target + 1) * 1000;
    while ((clock.currentSecond() - start + 60) % 60 < target) {
        if (clock.monotonicMs() >= deadline)
            break;
        clock.sleepBriefly();
    }
}

// Busy for `seconds` of the monotonic clock, processing no events.
void waitForLength(AppContext& ctx, double seconds)
{
    Clock& clock = *ctx.services.clock;
    clock.beginWait();
    const qint64 end = clock.monotonicMs() + qint64(seconds * 1000);
    while (clock.monotonicMs() < end)
        clock.sleepBriefly();
}

void playRandomSound(AppContext& ctx, const QString& stem, int count)
{
    runEvents();
    ctx.services.random->reseed();
    const int n = randomItem(ctx, count);
    playSoundFile(ctx, stem + QString::number(n) + QStringLiteral(".wa1"));
}
} // namespace

namespace {
int activationDepth = 0;
} // namespace

void runEvents()
{
    if (activationDepth > 0)
        QCoreApplication::sendPostedEvents();
    else
        QCoreApplication::processEvents();
}

ActivationEvents::ActivationEvents()
{
    ++activationDepth;
}

ActivationEvents::~ActivationEvents()
{
    --activationDepth;
}

MessageAnswer messageBox(AppContext& ctx, const QString& title, const QString& text,
                         MessageIcon icon, MessageButtons buttons, int defaultButton)
{
    return ctx.services.messageBox->show({title, text, icon, buttons, defaultButton});
}

QString loadingErrorText(const QString& place)
{
    QString text =
        QStringLiteral("The files used by this activity cannot be loaded.  Either the files are "
                       "missing or corrupted.  Please re-install the program, if error continues, "
                       "you may have a bad install disk(s), please write us and tell us what has "
                       "occurred and we will send you a new disk(s).");
    if (!place.isEmpty())
        text += QString(CR) + CR + place;
    return text;
}

void showLoadingError(AppContext& ctx, const QString& place)
{
    pointerNormal(ctx);
    ctx.services.sound->beep();
    messageBox(ctx, QStringLiteral("Loading Error"), loadingErrorText(place),
               MessageIcon::Critical);
}

void loadErrorProtocol(AppContext& ctx, const QString& place)
{
    showLoadingError(ctx, place);
    ctx.state.ActivityMode = ProgramState::LoadError;
}

QString allDisplayedText(const QString& items)
{
    return QStringLiteral("All ") + items + QStringLiteral(" have been displayed!") + CR +
           QStringLiteral("Program will begin randomly selecting ") + CR +
           QStringLiteral("from all ") + items + QStringLiteral(" again.");
}

void showAllDisplayed(AppContext& ctx, const QString& items)
{
    pointerNormal(ctx);
    ctx.services.sound->beep();
    messageBox(ctx, QStringLiteral("Activity Information"), allDisplayedText(items),
               MessageIcon::Information);
}

void showAllDisplayedQuiet(AppContext& ctx, const QString& items)
{
    pointerNormal(ctx);
    messageBox(ctx, QStringLiteral("Activity Information"), allDisplayedText(items),
               MessageIcon::Information);
}

void pointerBusy(AppContext& ctx)
{
    ctx.services.pointer->setShape(PointerShape::Hourglass);
}

void pointerNormal(AppContext& ctx)
{
    ctx.services.pointer->setShape(PointerShape::Arrow);
}

void pointerNoDrop(AppContext& ctx)
{
    ctx.services.pointer->setShape(PointerShape::NoDrop);
}

bool playSoundFile(AppContext& ctx, const QString& name)
{
    const QString path = ctx.folder.find(name);
    return path.isEmpty() ? ctx.services.sound->playDefault() : ctx.services.sound->playFile(path);
}

void playCorrectSound(AppContext& ctx)
{
    const ProgramState& s = ctx.state;
    if (s.CorrectSoundForce != ProgramState::RightAnswerSoundTrial) {
        if (s.CorrectSound == ProgramState::SoundBeep ||
            s.CorrectSoundChoice == ProgramState::SoundBeep) {
            ctx.services.sound->beep();
            return;
        }
        if (s.CorrectSound == ProgramState::SoundNone ||
            s.CorrectSoundChoice == ProgramState::SoundNone)
            return;
    }
    playSoundFile(ctx, s.CorrectSoundChoice.isEmpty() ? s.CorrectSound : s.CorrectSoundChoice);
}

void playIncorrectSound(AppContext& ctx, bool keepsItsLength)
{
    const ProgramState& s = ctx.state;
    if (s.ActivityMode != ProgramState::WrongAnswerSoundTrial) {
        if (s.IncorrectSound == ProgramState::SoundBeep ||
            s.IncorrectSoundChoice == ProgramState::SoundBeep) {
            ctx.services.sound->beep();
            return;
        }
        if (s.IncorrectSound == ProgramState::SoundNone ||
            s.IncorrectSoundChoice == ProgramState::SoundNone)
            return;
    }
    const QString name =
        s.IncorrectSoundChoice.isEmpty() ? s.IncorrectSound : s.IncorrectSoundChoice;
    if (playSoundFile(ctx, name))
        return;
    ctx.services.sound->beep();
    if (keepsItsLength)
        waitForLength(ctx, playingSeconds(ctx.folder.find(name)));
}

void waitOneSecond(AppContext& ctx)
{
    waitForSeconds(ctx, 1);
}

void waitTwoSeconds(AppContext& ctx)
{
    waitForSeconds(ctx, 2);
}

void waitWholeSeconds(AppContext& ctx, int seconds)
{
    waitForLength(ctx, seconds);
}

void showColorConflict(AppContext& ctx)
{
    messageBox(ctx, QStringLiteral("Color Conflict"),
               QStringLiteral("Selected Color would cause a conflict with Text and Background "
                              "Colors!"),
               MessageIcon::Critical);
}

bool reportSettingNotSaved(AppContext& ctx, bool saved, const QString& title,
                           const QString& subject)
{
    return reportSettingNotSaved(ctx, saved, title, subject, ctx.settings.takeCopies());
}

bool reportSettingNotSaved(AppContext& ctx, bool saved, const QString& title,
                           const QString& subject, const QList<KeptCopy>& copies)
{
    reportKeptCopies(ctx, title, copies);
    if (!saved)
        messageBox(ctx, title,
                   subject + QStringLiteral(" could not be saved.") + CR +
                       QStringLiteral("It will be used until you exit the program.") +
                       noCopyLines(ctx, copies),
                   MessageIcon::Information);
    return saved;
}

void reportKeptCopy(AppContext& ctx, const QString& title, const KeptCopy& copy)
{
    messageBox(
        ctx, title,
        keptCopyText(shownFileName(ctx, copy.file), shownFileName(ctx, copy.copy), copy.reason),
        MessageIcon::Information);
}

void reportKeptCopies(AppContext& ctx, const QString& title, const QList<KeptCopy>& copies)
{
    QStringList told;
    for (const KeptCopy& copy : copies) {
        if (!copy.copy.isEmpty() && !told.contains(copy.copy)) {
            told.append(copy.copy);
            reportKeptCopy(ctx, title, copy);
        }
    }
}

QString noCopyLines(const AppContext& ctx, const QList<KeptCopy>& copies)
{
    QStringList files;
    QString lines;
    for (const KeptCopy& copy : copies) {
        if (copy.copy.isEmpty() && !files.contains(copy.file)) {
            files.append(copy.file);
            lines += CR + noCopyKeptText(shownFileName(ctx, copy.file));
        }
    }
    return lines;
}

QString shownFileName(const AppContext& ctx, const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() == ctx.folder.path() ? info.fileName() : path;
}

bool reportTopToolbarSaved(AppContext& ctx, bool saved)
{
    return reportSettingNotSaved(ctx, saved, QStringLiteral("Top Toolbar"),
                                 QStringLiteral("The top toolbar setting"));
}

bool reportColorsSaved(AppContext& ctx, bool saved)
{
    return reportSettingNotSaved(ctx, saved, QStringLiteral("Color Changes"),
                                 QStringLiteral("The color change"));
}

void reportSideToolbarsCopies(AppContext& ctx)
{
    reportKeptCopies(ctx, QStringLiteral("Side Toolbars"), ctx.settings.takeCopies());
}

MessageAnswer askColorChoice(AppContext& ctx, const QString& title)
{
    return messageBox(ctx, title,
                      QStringLiteral("Select New Color or Use System Default Color?") + CR + CR +
                          QStringLiteral("Yes = Color Selection Panel will appear.") + CR +
                          QStringLiteral("No = Current System Default Color will be selected."),
                      MessageIcon::Information, MessageButtons::YesNoCancel);
}

void playWelcomeSound(AppContext& ctx)
{
    playRandomSound(ctx, QStringLiteral("Start"), 8);
}

void playExitSound(AppContext& ctx)
{
    playRandomSound(ctx, QStringLiteral("GEnd"), 11);
}

void pauseAfterWrongAnswer(AppContext& ctx)
{
    if (ctx.services.pointer->shape() == PointerShape::NoDrop &&
        (ctx.state.IncorrectSound == ProgramState::SoundBeep ||
         ctx.state.IncorrectSound == ProgramState::SoundNone))
        waitOneSecond(ctx);
    pointerNormal(ctx);
}

int randomItem(AppContext& ctx, int n)
{
    const int item = int(n * ctx.services.random->next() + 1);
    return qBound(1, item, qMax(1, n));
}

} // namespace korvel::shared
