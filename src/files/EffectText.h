#pragma once

#include <QString>
#include <QStringList>
#include <variant>

#include "files/Effects.h"

// One printable form of effects, for tests and for the log of a failed one: each effect as a short
// word with its values, a list as its words in order. An activity gives each of its own kinds a
// `describe` beside the kind, in the kind's namespace, where these find it.
namespace korvel::effects {

inline QString describe(const CorrectSound&)
{
    return QStringLiteral("correct");
}
inline QString describe(const IncorrectSound& e)
{
    return e.keepsItsLength ? QStringLiteral("incorrect(timed)") : QStringLiteral("incorrect");
}
inline QString describe(const Beep&)
{
    return QStringLiteral("beep");
}
inline QString describe(const SoundFile& e)
{
    return QStringLiteral("sound(%1)").arg(e.name);
}
inline QString describe(const Wait& e)
{
    return QStringLiteral("wait(%1)").arg(e.seconds);
}
inline QString describe(const PauseAfterWrongAnswer&)
{
    return QStringLiteral("pause");
}
inline QString describe(const Pointer& e)
{
    switch (e.shape) {
    case PointerShape::Busy:
        return QStringLiteral("pointer(busy)");
    case PointerShape::NoDrop:
        return QStringLiteral("pointer(nodrop)");
    case PointerShape::Normal:
        break;
    }
    return QStringLiteral("pointer");
}
inline QString describe(const Notice& e)
{
    return QStringLiteral("notice(%1%2|%3|%4)")
        .arg(e.beepFirst ? QStringLiteral("beep ") : QString(),
             e.warning ? QStringLiteral("!") : QStringLiteral("i"), e.title, e.text);
}
inline QString describe(const AllDisplayed& e)
{
    return QStringLiteral("all(%1)").arg(e.items);
}
inline QString describe(const LoadError& e)
{
    return (e.beepFirst ? QStringLiteral("loadError(%1)") : QStringLiteral("quietLoadError(%1)"))
        .arg(e.place);
}
inline QString describe(const Close&)
{
    return QStringLiteral("close");
}

// One effect of any list: the common kinds above, an activity's own through its `describe`.
template <typename... Own> QString describe(const Effect<Own...>& effect)
{
    return std::visit([](const auto& e) { return describe(e); }, effect);
}

// A list as its effects' words in order, one blank apart.
template <typename... Own> QString describe(const Effects<Own...>& list)
{
    QStringList words;
    words.reserve(qsizetype(list.size()));
    for (const auto& effect : list)
        words << describe(effect);
    return words.join(QLatin1Char(' '));
}

} // namespace korvel::effects
