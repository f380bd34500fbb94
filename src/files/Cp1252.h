#pragma once

#include <QByteArray>
#include <QString>

namespace korvel::cp1252 {

// Single-byte text as the program's files hold it. Every byte value round-trips: the five bytes
// that Windows-1252 leaves undefined map to the C1 control characters of the same value.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// Characters outside the code page become '?'. `lossless`, when given, says whether none did.
QByteArray encode(const QString& text, bool* lossless = nullptr);

} // namespace korvel::cp1252
