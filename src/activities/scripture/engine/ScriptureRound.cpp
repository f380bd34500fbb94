/*
 * Drives one scripture quiz round: it loads the question banks for one book, all four books, or
 * the discussions, draws questions, scores answers for one to four players, and keeps the score
 * board, option locks and discussion principle list in step. Each public call returns a list of
 * effects (sounds, notices, show requests, pointer changes) for the caller to carry out, while the
 * round's fields hold the state between calls. A cycle runs startNextQuestion, then choose, or
 * revealAnswer followed by giveVerdict, then startNextQuestion again. In discussion review
 * m_review moves among Reading, Chosen, Moved and AtPrinciple, and selectDiscussionOption,
 * selectPrincipleOption and fillPrincipleList call one another to carry out those transitions.
 */
#include "ScriptureRound.h"

#include "activities/quiz/engine/DrawWithoutRepeat.h"
#include "activities/quiz/engine/QuizTexts.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::scripture {

using namespace quiz;

namespace {
// Separates the discussion number from the principle title in the title panel text.
const QChar CR(13);

// ScriptureSet 1..4: the book's name on the title panel.
constexpr const char* BookTitles[] = {"New Testament", "Old Testament", "Book of Mormon",
                                      "Doc. and Cov.   Pearl of Great Price"};

template <typename Effect> void add(ScriptureEffects& fx, Effect effect)
{
    fx.emplace_back(std::move(effect));
}

// A draw found no question to ask: the "Activity Information" box, after a beep.
void noQuestions(ScriptureEffects& fx)
{
    add(fx, effects::Pointer{effects::PointerShape::Normal});
    add(fx, effects::Beep{});
    add(fx, effects::Notice{QStringLiteral("Activity Information"), noQuestionsText()});
}

void warnNext(ScriptureEffects& fx)
{
    add(fx, effects::Notice{QStringLiteral("Activity Directions"),
                            QStringLiteral("Please Click Next to Resume Activity"), true});
}

void judgedSound(ScriptureEffects& fx, bool right)
{
    if (right)
        add(fx, effects::CorrectSound{});
    else
        add(fx, effects::IncorrectSound{});
}

// Reads `bank` again; the load error names where it failed.
bool loadBank(const ProgramFolder& folder, QuestionBank& bank, ScriptureEffects& fx)
{
    // On failure a LoadError effect is added, carrying the place built from the bank's file name,
    // and false tells the caller to stop.
    if (const std::optional<BankReadError> error = loadQuestionBank(folder, bank)) {
        add(fx, effects::LoadError{error->place(bank.layout().fileName)});
        return false;
    }
    return true;
}
} // namespace

QString bookTitle(int set)
{
    // Sets outside 1..4, such as the all-books set or the discussion set, get an empty title.
    return set >= 1 && set <= 4 ? QString::fromLatin1(BookTitles[set - 1]) : QString();
}

// Gives a short text form of each show effect; a Question with both flags set reads as choices,
// because that flag is tested first.
QString show::describe(const Placeholders&)
{
    return QStringLiteral("placeholders");
}
QString show::describe(const Reference& e)
{
    return QStringLiteral("reference(%1)").arg(e.text);
}
QString show::describe(const Question& e)
{
    return e.choices        ? QStringLiteral("question(choices)")
           : e.revealPrompt ? QStringLiteral("question(reveal)")
                            : QStringLiteral("question");
}
QString show::describe(const AnswerMarked& e)
{
    return QStringLiteral("marked(%1 %2)")
        .arg(e.index)
        .arg(e.right ? QStringLiteral("right") : QStringLiteral("wrong"));
}
QString show::describe(const VerdictAsked&)
{
    return QStringLiteral("verdictAsked");
}
QString show::describe(const VerdictClosed&)
{
    return QStringLiteral("verdictClosed");
}
QString show::describe(const FocusStart&)
{
    return QStringLiteral("focusStart");
}
QString show::describe(const FocusDiscussion& e)
{
    return QStringLiteral("focusDiscussion(%1)").arg(e.index);
}

