#pragma once

namespace korvel {

// The launch entries by what they open; the values are the launcher's button numbers.
namespace launch {
enum Entry : int {
    MainMenu = 1,
    ArticlesOfFaith,
    BookOfMormonBooks,
    NewTestamentBooks,
    CrosswordPuzzles,
    Pairquest1,
    Pairquest2,
    ScriptureTicTacToe,
    Hangman,
    KnowledgeTicTacToe,
    PresidentsOfTheChurch,
    WordScrambler,
    ChurchHistoryActivity,
    ChurchHistoryReview,
    HistoricalEventsMap,
    GeneralThoughts,
    HumorousThoughts,
    StandardWorks,
    BookOfMormon,
    NewTestament,
    OldTestament,
    DoctrineAndCovenants,
    DiscussionScripturesActivity,
    DiscussionScripturesReview,
    DateFunction,
    FamilyNamesEntry,
    NewPresidentEntry,
    SoundInformation,
    WebSite,
    Help,
    Exit,
};
} // namespace launch

} // namespace korvel
