#pragma once

#include <QString>
#include <QtGlobal>

namespace korvel {

// A value that is empty, a 32-bit integer or a text, as a tagged settings record holds it.
struct TaggedValue {
    enum class Kind { Empty, Integer, Text };

    Kind kind = Kind::Empty;
    qint32 integer = 0;
    QString text;

    static TaggedValue fromInteger(qint32 value) { return {Kind::Integer, value, {}}; }
    static TaggedValue fromText(const QString& value) { return {Kind::Text, 0, value}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isInteger() const { return kind == Kind::Integer; }
    bool isText() const { return kind == Kind::Text; }
    // A text beginning "WP" in any case names a wallpaper picture (text + ".jpg").
    bool isWallpaper() const { return isText() && text.left(2).toUpper() == QLatin1String("WP"); }

    friend bool operator==(const TaggedValue&, const TaggedValue&) = default;
};

} // namespace korvel
