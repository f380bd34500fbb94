#pragma once

#include <QtGlobal>

namespace korvel {

// Every kind of file the program reads from its folder. How many bytes of each are read is this
// one table's business: what a file's records can hold, and a file's records past that are never
// looked at. The readers of the activities tie the table to their capacities at compile time.
enum class FileKind {
    QuestionBank,       // BMTXT.Fil and the other banks of the scripture and tic-tac-toe windows
    PresidentsList,     // Prestxt.Fil
    BookOfMormonList,   // BofMrnd.Fil
    NewTestamentList,   // NTrnd.Fil
    OrderingHallOfFame, // Preshof.Fil, BMhof.Fil, NThof.Fil
    ArticlesHallOfFame, // QuotHof.Fil
    NewPresident,       // Nametxt.Fil
    FamilyNames,        // FNames.Fil
    Settings,           // GColor1.Fil, GColor2.Fil, GColor3.Fil, HINV3.Fil, Quillon2.BMP
    WordFile,           // Wsctxt.Fil, WscOtxt.Fil
    CrosswordPuzzle,    // Cwpge1.Fil .. Cwpgh20.Fil
    Timeline,           // Tln10.Fil
    MapQuestions,       // Map1.Fil
    Thoughts,           // Thought1.Fil, Thought2.Fil
    HelpFile,           // KorvelAct.hlp
    SoundFile,          // the welcome, exit and answer sounds
    ProgramConfig,      // KorvelAct.ini
    Picture,            // the pictures windows show (*.bmp), the splash and wallpapers (*.jpg)
    WindowIcon,         // KorvelAct.ico and the windows' icons (*.ico)
};

// What a reader does with a file larger than its bound.
enum class PastBound {
    // The file is read whole or not at all: content checked as a whole cannot be checked in part.
    Refuse,
    // Only the first bytes are read: files read by record (settings, halls, entries) use a few
    // records at their start, and what lies past them is never looked at.
    FirstBytes,
};

struct ReadBound {
    qint64 bytes;
    PastBound past;
};

namespace bounds {
// The bytes a text record of `chars` characters may take: a character of the code page is at
// most three bytes in UTF-8, and quotes, commas, blanks and the line end take the rest.
constexpr qint64 textRecordBytes(qint64 chars)
{
    return chars * 3 + 32;
}

// A question bank: the largest layout (the tic-tac-toe Book of Mormon bank, 603 entries, and the
// END records of its sections), each a question and its four choices of 1,000 characters in all
// (the longest shipped entry has some 340).
inline constexpr int BankRecords = 610;
inline constexpr int BankRecordChars = 1000;
// Prestxt.Fil: 15 names with their notes, two short lines each.
inline constexpr int PresidentRecords = 15;
inline constexpr int PresidentRecordChars = 128;
// A hall of fame line: date, rank, name, accuracy and time (30 characters as written).
inline constexpr int HallLines = 10;
inline constexpr int HallLineChars = 30;
// Nametxt.Fil: the name (21 characters) and the details the four other boxes build (96).
inline constexpr int NewPresidentChars = 21 + 96;
// The record files read by record number: the records used times their length.
inline constexpr int BookOfMormonListBytes = 15 * 20;
inline constexpr int NewTestamentListBytes = 16 * 40;
inline constexpr int ArticlesHallBytes = 168 * 40;
inline constexpr int FamilyNamesBytes = 18 * 128;
// The settings files: the highest record a window uses is 91, records are 20 bytes at most.
inline constexpr int SettingsBytes = 100 * 20;
// A word file: the six levels' 242 slots, each a word of 30 characters and its hint.
inline constexpr int WordRecords = 242;
inline constexpr int WordRecordChars = 30 + 150;
// A puzzle: the pattern, 29 Down entries and their END record, 20 Across entries.
inline constexpr int PuzzleRecords = 51;
inline constexpr int PuzzleRecordChars = 400;
// The timeline: 110 events of a year, an Event of 100 and an Info of three lines of 75 (with the
// marks between them).
inline constexpr int TimelineRecords = 110;
inline constexpr int TimelineRecordChars = 6 + 100 + 3 * (75 + 1);
// The map questions: 75 records of a location, a question of 110 and two answer lines of 32.
inline constexpr int MapRecords = 75;
inline constexpr int MapRecordChars = 6 + 110 + 2 * 32;
// The thoughts: 215 thoughts, or 100 stories with their rests, of ten lines of 64 each.
inline constexpr int ThoughtRecords = 215;
inline constexpr int ThoughtRecordChars = 640;
// A picture: the most pixels any picture may claim (4096 x 4096), uncompressed at 24 bits, and room
// for its headers, palette and notes: no picture within the pixel bound needs more bytes.
inline constexpr qint64 PictureBytes = qint64(4096) * 4096 * 3 + 1024 * 1024;
// An icon file: a few sizes of one picture of at most 256 x 256 at 32 bits with their masks (the
// largest icon files a system ships hold about 1 MB).
inline constexpr qint64 WindowIconBytes = 4 * 1024 * 1024;
} // namespace bounds

constexpr ReadBound readBound(FileKind kind)
{
    using namespace bounds;
    switch (kind) {
    case FileKind::QuestionBank:
        return {BankRecords * textRecordBytes(BankRecordChars), PastBound::Refuse};
    case FileKind::PresidentsList:
        return {PresidentRecords * textRecordBytes(PresidentRecordChars), PastBound::Refuse};
    case FileKind::BookOfMormonList:
        return {BookOfMormonListBytes, PastBound::FirstBytes};
    case FileKind::NewTestamentList:
        return {NewTestamentListBytes, PastBound::FirstBytes};
    case FileKind::OrderingHallOfFame:
        return {HallLines * textRecordBytes(HallLineChars), PastBound::FirstBytes};
    case FileKind::ArticlesHallOfFame:
        return {ArticlesHallBytes, PastBound::FirstBytes};
    case FileKind::NewPresident:
        return {textRecordBytes(NewPresidentChars), PastBound::FirstBytes};
    case FileKind::FamilyNames:
        return {FamilyNamesBytes, PastBound::FirstBytes};
    case FileKind::Settings:
        return {SettingsBytes, PastBound::FirstBytes};
    case FileKind::WordFile:
        return {WordRecords * textRecordBytes(WordRecordChars), PastBound::Refuse};
    case FileKind::CrosswordPuzzle:
        return {PuzzleRecords * textRecordBytes(PuzzleRecordChars), PastBound::Refuse};
    case FileKind::Timeline:
        return {TimelineRecords * textRecordBytes(TimelineRecordChars), PastBound::Refuse};
    case FileKind::MapQuestions:
        return {MapRecords * textRecordBytes(MapRecordChars), PastBound::Refuse};
    case FileKind::Thoughts:
        return {ThoughtRecords * textRecordBytes(ThoughtRecordChars), PastBound::Refuse};
    case FileKind::HelpFile:
        // No records: some thirty times the help the program ships.
        return {1024 * 1024, PastBound::Refuse};
    case FileKind::SoundFile:
        // Some 24 seconds of CD-quality stereo, far past any answer, welcome or exit sound.
        return {4 * 1024 * 1024, PastBound::Refuse};
    case FileKind::ProgramConfig:
        // A site name, a web address and an access code.
        return {16 * 1024, PastBound::Refuse};
    case FileKind::Picture:
        return {PictureBytes, PastBound::Refuse};
    case FileKind::WindowIcon:
        return {WindowIconBytes, PastBound::Refuse};
    }
    return {0, PastBound::Refuse};
}

} // namespace korvel
