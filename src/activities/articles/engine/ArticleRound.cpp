#include "ArticleRound.h"

#include "activities/quiz/engine/Accuracy.h"
#include "files/RandomSource.h"

namespace korvel::articles {

namespace {
const QString Perfect = QStringLiteral("Perfect!");
const QString WellDone = QStringLiteral("Well Done!");
const QString Correct = QStringLiteral("Correct!");
const QChar CR(13);

// Share of `correct` in `attempts`; no attempts count as a clean round only when nothing went
// wrong, and nothing falls below 0.
int finishPercent(int correct, int attempts, int errors)
{
    if (attempts <= 0)
        return errors == 0 ? 100 : 0;
    return qMax(0, quiz::accuracyPercent(correct, attempts));
}

// The text of an enum value, from the texts of its values in order.
template <typename Enum, std::size_t N> QString textOf(Enum value, const char* const (&texts)[N])
{
    const auto index = std::size_t(value);
    return index < N ? QString::fromLatin1(texts[index]) : QString();
}

const WordBox& boxAt(const std::array<WordBox, MaxBoxes>& boxes, int i)
{
    static const WordBox none;
    return i >= 0 && i < MaxBoxes ? boxes.at(std::size_t(i)) : none;
}
} // namespace

QString startCaptionText(StartCaption caption)
{
    return textOf(caption, {"&Start", "&End", "&Next"});
}

QString checkCaptionText(CheckCaption caption)
{
    return textOf(caption, {"&Check", "&Cont.", "Perf &Rep"});
}

QString warningText(Warning warning)
{
    return textOf(warning, {"", "Please Click Continue to Resume Activity",
                            "Please Click Next to Resume Activity",
                            "Please Close View Errors to Resume Activity"});
}

QString upperPanelDirections(GameOption option)
{
    switch (option) {
    case GameOption::OnePanel:
        return QStringLiteral("In this Panel You Click or Drag") + CR +
               QStringLiteral("the Word Box to") + CR +
               QStringLiteral(" Where You Desire the Word(s) ") + CR +
               QStringLiteral("to be Displayed.");
    case GameOption::TwoPanels:
        return QStringLiteral("In this Panel You Drag or Click") + CR +
               QStringLiteral("the Word Box From Below to") + CR +
               QStringLiteral("Where You Desire the Word(s)") + CR +
               QStringLiteral("to be Displayed.");
    case GameOption::WordEntry:
        break;
    }
    return QString(CR) + QStringLiteral("Depending on words selected,") + CR +
           QStringLiteral("Word Boxes will appear in which") + CR +
           QStringLiteral("you type the correct word, with") + CR +
           QStringLiteral("correct punctuation if required.");
}

QString lowerPanelDirections(GameOption option)
{
    if (option != GameOption::TwoPanels)
        return QString();
    return QStringLiteral("In this Panel Word(s) of the Quote") + CR +
           QStringLiteral("Will Appear in Random Order.") + CR +
           QStringLiteral("If in Drag Mode, Place the Arrow Over Label and") + CR +
           QStringLiteral("Drag to Desired Box above.") + CR +
           QStringLiteral("If in Click Mode, Click Appropriate Box") + CR +
           QStringLiteral("then Click Desired Box Above.");
}

QStringList reportHeaders(GameOption option)
{
    const QString second = option == GameOption::TwoPanels  ? QStringLiteral("Word Boxes")
                           : option == GameOption::OnePanel ? QStringLiteral("No. of Moves")
                                                            : QStringLiteral("# Entry Boxes");
    const QString third =
        option == GameOption::TwoPanels ? QStringLiteral("No. of Moves") : QStringLiteral("Errors");
    return {QStringLiteral("Quote No."), second, third, QStringLiteral("Accuracy"),
            QStringLiteral("Time")};
}

effects::Notice directionsNotice(Warning warning)
{
    return {QStringLiteral("Activity Directions"), warningText(warning), true, true};
}

ArticleRound::ArticleRound()
{
    chooseOnePanel();
}

// --- Game options ---

void ArticleRound::resetGame()
{
    // Everything of the round goes; only the filter item's check mark, the Show Errors side
    // button and the timer choice outlive an option change.
    const EntryFilter checked = m_checkedFilterItem;
    const bool showErrorsButton = m_showErrorsButtonEnabled;
    const bool timerChosen = m_timerChosen;
    *this = ArticleRound(Blank{});
    m_checkedFilterItem = checked;
    m_showErrorsButtonEnabled = showErrorsButton;
    m_timerChosen = timerChosen;
}

void ArticleRound::setupOption(GameOption option)
{
    m_option = option;
    // The side button stays off after Two Panels or Word Entry until the next Start.
    m_showErrorsButtonEnabled = option == GameOption::OnePanel && m_showErrorsButtonEnabled;
    m_movesText = QStringLiteral("0");
    m_scoreText = QStringLiteral("0");
    m_scoreFill = 0;
    m_accuracy = 0;
    m_checkEnabled = false;
    m_resultLinesShown = false;
    m_keyboardShown = false;
    m_wordsPerBox = option == GameOption::WordEntry ? 1 : 3;
    for (int i = 0; i < MaxBoxes; ++i) {
        m_upper.at(std::size_t(i)).visible = false;
        m_lower.at(std::size_t(i)).visible = false;
    }
}

void ArticleRound::startPanelOption(GameOption option)
{
    resetGame();
    setupOption(option);
    setMoveMode(MoveMode::Drag);
}

void ArticleRound::chooseOnePanel()
{
    startPanelOption(GameOption::OnePanel);
}

bool ArticleRound::chooseTwoPanels()
{
    if (m_option == GameOption::TwoPanels)
        return false;
    startPanelOption(GameOption::TwoPanels);
    return true;
}

void ArticleRound::chooseEntryFilter(EntryFilter filter)
{
    const EntryFilterItem* item = entryFilterItem(filter);
    if (!item)
        return;
    resetGame();
    m_moveMode = MoveMode::Click; // no move mode: a click only selects the box to type into
    cancelDrags();
    setupOption(GameOption::WordEntry);
    m_checkedFilterItem = filter;
    m_entryFilter = filter;
    m_holderMessage = QStringLiteral("Word Entry Option\r") + QString::fromLatin1(item->text);
    m_holderMessageShown = true;
}

void ArticleRound::setWordsPerBox(int k)
{
    if (roundRunning() || m_option == GameOption::WordEntry)
        return;
    m_wordsPerBox = qBound(MinWordsPerBox, k, MaxWordsPerBox);
}

void ArticleRound::setArticleOrder(ArticleOrder order, RandomSource& random)
{
    m_picker.setOrder(order, random);
}

void ArticleRound::increaseArticle()
{
    stepArticle(&ArticlePicker::increase);
}

void ArticleRound::decreaseArticle()
{
    stepArticle(&ArticlePicker::decrease);
}

void ArticleRound::stepArticle(bool (ArticlePicker::*step)())
{
    if ((m_picker.*step)())
        m_articleNumberText = QString::number(m_picker.number());
}

void ArticleRound::showDisplayOptions()
{
    if (m_displayOptionsOpen) {
        closeDisplayOptions();
        return;
    }
    if (roundRunning())
        return;
    m_displayOptionsOpen = true;
    m_checkEnabled = false;
    m_modeMenuLocked = true;
}

void ArticleRound::closeDisplayOptions()
{
    // Only Two Panels frees the Mode menu again; One Panel keeps it locked until the next option.
    if (m_option == GameOption::TwoPanels)
        m_modeMenuLocked = false;
    if (!m_displayOptionsOpen)
        return;
    m_displayOptionsOpen = false;
    // Only a recorded round leaves Check something to do: after a refused timer prompt it would
    // judge the hidden boxes of the last article.
    m_checkEnabled = m_checkCaption == CheckCaption::Report;
}

void ArticleRound::setMoveMode(MoveMode mode)
{
    if (m_option == GameOption::WordEntry)
        return;
    m_holderMessageShown = true;
    if (mode == MoveMode::Click) {
        m_holderMessage = QStringLiteral("Selected Word(s) Displayed Here");
        m_moveMode = MoveMode::Click;
        cancelDrags();
        for (int i = 0; i < m_groupCount; ++i) {
            WordBox& box = m_lower.at(std::size_t(i));
            if (box.backColor == palette::LightGreen) {
                box.backColor = palette::White;
                break;
            }
        }
        return;
    }
    m_moveMode = MoveMode::Drag;
    m_holderMessage = QStringLiteral("Drag And Drop\rMode Is Activated");
    m_dragSource = DragSource::None;
    if (m_holderText.isEmpty() || !roundRunning())
        return;
    // Drag has no holder: a held group goes back into the first empty box of its panel.
    const bool twoPanels = m_option == GameOption::TwoPanels;
    auto& boxes = twoPanels ? m_lower : m_upper;
    for (int i = 0; i < m_groupCount; ++i) {
        WordBox& box = boxes.at(std::size_t(i));
        if (!box.text.isEmpty())
            continue;
        if (twoPanels)
            box.visible = true;
        box.backColor = palette::White;
        box.text = m_holderText;
        m_holderText.clear();
        // The group is in a box now; a text kept by a check must not bring it back a second time.
        m_holderTextSaved = false;
        if (twoPanels)
            undoHeldMove();
        return;
    }
}

void ArticleRound::toggleShowErrors()
{
    m_errorsHidden = !m_errorsHidden;
}

QString ArticleRound::showErrorsTip() const
{
    return m_errorsHidden ? QStringLiteral("Show Errors - ON")
                          : QStringLiteral("Show Errors - OFF");
}

// --- Start button ---

void ArticleRound::beginRoundPress()
{
    m_viewErrorsButtonShown = false;
    m_roundState = RoundState::Playing;
    m_endingRound = false;
    m_solutionShown = false;
    m_resultLinesShown = false;
    // The check button starts over.
    m_scoreFill = 0;
    m_holderText.clear();
    m_checkCaption = CheckCaption::Check;
}

ArticleEffects ArticleRound::pressStart()
{
    ArticleEffects list;
    if (m_viewErrorsOpen) {
        list.push_back(directionsNotice(Warning::CloseErrors));
        return list;
    }
    m_displayOptionsOpen = false; // a press hides the panel; its OK handling does not run
    m_showErrorsButtonEnabled = true;
    beginRoundPress();
    if (m_startCaption == StartCaption::End)
        return endRound();

    m_startCaption = StartCaption::End;
    m_holderMessageShown = true;
    m_entryErrorCount = 0;
    m_entryBoxCount = 0;
    m_moveCount = 0;
    m_accuracy = 0;
    m_movesText.clear();
    m_scoreText = QStringLiteral("0");
    clearWordPanels();
    m_directionsShown = false; // also while the timer prompt shows
    list.push_back(DealReady{});
    return list;
}

void ArticleRound::clearWordPanels()
{
    for (int i = 0; i < MaxBoxes; ++i) {
        WordBox& upper = m_upper.at(std::size_t(i));
        WordBox& lower = m_lower.at(std::size_t(i));
        upper.visible = false;
        upper.confirmed = false;
        upper.backColor = palette::LightCyan;
        lower.visible = false;
        lower.foreColor = palette::Black;
        lower.backColor = palette::White;
    }
}

void ArticleRound::refuseDeal()
{
    m_checkEnabled = false;
    m_startCaption = StartCaption::Next;
}

ArticleEffects ArticleRound::deal(RandomSource& random, const DealGeometry& geometry, bool timerOn,
                                  bool countingDown)
{
    ArticleEffects list;
    if (m_startCaption != StartCaption::End)
        return list;
    m_timerOn = timerOn;
    m_countingDown = timerOn && countingDown;
    m_clockRunOut = false;
    random.reseed();

    const ArticlePicker::Pick pick = m_picker.next(random);
    if (pick.allShownNotice)
        list.push_back(effects::AllDisplayed{QStringLiteral("Quotes"), false});
    m_articleNumberText = QString::number(pick.number);
    const QStringList words = articleWords(pick.number);
    m_hallOfFameSlot = (pick.number - 1) * 4 + m_wordsPerBox;
    const bool wordEntry = m_option == GameOption::WordEntry;
    if (wordEntry)
        m_wordsPerBox = 1;
    m_groups = groupWords(words, m_wordsPerBox).mid(0, MaxBoxes);
    m_groupCount = int(m_groups.size());
    m_layout = layoutBoxes(m_option, m_wordsPerBox, pick.number, m_groupCount, geometry.panelWidth,
                           geometry.playAreaHeight);

    for (int i = 0; i < MaxBoxes; ++i) {
        m_upper.at(std::size_t(i)).text.clear();
        m_lower.at(std::size_t(i)).text.clear();
    }
    m_entryMarks.fill(0);
    QStringList dealt;
    if (!wordEntry) {
        dealt = shuffleGroups(m_groups, random);
        separateBoxes(dealt, m_groups);
    }
    for (int i = 0; i < m_groupCount; ++i) {
        WordBox& upper = m_upper.at(std::size_t(i));
        upper.foreColor = palette::Black;
        upper.visible = true;
        if (m_option == GameOption::TwoPanels) {
            WordBox& lower = m_lower.at(std::size_t(i));
            lower.text = dealt.at(i);
            lower.foreColor = palette::Black;
            lower.visible = true;
        } else {
            upper.backColor = palette::White;
            if (m_option == GameOption::OnePanel)
                upper.text = dealt.at(i);
        }
    }
    if (wordEntry)
        buildEntryBoxes();

    m_holderColor = palette::Black;
    m_checkEnabled = true;
    m_timedOut = false;
    m_holderTextSaved = false;
    m_resultText.clear();
    if (wordEntry) {
        m_keyboardShown = true;
        highlightFirstEntryBox();
    }
    return list;
}

bool ArticleRound::timeOut()
{
    m_clockRunOut = true;
    const bool finished =
        m_holderText == Perfect || m_holderText == WellDone || m_holderText == Correct;
    m_timedOut = roundRunning() && !finished;
    return m_timedOut;
}

void ArticleRound::startFocused()
{
    if (m_option == GameOption::WordEntry && m_startCaption == StartCaption::Next &&
        m_entryErrorCount > 0)
        m_keyboardShown = true;
}

ArticleEffects ArticleRound::endRound()
{
    ArticleEffects list;
    m_startCaption = StartCaption::Next;
    if (m_moveMode == MoveMode::Drag)
        cancelDrags();
    m_holderMessageShown = false;
    m_endingRound = true;
    checkArticle(list);
    if (m_wrongCount > 0)
        list.push_back(effects::IncorrectSound{});

    if (m_option == GameOption::WordEntry) {
        if (m_wrongCount > 0)
            m_keyboardShown = true;
        if (m_entryErrorCount > 0) {
            m_viewErrorsButtonShown = true;
            QStringList correct{QStringLiteral("CORRECT:")};
            QStringList entries{QStringLiteral("YOUR ENTRIES:")};
            for (int i = 0; i < m_groupCount; ++i) {
                correct.append(m_groups.at(i).toUpper());
                entries.append(m_upper.at(std::size_t(i)).text);
            }
            m_viewErrorsRows = {correct, entries};
        } else {
            m_keyboardShown = false;
        }
    }

    if (m_endingRound) {
        // The check found the article finished and has closed the round.
        m_endingRound = false;
    } else {
        recordRound(list);
        m_holderColor = palette::Blue;
        for (int i = 0; i < m_groupCount; ++i) {
            WordBox& lower = m_lower.at(std::size_t(i));
            lower.foreColor = palette::Blue;
            lower.backColor = palette::White;
            const QString& group = m_groups.at(i);
            switch (m_option) {
            case GameOption::TwoPanels:
                lower.text = group;
                lower.visible = true;
                break;
            case GameOption::OnePanel:
                m_upper.at(std::size_t(i)).text = group;
                break;
            case GameOption::WordEntry:
                m_upper.at(std::size_t(i)).text = group.toUpper();
                break;
            }
        }
        m_solutionShown = true;
    }
    m_resultText.clear();
    return list;
}

// --- The check ---

void ArticleRound::checkArticle(ArticleEffects& list)
{
    m_correctCount = 0;
    m_wrongCount = 0;
    m_blankCount = 0;
    const bool wordEntry = m_option == GameOption::WordEntry;
    for (int i = 0; i < m_groupCount; ++i) {
        WordBox& box = m_upper.at(std::size_t(i));
        int& mark = m_entryMarks.at(std::size_t(i));
        const bool same = box.text.toUpper() == m_groups.at(i).toUpper();
        if (wordEntry && box.confirmed) {
            box.foreColor = palette::Blue;
            ++m_correctCount;
        } else if (same && !wordEntry) {
            box.foreColor = palette::Blue;
            ++m_correctCount;
        } else if (same && mark != 0) {
            box.foreColor = palette::Blue;
            ++m_correctCount;
            mark = 0;
            box.confirmed = true;
        } else if (same) {
            // a word shown from the start: not part of the score
        } else if (box.text.isEmpty()) {
            ++m_blankCount;
            box.backColor = palette::LightMagenta;
        } else if (wordEntry && box.text.startsWith(QChar(Placeholder))) {
            ++m_blankCount;
            if (m_endingRound) {
                box.foreColor = palette::LightMagenta;
                box.backColor = palette::White;
            } else {
                box.backColor = palette::LightMagenta;
            }
        } else {
            if (wordEntry && mark == 1) {
                ++m_entryErrorCount;
                mark = 2;
            }
            box.foreColor = palette::LightRed;
            ++m_wrongCount;
        }
    }

    const int wrongMoves = m_accuracy; // One Panel: the wrong moves while the article is played
    if (m_option != GameOption::TwoPanels && m_entryErrorCount > 0)
        m_scoreText = QString::number(m_entryErrorCount);

    const bool finished =
        m_correctCount == m_groupCount || (wordEntry && m_wrongCount == 0 && m_blankCount == 0);
    if (finished) {
        finishArticle(list, wrongMoves);
    } else {
        if (!m_endingRound) {
            m_savedHolderText = m_holderText;
            m_holderTextSaved = true;
            m_checkCaption = CheckCaption::Continue;
        } else if (m_timedOut && m_wrongCount == 0) {
            list.push_back(effects::Beep{});
        }
        m_resultLinesShown = true;
        m_endingRound = false;
    }
    if (wordEntry)
        highlightFirstEntryBox();
}

void ArticleRound::finishArticle(ArticleEffects& list, int wrongMoves)
{
    switch (m_option) {
    case GameOption::OnePanel:
        m_accuracy = finishPercent(m_moveCount - wrongMoves, m_moveCount, wrongMoves);
        break;
    case GameOption::WordEntry:
        if (m_entryErrorCount == 0 && m_wrongCount == 0 && m_blankCount == 0 && !m_timedOut)
            m_accuracy = 100;
        else
            m_accuracy = finishPercent(m_entryBoxCount - m_entryErrorCount, m_entryBoxCount,
                                       m_entryErrorCount);
        break;
    case GameOption::TwoPanels:
        break; // the live accuracy of the last move stands
    }
    m_holderFontSize = 24;
    m_holderColor = palette::Blue;
    m_resultText = m_accuracy == 100 ? Perfect : m_accuracy > 70 ? WellDone : Correct;
    if (m_option == GameOption::WordEntry) {
        m_keyboardShown = false;
        if (inPlay(m_currentEntryBox))
            m_upper.at(std::size_t(m_currentEntryBox)).backColor = palette::White;
    }
    m_holderText = m_resultText;
    list.push_back(effects::CorrectSound{});
    m_startCaption = StartCaption::Next;
    m_roundState = RoundState::Finished;
    recordRound(list);
    if (m_option == GameOption::TwoPanels && m_timerOn && !m_countingDown) {
        const QString clock = m_record.clockText.trimmed();
        list.push_back(HallOfFameCandidate{m_record.hallOfFameSlot, m_record.accuracy, clock,
                                           quiz::ClockTime::parse(clock)});
    }
    if (m_option == GameOption::WordEntry) {
        m_scoreText = QString::number(m_entryErrorCount);
        m_entryErrorCount = 0;
    }
}

void ArticleRound::recordRound(ArticleEffects& list)
{
    RoundRecord record;
    record.articleNumber = m_picker.number();
    record.option = m_option;
    record.timerOn = m_timerOn;
    record.countingDown = m_countingDown;
    record.hallOfFameSlot = m_hallOfFameSlot;
    switch (m_option) {
    case GameOption::TwoPanels:
        record.column2 = QString::number(m_groupCount);
        record.column3 = QString::number(m_moveCount);
        break;
    case GameOption::OnePanel:
        record.column2 = m_movesText.isEmpty() ? QStringLiteral("0") : m_movesText;
        record.column3 = m_scoreText;
        break;
    case GameOption::WordEntry:
        record.column2 = QString::number(m_entryBoxCount);
        record.column3 = QString::number(m_entryErrorCount);
        break;
    }
    const bool finished = m_roundState == RoundState::Finished;
    if (finished)
        record.end = RoundEnd::Finished;
    else
        record.end = m_countingDown && m_timedOut ? RoundEnd::TimedOut : RoundEnd::DidntFinish;
    if (!finished) {
        m_accuracy = 0;
        if (m_option == GameOption::OnePanel) {
            record.column3 = QString::number(m_wrongCount);
            m_scoreText = record.column3;
        }
    }
    m_roundState = RoundState::Recorded;
    if (m_option != GameOption::WordEntry && m_moveCount == 0)
        m_accuracy = 0;
    if (m_accuracy >= 0)
        m_scoreFill = m_accuracy;
    record.accuracy = m_accuracy;
    record.clockText = m_clock.timeText();
    m_clock.clearTimeText();
    m_checkCaption = CheckCaption::Report;
    m_record = record;
    list.push_back(RoundRecorded{record});
}

ArticleEffects ArticleRound::checkOrContinue()
{
    ArticleEffects list;
    if (m_viewErrorsOpen) {
        list.push_back(directionsNotice(Warning::CloseErrors));
        return list;
    }
    if (!m_checkEnabled)
        return list;
    m_holderMessageShown = false;
    switch (m_checkCaption) {
    case CheckCaption::Check:
        if (!roundRunning())
            break;
        checkArticle(list);
        if (m_wrongCount > 0)
            list.push_back(effects::IncorrectSound{});
        cancelDrags();
        if (m_option == GameOption::WordEntry)
            m_keyboardShown = false;
        break;
    case CheckCaption::Report:
        list.push_back(ToggleReport{});
        break;
    case CheckCaption::Continue:
        m_checkCaption = CheckCaption::Check;
        m_resultLinesShown = false;
        for (int i = 0; i < m_groupCount; ++i) {
            WordBox& box = m_upper.at(std::size_t(i));
            if (box.foreColor == palette::Blue)
                box.foreColor = palette::Black;
            if (box.backColor == palette::LightMagenta)
                box.backColor =
                    m_option == GameOption::WordEntry ? palette::White : palette::LightCyan;
        }
        if (m_holderText.isEmpty())
            m_holderMessageShown = true;
        if (m_option == GameOption::WordEntry) {
            m_keyboardShown = true;
            if (inPlay(m_currentEntryBox))
                m_upper.at(std::size_t(m_currentEntryBox)).backColor = palette::LightCyan;
        }
        break;
    }
    return list;
}

QString ArticleRound::correctLine() const
{
    return QStringLiteral("Correct = ") + QString::number(m_correctCount);
}

QString ArticleRound::wrongLine() const
{
    return QStringLiteral("Wrong = ") + QString::number(m_wrongCount);
}

QString ArticleRound::blankLine() const
{
    return QStringLiteral("Blank = ") + QString::number(m_blankCount);
}

// --- Boxes and moves ---

const WordBox& ArticleRound::upperBox(int i) const
{
    return boxAt(m_upper, i);
}

const WordBox& ArticleRound::lowerBox(int i) const
{
    return boxAt(m_lower, i);
}

bool ArticleRound::roundOver() const
{
    return !m_resultText.isEmpty() || m_solutionShown || m_roundState == RoundState::Recorded;
}

void ArticleRound::setBackByText(WordBox& box)
{
    box.backColor = box.text.isEmpty() ? palette::LightCyan : palette::White;
}

void ArticleRound::restoreHolderText()
{
    if (m_holderTextSaved) {
        m_holderText = m_savedHolderText;
        m_holderTextSaved = false;
    }
}

void ArticleRound::exchangeWithHolder(WordBox& box)
{
    const QString held = m_holderText;
    m_holderFontSize = box.text.size() > 15 ? 14 : 18;
    m_holderColor = palette::Black;
    m_holderText = box.text;
    box.text = held;
}

int ArticleRound::liveAccuracy() const
{
    // Boxes against moves; while fewer moves than boxes were made, moves against boxes.
    const int percent = quiz::accuracyPercent(m_groupCount, m_moveCount);
    return percent > 100 ? quiz::accuracyPercent(m_moveCount, m_groupCount) : percent;
}

void ArticleRound::countMove(int box, ArticleEffects& list)
{
    ++m_moveCount;
    m_movesText = QString::number(m_moveCount);
    if (m_option == GameOption::TwoPanels) {
        m_accuracy = liveAccuracy();
        m_scoreFill = m_accuracy;
    } else if (m_option == GameOption::OnePanel && m_moveMode == MoveMode::Click) {
        WordBox& upper = m_upper.at(std::size_t(box));
        if (upper.text != m_groups.at(box)) {
            upper.foreColor = palette::LightRed;
            ++m_accuracy;
            m_scoreText = QString::number(m_accuracy);
            list.push_back(effects::IncorrectSound{});
        }
    }
}

void ArticleRound::undoHeldMove()
{
    m_moveCount = qMax(0, m_moveCount - 1);
    m_movesText = QString::number(m_moveCount);
    m_accuracy = m_moveCount == 0 ? 0 : liveAccuracy();
    m_scoreFill = m_accuracy;
}

Warning ArticleRound::moveRefusal() const
{
    if (checkWaiting())
        return Warning::Continue;
    if (roundOver())
        return Warning::Next;
    return Warning::None;
}

bool ArticleRound::refuseClick(WordBox& box, ArticleEffects& list)
{
    const Warning warning = moveRefusal();
    if (warning == Warning::None)
        return false;
    list.push_back(directionsNotice(warning));
    if (warning == Warning::Continue)
        setBackByText(box);
    return true;
}

ArticleEffects ArticleRound::clickUpper(int i)
{
    ArticleEffects list;
    if (!inPlay(i) || m_moveMode == MoveMode::Drag)
        return list;
    WordBox& box = m_upper.at(std::size_t(i));
    if (refuseClick(box, list) || !roundRunning())
        return list;
    if (m_option == GameOption::WordEntry) {
        if (m_entryMarks.at(std::size_t(i)) != 0) {
            clearEntryHighlight();
            m_currentEntryBox = i;
            box.backColor = palette::LightCyan;
        }
        return list;
    }
    m_holderMessageShown = false;
    restoreHolderText();
    if (!m_clockRunOut) {
        box.foreColor = palette::Black;
        exchangeWithHolder(box);
        // Two Panels counts every group taken up, One Panel every group put down.
        if (m_option == GameOption::TwoPanels && !m_holderText.isEmpty())
            countMove(i, list);
        else if (m_option == GameOption::OnePanel && !box.text.isEmpty())
            countMove(i, list);
    }
    setBackByText(box);
    return list;
}

ArticleEffects ArticleRound::clickLower(int i)
{
    ArticleEffects list;
    if (!inPlay(i) || m_option != GameOption::TwoPanels || m_moveMode == MoveMode::Drag)
        return list;
    WordBox& box = m_lower.at(std::size_t(i));
    if (refuseClick(box, list) || !roundRunning() || !box.visible)
        return list;
    m_holderMessageShown = false;
    restoreHolderText();
    if (!m_clockRunOut) {
        exchangeWithHolder(box);
        if (box.text.isEmpty())
            box.visible = false;
        countMove(i, list);
    }
    setBackByText(box);
    return list;
}

void ArticleRound::unmarkDragSources(bool upper, bool lower)
{
    for (int i = 0; i < m_groupCount; ++i) {
        if (upper && m_upper.at(std::size_t(i)).backColor == palette::LightGreen)
            m_upper.at(std::size_t(i)).backColor = palette::White;
        if (lower && m_lower.at(std::size_t(i)).backColor == palette::LightGreen)
            m_lower.at(std::size_t(i)).backColor = palette::White;
    }
}

void ArticleRound::cancelDrags()
{
    m_dragSource = DragSource::None;
}

ArticleEffects ArticleRound::pressUpper(int i)
{
    // In the Click mode the click that follows answers the press.
    if (!inPlay(i) || m_moveMode == MoveMode::Click)
        return {};
    return pressBox(DragSource::Upper, i);
}

ArticleEffects ArticleRound::pressLower(int i)
{
    if (!inPlay(i) || m_option != GameOption::TwoPanels || m_moveMode == MoveMode::Click)
        return {};
    return pressBox(DragSource::Lower, i);
}

ArticleEffects ArticleRound::pressBox(DragSource source, int i)
{
    const bool upper = source == DragSource::Upper;
    WordBox& box = (upper ? m_upper : m_lower).at(std::size_t(i));
    // After the round no drag starts: a late drop would count moves on a closed article.
    if (const Warning warning = moveRefusal(); warning != Warning::None)
        return {directionsNotice(warning)};
    // An empty upper box has nothing to drag.
    if (!roundRunning() || !box.visible || (upper && box.backColor == palette::LightCyan))
        return {};
    unmarkDragSources(upper, true);
    box.backColor = palette::LightGreen;
    m_dragSource = source;
    m_dragIndex = i;
    return {DragStarted{m_dragSource, m_dragIndex}};
}

ArticleEffects ArticleRound::dropOnUpper(int i)
{
    ArticleEffects list;
    list.push_back(DragEnded{});
    // A drop that no press on a box began moves nothing. A drag that did begin on a box always
    // lands, whatever the button did over the boxes before that press.
    if (!inPlay(i) || !inPlay(m_dragIndex) || m_dragSource == DragSource::None) {
        cancelDrags();
        return list;
    }
    WordBox& target = m_upper.at(std::size_t(i));
    WordBox& source = m_dragSource == DragSource::Upper ? m_upper.at(std::size_t(m_dragIndex))
                                                        : m_lower.at(std::size_t(m_dragIndex));
    if (source.text == target.text) {
        unmarkDragSources(true, true);
        cancelDrags();
        return list;
    }

    source.backColor = palette::White;
    if (m_dragSource == DragSource::Upper) {
        const bool wrong = m_option == GameOption::OnePanel && m_groups.at(i) != source.text;
        if (wrong) {
            ++m_accuracy;
            m_scoreText = QString::number(m_accuracy);
        }
        std::swap(source.text, target.text);
        source.foreColor = palette::Black;
        target.foreColor = palette::Black;
        target.backColor = palette::White;
        if (source.text.isEmpty())
            source.backColor = palette::LightCyan;
        countMove(i, list);
        if (wrong && !m_errorsHidden) {
            target.foreColor = palette::LightRed;
            list.push_back(effects::IncorrectSound{});
        }
    } else {
        const QString displaced = target.text;
        target.text = source.text;
        target.foreColor = palette::Black;
        target.backColor = palette::White;
        if (!displaced.isEmpty())
            source.text = displaced;
        else
            source.visible = false; // it keeps its text, so the Drag mode never refills it
        countMove(i, list);
    }
    cancelDrags();
    return list;
}

ArticleEffects ArticleRound::dropOnLower(int)
{
    return dropOnLowerPanel();
}

ArticleEffects ArticleRound::dropOnUpperPanel()
{
    return endDrag(true, m_dragSource == DragSource::Lower);
}

ArticleEffects ArticleRound::dropOnLowerPanel()
{
    return endDrag(false, true);
}

ArticleEffects ArticleRound::dragOverLowerPanel()
{
    if (m_dragSource != DragSource::Upper)
        return {};
    return endDrag(true, false);
}

ArticleEffects ArticleRound::dragOverHolder()
{
    if (m_dragSource == DragSource::None)
        return {};
    // An upper box keeps its mark until drag marks are next cleared.
    return endDrag(false, true);
}

ArticleEffects ArticleRound::endDrag(bool unmarkUpper, bool unmarkLower)
{
    unmarkDragSources(unmarkUpper, unmarkLower);
    cancelDrags();
    return {DragEnded{}};
}

// --- Word Entry ---

void ArticleRound::buildEntryBoxes()
{
    m_entryBoxCount = 0;
    m_entryMarks.fill(0);
    for (int i = 0; i < m_groupCount; ++i) {
        QString word = m_groups.at(i);
        while (word.startsWith(QLatin1Char(' ')))
            word.remove(0, 1);
        WordBox& box = m_upper.at(std::size_t(i));
        if (isEntryWord(word, m_entryFilter)) {
            box.text = placeholders(int(word.size()));
            m_entryMarks.at(std::size_t(i)) = 1;
            ++m_entryBoxCount;
        } else {
            box.text = word.toUpper();
        }
    }
    m_movesText = QString::number(m_entryBoxCount);
}

void ArticleRound::highlightFirstEntryBox()
{
    if (m_startCaption == StartCaption::Next)
        return;
    clearEntryHighlight();
    for (int i = 0; i < m_groupCount; ++i) {
        if (m_entryMarks.at(std::size_t(i)) > 0) {
            m_currentEntryBox = i;
            m_upper.at(std::size_t(i)).backColor = palette::LightCyan;
            return;
        }
    }
}

void ArticleRound::clearEntryHighlight()
{
    for (int i = 0; i < m_groupCount; ++i)
        if (m_upper.at(std::size_t(i)).backColor == palette::LightCyan)
            m_upper.at(std::size_t(i)).backColor = palette::White;
}

bool ArticleRound::currentBoxOpen() const
{
    return m_option == GameOption::WordEntry && roundRunning() && inPlay(m_currentEntryBox) &&
           m_entryMarks.at(std::size_t(m_currentEntryBox)) > 0;
}

int ArticleRound::entryMark(int i) const
{
    return i >= 0 && i < MaxBoxes ? m_entryMarks.at(std::size_t(i)) : 0;
}

void ArticleRound::stepEntryBox(int direction)
{
    const int n = m_groupCount;
    if (n == 0)
        return;
    // One lap at most: with no open box the current one stays where it is.
    int i = m_currentEntryBox;
    for (int step = 0; step < n; ++step) {
        i = ((i + direction) % n + n) % n;
        if (m_entryMarks.at(std::size_t(i)) > 0) {
            if (inPlay(m_currentEntryBox))
                m_upper.at(std::size_t(m_currentEntryBox)).backColor = palette::White;
            m_currentEntryBox = i;
            m_upper.at(std::size_t(i)).backColor = palette::LightCyan;
            return;
        }
    }
}

bool ArticleRound::refuseEntry(ArticleEffects& list) const
{
    if (m_option != GameOption::WordEntry)
        return true;
    if (!checkWaiting())
        return false;
    list.push_back(directionsNotice(Warning::Continue));
    return true;
}

ArticleEffects ArticleRound::typeKey(int keyIndex)
{
    ArticleEffects list;
    if (refuseEntry(list) || !currentBoxOpen() || keyIndex < 0 || keyIndex >= EntryKeyCount)
        return list;
    WordBox& box = m_upper.at(std::size_t(m_currentEntryBox));
    const TypedCaption typed = typeIntoCaption(box.text, entryKeyCaption(keyIndex));
    box.text = typed.caption;
    if (typed.colored)
        box.foreColor = palette::Blue;
    if (typed.complete)
        stepEntryBox(1);
    return list;
}

ArticleEffects ArticleRound::pressEntryKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::optional<EntryKeyAction> action = mapEntryKey(qtKey, modifiers);
    if (!action)
        return {};
    if (action->kind == EntryKeyAction::Backspace)
        return backspace();
    return typeKey(action->keyIndex);
}

