#pragma once

#include <QByteArray>
#include <QStringList>

namespace korvel::history {

// The quoting faults the record reader forgives silently, line by line: a quote left open at the
// line's end, text after a closing quote (it is dropped), a double quote inside a bare field.
// Content files must have none of them, since each loses or shifts text.
QStringList checkFieldQuoting(const QByteArray& bytes);

} // namespace korvel::history
