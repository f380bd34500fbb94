#pragma once

#include <QString>
#include <type_traits>
#include <variant>
#include <vector>

namespace korvel {

// What a round's command asks of its window besides drawing the new state: sounds, boxes, waits,
// the pointer, closing. A command returns them in the order they must happen, and the window
// carries them out in that order (the shell's applyEffects does the common ones below; an
// activity adds its own kinds, such as a row for its performance report).
namespace effects {

struct CorrectSound {};
struct IncorrectSound {
    // A sound file that cannot be played still takes as long as it would have: the pause the
    // window takes after it is timed by the sound.
    bool keepsItsLength = false;
};
struct Beep {};
// A sound file of the program folder, by name (the default sound when the file is missing).
struct SoundFile {
    QString name;
};
// Busy until the clock's second has advanced by this many (1 or 2), processing no events.
struct Wait {
    int seconds = 1;
};
// The pause after a wrong answer: one second while the pointer is the no-drop shape and the
// wrong-answer sound is the beep or none, then the default pointer.
struct PauseAfterWrongAnswer {};
enum class PointerShape { Normal, Busy, NoDrop };
struct Pointer {
    PointerShape shape = PointerShape::Normal;
};
// A box with one OK button and the information icon, or the exclamation icon with `warning`;
// `beepFirst` beeps before it shows.
struct Notice {
    QString title;
    QString text;
    bool warning = false;
    bool beepFirst = false;
};
// The "Activity Information" box that says every item of the pool was shown ("Questions", ...).
struct AllDisplayed {
    QString items;
    bool beepFirst = true;
};
// The "Loading Error" protocol: the beep, the box (naming the place when known), then the
// load-error mode. Without the beep (the thoughts window's form) the mode is set before the box.
struct LoadError {
    QString place;
    bool beepFirst = true;
};
// The window closes (its unload runs once, as when the family closes it).
struct Close {};

template <typename T>
inline constexpr bool isCommon =
    std::is_same_v<T, CorrectSound> || std::is_same_v<T, IncorrectSound> ||
    std::is_same_v<T, Beep> || std::is_same_v<T, SoundFile> || std::is_same_v<T, Wait> ||
    std::is_same_v<T, PauseAfterWrongAnswer> || std::is_same_v<T, Pointer> ||
    std::is_same_v<T, Notice> || std::is_same_v<T, AllDisplayed> || std::is_same_v<T, LoadError> ||
    std::is_same_v<T, Close>;

} // namespace effects

// One effect: a common one or one of the activity's own kinds.
template <typename... Own>
using Effect =
    std::variant<effects::CorrectSound, effects::IncorrectSound, effects::Beep, effects::SoundFile,
                 effects::Wait, effects::PauseAfterWrongAnswer, effects::Pointer, effects::Notice,
                 effects::AllDisplayed, effects::LoadError, effects::Close, Own...>;

// What one command returns, in order.
template <typename... Own> using Effects = std::vector<Effect<Own...>>;

// True when `list` holds an effect of kind T (for tests and for a window that must know before it
// applies them, such as whether the round closes the window).
template <typename T, typename List> bool hasEffect(const List& list)
{
    for (const auto& effect : list) {
        if (std::holds_alternative<T>(effect)) {
            return true;
        }
    }
    return false;
}

} // namespace korvel
