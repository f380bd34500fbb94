#pragma once

// Banks and discussions made up for the scripture tests, in the program's file form.

#include <QByteArray>
#include <QList>
#include <QString>

namespace korvel::test {

inline QByteArray bankRecord(const QString& question, const QString& choices)
{
    return ("\"" + question + "\",\"" + choices + "\"\r\n").toLatin1();
}

// A bank of `sizes.size()` sections. Entry i of section s asks "<stem> s-i" and its choices are
// "*Right s-i*Wrong A*Wrong B*Wrong C*".
inline QByteArray generatedBank(const QString& stem, const QList<int>& sizes)
{
    QByteArray bytes;
    for (int s = 0; s < sizes.size(); ++s) {
        for (int i = 1; i <= sizes.at(s); ++i) {
            const QString id = QStringLiteral("%1-%2").arg(s + 1).arg(i);
            bytes += bankRecord(stem + QLatin1Char(' ') + id,
                                QStringLiteral("*Right %1*Wrong A*Wrong B*Wrong C*").arg(id));
        }
        if (s + 1 < sizes.size())
            bytes += bankRecord(QStringLiteral("END"), QStringLiteral("END"));
    }
    return bytes;
}

// The discussions of the tests: 35, 58, 38, 43, 28 and 40 scriptures; scripture i of discussion
// d reads "Scripture d-i" and its reference is "Ref d-i".
inline QByteArray discussionFixture(const QList<int>& sizes = {35, 58, 38, 43, 28, 40})
{
    QByteArray bytes;
    for (int d = 0; d < sizes.size(); ++d) {
        for (int i = 1; i <= sizes.at(d); ++i) {
            const QString id = QStringLiteral("%1-%2").arg(d + 1).arg(i);
            bytes += bankRecord(QStringLiteral("Scripture ") + id,
                                QStringLiteral("*Ref %1*Other A*Other B*Other C*").arg(id));
        }
        if (d + 1 < sizes.size())
            bytes += bankRecord(QStringLiteral("END"), QStringLiteral("END"));
    }
    return bytes;
}

} // namespace korvel::test