ScriptureRound::ScriptureRound(int scriptureSet, bool discussionMode, qint16 review)
    : m_set(discussionMode ? DiscussionSet : scriptureSet), m_discussionMode(discussionMode),
      m_review(review)
{
    for (int set = 1; set <= 4; ++set)
        m_banks[std::size_t(set - 1)] = QuestionBank(scriptureBankLayout(set));
    m_discussions = QuestionBank(discussionBankLayout());
    if (m_set >= 1 && m_set <= 4)
        m_title = bookTitle(m_set);
    else if (m_set == DiscussionSet)
        m_title = QStringLiteral("Discussion Number and Principle");
    else
        m_title = QStringLiteral("Book Of Scripture");
    // Default captions; choosePlayers rewrites them when the player count is set.
    for (int j = 0; j < 4; ++j)
        m_board.boxes[std::size_t(j)].caption = QStringLiteral("Player ") + QString::number(j + 1);
    m_quiz.setLevel(1);
}

// ---- Load ----------------------------------------------------------------------------------

ScriptureEffects ScriptureRound::loadBanks(const ProgramFolder& folder)
{
    ScriptureEffects fx;
    // A single book loads only its own bank. The all-books set loads all four and stops at the
    // first failure, so at most one load error is added. The discussion set loads only the
    // discussion bank, and any other set loads nothing.
    if (m_set >= 1 && m_set <= 4) {
        loadBank(folder, m_banks[std::size_t(m_set - 1)], fx);
    } else if (m_set == StandardWorksSet) {
        for (QuestionBank& bank : m_banks) {
            if (!loadBank(folder, bank, fx))
                break;
        }
    } else if (m_set == DiscussionSet) {
        loadBank(folder, m_discussions, fx);
    }
    return fx;
}

void ScriptureRound::resetScores()
{
    m_quiz.setComputerChoosesLevel(false);
    m_standardWorksBook = 0;
    m_questionPoints = 0;
    // Index 0 means one player, which shows boxes 0..2; the loop below then hides the labels of
    // boxes 1..3 until a score is shown.
    choosePlayers(0);
    for (int j = 1; j < 4; ++j)
        m_board.boxes[std::size_t(j)].labelShown = false;
    choosePlayerOption(0);
    m_quiz.setDifficulty(0);
}

ScriptureEffects ScriptureRound::beginReview()
{
    ScriptureEffects fx;
    // Reading starts again before the first entry with no principle marked, and every score box is
    // hidden for the review.
    m_quiz.drawnIndex() = 0;
    m_currentPrinciple = 0;
    fillPrincipleList(fx);
    for (ScoreBox& box : m_board.boxes)
        box.shown = false;
    return fx;
}

ScriptureEffects ScriptureRound::showPlaceholders()
{
    ScriptureEffects fx;
    resetDiscussionPanels(fx);
    return fx;
}

ModeLayout ScriptureRound::layout() const
{
    ModeLayout layout;
    // The principle list replaces the all-discussions item, play options and sound item only while
    // reviewing in discussion mode.
    const bool review = m_discussionMode && inReview();
    layout.levelOptions = !m_discussionMode;
    layout.discussionOptions = m_discussionMode;
    layout.levelItem = !m_discussionMode;
    layout.discussionItem = m_discussionMode;
    layout.allDiscussions = !review;
    layout.principleList = review;
    layout.playOptions = !review;
    layout.soundItem = !review;
    return layout;
}

void ScriptureRound::close()
{
    // Returns the round to a fresh state and clears the marks of every bank, including the
    // discussion bank.
    m_scores.clear();
    m_playerOption = PlayerOption::UntilWrong;
    m_questionPoints = 0;
    m_standardWorksBook = 0;
    m_answerWasRight = false;
    m_currentDiscussion = 0;
    m_allDiscussions = false;
    m_currentPrinciple = 0;
    m_principleTitles.clear();
    m_discussionTitleShown = false;
    m_placeholdersShown = false;
    m_quiz.reset();
    for (QuestionBank& bank : m_banks)
        bank.resetMarks();
    m_discussions.resetMarks();
}

// ---- Options -------------------------------------------------------------------------------

