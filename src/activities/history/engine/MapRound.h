#pragma once

#include <QList>
#include <QString>

#include "MapQuestions.h"
#include "files/Effects.h"

namespace korvel {
class RandomSource;
}

namespace korvel::history {

enum class MapAnswerKind {
    StartFirst, // no question asked yet: "Please Click Start to Begin"
    NextFirst,  // the question on show was answered: "Please Click Next to Continue"
    Right,
    Wrong,
};

// What one marker click shows.
struct MapAnswer {
    MapAnswerKind kind = MapAnswerKind::StartFirst;
    int clickedMarker = -1;
    int rightMarker = -1; // -1 when the question's location is none of the eleven places
    QString resultText;
    int resultPalette = 0;
    QString answerLine1;
    int answerLine1Palette = 1;
    QString answerLine2;
    int percent = 0;          // the percentage bar and the "C" bar
    int wrongPercent = 0;     // the "W" bar
    bool firstOfPass = false; // the Next buttons take their captions
    int pictureRow = -1;      // the place picture shown afterwards, -1 for none
};

// The map window's own effects of a command.
namespace mapeffects {
// The answer goes on show (lastAnswer()): the markers' and labels' colours, the result, the
// answer lines, the counts and the bars, drawn at once since a sound or a pause follows.
struct ShowAnswer {};
// The place picture of row 0..12 after an answer (-1: none).
struct ShowPlacePicture {
    int row = -1;
};
} // namespace mapeffects

using MapEffects = Effects<mapeffects::ShowAnswer, mapeffects::ShowPlacePicture>;

// The map quiz's round without widgets: the questions, the passes over them, the two flags that
// decide whether a marker click is an answer, and the running counts. Commands return what the
// window must do besides drawing, in order.
class MapRound {
public:
    // A fresh opening: takes the questions, clears the counts, lays out the first pass and waits
    // for Start.
    void load(const QList<MapQuestion>& questions, RandomSource& random);

    int questionCount() const { return int(m_questions.size()); }
    // Record 1..count; any other number is the blank record (location 0, empty texts).
    const MapQuestion& question(int record) const;

    // Start/Next: once the pass is used up, the notice says so and a new pass is laid out; then
    // the next question is the one on show. Without questions every Start shows the notice and
    // the blank record 1.
    MapEffects next(RandomSource& random);
    int position() const { return m_position; }
    const QList<int>& order() const { return m_order; }
    int currentRecord() const { return m_position > 0 ? m_order.value(m_position - 1) : 0; }
    const MapQuestion& currentQuestion() const { return question(currentRecord()); }
    bool startPending() const { return m_startPending; }
    bool questionOpen() const { return m_questionOpen; }

    // A click on marker 0..10: an answer, or before Start and after an answer a warning.
    MapEffects answer(int marker);
    // What the last marker click showed.
    const MapAnswer& lastAnswer() const { return m_lastAnswer; }
    bool lastAnswerRight() const { return m_answerRight; }

    int attempts() const { return m_attempts; }
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    int percent() const { return m_percent; }

private:
    void buildOrder(RandomSource& random);

    QList<MapQuestion> m_questions;
    QList<int> m_order;
    QList<bool> m_used;
    int m_position = 0;
    bool m_startPending = false;
    bool m_questionOpen = false;
    bool m_answerRight = false;
    MapAnswer m_lastAnswer;
    // Counts are wider than the 16 bits a long opening could overflow.
    int m_attempts = 0;
    int m_correct = 0;
    int m_wrong = 0;
    int m_percent = 0;
};

// The right and wrong counts' texts: the number after one blank.
QString mapCountText(int count);

} // namespace korvel::history
