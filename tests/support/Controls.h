#pragma once

#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>
#include <source_location>
#include <type_traits>

#include "widgets/NamedControls.h"

namespace korvel::test {

// The carriage return that breaks a panel's text into lines.
inline const QChar CR(13);

// The window's control named `name` (its designer name), found as the user would find it. A
// missing control fails the test where it was asked for; a detached stand-in is returned where
// the class allows one, so the test reports the failure rather than crashing on it.
template <class T = QWidget>
T* control(const QWidget& window, const QString& name,
           std::source_location where = std::source_location::current())
{
    if (T* c = window.findChild<T*>(name))
        return c;
    const QByteArray message =
        QStringLiteral("control %1 is missing from %2").arg(name, window.objectName()).toUtf8();
    QTest::qFail(message.constData(), where.file_name(), int(where.line()));
    if constexpr (std::is_default_constructible_v<T>) {
        static T* standIn = new T;
        return standIn;
    } else {
        return nullptr;
    }
}

// Element `index` of a control array ("Panel3D4_2").
template <class T>
T* control(const QWidget& window, const char* stem, int index,
           std::source_location where = std::source_location::current())
{
    return control<T>(window, indexedName(stem, index), where);
}

// Elements 0..count-1 of a control array.
template <class T>
QList<T*> controls(const QWidget& window, const char* stem, int count,
                   std::source_location where = std::source_location::current())
{
    QList<T*> list;
    for (int i = 0; i < count; ++i)
        list.append(control<T>(window, stem, i, where));
    return list;
}

} // namespace korvel::test
