#include "HangmanRound.h"

#include <algorithm>

#include "FreeSlotDraw.h"
#include "files/RandomSource.h"

namespace korvel::wordgames {

namespace {
const QChar CR(13);

int letterIndex(QChar letter)
{
    const char16_t c = letter.unicode();
    return c >= u'A' && c <= u'Z' ? int(c - u'A') : -1;
}
} // namespace

void HangmanRound::clear()
{
    startWord(QString(), 0);
    m_wordsSolved = 0;
    m_wordsLost = 0;
}

void HangmanRound::startWord(const QString& word, int handicap)
{
    m_word.clear();
    m_found = 0;
    m_missCount = 0;
    m_randomStage = 0;
    m_over = false;
    m_guessed.fill(false);
    m_slotFound.fill(false);
    m_stageMarks.fill(false);
    // Only capitals A..Z fit the slots and the letter buttons; a longer word is cut to the slots.
    for (QChar c : word) {
        if (letterIndex(c) >= 0 && m_word.size() < HangmanSlots)
            m_word.append(c);
    }
    m_handicap = handicap;
}

bool HangmanRound::guessed(QChar letter) const
{
    const int i = letterIndex(letter);
    return i >= 0 && m_guessed.at(std::size_t(i));
}

bool HangmanRound::stageShown(int stage) const
{
    return stage >= 1 && stage <= HangmanStages && m_stageMarks.at(std::size_t(stage));
}

HangmanGuess HangmanRound::guess(QChar letter, bool randomOrder, RandomSource& random)
{
    HangmanGuess result;
    const int index = letterIndex(letter);
    if (index < 0 || !inPlay() || m_guessed.at(std::size_t(index)))
        return result;
    m_guessed.at(std::size_t(index)) = true;

    for (int p = 0; p < m_word.size(); ++p) {
        if (m_word.at(p) == letter) {
            m_slotFound.at(std::size_t(p)) = true;
            result.filledSlots.append(p);
            ++m_found;
        }
    }
    if (!result.filledSlots.isEmpty()) {
        result.outcome = HangmanGuess::Outcome::Found;
        if (m_found == m_word.size()) {
            result.solved = true;
            m_over = true;
            ++m_wordsSolved;
        }
        return result;
    }

    result.outcome = HangmanGuess::Outcome::Missed;
    do {
        const HangmanMissStep step = drawStage(randomOrder, random);
        result.steps.append(step);
        ++m_handicap;
        if (step.lost) {
            m_over = true;
            ++m_wordsLost;
            break;
        }
    } while (m_handicap == 1 || m_handicap == 3 || m_handicap == 5);
    return result;
}

HangmanMissStep HangmanRound::drawStage(bool randomOrder, RandomSource& random)
{
    HangmanMissStep step;
    step.missCount = ++m_missCount;
    step.lost = m_missCount >= HangmanLossStage;
    if (!randomOrder) {
        step.stage = m_missCount;
        if (m_missCount <= HangmanStages)
            m_stageMarks.at(std::size_t(m_missCount)) = true;
        return step;
    }
    if (m_missCount <= HangmanStages) {
        const int s = drawFreeSlot(HangmanStages, random,
                                   [this](int k) { return m_stageMarks.at(std::size_t(k)); });
        m_stageMarks.at(std::size_t(s)) = true;
        m_randomStage = s;
    }
    step.stage = m_randomStage;
    return step;
}

// ---- Options and word sets -------------------------------------------------------------------

QString hangmanLevelCaption(int option)
{
    static const char* const lengths[] = {"4", "5", "6 or 7", "8 or 9", "10 or more"};
    if (option < 0 || option > 4)
        return QStringLiteral("Computer Randomly Selects from All Words");
    return QStringLiteral("Level %1 Word Level = %2 Letter Words")
        .arg(option + 1)
        .arg(QString::fromLatin1(lengths[option]));
}

void HangmanRound::open()
{
    chooseWordLevel(0);
    chooseFigureOrder(false);
    loadGospelWords();
}

void HangmanRound::chooseWordLevel(int option)
{
    m_wordLevelOption = qint16(std::clamp(option, 0, ComputerChoosesLevel));
    m_view.levelCaptionShown = true;
}

void HangmanRound::loadGospelWords()
{
    m_lists.loadGospel();
    clear();
    m_wordLevelOption = 0;
    m_view.wordsSolved = 0;
    m_view.wordsLost = 0;
    m_view.slotsShown = 0;
    m_view.startReadsNext = false;
}

void HangmanRound::loadOtherWords()
{
    m_lists.loadOther();
    m_view.slotsShown = 0;
}

bool HangmanRound::chooseWordSet(HangmanWordSet set)
{
    if (m_lists.wordSet() == set)
        return false;
    if (set == HangmanWordSet::Gospel)
        loadGospelWords();
    else
        loadOtherWords();
    chooseWordLevel(0);
    return true;
}

void HangmanRound::reset()
{
    clear();
    m_lists.clear();
    m_wordLevelOption = 0;
    m_randomFigureOrder = false;
    m_view = HangmanView{};
}

// ---- Commands --------------------------------------------------------------------------------

// A command's ordered steps as they are built: before each, the view as it then stands, when it
// changed since it was last drawn. The view the command leaves is drawn by the window after it.
class HangmanRound::Steps {
public:
    explicit Steps(const HangmanView& view) : m_view(view), m_drawn(view) {}

