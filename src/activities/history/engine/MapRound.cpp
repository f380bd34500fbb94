/*
 * Runs the map quiz. load takes up to 75 questions and lays out a shuffled pass. next advances
 * through the pass and lays out a new one once it is used up. answer judges a marker click against
 * the current question's location, fills a MapAnswer that the window reads, and returns the
 * ordered effects around it: pointer, answer, sound, pause, place picture. Counts and the
 * percentage run across passes until the next load.
 */
#include "MapRound.h"

#include "MapPictureTables.h"
#include "activities/quiz/engine/DrawWithoutRepeat.h"
#include "files/RandomSource.h"

namespace korvel::history {

namespace {

// Markers 9 and 10, which are locations 10 and 11, are named by letter in the wrong-answer text.
constexpr int LetterA = 9; // the markers of locations 10 and 11 carry letters
constexpr int LetterB = 10;

QString rightPlaceText(int location)
{
    const int marker = location - 1;
    if (marker == LetterA)
        return QStringLiteral("Correct Answer is Letter: A");
    if (marker == LetterB)
        return QStringLiteral("Correct Answer is Letter: B");
    // Any marker below 9 names the location's number, so location 3 reads "Correct Answer is
    // Number: 3"; a location past 11 gives an empty text.
    if (marker < LetterA)
        return QStringLiteral("Correct Answer is Number: ") + QString::number(location);
    return QString();
}

} // namespace

QString mapeffects::describe(const ShowAnswer&)
{
    return QStringLiteral("answer");
}

QString mapeffects::describe(const ShowPlacePicture& e)
{
    return QStringLiteral("picture(%1)").arg(e.row);
}

void MapRound::load(const QList<MapQuestion>& questions, RandomSource& random)
{
    *this = MapRound();
    // Questions past the 75th are dropped.
    m_questions = questions.mid(0, MaxMapQuestions);
    buildOrder(random);
    m_startPending = true;
}

MapEffects MapRound::loadFile(const ProgramFolder& folder, RandomSource& random)
{
    const MapQuestionsRead read = readMapQuestionsFile(folder);
    if (!read.ok())
        return {effects::LoadError{read.problem->place(QLatin1String(MapQuestionsFileName))}};
    load(read.questions, random);
    return {};
}

const MapQuestion& MapRound::question(int record) const
{
    static const MapQuestion blank;
    if (record < 1 || record > questionCount())
        return blank;
    return m_questions.at(record - 1);
}

void MapRound::buildOrder(RandomSource& random)
{
    // The generator is reseeded at each new pass.
    random.reseed();
    // A pass holds at least one entry: without questions it is the blank record 1.
    const int n = qMax(1, questionCount());
    m_used = QList<bool>(n, false);
    m_order.clear();
    for (int k = 0; k < n; ++k) {
        // The predicate reports whether record i (counted from 1) is taken; each result is marked
        // used before the next draw, so no record repeats within the pass.
        const int r = quiz::drawUntilFree(random, n, [&](int i) { return m_used.at(i - 1); });
        m_used[r - 1] = true;
        m_order.append(r);
    }
    m_position = 0;
}

MapEffects MapRound::next(RandomSource& random)
{
    MapEffects list;
    m_startPending = false;
    m_started = true;
    m_answerShown = false;
    // Without questions the count is 0 and the pass 1 long: every Start ends a pass.
    if (m_position == questionCount() || m_position >= m_order.size()) {
        m_used.fill(false);
        list.push_back(effects::AllDisplayed{QStringLiteral("Questions")});
        buildOrder(random);
    }
    ++m_position;
    m_questionOpen = true;
    return list;
}

MapEffects MapRound::answer(int marker)
{
    MapAnswer& a = m_lastAnswer;
    a = MapAnswer();
    a.clickedMarker = marker;
    // Before Start, or once the question on show is answered, a click only warns: it counts
    // nothing and leaves the shown answer in place.
    if (m_startPending || !m_questionOpen) {
        a.kind = m_startPending ? MapAnswerKind::StartFirst : MapAnswerKind::NextFirst;
        const QString text = m_startPending ? QStringLiteral("Please Click Start to Begin")
                                            : QStringLiteral("Please Click Next to Continue");
        return {effects::Notice{QStringLiteral("Map Activity"), text, true, true}};
    }
    ++m_attempts;
    const int record = currentRecord();
    const MapQuestion& q = question(record);
    const int rightMarker = q.location - 1;
    // A location outside 1..11 leaves rightMarker at -1 in the answer.
    a.rightMarker = rightMarker >= 0 && rightMarker < MapLocationCount ? rightMarker : -1;
    // Location n is right for marker n - 1, so a click on marker 3 answers location 4.
    m_answerRight = q.location == marker + 1;
    if (m_answerRight) {
        a.kind = MapAnswerKind::Right;
        a.resultText = QStringLiteral("That  Is Correct");
        a.resultColor = Palette::Navy;
        a.answerLine1 = q.answer1;
        a.answerLine1Color = Palette::Navy;
        a.answerLine2 = q.answer2;
        ++m_correct;
    } else {
        a.kind = MapAnswerKind::Wrong;
        a.resultText = QStringLiteral("Sorry  Incorrect");
        a.resultColor = Palette::Maroon;
        a.answerLine1 = rightPlaceText(q.location);
        a.answerLine1Color = Palette::Maroon;
        a.answerLine2 = q.answer1;
        ++m_wrong;
    }
    // The product is taken in 64 bits before dividing, and the result truncates: 2 right of 3
    // gives 66, and wrongPercent is 34.
    m_percent = int(100LL * m_correct / m_attempts);
    a.percent = m_percent;
    a.wrongPercent = 100 - m_percent;
    a.firstOfPass = m_position == 1;
    m_questionOpen = false;
    // A right answer shows the clicked marker's place and a wrong one the right place's; records
    // 16, 25 and 27 override both.
    a.pictureRow = mapLocationPictureRow(record, m_answerRight ? marker : rightMarker);
    m_shownAnswer = a;
    m_answerShown = true;

    // A wrong answer holds the no-drop pointer through its sound and a second's pause; the
    // place picture follows them.
    MapEffects list;
    if (!m_answerRight)
        list.push_back(effects::Pointer{effects::PointerShape::NoDrop});
    list.push_back(mapeffects::ShowAnswer{});
    if (m_answerRight) {
        list.push_back(effects::CorrectSound{});
    } else {
        list.push_back(effects::IncorrectSound{});
        list.push_back(effects::Wait{1});
    }
    list.push_back(mapeffects::ShowPlacePicture{a.pictureRow});
    list.push_back(effects::Pointer{effects::PointerShape::Normal});
    return list;
}

QString mapCountText(int count)
{
    // One leading blank: a count of 7 gives " 7".
    return QLatin1Char(' ') + QString::number(count);
}

} // namespace korvel::history
