// The headers most test sources include, compiled once per build for every test program (see
// cmake/KorvelLibraries.cmake).
#include "Widgets.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