void ScriptureRound::choosePlayers(int index)
{
    m_board.boxes[0].enabled = true;
    m_board.gaugeShown = false;
    m_board.gaugePercent = 0;
    m_buttonSaysNext = false;
    // The option index is 0-based, so index 0 chooses one player.
    m_scores.choosePlayers(index + 1);
    // The player-option controls only apply with two or more players.
    const bool several = m_scores.playerCount() >= 2;
    m_access.playerOptionFrame = several;
    m_access.playerOptionItem = several;
    m_access.playerOptionButtons = several;
    // Every box is reset to shown, with its default caption, an empty label and only box 0
    // enabled; the switch then hides or renames boxes to suit the count.
    for (int j = 0; j < 4; ++j) {
        ScoreBox& box = m_board.boxes[std::size_t(j)];
        box.shown = true;
        box.enabled = j == 0;
        box.caption = QStringLiteral("Player ") + QString::number(j + 1);
        box.labelShown = true;
        box.label.clear();
    }
    auto& boxes = m_board.boxes;
    switch (m_scores.playerCount()) {
    // One player uses box 0 for points earned, box 1 for total points and box 2 for the
    // percentage, with the gauge shown; box 3 is hidden.
    case 1:
        boxes[1].enabled = true;
        boxes[2].enabled = true;
        m_board.gaugeShown = true;
        boxes[3].shown = false;
        boxes[3].labelShown = false;
        boxes[0].caption = QStringLiteral("Points Earned");
        boxes[1].caption = QStringLiteral("Total Points");
        boxes[2].caption = QStringLiteral("Percentage");
        break;
    case 2:
        boxes[2].shown = false;
        boxes[3].shown = false;
        boxes[2].labelShown = false;
        boxes[3].labelShown = false;
        break;
    case 3:
        boxes[3].shown = false;
        boxes[3].labelShown = false;
        break;
    default:
        break;
    }
}

void ScriptureRound::choosePlayerOption(int index)
{
    // Any index is clamped to 0 or 1, the two player options.
    m_playerOption = PlayerOption(qBound(0, index, 1));
}

void ScriptureRound::chooseDifficulty(int index)
{
    m_quiz.setDifficulty(index);
}

void ScriptureRound::chooseLevel(int index)
{
    // The option index is 0-based while levels are 1-based.
    m_quiz.chooseLevel(index + 1);
}

ScriptureEffects ScriptureRound::selectDiscussion(int index)
{
    ScriptureEffects fx;
    selectDiscussionOption(index, fx);
    return fx;
}

ScriptureEffects ScriptureRound::jumpToPrinciple(int index)
{
    ScriptureEffects fx;
    selectPrincipleOption(index, fx);
    return fx;
}

// The discussion option `index` is selected (clicked, chosen from the menu, or by the list).
void ScriptureRound::selectDiscussionOption(int index, ScriptureEffects& fx)
{
    m_discussionOption = index;
    m_currentDiscussion = qint16(index + 1);
    // Option index 6 is the all-discussions option, which also sets the current discussion to 7.
    m_allDiscussions = index == 6;
    m_quiz.drawnIndex() = 0;
    // Marking a Reading review as Chosen keeps fillPrincipleList from selecting this discussion
    // again. Through selectPrincipleOption it jumps to the first principle, and the state ends as
    // Reading.
    if (m_review == Review::Reading)
        m_review = Review::Chosen;
    m_currentPrinciple = 0;
    fillPrincipleList(fx);
    // Clearing the flag makes resetDiscussionPanels show the placeholders again even if they were
    // already up.
    m_placeholdersShown = false;
    if (m_review == Review::Reading || m_review == Review::Chosen)
        resetDiscussionPanels(fx);
    add(fx, show::FocusDiscussion{qBound(0, index, 6)});
}

// The principle option `index` is selected: reading goes on from the principle's first
// scripture, except while the list marks the principle a draw has reached.
void ScriptureRound::selectPrincipleOption(int index, ScriptureEffects& fx)
{
    m_principleOption = index;
    if (m_review == Review::AtPrinciple)
        return;
    resetDiscussionPanels(fx);
    if (validDiscussion()) {
        // Both the position and the used count are set to the principle's first entry less one, so
        // the review's next step reads that first entry. Example: option 2 of discussion 2 sets
        // both to 17, and the next draw reads entry 18.
        const int start = jumpToPrincipleStart(m_currentDiscussion, index);
        m_quiz.drawnIndex() = qint16(start);
        m_discussions.pool(m_currentDiscussion).marks.usedCount = qint16(start);
    }
    // Moved tells the following fillPrincipleList call to reload the titles without selecting
    // again, and then to settle back to Reading.
    m_review = Review::Moved;
    fillPrincipleList(fx);
}

