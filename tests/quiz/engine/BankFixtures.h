#pragma once

// Question-bank files made up for the tests: generated entries that pass the content rules, and
// a writer that puts END records between sections the way the banks are written.

#include <QByteArray>
#include <QList>
#include <QString>

#include "activities/quiz/engine/QuestionBank.h"
#include "files/TextFieldFile.h"

namespace korvel::test {

inline quiz::QuestionEntry generatedEntry(int section, int k)
{
    const QString tag = QStringLiteral("%1-%2").arg(section).arg(k);
    return {QStringLiteral("Question ") + tag,
            QStringLiteral("*Right %1*Wrong A %1*Wrong B %1*Wrong C %1*").arg(tag)};
}

inline QList<quiz::QuestionEntry> generatedSection(int section, int count)
{
    QList<quiz::QuestionEntry> entries;
    for (int k = 1; k <= count; ++k)
        entries.append(generatedEntry(section, k));
    return entries;
}

// Sections with an END record ("END","END") after every one but the last.
inline QByteArray bankBytes(const QList<QList<quiz::QuestionEntry>>& sections)
{
    TextFieldWriter writer;
    for (int s = 0; s < sections.size(); ++s) {
        for (const quiz::QuestionEntry& e : sections.at(s))
            writer.record({e.questionText, e.choiceList});
        if (s + 1 < sections.size())
            writer.record({QStringLiteral("END"), QStringLiteral("END")});
    }
    return writer.bytes();
}

inline QByteArray bankBytes(const QList<int>& counts)
{
    QList<QList<quiz::QuestionEntry>> sections;
    for (int s = 0; s < counts.size(); ++s)
        sections.append(generatedSection(s + 1, counts.at(s)));
    return bankBytes(sections);
}

} // namespace korvel::test
