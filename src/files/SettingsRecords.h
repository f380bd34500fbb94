#pragma once

#include "files/SettingsStore.h"

// The record map of the settings files: every setting has its own record number.
namespace korvel::records {

// Main window and frame
inline constexpr SettingSlot TopToolbarSlot{SettingsFile::GColor1, 85};  // "OFF" or empty
inline constexpr SettingSlot DisplayModeSlot{SettingsFile::GColor3, 35}; // "Yes" / "No"
inline constexpr SettingSlot BackgroundSlot{SettingsFile::HINV3, 3};     // tagged: colour or "Def"
inline constexpr SettingSlot SideToolbarSlot{SettingsFile::HINV3, 10};   // integer 88 or 0

// Sound settings (Quillon2.BMP)
inline constexpr SettingSlot CorrectSoundSlot{SettingsFile::Quillon2, 3};
inline constexpr SettingSlot IncorrectSoundSlot{SettingsFile::Quillon2, 4};
inline constexpr SettingSlot WelcomeExitSoundsSlot{SettingsFile::Quillon2, 6};

// Panel colours of the activity windows (PanelColorSetting records)
inline constexpr SettingSlot ScramblerColorSlot{SettingsFile::GColor1, 36};
inline constexpr SettingSlot PairquestColorSlot{SettingsFile::GColor1, 38};
inline constexpr SettingSlot ArticlesUpperColorSlot{SettingsFile::GColor1, 47};
inline constexpr SettingSlot ArticlesLowerColorSlot{SettingsFile::GColor1, 48};
inline constexpr SettingSlot ScriptureTicTacToeColorSlot{SettingsFile::GColor1, 51};
inline constexpr SettingSlot PresidentsColorSlot{SettingsFile::GColor1, 61};
inline constexpr SettingSlot BookOfMormonBooksColorSlot{SettingsFile::GColor1, 62};
inline constexpr SettingSlot NewTestamentBooksColorSlot{SettingsFile::GColor1, 63};
inline constexpr SettingSlot HistoryActivityColorSlot{SettingsFile::GColor1, 64};
inline constexpr SettingSlot HistoryReviewColorSlot{SettingsFile::GColor1, 65};
inline constexpr SettingSlot MapColorSlot{SettingsFile::GColor1, 66};
// The scripture window: 67 Standard Works, 68 Book of Mormon, 69 New Testament,
// 70 Old Testament, 71 D&C / Pearl of Great Price, 72 discussion activity, 73 discussion review.
inline constexpr SettingSlot scriptureColorSlot(int record)
{
    return {SettingsFile::GColor1, record};
}

// GColor2.Fil
inline constexpr SettingSlot HangmanColorSlot{SettingsFile::GColor2, 12};
inline constexpr SettingSlot KnowledgeTicTacToeColorSlot{SettingsFile::GColor2, 19};

// GColor3.Fil
inline constexpr SettingSlot PreviewGuideLinesSlot{SettingsFile::GColor3, 10};
inline constexpr SettingSlot DateFunctionColorSlot{SettingsFile::GColor3, 91};

} // namespace korvel::records
