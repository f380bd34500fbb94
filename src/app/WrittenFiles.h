#pragma once

#include <QStringList>

namespace korvel {

// The names of the files the program writes in its folder: the settings files, the family names,
// the halls of fame and the new president. The start-up sweep takes what cut-off saves of these
// (and of their kept copies) left, and nothing of any other name.
QStringList writtenFileNames();

} // namespace korvel
