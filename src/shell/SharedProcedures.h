#pragma once

#include <QList>
#include <QString>

#include "files/FileSave.h"
#include "platform/Services.h"

namespace korvel {

class AppContext;

// The shared procedures of the module KORVELACT, called directly by every window.
namespace shared {

// Lets queued window events run once ("events run").
void runEvents();

// While one lives, events run during a window's activation leave the window system's paints
// for later: the program's own queued events (layouts, updates, queued calls) still run, and the
// window is drawn once, as its activation leaves it. Painting the half-activated window drew it
// twice, the second time only after the display had taken the first picture.
class ActivationEvents {
public:
    ActivationEvents();
    ~ActivationEvents();
    ActivationEvents(const ActivationEvents&) = delete;
    ActivationEvents& operator=(const ActivationEvents&) = delete;
};

MessageAnswer messageBox(AppContext& ctx, const QString& title, const QString& text,
                         MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                         int defaultButton = 0);

// Default pointer, beep, the "Loading Error" box. The caller then sets ActivityMode to LoadError.
// With a place ("Tln10.Fil, record 46") the box also names where the content failed to load.
void showLoadingError(AppContext& ctx, const QString& place = QString());
// The load-error protocol in one call: showLoadingError, then ActivityMode := LoadError.
void loadErrorProtocol(AppContext& ctx, const QString& place = QString());
// The text of the "Loading Error" box, with the place after a blank line when there is one.
QString loadingErrorText(const QString& place = QString());
// Default pointer, beep, then the "Activity Information" box naming the pool twice.
void showAllDisplayed(AppContext& ctx, const QString& items);
// The same box without the beep.
void showAllDisplayedQuiet(AppContext& ctx, const QString& items);
QString allDisplayedText(const QString& items);

void pointerBusy(AppContext& ctx);
void pointerNormal(AppContext& ctx);
void pointerNoDrop(AppContext& ctx);

void playCorrectSound(AppContext& ctx);
// With `keepsItsLength`, a sound file that cannot be played (no sound server) still takes as
// long as it would have played.
void playIncorrectSound(AppContext& ctx, bool keepsItsLength = false);

// Return when the clock's second has advanced by one / two (across 59 -> 0), busy and processing
// no events; a wait that misses its second ends after target + 1 seconds at the latest.
void waitOneSecond(AppContext& ctx);
void waitTwoSeconds(AppContext& ctx);
// Return after `seconds` whole seconds of the monotonic clock, busy and processing no events: a
// pause that must last its whole length, wherever in the clock's second it begins.
void waitWholeSeconds(AppContext& ctx, int seconds);

void showColorConflict(AppContext& ctx);
// Says that a setting changed by the user could not be stored (`subject`: "The program display"),
// and that it holds until the program ends. Does nothing when `saved`; returns `saved`. First it
// tells of the copies the settings store noted since (reportKeptCopies), and a message of a save
// refused for want of a copy says so. The second form tells of `copies` instead (a file of
// another store).
bool reportSettingNotSaved(AppContext& ctx, bool saved, const QString& title,
                           const QString& subject);
bool reportSettingNotSaved(AppContext& ctx, bool saved, const QString& title,
                           const QString& subject, const QList<KeptCopy>& copies);
// The same for the stored state of the top toolbar (removed or shown) and for panel colours.
bool reportTopToolbarSaved(AppContext& ctx, bool saved);
bool reportColorsSaved(AppContext& ctx, bool saved);
// The side toolbars' stored state says nothing when it cannot be saved; the copies its save kept
// are told all the same.
void reportSideToolbarsCopies(AppContext& ctx);
// Tells the family that a save kept a copy of a file it could not read as its own (or that was
// too large for its kind) and names the copy: one box titled `title`, in the style of the
// window's save messages.
void reportKeptCopy(AppContext& ctx, const QString& title, const KeptCopy& copy);
// reportKeptCopy for each of `copies` that was kept, once each.
void reportKeptCopies(AppContext& ctx, const QString& title, const QList<KeptCopy>& copies);
// What a not-saved message adds for each of `copies` that could not be kept: a line per file,
// each after a line break (noCopyKeptText); empty when none.
QString noCopyLines(const AppContext& ctx, const QList<KeptCopy>& copies);
// A file's name as messages show it: a plain name in the program folder, the whole path elsewhere.
QString shownFileName(const AppContext& ctx, const QString& path);

// The first box of every colour option: Yes opens the colour dialog, No takes the system default
// colour, Cancel changes nothing.
MessageAnswer askColorChoice(AppContext& ctx, const QString& title);

void playWelcomeSound(AppContext& ctx);
void playExitSound(AppContext& ctx);

// The pause after a wrong answer in the question windows: while the pointer is still the no-drop
// shape and the wrong-answer sound is the beep or none, one second; then the default pointer.
void pauseAfterWrongAnswer(AppContext& ctx);

// Plays a sound file of the program folder by name (the default sound when there is none);
// false when the play call itself failed.
bool playSoundFile(AppContext& ctx, const QString& name);

// An item 1..n drawn uniformly: Int(n x r + 1).
int randomItem(AppContext& ctx, int n);

} // namespace shared
} // namespace korvel
