#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::history {

// The question table's room: records past it are not read.
inline constexpr int MaxMapQuestions = 75;
inline constexpr int MapLocationCount = 11;
// The records the question pictures cover; a shipped file has at least these.
inline constexpr int PicturedMapQuestions = 55;
inline constexpr int MinQuestionsPerPlace = 3;
inline constexpr int MaxMapQuestionLength = 110;
inline constexpr int MaxMapAnswerLength = 32; // one line of an answer panel

// One record of Map1.Fil. Location n (1..11) is answered by marker n - 1.
struct MapQuestion {
    qint16 location = 0;
    QString question;
    QString answer1;
    QString answer2;
};

// Reads the map questions. A Location that is no 16-bit number reads 0 (no place answers it);
// reading stops at a record it cannot complete (an unclosed quote, the end of the data) and after
// the 75th. An empty file gives no questions, which the quiz still plays.
QList<MapQuestion> readMapQuestions(const QByteArray& bytes);
// readMapQuestions for the window, which reads the questions at every opening: the last reading
// is kept with its bytes and given again for the very same bytes, so an edited file is always
// read afresh.
QList<MapQuestion> readMapQuestionsKept(const QByteArray& bytes);

// The words by which a question would name its own place (location 1..11).
QStringList mapPlaceNames(int location);

// What keeps a map question file from playing as written: a record that does not read, fewer
// than 55 or more than 75 records, a Location that is no number 1..11, a place with fewer than
// three questions, a question naming its place, records 16, 25 and 27 at other places than their
// place pictures show, empty or too long texts, a double quote or a line end inside a field. Empty
// when the file is sound.
QStringList checkMapQuestions(const QByteArray& bytes);

} // namespace korvel::history
