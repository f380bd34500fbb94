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

void HangmanRound::chooseWordLevel(int option)
{
    m_wordLevelOption = qint16(std::clamp(option, 0, ComputerChoosesLevel));
}

void HangmanRound::loadGospelWords()
{
    m_lists.loadGospel();
    clear();
    m_wordLevelOption = 0;
}

void HangmanRound::loadOtherWords()
{
    m_lists.loadOther();
}

bool HangmanRound::chooseWordSet(HangmanWordSet set)
{
    if (m_lists.wordSet() == set)
        return false;
    if (set == HangmanWordSet::Gospel)
        loadGospelWords();
    else
        loadOtherWords();
    return true;
}

void HangmanRound::reset()
{
    clear();
    m_lists.clear();
    m_wordLevelOption = 0;
    m_randomFigureOrder = false;
}

// ---- Commands --------------------------------------------------------------------------------

HangmanEffects HangmanRound::startWord(RandomSource& random)
{
    HangmanEffects list;
    // The built-in words are all capitals; a word that kept no letter is drawn again, a bounded
    // number of times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int level = m_wordLevelOption == ComputerChoosesLevel
                              ? std::clamp(int(HangmanLevels * random.next() + 1), 1, HangmanLevels)
                              : m_wordLevelOption + 1;
        const auto drawn = m_lists.pick(level, random, [&list](const QString& name) {
            list.push_back(effects::Notice{QStringLiteral("Word Usage"), wordUsageText(name)});
        });
        startWord(drawn.word, drawn.handicap);
        if (wordLength() > 0)
            break;
    }
    return list;
}

HangmanEffects HangmanRound::pressLetter(int index, bool correctSoundOn, RandomSource& random)
{
    using namespace hangman;
    HangmanEffects list;
    if (index < 0 || index >= HangmanLetters || m_over)
        return list;
    if (m_word.isEmpty()) {
        list.push_back(effects::Notice{QStringLiteral("Activity Start"),
                                       QStringLiteral("Please click Start to begin activity.")});
        return list;
    }
    const QChar letter(u'A' + index);
    if (guessed(letter))
        return list;
    list.push_back(Tint{0});
    list.push_back(BigLetter{letter});
    list.push_back(RunEvents{});
    list.push_back(LetterUsed{index});
    list.push_back(Message{{QStringLiteral("CHECKING"), QStringLiteral("FOR")}, 0});
    list.push_back(effects::Wait{1});

    const HangmanGuess result = guess(letter, m_randomFigureOrder, random);
    list.push_back(FillSlots{letter, result.filledSlots});
    const bool found = result.outcome == HangmanGuess::Outcome::Found;
    if (correctSoundOn && found && !result.solved) {
        list.push_back(Tint{1});
        list.push_back(RunEvents{});
        list.push_back(effects::Beep{});
        list.push_back(effects::Wait{1});
    }
    list.push_back(RunEvents{});
    if (found) {
        list.push_back(
            Message{{QStringLiteral("Very Good!!!"), QStringLiteral("At Least One Letter"),
                     QStringLiteral("Was Found!")},
                    1});
        if (result.solved) {
            list.push_back(BigLetter{});
            list.push_back(RunEvents{});
            addWon(list, random);
        }
    } else {
        addMissSteps(list, result.steps);
    }
    list.push_back(BigLetter{});
    return list;
}

// A miss draws one stage, or two while the level's handicap lasts; the tenth miss loses.
void HangmanRound::addMissSteps(HangmanEffects& list, const QList<HangmanMissStep>& steps) const
{
    using namespace hangman;
    for (const HangmanMissStep& step : steps) {
        list.push_back(Tint{4});
        list.push_back(RunEvents{});
        if (step.missCount > HangmanStages) {
            list.push_back(BigLetter{});
            list.push_back(RunEvents{});
            list.push_back(Message{
                {QStringLiteral("REALLY SORRY!!!!!"), QStringLiteral("The Time Has Come!!!!!")},
                4});
        } else {
            list.push_back(
                Message{{QStringLiteral("SORRY!!!"), QStringLiteral("No Matching Letters"),
                         QStringLiteral("Were Found!")},
                        4});
            list.push_back(effects::Wait{1});
        }
        list.push_back(ShowStage{step.stage});
        if (step.lost)
            addLost(list);
    }
}

void HangmanRound::addWon(HangmanEffects& list, RandomSource& random) const
{
    using namespace hangman;
    list.push_back(Message{
        {QStringLiteral("EXCELLENT!"), QStringLiteral("You have Correctly Spelled the Word!")}, 1});
    list.push_back(effects::CorrectSound{});
    list.push_back(effects::Wait{1});
    list.push_back(HideRope{});
    list.push_back(RunEvents{});
    list.push_back(RunEvents{});
    list.push_back(Tallies{});
    list.push_back(WholeFigure{});
    list.push_back(RunEvents{});
    list.push_back(effects::Wait{1});
    list.push_back(WalkOff{});
    list.push_back(ClearGallows{});
    static const char* const thanks[3][3] = {{"Thank You!", "You Saved", "My Life!"},
                                             {"Thank You!", "You Are", "Wonderful!"},
                                             {"Thanks To You!", "A Good Man", "Goes Free!"}};
    // One draw of five: three thank-you texts; otherwise the panel keeps the text it has.
    const int r = std::clamp(int(5 * random.next() + 1), 1, 5);
    QString text;
    if (r <= 3) {
        const auto& t = thanks[r - 1];
        text = QString::fromLatin1(t[0]) + CR + QString::fromLatin1(t[1]) + CR +
               QString::fromLatin1(t[2]);
    }
    list.push_back(Thanks{text});
    list.push_back(effects::Wait{1});
    list.push_back(Message{{QStringLiteral("Click Next To Continue")}, 1});
    list.push_back(WordOver{});
}

void HangmanRound::addLost(HangmanEffects& list) const
{
    using namespace hangman;
    list.push_back(effects::IncorrectSound{});
    list.push_back(Tallies{});
    list.push_back(RunEvents{});
    QList<int> unfound;
    for (int p = 0; p < m_word.size(); ++p) {
        if (!slotFound(p))
            unfound.append(p);
    }
    list.push_back(RevealWord{unfound});
    list.push_back(ShowRope{});
    list.push_back(RunEvents{});
    list.push_back(Drop{});
    list.push_back(effects::Wait{2});
    list.push_back(ClearGallows{});
    list.push_back(Grave{});
    list.push_back(Message{{QStringLiteral("Click Next To Continue")}, 1});
    list.push_back(WordOver{});
}

} // namespace korvel::wordgames
