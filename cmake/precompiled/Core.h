// The headers most widget-free sources include, compiled once per build for all of them (see
// cmake/KorvelLibraries.cmake). Qt Core only: the engines reuse it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
