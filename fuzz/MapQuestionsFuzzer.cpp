// Feeds arbitrary bytes to the map questions' reader and content check, then answers a pass of
// what was read at every marker: nothing may crash, loop or read past the question table, and
// every question taken is answered by a place on the map.
#include <cstddef>
#include <cstdint>

#include "BytesRandom.h"
#include "activities/history/engine/MapPictureTables.h"
#include "activities/history/engine/MapQuestions.h"
#include "activities/history/engine/MapRound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::history;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MapQuestionsRead read = readMapQuestions(bytes);
    // The content check refuses all the reader refuses.
    if (!read.ok() && checkMapQuestions(bytes).isEmpty())
        __builtin_trap();
    const QList<MapQuestion>& questions = read.questions;
    if (questions.size() > MaxMapQuestions || (!read.ok() && !questions.isEmpty()))
        __builtin_trap();
    for (const MapQuestion& q : questions) {
        if (q.location < 1 || q.location > MapLocationCount)
            __builtin_trap();
    }

    korvel::fuzz::BytesRandom random(bytes);
    MapRound quiz;
    quiz.load(questions, random);
    for (int i = 0; i < quiz.questionCount() + 2; ++i) {
        (void)quiz.next(random);
        const int record = quiz.currentRecord();
        if (record < 1 || record > qMax(1, quiz.questionCount()))
            __builtin_trap();
        (void)mapQuestionPicture(record);
        (void)quiz.answer(i % MapLocationCount);
        const MapAnswer& answer = quiz.lastAnswer();
        if (answer.rightMarker < -1 || answer.rightMarker >= MapLocationCount)
            __builtin_trap();
        (void)mapLocationPicture(answer.pictureRow);
        if (quiz.percent() < 0 || quiz.percent() > 100)
            __builtin_trap();
    }
    return 0;
}