    template <typename Effect> void add(Effect effect)
    {
        if (!(m_view == m_drawn)) {
            m_list.push_back(hangman::Draw{m_view});
            m_drawn = m_view;
        }
        m_list.push_back(std::move(effect));
    }
    // An animation has moved the figure and the rope as the view now has them: no draw needed.
    void figureMoved()
    {
        m_drawn.figureLeft = m_view.figureLeft;
        m_drawn.figureTop = m_view.figureTop;
        m_drawn.ropeEnd = m_view.ropeEnd;
    }
    HangmanEffects take() { return std::move(m_list); }

private:
    const HangmanView& m_view;
    HangmanView m_drawn;
    HangmanEffects m_list;
};

void HangmanRound::setMessage(QStringList lines, HangmanTone tone)
{
    m_view.message = std::move(lines);
    m_view.messageTone = tone;
}

// The message and the big letter take the same tone.
void HangmanRound::setTone(HangmanTone tone)
{
    m_view.messageTone = tone;
    m_view.bigLetterTone = tone;
}

// The gallows and an empty figure back in place, all letters open and no slot shown.
void HangmanRound::resetBoard()
{
    m_view.figureLeft = HangmanFigureLeft;
    m_view.figureTop = HangmanFigureTop;
    m_view.ropeEnd = HangmanRopeStart;
    m_view.graveShown = false;
    m_view.thanksShown = false;
    m_view.stageDrawn.fill(false);
    m_view.gallowsShown = true;
    m_view.letterUsed.fill(false);
    m_view.letterMissed.fill(false);
    m_view.slotLetters.fill(QChar());
    m_view.slotMissed.fill(false);
    m_view.slotsShown = 0;
    setMessage({QStringLiteral("Please Click a Letter"), QStringLiteral("or Type a Letter.")},
               HangmanTone::Good);
}

HangmanEffects HangmanRound::startWord(RandomSource& random)
{
    Steps steps(m_view);
    resetBoard();
    // Start and the options are taken away before events run, so that a second click cannot
    // start another word on top of this one.
    m_view.nextItemShown = true;
    m_view.wordRunning = true;
    random.reseed();
    m_view.levelCaptionShown = false;
    m_view.ropeShown = true;
    steps.add(hangman::Focus{hangman::Focus::Target::Figure});
    steps.add(hangman::RunEvents{});
    // The built-in words are all capitals; a word that kept no letter is drawn again, a bounded
    // number of times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int level = m_wordLevelOption == ComputerChoosesLevel
                              ? std::clamp(int(HangmanLevels * random.next() + 1), 1, HangmanLevels)
                              : m_wordLevelOption + 1;
        const auto drawn = m_lists.pick(level, random, [&steps](const QString& name) {
            steps.add(effects::Notice{QStringLiteral("Word Usage"), wordUsageText(name)});
        });
        startWord(drawn.word, drawn.handicap);
        if (wordLength() > 0)
            break;
    }
    steps.add(hangman::RunEvents{});
    m_view.slotsShown = wordLength();
    m_view.startReadsNext = true;
    return steps.take();
}

