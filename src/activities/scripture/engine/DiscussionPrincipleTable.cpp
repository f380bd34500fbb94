/*
 * Holds a fixed table of principle titles and first-entry numbers for discussions 1 to 6, and
 * answers lookups over it: a discussion's principle list, its padded option captions, the
 * principle that holds an entry, and the reading position after a jump to a principle. Every
 * lookup scans the whole table again and keeps the rows whose discussion number matches, in table
 * order. The index-based answers therefore rely on each discussion's rows appearing in ascending
 * firstEntry order.
 */
#include "DiscussionPrincipleTable.h"

namespace korvel::scripture {

namespace {
struct Row {
    int discussion;
    int firstEntry;
    const char* title;
};

// Titles are shown exactly as written here.
constexpr Row Rows[] = {
    {1, 1, "THE PLAN OF OUR HEAVENLY FATHER"},
    {1, 6, "THE DIVINE SONSHIP OF JESUS CHRIST"},
    {1, 14, "HOW THE PLAN HAS BEEN REVEALED"},
    {1, 20, "JOSEPH SMITH: A MODERN WITNESS OF JESUS CHRIST"},
    {1, 27, "B OF M: ANOTHER TESTAMENT OF JESUS CHRIST"},
    {1, 35, "THE HOLY GHOST: A WITNESS OF THE TRUTH"},
    {2, 1, "SALVATION FROM PHYSICAL DEATH"},
    {2, 6, "SALVATION FROM SIN"},
    {2, 18, "FAITH IN CHRIST"},
    {2, 26, "REPENTANCE"},
    {2, 37, "BAPTISM BY IMMERSION FOR THE REMISSION OF SINS"},
    {2, 47, "THE GIFT OF THE HOLY GHOST"},
    {2, 58, "OBEDIENCE TO THE COMMANDMENTS OF GOD"},
    {3, 1, "TRUTH VERSUS ERROR"},
    {3, 6, "APOSTASY"},
    {3, 17, "THE RESTORATION OF TRUTH"},
    {3, 24, "THE RESTORATION OF THE CHURCH"},
    {3, 33, "MEMBERSHIP IN THE TRUE CHURCH"},
    {3, 38, "ATTENDING MEETINGS AND PARTAKING OF SACRAMENT"},
    {4, 1, "OUR PREMORTAL EXISTENCE"},
    {4, 6, "MORTAL LIFE ON EARTH"},
    {4, 12, "LIFE AFTER DEATH"},
    {4, 23, "WORK FOR THE DEAD"},
    {4, 31, "THE ETERNAL FAMILY"},
    {4, 35, "CHASTITY"},
    {4, 43, "THE WORD OF WISDOM"},
    {5, 1, "THE TWO GREAT COMMANDMENTS"},
    {5, 14, "SACRIFICE BRINGS BLESSINGS"},
    {5, 20, "FASTING AND FAST OFFERINGS"},
    {5, 28, "TITHING"},
    {6, 1, "ROLES OF JESUS CHRIST IN THE PLAN OF SALVATION"},
    {6, 9, "EXALTATION THROUGH CHRIST AND HIS CHURCH"},
    {6, 14, "MISSION OF THE CHURCH: PERFECTING THE SAINTS"},
    {6, 24, "MISSION OF THE CHURCH: PROCLAIMING THE GOSPEL"},
    {6, 32, "MISSION OF THE CHURCH: REDEEMING THE DEAD"},
    {6, 40, "THE STRAIT AND NARROW PATH"},
};
} // namespace

QList<DiscussionPrinciple> discussionPrincipleTable(int discussion)
{
    QList<DiscussionPrinciple> principles;
    for (const Row& row : Rows) {
        if (row.discussion == discussion)
            principles.append({row.firstEntry, QString::fromLatin1(row.title)});
    }
    return principles;
}

QStringList principleTitles(int discussion)
{
    // Discussion 3 has six titles, so its seventh caption is padded as an empty string; callers
    // always get MaxPrinciples captions for a known discussion.
    QStringList titles;
    for (const DiscussionPrinciple& p : discussionPrincipleTable(discussion))
        titles.append(p.title);
    while (titles.size() < MaxPrinciples)
        titles.append(QString());
    return titles;
}

int principleHoldingEntry(int discussion, int entry)
{
    const QList<DiscussionPrinciple> principles = discussionPrincipleTable(discussion);
    // Starts at 1 so an entry before the first principle still counts as principle 1; it stays 0
    // only with no principles. Each later match overwrites k. Example: discussion 1, entry 16
    // passes first entries 1, 6 and 14 but not 20, so k = 3.
    int k = principles.isEmpty() ? 0 : 1;
    for (int i = 0; i < principles.size(); ++i) {
        if (principles.at(i).firstEntry <= entry)
            k = i + 1;
    }
    return k;
}

int jumpToPrincipleStart(int discussion, int optionIndex)
{
    const QList<DiscussionPrinciple> principles = discussionPrincipleTable(discussion);
    if (principles.isEmpty())
        return 0;
    // Clamps the option into the list. Example: option 6 of discussion 5, which has four
    // principles, is clamped to index 3, whose first entry is 28, so the result is 27. The result
    // is one less than the entry because the review draw advances the position before reading.
    const int j = qBound(0, optionIndex, int(principles.size()) - 1);
    return principles.at(j).firstEntry - 1;
}

} // namespace korvel::scripture
