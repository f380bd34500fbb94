#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

namespace korvel {
class RandomSource;
}

namespace korvel::articles {

// The game option; the values are those the window keeps in the program-wide activity mode.
enum class GameOption { TwoPanels = 0, OnePanel = 1, WordEntry = 3 };

constexpr int MaxBoxes = 66;
constexpr int MinWordsPerBox = 1;
constexpr int MaxWordsPerBox = 4;

// Words joined k to a group by single blanks, in reading order. A short last group is filled
// with empty words, so it ends in blanks ("forth." and one blank for a pair); a whole number of
// groups gets no extra group.
QStringList groupWords(const QStringList& words, int k);

// The groups in shuffled boxes: each group in reading order draws s = Int(n x r + 1) until it
// hits a free box, s = n standing for box 0. Reseeds first.
QStringList shuffleGroups(const QStringList& groups, RandomSource& random);

// Moves groups off their own boxes: when the last box holds its own group it trades with box 0,
// then each box i below the last that holds its own group trades with box i + 1. Exact text
// comparison, so a repeated word can stay on a box whose own word is the same.
void separateBoxes(QStringList& boxTexts, const QStringList& groups);

// Where the boxes of a deal stand, in twips inside their word panel.
struct BoxLayout {
    int boxWidth = 0;
    int boxHeight = 0;
    int boxesPerRow = 0;
    int firstRowTop = 0;
    int rowLeft = 0;
    QList<QRect> boxes; // box i's rectangle
};

// Rows filled left to right, top to bottom: 7, 4, 3 or 2 boxes per row for 1 to 4 words per box
// (5 in Word Entry), widths from the panel width, heights from the play area's height, 50 twips
// between boxes (15 in Word Entry) and 40 between rows. The first row starts at 2000 in One Panel,
// 800 in Two Panels (article 13 higher, to fit) and 100 in Word Entry.
BoxLayout layoutBoxes(GameOption option, int wordsPerBox, int articleNumber, int boxCount,
                      int panelWidth, int playAreaHeight);

// A twip value from a fractional one, a half going to the even neighbour.
int roundTwips(double value);

} // namespace korvel::articles