void ScriptureRound::fillPrincipleList(ScriptureEffects& fx)
{
    auto loadTitles = [this] {
        if (validDiscussion())
            m_principleTitles = scripture::principleTitles(m_currentDiscussion);
    };
    // Outside review only the titles are refreshed; the list itself is not written.
    if (m_review == Review::Off) {
        loadTitles();
        return;
    }
    // Under AtPrinciple the titles and the marked principle are kept, so reaching a principle only
    // moves the mark.
    if (m_review != Review::AtPrinciple) {
        m_currentPrinciple = 0;
        // Only a Reading review selects the discussion again here; that sets the state to Chosen
        // and re-enters this method once.
        if (m_review == Review::Reading && m_currentDiscussion >= 1 && m_currentDiscussion <= 7)
            selectDiscussionOption(m_currentDiscussion - 1, fx);
        loadTitles();
    }
    // Padding guarantees that mid yields exactly MaxPrinciples captions.
    while (m_principleTitles.size() < MaxPrinciples)
        m_principleTitles.append(QString());
    m_principleList.titles = m_principleTitles.mid(0, MaxPrinciples);
    m_principleList.marked = m_currentPrinciple;
    m_principleList.written = true;
    const qint16 state = m_review;
    // The marked principle is selected as an option. Under AtPrinciple this only records the
    // option; otherwise it jumps the reading there and passes through Moved.
    if ((state == Review::Reading || state == Review::Chosen || state == Review::AtPrinciple) &&
        m_currentPrinciple >= 0 && m_currentPrinciple < MaxPrinciples)
        selectPrincipleOption(m_currentPrinciple, fx);
    // Moved and Chosen end as Reading once the list is written.
    if (m_review == Review::Moved || m_review == Review::Chosen)
        m_review = Review::Reading;
}

void ScriptureRound::resetDiscussionPanels(ScriptureEffects& fx)
{
    // Placeholders and the heading are shown once until a caller clears m_placeholdersShown to
    // force a fresh show.
    if (m_placeholdersShown)
        return;
    m_title = QStringLiteral("DISCUSSION NUMBER AND PRINCIPLE");
    add(fx, show::Placeholders{});
    m_placeholdersShown = true;
}

// ---- The question cycle --------------------------------------------------------------------

ScriptureEffects ScriptureRound::startNextQuestion(RandomSource& random,
                                                   const ProgramFolder& folder)
{
    ScriptureEffects fx;
    // A draw that finds nothing leaves the question and its value as they were.
    const QuizRound quizBefore = m_quiz;
    const qint16 pointsBefore = m_questionPoints;
    const qint16 bookBefore = m_standardWorksBook;
    m_access.playerOptionFrame = false;
    m_access.playerOptionItem = false;
    m_placeholdersShown = false;
    // The first call turns the button into Next and zeroes the gauge; later calls leave them
    // alone.
    if (!m_buttonSaysNext) {
        m_buttonSaysNext = true;
        m_nextItemShown = true;
        m_board.gaugePercent = 0;
    }
    // Next stays disabled until an answer, a verdict or an empty draw allows it again.
    m_nextItemEnabled = false;

    switch (drawNextQuestion(fx, random, folder)) {
    case DrawOutcome::Closed:
        add(fx, effects::Close{});
        break;
    case DrawOutcome::Nothing:
        // Discussion draws add their own no-questions notice where one applies, so only the book
        // draws need it here.
        if (!m_discussionMode)
            noQuestions(fx);
        m_quiz = quizBefore;
        m_questionPoints = pointsBefore;
        m_standardWorksBook = bookBefore;
        if (m_review != Review::Off) {
            // The review found nothing to show: its placeholders stay.
            m_placeholdersShown = false;
            resetDiscussionPanels(fx);
        }
        // After an empty draw the options are freed and Next is allowed, so the player can change
        // settings or try again.
        freeOptions();
        allowNext(true);
        add(fx, show::FocusStart{});
        break;
    case DrawOutcome::Drawn:
        showDrawnQuestion(fx);
        break;
    }
    return fx;
}