ArticleEffects ArticleRound::backspace()
{
    return editEntryBox(backspaceCaption);
}

ArticleEffects ArticleRound::clearWord()
{
    return editEntryBox(clearedCaption);
}

ArticleEffects ArticleRound::editEntryBox(QString (*edit)(const QString&))
{
    ArticleEffects list;
    if (!refuseEntry(list) && currentBoxOpen()) {
        WordBox& box = m_upper.at(std::size_t(m_currentEntryBox));
        box.text = edit(box.text);
    }
    return list;
}

ArticleEffects ArticleRound::previousBox()
{
    return moveEntryBox(-1);
}

ArticleEffects ArticleRound::nextBox()
{
    return moveEntryBox(1);
}

ArticleEffects ArticleRound::moveEntryBox(int direction)
{
    ArticleEffects list;
    if (!refuseEntry(list) && roundRunning())
        stepEntryBox(direction);
    return list;
}

void ArticleRound::openViewErrors()
{
    if (m_viewErrorsButtonShown)
        m_viewErrorsOpen = true;
}

void ArticleRound::closeViewErrors()
{
    m_viewErrorsOpen = false;
}

ArticleEffects ArticleRound::closeReport() const
{
    ArticleEffects list;
    if (m_viewErrorsOpen)
        list.push_back(directionsNotice(Warning::CloseErrors));
    return list;
}

} // namespace korvel::articles
