#pragma once

#include <QList>
#include <QString>

#include "MapQuestions.h"
#include "files/Effects.h"
#include "files/Palette.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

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
    Palette resultColor = Palette::Black;
    QString answerLine1;
    Palette answerLine1Color = Palette::Navy;
    QString answerLine2;
    int percent = 0;          // the percentage bar and the "C" bar
    int wrongPercent = 0;     // the "W" bar
    bool firstOfPass = false; // the Next buttons take their captions
    int pictureRow = -1;      // the place picture shown afterwards, -1 for none
};

// The map window's own effects of a command: what must come between two of the common ones.
namespace mapeffects {
// The answer goes on show (answerOnShow()): the round drawn at once, since a sound or a pause
// follows.
struct ShowAnswer {};
// The place picture of row 0..12 after an answer (-1: none).
struct ShowPlacePicture {
    int row = -1;
};

QString describe(const ShowAnswer&);
QString describe(const ShowPlacePicture& e);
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
    // The same from the question file; a file that does not read wholly is a load error naming
    // the record, and nothing of it is asked.
    MapEffects loadFile(const ProgramFolder& folder, RandomSource& random);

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
    // Some Start has been given: the Next commands stand in for Start.
    bool started() const { return m_started; }
    // Start / Next is open except while a question waits for its answer; the map's own Next only
    // once a question has been asked.
    bool nextOpen() const { return !m_questionOpen; }
    bool mapNextOpen() const { return m_started && !m_questionOpen; }

    // A click on marker 0..10: an answer, or before Start and after an answer a warning.
    MapEffects answer(int marker);
    // What the last marker click showed.
    const MapAnswer& lastAnswer() const { return m_lastAnswer; }
    bool lastAnswerRight() const { return m_answerRight; }
    // The answer on show from its judgement until the next Start (a warning leaves it); null
    // while none is.
    const MapAnswer* answerOnShow() const { return m_answerShown ? &m_shownAnswer : nullptr; }

    int attempts() const { return m_attempts; }
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    int percent() const { return m_percent; }
    // The "W" bar: the rest of the percentage once something was answered.
    int wrongPercent() const { return m_attempts > 0 ? 100 - m_percent : 0; }

private:
    void buildOrder(RandomSource& random);

    QList<MapQuestion> m_questions;
    QList<int> m_order;
    QList<bool> m_used;
    int m_position = 0;
    bool m_startPending = false;
    bool m_started = false;
    bool m_questionOpen = false;
    bool m_answerRight = false;
    bool m_answerShown = false;
    MapAnswer m_lastAnswer;
    MapAnswer m_shownAnswer;
    // Counts are wider than the 16 bits a long opening could overflow.
    int m_attempts = 0;
    int m_correct = 0;
    int m_wrong = 0;
    int m_percent = 0;
};

// The right and wrong counts' texts: the number after one blank.
QString mapCountText(int count);

} // namespace korvel::history
