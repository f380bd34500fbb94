/*
 * Scans content bytes line by line and field by field for quoting that the record reader accepts
 * but reads differently from what was written, and gives one message for each line with such a
 * fault. A line stops at its first fault, so it yields at most one message. Lines are numbered
 * from 1, and a line's trailing carriage return is dropped before the scan.
 */
#include "FieldQuoting.h"

namespace korvel::history {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QString lineProblem(int line, const char* what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(QLatin1String(what));
}

} // namespace

QStringList checkFieldQuoting(const QByteArray& bytes)
{
    QStringList problems;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        if (line.endsWith('\r'))
            line.chop(1);
        const int lineNumber = int(n + 1);
        // p always stands at a field's start or at the line's end; each pass of the loop takes one
        // field and the comma after it.
        qsizetype p = 0;
        while (p < line.size()) {
            while (p < line.size() && isBlank(line.at(p)))
                ++p;
            if (p < line.size() && line.at(p) == '"') {
                // A quote is not doubled inside a quoted field here: the next quote closes the
                // field.
                const qsizetype close = line.indexOf('"', p + 1);
                if (close < 0) {
                    problems.append(lineProblem(lineNumber, "a quote is not closed"));
                    break;
                }
                p = close + 1;
                while (p < line.size() && isBlank(line.at(p)))
                    ++p;
                // Blanks after the closing quote are allowed, but anything else before the comma
                // is a fault: for "ab"c,d the fault is the c.
                if (p < line.size() && line.at(p) != ',') {
                    problems.append(lineProblem(lineNumber, "text after a closing quote"));
                    break;
                }
            } else {
                const qsizetype comma = line.indexOf(',', p);
                const qsizetype end = comma < 0 ? line.size() : comma;
                if (line.mid(p, end - p).contains('"')) {
                    problems.append(lineProblem(lineNumber, "a double quote in a bare field"));
                    break;
                }
                p = end;
            }
            if (p < line.size())
                ++p; // the comma
        }
    }
    return problems;
}

} // namespace korvel::history
