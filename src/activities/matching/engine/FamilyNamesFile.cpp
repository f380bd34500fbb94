#include "FamilyNamesFile.h"

#include "files/ProgramFolder.h"
#include "files/RecordFile.h"
#include "files/SettingsStore.h"
#include "files/TextFieldFile.h"

namespace korvel::matching {

static_assert(bounds::FamilyNamesBytes >= FamilyNameCount * FamilyNameRecordLength,
              "the family names' byte bound holds every name");

QString familyNamesFileName()
{
    return QStringLiteral("FNames.Fil");
}

bool readFamilyNames(const ProgramFolder& folder, int count, QStringList& names)
{
    names.clear();
    for (int i = 0; i < count; ++i)
        names.append(QString());
    // The random-access open creates a missing file.
    const std::optional<QByteArray> file =
        readRecordFile(folder.pathForWrite(familyNamesFileName()), FileKind::FamilyNames);
    if (!file)
        return false;
    for (int i = 0; i < count; ++i) {
        const QString name = record::decodeString(recordAt(*file, i + 1, FamilyNameRecordLength));
        // A record longer than a name may be, or holding control characters, holds no name.
        if (name.size() <= FamilyNameMaxLength && isPlainText(name))
            names[i] = name;
    }
    return true;
}

bool holdsFamilyNames(const QByteArray& bytes)
{
    for (int n = 1; n <= FamilyNameCount; ++n) {
        const qsizetype at = qsizetype(n - 1) * FamilyNameRecordLength;
        if (at >= bytes.size())
            break;
        // A record cut short by the end of the file must still hold its name whole.
        const QByteArray rec = bytes.mid(at, FamilyNameRecordLength);
        const std::optional<QString> name = recordfile::decodeString(rec);
        if (!name || name->size() > FamilyNameMaxLength)
            return false;
    }
    return true;
}

FileSave writeFamilyNames(const ProgramFolder& folder, const QStringList& names)
{
    return writeFamilyNames(folder, names, folder.files());
}

FileSave writeFamilyNames(const ProgramFolder& folder, const QStringList& names,
                          const FileLayer& layer)
{
    QList<RecordWrite> writes;
    for (const QString& name : names) {
        const auto bytes = record::encodeString(name, FamilyNameRecordLength);
        if (!bytes)
            return {};
        QByteArray rec = *bytes;
        rec.append(QByteArray(FamilyNameRecordLength - rec.size(), '\0'));
        writes.append({int(writes.size()) + 1, rec});
    }
    // All names in one write: an interrupted save keeps the old list whole.
    return writeRecords(folder.pathForWrite(familyNamesFileName()), FamilyNameRecordLength, writes,
                        layer, holdsFamilyNames, readBound(FileKind::FamilyNames).bytes);
}

} // namespace korvel::matching