// Locks the options for the draw and settles the question's book, level and value. Returns the
// source to draw from: a book 1..4 or 6 for the discussions.
int ScriptureRound::prepareDrawPass(RandomSource& random)
{
    m_access.playersItem = false;
    m_access.difficultyItem = false;
    m_access.levelItem = false;
    // The discussion item stays usable while a review is reading, so the discussion can be changed
    // during the review.
    if (m_review != Review::Reading)
        m_access.discussionItem = false;
    if (!m_discussionMode)
        m_access.levelFrame = false;
    else if (m_review == Review::Off)
        m_access.discussionFrame = false;
    enableOptionFrames(false);
    // The all-books set picks a book again on every pass, and that book becomes the source.
    if (m_set == StandardWorksSet)
        m_standardWorksBook = qint16(randomIndex(random, 4));
    if (m_quiz.computerChoosesLevel())
        m_quiz.setLevel(randomIndex(random, 4));
    // Discussion mode always draws at level 2 and overrides any level the computer chose.
    if (m_discussionMode)
        m_quiz.setLevel(2);
    m_quiz.setLevel(qBound(1, m_quiz.level(), 4));
    setQuestionLevel(m_quiz.level());
    // Discussion mode forces the set back to DiscussionSet on every pass and clears the book.
    if (m_discussionMode) {
        m_set = DiscussionSet;
        m_standardWorksBook = 0;
    }
    return m_set == StandardWorksSet ? m_standardWorksBook : m_set;
}

ScriptureRound::DrawOutcome ScriptureRound::drawNextQuestion(ScriptureEffects& fx,
                                                             RandomSource& random,
                                                             const ProgramFolder& folder)
{
    // Only the discussions draw again here; the banks' picker draws again itself.
    const int bound = m_discussionMode ? discussionDrawBound() : 1;
    // Counts rejected discussion draws against the bound.
    int discussionDraws = 0;
    int source = 0;
    do {
        source = prepareDrawPass(random);
        const DrawOutcome outcome = drawSource(source, fx, random, folder);
        if (outcome != DrawOutcome::Drawn)
            return outcome;
        // A reading review announces the reference of every entry drawn, including one that is
        // then rejected.
        if (m_review == Review::Reading)
            add(fx, show::Reference{m_quiz.current().correctAnswer});
        // A rejected question draws again. With a bound of 1 for books, the first rejection gives
        // up; in discussion mode, giving up happens when the bound is reached.
        if (m_quiz.current().QuestionStatus == QuizRound::StatusRejected &&
            ++discussionDraws >= bound) {
            noQuestions(fx);
            return DrawOutcome::Nothing;
        }
    } while (m_quiz.current().QuestionStatus == QuizRound::StatusRejected);
    // Only a book source retitles the panel here; the discussion draw sets its own title.
    if (source >= 1 && source <= 4)
        m_title = bookTitle(source);
    return DrawOutcome::Drawn;
}

ScriptureRound::DrawOutcome ScriptureRound::drawSource(int source, ScriptureEffects& fx,
                                                       RandomSource& random,
                                                       const ProgramFolder& folder)
{
    if (source == DiscussionSet) {
        // The discussion heading is shown once, until close clears the flag. Choices are prepared
        // only for a drawn scripture.
        if (!m_discussionTitleShown) {
            m_title = QStringLiteral("Discussion Scriptures");
            m_discussionTitleShown = true;
        }
        const DrawOutcome outcome = pickDiscussionScripture(fx, random, folder);
        if (outcome == DrawOutcome::Drawn)
            prepareChoices(random, m_quiz.current(), m_quiz.difficulty());
        return outcome;
    }
    if (source < 1 || source > 4)
        return DrawOutcome::Nothing;
    // A book source draws through pickPreparedQuestion. Its callback reports a used-up level with
    // a point value of 10 times the level. Example: level 3 gives "Questions with a 30 point
    // value".
    switch (pickPreparedQuestion(random, folder, m_banks[std::size_t(source - 1)], m_quiz.level(),
                                 m_quiz.difficulty(), m_quiz.current(), m_quiz.drawnIndex(),
                                 [&](int level) { allDisplayedNotice(fx, 10 * level); })) {
    case PickResult::Drawn:
        return DrawOutcome::Drawn;
    // A failed reload adds a load error and closes the activity.
    case PickResult::LoadFailed:
        add(fx, effects::LoadError{});
        return DrawOutcome::Closed;
    default:
        return DrawOutcome::Nothing;
    }
}

