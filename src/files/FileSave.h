#pragma once

#include <QString>
#include <optional>

namespace korvel {

// Why a save kept a copy of the file it was to save over.
enum class CopyReason {
    NotRecords, // it held what the program could not read as its records
    TooLarge,   // it was larger than any file of its kind, and was never read
};

// The copy a save kept of the old file before it saved over it, or tried to keep.
struct KeptCopy {
    QString file; // the file saved (a path)
    QString copy; // the copy beside it (a path); empty when none could be kept
    CopyReason reason = CopyReason::NotRecords;
};

// What a save did. A copy is named only when the save went through: a save that fails after
// keeping one takes the copy back, since the file it copies is still there as it was.
struct FileSave {
    bool saved = false;
    // Set when the old file needed a copy kept: the copy kept, or, with an empty copy and the
    // save refused, the one that could not be kept (the file was then left as it was).
    std::optional<KeptCopy> copy;

    explicit operator bool() const { return saved; }
    bool noCopyKept() const { return copy && copy->copy.isEmpty(); }
    // The copy kept before a save that went through.
    std::optional<KeptCopy> keptCopy() const
    {
        return saved && copy && !copy->copy.isEmpty() ? copy : std::nullopt;
    }
};

// What the box says that tells of a kept copy: why the file was copied and the copy's name,
// `fileShown` and `copyShown` as the family is to read them.
QString keptCopyText(const QString& fileShown, const QString& copyShown, CopyReason reason);
// What a message of a save that was refused for want of a copy says of the file.
QString noCopyKeptText(const QString& fileShown);

} // namespace korvel
