#pragma once

#include <QString>

#include "platform/Services.h"

namespace korvel {

class AppContext;

// The shared procedures of the module KORVELACT, called directly by every window.
namespace shared {

// Lets queued window events run once ("events run").
void RunEvents();

MessageAnswer MessageBox(AppContext& ctx, const QString& title, const QString& text,
                         MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                         int defaultButton = 0);

// Default pointer, beep, the "Loading Error" box. The caller then sets ActivityMode to 19.
void ShowLoadingError(AppContext& ctx);
// The load-error protocol in one call: ShowLoadingError, then ActivityMode := 19.
void LoadErrorProtocol(AppContext& ctx);
// Default pointer, beep, then the "Activity Information" box naming the pool twice.
void ShowAllDisplayed(AppContext& ctx, const QString& items);
// The same box without the beep.
void ShowAllDisplayedQuiet(AppContext& ctx, const QString& items);
QString AllDisplayedText(const QString& items);

void PointerBusy(AppContext& ctx);
void PointerNormal(AppContext& ctx);
void PointerNoDrop(AppContext& ctx);

void PlayCorrectSound(AppContext& ctx);
void PlayIncorrectSound(AppContext& ctx);

// Return when the clock's second has advanced by one / two (across 59 -> 0), busy and processing
// no events; a wait that misses its second ends after target + 1 seconds at the latest.
void WaitOneSecond(AppContext& ctx);
void WaitTwoSeconds(AppContext& ctx);

void ShowColorConflict(AppContext& ctx);
// The first box of every colour option: Yes opens the colour dialog, No takes the system default
// colour, Cancel changes nothing.
MessageAnswer AskColorChoice(AppContext& ctx, const QString& title);

void PlayWelcomeSound(AppContext& ctx);
void PlayExitSound(AppContext& ctx);

// The pause after a wrong answer in the question windows: while the pointer is still the no-drop
// shape and the wrong-answer sound is the beep or none, one second; then the default pointer.
void WrongAnswerPause(AppContext& ctx);

// Plays a sound file of the program folder by name (the default sound when there is none);
// false when the play call itself failed.
bool PlaySoundFile(AppContext& ctx, const QString& name);

// An item 1..n drawn uniformly: Int(n x r + 1).
int RandomItem(AppContext& ctx, int n);

} // namespace shared
} // namespace korvel
