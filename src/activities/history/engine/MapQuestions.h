#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/TextFieldFile.h"

namespace korvel {
class ProgramFolder;
}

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

// The question table as the window takes it: every question, or the first record that does not
// read.
struct MapQuestionsRead {
    QList<MapQuestion> questions; // empty when there is a problem
    std::optional<RecordProblem> problem;
    bool ok() const { return !problem.has_value(); }
};

// Reads the map questions whole: every record up to the 75th must be a question the quiz can ask
// (a Location of 1 to 11, a Question of 1 to 110 characters, an Answer1 of 1 to 32 and an Answer2
// of at most 32, no control character, no record cut short by an unclosed quote or the end of the
// data); records past the 75th are not read. The first record that does not read is the problem,
// and nothing is given to play. A file without a record is a problem of the file as a whole.
MapQuestionsRead readMapQuestions(const QByteArray& bytes);
// readMapQuestions for the window, which reads the questions at every opening: the last reading
// is kept with its bytes and given again for the very same bytes, so an edited file is always
// read afresh.
MapQuestionsRead readMapQuestionsKept(const QByteArray& bytes);

inline constexpr const char* MapQuestionsFileName = "Map1.Fil";
// The program folder's question file, read within its byte bound and then as readMapQuestionsKept
// reads it. A file missing, too large or unreadable is a problem of the file as a whole.
MapQuestionsRead readMapQuestionsFile(const ProgramFolder& folder);

// The words by which a question would name its own place (location 1..11).
QStringList mapPlaceNames(int location);

// What keeps a map question file from playing as written: every record readMapQuestions refuses,
// and further fewer than 55 or more than 75 records, a place with fewer than three questions, a
// question naming its place, records 16, 25 and 27 at other places than their place pictures show,
// an empty Answer2, a double quote or a line end inside a field. Empty when the file is sound.
QStringList checkMapQuestions(const QByteArray& bytes);

} // namespace korvel::history
