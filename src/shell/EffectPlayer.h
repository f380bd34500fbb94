#pragma once

#include <utility>
#include <variant>

#include "files/Effects.h"

namespace korvel {

class ActivityFrame;

// Carries out the common effects of a round's command in the window `frame` (sounds, boxes,
// waits, the pointer, the load-error protocol, closing).
void applyEffect(ActivityFrame& frame, const effects::CorrectSound&);
void applyEffect(ActivityFrame& frame, const effects::IncorrectSound& effect);
void applyEffect(ActivityFrame& frame, const effects::Beep&);
void applyEffect(ActivityFrame& frame, const effects::SoundFile& effect);
void applyEffect(ActivityFrame& frame, const effects::Wait& effect);
void applyEffect(ActivityFrame& frame, const effects::PauseAfterWrongAnswer&);
void applyEffect(ActivityFrame& frame, const effects::Pointer& effect);
void applyEffect(ActivityFrame& frame, const effects::Notice& effect);
void applyEffect(ActivityFrame& frame, const effects::AllDisplayed& effect);
void applyEffect(ActivityFrame& frame, const effects::LoadError& effect);
void applyEffect(ActivityFrame& frame, const effects::Close&);

// Carries out `list` in order: the common effects here, the activity's own kinds by `own`
// (callable with each of them). There is no form without `own`: a list with kinds of its own
// always names who takes them, so a kind nobody handles does not compile.
template <typename List, typename Own>
void applyEffects(ActivityFrame& frame, const List& list, Own&& own)
{
    for (const auto& effect : list) {
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (effects::isCommon<Item>) {
                    applyEffect(frame, item);
                } else {
                    own(item);
                }
            },
            effect);
    }
}

} // namespace korvel
