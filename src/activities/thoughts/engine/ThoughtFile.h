#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "files/TextFieldFile.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::thoughts {

// The capacities of the thoughts window: general thoughts and humorous records read at most.
inline constexpr int MaxGeneralThoughts = 215;
inline constexpr int MaxHumorousStories = 100;

// A thought file as the window keeps it: every "*" of the file already a carriage return.
struct ThoughtFile {
    QStringList texts; // the thoughts, or the stories in humorous mode
    QStringList rests; // the rest of each story (humorous mode only)
    // The first record that does not read; nothing is then given to show.
    std::optional<RecordProblem> problem;
};

// Reads Thought1.Fil (one text field per thought) or Thought2.Fil (two per story) up to the
// window's capacity; records past it are not read. A record that does not read (a field cut short
// by an unclosed quote, a story without its rest, control characters) is the file's problem, and
// no thought is given.
ThoughtFile readThoughtFile(const QByteArray& bytes, bool humorous);
// The thought file `name` of the program folder, read within its byte bound and then as the
// bytes are. A file missing, too large or unreadable is a problem of the file as a whole.
ThoughtFile readThoughtFile(const ProgramFolder& folder, const QString& name, bool humorous);

// What would keep a thought file from showing as written: an unclosed quote, a story without its
// rest, more records than the window reads, empty texts, lines too long for the display, texts
// that hold a double quote. Empty when the file is sound.
QStringList checkThoughtFile(const QByteArray& bytes, bool humorous);

// The longest line a thought may have, so that the display's font fit keeps it readable.
inline constexpr int MaxThoughtLineLength = 64;

} // namespace korvel::thoughts