void ScriptureRound::allDisplayedNotice(ScriptureEffects& fx, int number) const
{
    QString words;
    if (m_discussionMode) {
        // Any review state above Off gives no notice; otherwise discussion mode names the
        // discussion number.
        if (m_review > Review::Off)
            return;
        words = QStringLiteral("Scriptures for Discussion ") + QString::number(number);
    } else if (m_set == StandardWorksSet) {
        words = QStringLiteral("Questions from the ") + bookTitle(m_standardWorksBook) +
                QStringLiteral(" with a ") + QString::number(number) +
                QStringLiteral(" point value");
    } else {
        words = QStringLiteral("Questions with a ") + QString::number(number) +
                QStringLiteral(" point value");
    }
    add(fx, effects::AllDisplayed{words});
}

int ScriptureRound::discussionDrawBound() const
{
    int total = 0;
    for (int d = 1; d <= m_discussions.poolCount(); ++d)
        total += m_discussions.pool(d).n();
    // Grows with the discussion file. Example: pools holding 300 entries in all give 2*300 + 2*6 +
    // 2 = 614 passes.
    return 2 * total + 2 * DiscussionCount + 2;
}

// Settles on a discussion with scriptures to draw; the review moves on past used-up ones. False
// when there is none.
bool ScriptureRound::settleDiscussion(ScriptureEffects& fx)
{
    int moves = 0;
    while (true) {
        if (!validDiscussion())
            return false;
        LevelPool& pool = m_discussions.pool(m_currentDiscussion);
        const int n = pool.n();
        // Outside review an empty discussion is reported at once.
        if (m_review == Review::Off && n == 0) {
            noQuestions(fx);
            return false;
        }
        const bool usedUp =
            m_review == Review::Off ? pool.marks.exhausted() : pool.marks.usedCount >= n;
        if (usedUp) {
            // A used-up discussion has its marks cleared so it can be read or drawn again, and an
            // all-shown notice is added. A Reading review then moves on to another discussion.
            pool.marks.clear();
            allDisplayedNotice(fx, m_currentDiscussion);
            if (m_review == Review::Reading)
                m_review = Review::Moved;
        }
        if (m_review == Review::Moved) {
            // Six moves bring the review back where it began: nothing anywhere to show.
            if (++moves > DiscussionCount) {
                m_review = Review::Reading;
                resetDiscussionPanels(fx);
                add(fx, effects::Notice{QStringLiteral("Activity Information"),
                                        QStringLiteral("No scriptures are available for this "
                                                       "review.")});
                return false;
            }
            m_review = Review::Reading;
            // Steps cyclically through 1..6, so 6 % 6 + 1 gives 1. fillPrincipleList, entered as
            // Reading, then selects the new discussion and jumps to its first principle.
            m_currentDiscussion = qint16(m_currentDiscussion % DiscussionCount + 1);
            m_quiz.drawnIndex() = 0;
            fillPrincipleList(fx);
            continue;
        }
        return true;
    }
}

