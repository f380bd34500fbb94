#pragma once

#include <QString>
#include <QtGlobal>

#include "files/TaggedValue.h"

namespace korvel {

// The program-wide variables of the shared module KORVELACT. Windows read and assign them directly;
// nothing is notified of a change. Everything starts at zero or empty.
struct ProgramState {
    // Named values of the variables below; the numbers and texts stay what the program stores.
    static constexpr qint16 LoadError = 19;             // ActivityMode: the window failed to load
    static constexpr qint16 WrongAnswerSoundTrial = 88; // ActivityMode: the sound dialog tries one
    static constexpr qint16 RightAnswerSoundTrial = 88; // CorrectSoundForce: the same for right
    static constexpr qint16 TopToolbarRemoved = 99;     // TopToolbarState
    static constexpr qint16 SideToolbarsRemoved = 88;   // SideToolbarState and its setting
    static constexpr qint16 SplashDone = 99;            // SplashShown
    static constexpr qint16 NoPictureActivity = 99;     // PictureSwitch
    static inline const QString SoundBeep = QStringLiteral("10"); // a sound choice: the beep
    static inline const QString SoundNone = QStringLiteral("99"); // a sound choice: silence

    // Launch parameters and modes
    qint16 PendingActivity = 0; // 1..31: top-toolbar button last pressed in an activity window
    qint16 ActivityMode = 0;    // 1..3 ordering list, 19 load error, 88 wrong-answer force
    qint16 ReviewMode = 0;      // 0 activity, 1 church history review, 2 discussion review
    qint16 ScriptureSet = 0;    // 1 NT, 2 OT, 3 BoM, 4 D&C/PGP, 5 Standard Works, 6 discussions
    qint16 DiscussionMode = 0;  // 1 the scripture window runs the discussion scriptures
    qint16 PairquestLevel = 0;  // 1 level 1 (10 pairs), 0 level 2 (18 pairs)
    qint16 ThoughtKind = 0;     // 0 general, 1 humorous

    // Display and toolbars
    qint16 DisplayMode = 0;        // 9 smaller-screen display, 0 full screen
    qint16 TopToolbarState = 0;    // 0 shown, 99 removed
    qint16 SideToolbarState = 0;   // 0 shown, 88 removed
    TaggedValue BackgroundSetting; // a colour number, or a text "WP..." naming a wallpaper
    float MainWidth = 0;           // the main window's outer size, in twips
    float MainHeight = 0;
    qint16 SplashShown = 0; // 99 once the splash window has been shown

    // Sounds: "10" the system beep, "99" no sound, anything else a sound file name
    QString CorrectSound;
    QString IncorrectSound;
    QString WelcomeExitSounds; // "Yes" = welcome and exit sounds on
    QString CorrectSoundChoice;
    QString IncorrectSoundChoice;
    qint16 CorrectSoundForce = 0; // 88 while the sound dialog tries a correct-answer file

    // Pictures
    QString PictureName;
    QString PictureCaption;
    QString PictureSubtitle;
    qint16 PictureStyle = 0;
    qint16 PictureSwitch = 0; // 0 while an activity that shows pictures is open, else 99

    // Scratch
    QString ScratchText;
    QString ScratchText2;
    qint16 IntroPictureShrink = 0;
    // The thoughts window's area colour was last set to the system default (kept for the run).
    qint16 AreaColorIsDefault = 0;
};

} // namespace korvel
