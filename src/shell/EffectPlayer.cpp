#include "shell/EffectPlayer.h"

#include "shell/ActivityFrame.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel {

void applyEffect(ActivityFrame& frame, const effects::CorrectSound&)
{
    shared::playCorrectSound(frame.context());
}

void applyEffect(ActivityFrame& frame, const effects::IncorrectSound& effect)
{
    shared::playIncorrectSound(frame.context(), effect.keepsItsLength);
}

void applyEffect(ActivityFrame& frame, const effects::Beep&)
{
    frame.context().services.sound->beep();
}

void applyEffect(ActivityFrame& frame, const effects::SoundFile& effect)
{
    shared::playSoundFile(frame.context(), effect.name);
}

void applyEffect(ActivityFrame& frame, const effects::Wait& effect)
{
    if (effect.seconds >= 2) {
        shared::waitTwoSeconds(frame.context());
    } else {
        shared::waitOneSecond(frame.context());
    }
}

void applyEffect(ActivityFrame& frame, const effects::PauseAfterWrongAnswer&)
{
    shared::pauseAfterWrongAnswer(frame.context());
}

void applyEffect(ActivityFrame& frame, const effects::Pointer& effect)
{
    switch (effect.shape) {
    case effects::PointerShape::Normal:
        shared::pointerNormal(frame.context());
        break;
    case effects::PointerShape::Busy:
        shared::pointerBusy(frame.context());
        break;
    case effects::PointerShape::NoDrop:
        shared::pointerNoDrop(frame.context());
        break;
    }
}

void applyEffect(ActivityFrame& frame, const effects::Notice& effect)
{
    if (effect.beepFirst) {
        frame.context().services.sound->beep();
    }
    shared::messageBox(frame.context(), effect.title, effect.text,
                       effect.warning ? MessageIcon::Exclamation : MessageIcon::Information);
}

void applyEffect(ActivityFrame& frame, const effects::AllDisplayed& effect)
{
    if (effect.beepFirst) {
        shared::showAllDisplayed(frame.context(), effect.items);
    } else {
        shared::showAllDisplayedQuiet(frame.context(), effect.items);
    }
}

void applyEffect(ActivityFrame& frame, const effects::LoadError& effect)
{
    if (effect.beepFirst) {
        shared::loadErrorProtocol(frame.context(), effect.place);
        return;
    }
    AppContext& ctx = frame.context();
    ctx.state.ActivityMode = ProgramState::LoadError;
    shared::pointerNormal(ctx);
    shared::messageBox(ctx, QStringLiteral("Loading Error"), shared::loadingErrorText(effect.place),
                       MessageIcon::Critical);
}

void applyEffect(ActivityFrame& frame, const effects::Close&)
{
    frame.close();
}

} // namespace korvel