ScriptureRound::DrawOutcome ScriptureRound::pickDiscussionScripture(ScriptureEffects& fx,
                                                                    RandomSource& random,
                                                                    const ProgramFolder& folder)
{
    bool reloaded = false;
    // Every pass either shows an entry, moves the review on by one entry or one discussion, or
    // marks an entry in the activity; the bound ends a file with nothing to show.
    for (int pass = 0; pass < discussionDrawBound(); ++pass) {
        m_quiz.current().clearTexts();
        // With all discussions chosen and no review, each pass picks a discussion at random and
        // refreshes its titles.
        if (m_allDiscussions && m_review == Review::Off) {
            m_currentDiscussion = qint16(randomIndex(random, DiscussionCount));
            fillPrincipleList(fx);
        }
        if (!settleDiscussion(fx))
            return DrawOutcome::Nothing;

        LevelPool& pool = m_discussions.pool(m_currentDiscussion);
        // A review reads entries in order, advancing both the position and the used count. Outside
        // review the marks draw an unused entry, and 0 means none is left.
        if (m_review != Review::Off) {
            ++m_quiz.drawnIndex();
            ++pool.marks.usedCount;
        } else {
            const int i = pool.marks.draw(random);
            if (i == 0)
                return DrawOutcome::Nothing;
            m_quiz.drawnIndex() = qint16(i);
        }
        const int drawn = m_quiz.drawnIndex();
        // A position outside the pool skips to the next pass.
        if (drawn < 1 || drawn > pool.n())
            continue;
        const QuestionEntry& entry = pool.entry(drawn);
        m_quiz.current().questionText = entry.questionText;
        m_quiz.current().choiceList = entry.choiceList;

        const QList<DiscussionPrinciple> principles = discussionPrincipleTable(m_currentDiscussion);
        const int k = principleHoldingEntry(m_currentDiscussion, drawn);
        // In a Reading review, reaching a principle's first entry marks that principle. Example:
        // entry 23 of discussion 4 gives k = 4, whose first entry is 23, so principle index 3 is
        // marked.
        if (m_review == Review::Reading && k >= 1 && drawn == principles.at(k - 1).firstEntry) {
            m_review = Review::AtPrinciple;
            m_currentPrinciple = qint16(k - 1);
        }
        // The text after the line break is the principle title, or empty when no principle holds
        // the entry.
        m_title = QStringLiteral("DISCUSSION ") + QString::number(m_currentDiscussion) + CR +
                  (k >= 1 ? principles.at(k - 1).title : QString());
        // AtPrinciple lasts only through the list refresh, which records the marked option without
        // moving the reading.
        if (m_review == Review::AtPrinciple) {
            fillPrincipleList(fx);
            m_review = Review::Reading;
        }

        if (isUsableEntry(m_quiz.current().questionText, m_quiz.current().choiceList))
            return DrawOutcome::Drawn;
        // An unusable entry triggers one reload of the discussion bank per call. A failed reload
        // closes the activity, and any further unusable entries just take another pass.
        if (!reloaded) {
            reloaded = true;
            if (!loadBank(folder, m_discussions, fx)) {
                m_quiz.current().clearTexts();
                return DrawOutcome::Closed;
            }
        }
    }
    m_quiz.current().clearTexts();
    if (m_review == Review::Off)
        noQuestions(fx);
    return DrawOutcome::Nothing;
}

void ScriptureRound::showDrawnQuestion(ScriptureEffects& fx)
{
    // Self-graded questions are shown without choices, and get a reveal prompt only outside
    // review.
    add(fx, show::Question{!m_quiz.selfGraded(), m_quiz.selfGraded() && m_review == Review::Off});
    allowNext(false);
    m_quiz.questionShown();
    // A reading review shows each scripture without waiting for an answer, so Next is allowed at
    // once.
    if (m_review == Review::Reading) {
        allowNext(true);
        add(fx, show::FocusStart{});
        m_access.discussionFrame = true;
    }
}

QString ScriptureRound::pointInfo() const
{
    const QString points = QString::number(m_questionPoints) + QStringLiteral(" Point Question");
    if (m_scores.playerCount() <= 1)
        return points;
    // With several players, the text is indented by 11 spaces and followed by the number of the
    // player on turn.
    return QString(11, QLatin1Char(' ')) + points + QStringLiteral("           For Player ") +
           QString::number(m_scores.currentPlayer());
}

// ---- Answers -------------------------------------------------------------------------------

ScriptureEffects ScriptureRound::choose(int index)
{
    ScriptureEffects fx;
    const AnswerOutcome outcome = m_quiz.choose(index);
    // Ignored returns no effects, RevealRequested hands over to revealAnswer, and NotAnswerable
    // only asks for Next.
    if (outcome == AnswerOutcome::Ignored)
        return fx;
    if (outcome == AnswerOutcome::RevealRequested)
        return revealAnswer();
    if (outcome == AnswerOutcome::NotAnswerable) {
        warnNext(fx);
        return fx;
    }
    allowNext(true);
    add(fx, show::FocusStart{});
    // The player option can be changed again between questions.
    if (m_scores.playerCount() >= 2) {
        m_access.playerOptionFrame = true;
        m_access.playerOptionItem = true;
    }

    m_answerWasRight = outcome == AnswerOutcome::Right;
    if (!m_answerWasRight)
        add(fx, effects::Pointer{effects::PointerShape::NoDrop});
    add(fx, show::AnswerMarked{index, m_answerWasRight});
    // scoreAnswer may pass the turn before the boxes are refreshed, so with several players the
    // label shown is for the player now on turn.
    scoreAnswer(m_answerWasRight);

    if (m_scores.playerCount() == 1)
        showOnePlayerScore();
    else
        showScore(m_scores.currentPlayer());
    freeOptions();

    judgedSound(fx, m_answerWasRight);
    add(fx, effects::PauseAfterWrongAnswer{});
    return fx;
}

