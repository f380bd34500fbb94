#pragma once

// The tic-tac-toe tests' banks, in the program's file form, and a deal of the topics.

#include <QByteArray>
#include <QList>

#include "quiz/engine/BankFixtures.h"

namespace korvel::test {

// Topic k's bank: entry i of level s asks "T<k> s-i"; its choices are "*Right k s-i*Wrong A*
// Wrong B*Wrong C*".
inline QByteArray topicBank(int topic, const QList<int>& sizes)
{
    QList<QList<quiz::QuestionEntry>> sections;
    for (int s = 0; s < sizes.size(); ++s) {
        QList<quiz::QuestionEntry> entries;
        for (int i = 1; i <= sizes.at(s); ++i) {
            const QString id = QStringLiteral("%1 %2-%3").arg(topic).arg(s + 1).arg(i);
            entries.append({QStringLiteral("T") + id,
                            QStringLiteral("*Right %1*Wrong A*Wrong B*Wrong C*").arg(id)});
        }
        sections.append(entries);
    }
    return bankBytes(sections);
}

// Draws that deal topics 1, 1, 2, 2, 3, 3, 4, 4, 5 over the nine squares in order.
inline const QList<double> kPlainDeal{0.0, 0.0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8};

} // namespace korvel::test