HangmanEffects HangmanRound::pressLetter(int index, bool correctSoundOn, RandomSource& random)
{
    Steps steps(m_view);
    if (index < 0 || index >= HangmanLetters || m_over)
        return steps.take();
    if (m_word.isEmpty()) {
        steps.add(effects::Notice{QStringLiteral("Activity Start"),
                                  QStringLiteral("Please click Start to begin activity.")});
        return steps.take();
    }
    const QChar letter(u'A' + index);
    if (guessed(letter))
        return steps.take();
    setTone(HangmanTone::Plain);
    m_view.bigLetter = letter;
    steps.add(hangman::RunEvents{});
    m_view.letterUsed.at(std::size_t(index)) = true;
    setMessage({QStringLiteral("CHECKING"), QStringLiteral("FOR")}, HangmanTone::Plain);
    steps.add(effects::Wait{1});

    const HangmanGuess result = guess(letter, m_randomFigureOrder, random);
    for (int p : result.filledSlots)
        m_view.slotLetters.at(std::size_t(p)) = letter;
    const bool found = result.outcome == HangmanGuess::Outcome::Found;
    if (correctSoundOn && found && !result.solved) {
        setTone(HangmanTone::Good);
        steps.add(hangman::RunEvents{});
        steps.add(effects::Beep{});
        steps.add(effects::Wait{1});
    }
    steps.add(hangman::RunEvents{});
    if (found) {
        setMessage({QStringLiteral("Very Good!!!"), QStringLiteral("At Least One Letter"),
                    QStringLiteral("Was Found!")},
                   HangmanTone::Good);
        if (result.solved) {
            m_view.bigLetter = QChar();
            steps.add(hangman::RunEvents{});
            showWon(steps, random);
        }
    } else {
        showMisses(steps, result.steps);
    }
    m_view.bigLetter = QChar();
    return steps.take();
}

// A miss draws one stage, or two while the level's handicap lasts; the tenth miss loses.
void HangmanRound::showMisses(Steps& steps, const QList<HangmanMissStep>& misses)
{
    for (const HangmanMissStep& miss : misses) {
        setTone(HangmanTone::Bad);
        steps.add(hangman::RunEvents{});
        if (miss.missCount > HangmanStages) {
            m_view.bigLetter = QChar();
            steps.add(hangman::RunEvents{});
            setMessage(
                {QStringLiteral("REALLY SORRY!!!!!"), QStringLiteral("The Time Has Come!!!!!")},
                HangmanTone::Bad);
        } else {
            setMessage({QStringLiteral("SORRY!!!"), QStringLiteral("No Matching Letters"),
                        QStringLiteral("Were Found!")},
                       HangmanTone::Bad);
            steps.add(effects::Wait{1});
        }
        if (miss.stage >= 1 && miss.stage <= HangmanStages)
            m_view.stageDrawn.at(std::size_t(miss.stage)) = true;
        if (miss.lost)
            showLost(steps);
    }
}