ScriptureEffects ScriptureRound::revealAnswer()
{
    ScriptureEffects fx;
    // Once Next is allowed the question is finished, so a reveal only repeats the Next direction.
    if (m_nextAllowed) {
        warnNext(fx);
        return fx;
    }
    // While a verdict is pending, another reveal only asks for Yes or No.
    if (m_quiz.reveal() == RevealOutcome::AwaitingVerdict) {
        add(fx, effects::Notice{QStringLiteral("Activity Directions"),
                                QStringLiteral("Please select Yes or No to Continue"), true});
        return fx;
    }
    if (m_quiz.selfGraded())
        m_verdictItemsShown = true;
    add(fx, show::VerdictAsked{});
    // The start control stays hidden until giveVerdict runs.
    m_startHidden = true;
    return fx;
}

ScriptureEffects ScriptureRound::giveVerdict(int index)
{
    ScriptureEffects fx;
    if (m_quiz.selfGraded())
        m_verdictItemsShown = false;
    // When takeVerdict refuses, nothing else changes beyond hiding the verdict items.
    if (!m_quiz.takeVerdict())
        return fx;
    // Option 0 counts as right; any other index counts as wrong.
    const bool right = index == 0;
    scoreAnswer(right);
    if (m_scores.playerCount() == 1)
        showOnePlayerScore();
    add(fx, show::VerdictClosed{});
    freeOptions();
    allowNext(true);
    m_startHidden = false;
    judgedSound(fx, right);
    add(fx, show::FocusStart{});
    return fx;
}

// A right answer scores for the player on turn; the turn passes after a wrong one, and after
// every answer under "Next Player".
void ScriptureRound::scoreAnswer(bool right)
{
    if (right) {
        m_scores.scoreRight(m_questionPoints);
        if (m_scores.playerCount() >= 2)
            showScore(m_scores.currentPlayer());
    }
    if (turnPasses(right))
        passTurn();
}

void ScriptureRound::passTurn()
{
    if (m_scores.playerCount() <= 1)
        return;
    m_scores.passTurn();
    // Only the box of the player on turn stays enabled; players are numbered from 1 and boxes from
    // 0.
    for (int j = 0; j < 4; ++j)
        m_board.boxes[std::size_t(j)].enabled = j == m_scores.currentPlayer() - 1;
}

void ScriptureRound::showScore(int player)
{
    // Player 1..4 maps to box 0..3.
    m_board.boxes[std::size_t(player - 1)].label = QString::number(m_scores.playerScore(player));
}

void ScriptureRound::showOnePlayerScore()
{
    auto& boxes = m_board.boxes;
    // While the total is 40 or less, the total and percentage boxes are re-enabled and labelled;
    // above that they are left as they are.
    if (m_scores.totalPoints() <= 40) {
        boxes[1].enabled = true;
        boxes[2].enabled = true;
        boxes[1].labelShown = true;
        boxes[2].labelShown = true;
    }
    // Box 0 shows the points earned, then the question's value is added to the total shown in box
    // 1, and the gauge takes the percentage.
    boxes[0].label = QString::number(m_scores.pointsEarned());
    m_scores.addToTotal(m_questionPoints);
    boxes[1].label = QString::number(m_scores.totalPoints());
    m_board.gaugePercent = m_scores.percentCorrect();
}

// ---- Option locks --------------------------------------------------------------------------

void ScriptureRound::enableOptionFrames(bool enabled)
{
    m_access.playersFrame = enabled;
    m_access.difficultyFrame = enabled;
    // The player-option controls follow the other frames only when there are two or more players.
    if (m_scores.playerCount() >= 2) {
        m_access.playerOptionFrame = enabled;
        m_access.playerOptionItem = enabled;
    }
}

void ScriptureRound::freeOptions()
{
    // Only the frame of the current mode is freed; every item is re-enabled whatever the mode.
    if (!m_discussionMode)
        m_access.levelFrame = true;
    else
        m_access.discussionFrame = true;
    m_access.playersItem = true;
    m_access.difficultyItem = true;
    m_access.levelItem = true;
    m_access.discussionItem = true;
    enableOptionFrames(true);
}

void ScriptureRound::allowNext(bool allowed)
{
    // The Next permission and its menu item always change together.
    m_nextAllowed = allowed;
    m_nextItemEnabled = allowed;
}

} // namespace korvel::scripture
