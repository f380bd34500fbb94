#include "LaunchTable.h"

#include "files/ProgramState.h"
#include "widgets/ToolbarIcons.h"

namespace korvel {

namespace {
using Setter = std::function<void(ProgramState&)>;

Setter none()
{
    return [](ProgramState&) {};
}

Setter scripture(qint16 set)
{
    return [set](ProgramState& s) {
        s.DiscussionMode = 0;
        s.ReviewMode = 0;
        s.ScriptureSet = set;
    };
}

QList<LaunchEntry> buildTable()
{
    auto S = [](const char* text) { return QString::fromUtf8(text); };
    QList<LaunchEntry> t;
    t.append({1, S("Main Menu"), {}, {}, {}, {}, none()});
    t.append({2,
              S("Articles Of Faith"),
              S("mAA"),
              S("&Articles of Faith"),
              {},
              S("Articles of Faith"),
              none()});
    t.append({3, S("Books of the Book Of Mormon"), S("mABM"), S("Books of the &Book of Mormon"),
              S("Books of the Book of Mormon"), S("Books of the Book of Mormon"),
              [](ProgramState& s) { s.ActivityMode = 2; }});
    t.append({4, S("Books of the New Testament"), S("mANT"), S("Books of the &New Testament"),
              S("Books of the New Testament"), S("Books of the New Testament"),
              [](ProgramState& s) { s.ActivityMode = 3; }});
    t.append({5,
              S("Crossword Puzzles"),
              S("mAC"),
              S("&Crossword Puzzles"),
              {},
              S("Crossword Puzzles"),
              none()});
    t.append({6,
              S("Pairquest 1"),
              S("mAG1"),
              S("Pairquest &1"),
              {},
              S("Pairquest 1"),
              [](ProgramState& s) { s.PairquestLevel = 1; }});
    t.append({7,
              S("Pairquest 2"),
              S("mAG2"),
              S("Pairquest &2"),
              {},
              S("Pairquest 2"),
              [](ProgramState& s) { s.PairquestLevel = 0; }});
    t.append({8,
              S("Zidize Rer-Ori-Ded"),
              S("mAG"),
              S("&Zidize Rer-Ori-Ded"),
              {},
              S("Zidize Rer-Ori-Ded"),
              none()});
    t.append({9, S("Hangman"), S("mAH"), S("&Hangman Activity"), {}, S("Hangman"), none()});
    t.append({10,
              S("Knowledge Tic-Tac-Toe"),
              S("mAGTTT"),
              S("&Knowledge Tic-Tac-Toe"),
              {},
              S("Knowledge Tic-Tac-Toe"),
              none()});
    t.append({11, S("Presidents of the Church"), S("mAP"), S("&Presidents of the Church"),
              S("Presidents of the Church"), S("Presidents of the Church"),
              [](ProgramState& s) { s.ActivityMode = 1; }});
    t.append(
        {12, S("Word Scrambler"), S("mAW"), S("&Word Scrambler"), {}, S("Word Scrambler"), none()});
    t.append({13,
              S("Church History Activity"),
              S("mCHA"),
              S("Church History &Activity"),
              {},
              S("Church History Activity"),
              [](ProgramState& s) { s.ReviewMode = 0; }});
    t.append({14, S("Church History Review"), S("mCHR"), S("Church History &Review"),
              S("Church History Review"), S("Church History Review"), [](ProgramState& s) {
                  s.DiscussionMode = 0;
                  s.ReviewMode = 1;
              }});
    t.append({15,
              S("Map Of Historical Events"),
              S("mCHM"),
              S("&Map of Historical Events"),
              {},
              S("Map of Historical Events"),
              none()});
    t.append({16,
              S("General Thoughts"),
              S("mTG"),
              S("&General Thoughts"),
              {},
              S("General Thoughts"),
              [](ProgramState& s) { s.ThoughtKind = 0; }});
    t.append({17,
              S("Humorous Thoughts"),
              S("mTH"),
              S("&Humorous Thoughts"),
              {},
              S("Humorous Thoughts"),
              [](ProgramState& s) {
                  // A short pause before the window opens, processing no events.
                  volatile int count = 0;
                  for (int i = 0; i < 320000; ++i)
                      count = i;
                  (void)count;
                  s.ThoughtKind = 1;
              }});
    t.append({18, S("Standard Works"), S("mSS"), S("&Standard Works"), S("The Standard Works"),
              S("Standard Works"), scripture(5)});
    t.append({19, S("Book Of Mormon"), S("mSBM"), S("&Book of Mormon"), S("Book of Mormon"),
              S("Book of Mormon"), scripture(3)});
    t.append({20, S("New Testament"), S("mSNT"), S("&New Testament"), S("New Testament"),
              S("New Testament"), scripture(1)});
    t.append({21, S("Old Testament"), S("mSOT"), S("&Old Testament"), S("Old Testament"),
              S("Old Testament"), scripture(2)});
    t.append({22, S("D. && C./Pearl Of Great Price"), S("mSDC"),
              S("&D. && C. Pearl of Great Price"),
              S("Doctrine and Covenants  Pearl of Great Price"), S("D. & C. Pearl of Great Price"),
              scripture(4)});
    t.append({23, S("Discussion Scriptures Activity"), S("mSDA"),
              S("Discussion Scriptures &Activity"), S("Discussion Scriptures Activity"),
              S("Discussion Scriptures Activity"), [](ProgramState& s) {
                  s.DiscussionMode = 1;
                  s.ReviewMode = 0;
              }});
    t.append({24, S("Discussion Scriptures Review"), S("mSDR"), S("Discussion Scriptures &Review"),
              S("Discussion Scriptures Review"), S("Discussion Scriptures Review"),
              [](ProgramState& s) {
                  s.DiscussionMode = 1;
                  s.ReviewMode = 2;
              }});
    t.append(
        {25, S("Date Function"), S("mTDate"), S("Date F&unction"), {}, S("Date Function"), none()});
    t.append({26,
              S("Family Name Entry Screen"),
              S("mUF"),
              S("&Family Names Entry Screen"),
              {},
              {},
              none()});
    t.append({27,
              S("New President Entry Screen"),
              S("mUP"),
              S("&New President Entry Screen"),
              {},
              {},
              none()});
    t.append({28, S("Sound Information"), S("mUSd"), S("&Sound Information"), {}, {}, none()});
    t.append({29, S("Web Site"), S("mHWeb"), {}, {}, {}, none()});
    t.append({30, S("Help"), S("mHCont"), S("Program Contents"), {}, {}, none()});
    t.append({31, S("Exit"), S("mOExit"), S("E&xit"), {}, {}, none()});
    return t;
}

struct IconLook {
    const char* glyph;
    QRgb tile;
};

// Groups by colour: Korvel activities green, church history brown, thoughts purple, scriptures
// blue, utilities grey.
constexpr IconLook kIcons[31] = {
    {"\u2302", 0x5a6f80}, {"AF", 0x2e7d32}, {"BM", 0x2e7d32},     {"NT", 0x2e7d32},
    {"\u271a", 0x2e7d32}, {"P1", 0x2e7d32}, {"P2", 0x2e7d32},     {"#", 0x2e7d32},
    {"H", 0x2e7d32},      {"TT", 0x2e7d32}, {"PR", 0x2e7d32},     {"WS", 0x2e7d32},
    {"CH", 0x8d5524},     {"CR", 0x8d5524}, {"\u2691", 0x8d5524}, {"GT", 0x6a1b9a},
    {"\u263a", 0x6a1b9a}, {"SW", 0x1f4e9e}, {"BoM", 0x1f4e9e},    {"NT", 0x1f4e9e},
    {"OT", 0x1f4e9e},     {"DC", 0x1f4e9e}, {"DA", 0x1f4e9e},     {"DR", 0x1f4e9e},
    {"31", 0x6a1b9a},     {"FN", 0x616161}, {"NP", 0x616161},     {"\u266a", 0x616161},
    {"www", 0x00838f},    {"?", 0x00838f},  {"\u2715", 0xb71c1c}};
} // namespace

const QList<LaunchEntry>& launchTable()
{
    static const QList<LaunchEntry> table = buildTable();
    return table;
}

const LaunchEntry* findLaunchEntry(int index)
{
    const QList<LaunchEntry>& t = launchTable();
    return (index >= 1 && index <= t.size()) ? &t.at(index - 1) : nullptr;
}

QList<ToolbarButton> launcherButtons()
{
    QList<ToolbarButton> buttons;
    for (const LaunchEntry& e : launchTable()) {
        const IconLook& look = kIcons[e.index - 1];
        buttons.append({e.index, e.toolTip,
                        drawnToolbarIcon(QString::fromUtf8(look.glyph), QColor(look.tile))});
    }
    return buttons;
}

} // namespace korvel
