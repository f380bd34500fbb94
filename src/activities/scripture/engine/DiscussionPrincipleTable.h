#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::scripture {

// One principle of a discussion: its title as shown and the number of its first entry in the
// discussion's section of "DiscTXT.Fil". A principle runs to the entry before the next one's
// first entry; the last runs to the end of the section.
struct DiscussionPrinciple {
    int firstEntry;
    QString title;
};

constexpr int DiscussionCount = 6;
// The most principles of any discussion, and so the number of principle options.
constexpr int MaxPrinciples = 7;

// The principles of discussion 1..6 in order; empty for any other number.
QList<DiscussionPrinciple> discussionPrincipleTable(int discussion);

// The seven option captions of a discussion: its titles, then empty texts.
QStringList principleTitles(int discussion);

// The principle (1-based) that holds an entry: the last one whose first entry is not above it.
// 0 for an unknown discussion.
int principleHoldingEntry(int discussion, int entry);

// Where reading stands after a jump to principle option `optionIndex` (0-based): that
// principle's first entry less 1. An index past the last principle takes the last value.
int jumpToPrincipleStart(int discussion, int optionIndex);

} // namespace korvel::scripture
