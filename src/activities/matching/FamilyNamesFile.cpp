#include "FamilyNamesFile.h"

#include <QFile>

#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"

namespace korvel::matching {

QString familyNamesFileName()
{
    return QStringLiteral("FNames.Fil");
}

bool readFamilyNames(const ProgramFolder& folder, int count, QStringList& names)
{
    names.clear();
    for (int i = 0; i < count; ++i)
        names.append(QString());
    const QString path = folder.pathForWrite(familyNamesFileName());
    if (path.isEmpty())
        return false;
    QFile file(path);
    // The random-access open creates a missing file.
    if (!file.open(QIODevice::ReadWrite) && !file.open(QIODevice::ReadOnly))
        return false;
    for (int i = 0; i < count; ++i) {
        const qint64 at = qint64(i) * FamilyNameRecordLength;
        if (at >= file.size())
            break;
        if (!file.seek(at))
            return false;
        const QByteArray bytes = file.read(FamilyNameRecordLength);
        names[i] = record::decodeString(bytes);
    }
    return true;
}

bool writeFamilyNames(const ProgramFolder& folder, const QStringList& names)
{
    QByteArray block;
    for (const QString& name : names) {
        const auto bytes = record::encodeString(name, FamilyNameRecordLength);
        if (!bytes)
            return false;
        QByteArray rec = *bytes;
        rec.append(QByteArray(FamilyNameRecordLength - rec.size(), '\0'));
        block += rec;
    }
    const QString path = folder.pathForWrite(familyNamesFileName());
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    if (!file.seek(0) || file.write(block) != block.size())
        return false;
    return file.flush();
}

} // namespace korvel::matching
