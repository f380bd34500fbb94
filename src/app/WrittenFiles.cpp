#include "app/WrittenFiles.h"

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/matching/engine/FamilyNamesFile.h"
#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "activities/ordering/engine/OrderingLists.h"
#include "files/SettingsStore.h"

namespace korvel {

QStringList writtenFileNames()
{
    QStringList names;
    for (const SettingsFile file :
         {SettingsFile::GColor1, SettingsFile::GColor2, SettingsFile::GColor3, SettingsFile::HINV3,
          SettingsFile::Quillon2})
        names << settingsFileName(file);
    names << matching::familyNamesFileName();
    for (const ordering::OrderingList list :
         {ordering::OrderingList::Presidents, ordering::OrderingList::BookOfMormon,
          ordering::OrderingList::NewTestament})
        names << ordering::hallOfFameFileName(list);
    names << articles::HallOfFameFile << ordering::newPresidentWriteName();
    return names;
}

} // namespace korvel
