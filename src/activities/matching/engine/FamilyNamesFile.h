#pragma once

#include <QStringList>

#include "files/RecordFile.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::matching {

// FNames.Fil: random-access records of 128 bytes, record n (1..18) holding name n as a
// RecordString (16-bit little-endian length, then the single-byte characters).
constexpr int FamilyNameCount = 18;
constexpr int FamilyNameRecordLength = 128;
constexpr int FamilyNameMaxLength = 8;
QString familyNamesFileName();

// Names 1..count; a missing file is created empty, records never written read empty. Returns
// false (and empty names) when the file cannot be opened or read.
bool readFamilyNames(const ProgramFolder& folder, int count, QStringList& names);
// Whether the bytes are a family names file: every name record they hold (1..18) states a length
// of at most 8 characters that the record holds. A file that is not keeps a copy when it is saved
// over.
bool holdsFamilyNames(const QByteArray& bytes);
// Writes records 1..names.size() in one replacement of the file (the rest of it stays), through the
// folder's file layer or the one given; the result names the copy kept of an old file that was not
// one of names. Not saved, with the file unchanged, when it cannot be read or written, no copy of
// it can be kept or a name does not fit its record.
FileSave writeFamilyNames(const ProgramFolder& folder, const QStringList& names);
FileSave writeFamilyNames(const ProgramFolder& folder, const QStringList& names,
                          const FileLayer& layer);

} // namespace korvel::matching