void HangmanRound::showWon(Steps& steps, RandomSource& random)
{
    setMessage(
        {QStringLiteral("EXCELLENT!"), QStringLiteral("You have Correctly Spelled the Word!")},
        HangmanTone::Good);
    steps.add(effects::CorrectSound{});
    steps.add(effects::Wait{1});
    m_view.ropeShown = false;
    steps.add(hangman::RunEvents{});
    steps.add(hangman::RunEvents{});
    m_view.wordsSolved = m_wordsSolved;
    m_view.wordsLost = m_wordsLost;
    std::fill(m_view.stageDrawn.begin() + 1, m_view.stageDrawn.end(), true);
    steps.add(hangman::RunEvents{});
    steps.add(effects::Wait{1});
    steps.add(hangman::WalkOff{m_view.figureLeft, m_view.figureLeft + HangmanWalkDistance});
    m_view.figureLeft += HangmanWalkDistance;
    steps.figureMoved();
    m_view.gallowsShown = false;
    static const char* const thanks[3][3] = {{"Thank You!", "You Saved", "My Life!"},
                                             {"Thank You!", "You Are", "Wonderful!"},
                                             {"Thanks To You!", "A Good Man", "Goes Free!"}};
    // One draw of five: three thank-you texts; otherwise the panel keeps the text it has.
    const int r = std::clamp(int(5 * random.next() + 1), 1, 5);
    if (r <= 3) {
        const auto& t = thanks[r - 1];
        m_view.thanks = QString::fromLatin1(t[0]) + CR + QString::fromLatin1(t[1]) + CR +
                        QString::fromLatin1(t[2]);
    }
    m_view.thanksShown = true;
    steps.add(effects::Wait{1});
    showWordOver(steps);
}

void HangmanRound::showLost(Steps& steps)
{
    steps.add(effects::IncorrectSound{});
    m_view.wordsSolved = m_wordsSolved;
    m_view.wordsLost = m_wordsLost;
    steps.add(hangman::RunEvents{});
    // The letters never found show in red, on their slots and their buttons.
    for (int p = 0; p < m_word.size(); ++p) {
        if (slotFound(p))
            continue;
        const QChar c = m_word.at(p);
        m_view.slotLetters.at(std::size_t(p)) = c;
        m_view.slotMissed.at(std::size_t(p)) = true;
        m_view.letterMissed.at(std::size_t(letterIndex(c))) = true;
    }
    steps.add(hangman::Focus{hangman::Focus::Target::Figure});
    m_view.ropeShown = true;
    steps.add(hangman::RunEvents{});
    steps.add(hangman::Drop{m_view.figureTop, HangmanDropEnd});
    m_view.figureTop = HangmanDropEnd;
    m_view.ropeEnd = HangmanDropEnd;
    steps.figureMoved();
    steps.add(effects::Wait{2});
    m_view.gallowsShown = false;
    m_view.graveShown = true;
    showWordOver(steps);
}

// Next and the options open again, and Next takes the focus.
void HangmanRound::showWordOver(Steps& steps)
{
    setMessage({QStringLiteral("Click Next To Continue")}, HangmanTone::Good);
    m_view.wordRunning = false;
    steps.add(hangman::Focus{hangman::Focus::Target::StartButton});
}

// ---- The printable form of the steps ---------------------------------------------------------

namespace hangman {

QString describe(const Draw& effect)
{
    return QStringLiteral("draw(%1)").arg(effect.view.message.join(QLatin1Char('/')));
}

QString describe(const RunEvents&)
{
    return QStringLiteral("events");
}

QString describe(const Focus& effect)
{
    return effect.target == Focus::Target::Figure ? QStringLiteral("focus(figure)")
                                                  : QStringLiteral("focus(start)");
}

QString describe(const WalkOff& effect)
{
    return QStringLiteral("walkOff(%1..%2)").arg(effect.from).arg(effect.to);
}

QString describe(const Drop& effect)
{
    return QStringLiteral("drop(%1..%2)").arg(effect.from).arg(effect.to);
}

} // namespace hangman

} // namespace korvel::wordgames
