/*
 * Holds the state of one quote round: the game option, the move mode, the Start and Check
 * captions, and the upper and lower panels of MaxBoxes word boxes, from which controls() derives
 * every shown or enabled flag. A Start press with the caption on Start or Next resets the
 * counters, clears the panels and returns DealReady; the caller then calls deal, which picks an
 * article, groups and shuffles its words and fills the boxes. A press with the caption on End ends
 * the round: it runs the check, records the round unless the check closed it, and shows the
 * solution. Option changes rebuild the object through resetGame, so only a few fields survive
 * them.
 */
#include "ArticleRound.h"

#include "files/RandomSource.h"

// The round's texts, its game options, the Start button and the deal. The check, the moves and
// Word Entry have files of their own (ArticleRoundCheck, ArticleRoundMoves, ArticleRoundEntry).

namespace korvel::articles {

namespace {
// Carriage returns separate the lines of the direction texts.
const QChar CR(13);

// The text of an enum value, from the texts of its values in order.
template <typename Enum, std::size_t N> QString textOf(Enum value, const char* const (&texts)[N])
{
    const auto index = std::size_t(value);
    // The enum's underlying value indexes the list, so the texts must follow the order of the
    // values; a value past the list gives an empty text.
    return index < N ? QString::fromLatin1(texts[index]) : QString();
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
    // The first Warning value has an empty text, for no warning.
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
    // Word Entry leaves the switch for the text below, which begins with a carriage return.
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
    // Only Two Panels has a lower panel to explain; every other option gets an empty text.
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
    // Columns two and three depend on the option. Two Panels reports boxes and moves, One Panel
    // moves and errors, Word Entry entry boxes and errors.
    const QString second = option == GameOption::TwoPanels  ? QStringLiteral("Word Boxes")
                           : option == GameOption::OnePanel ? QStringLiteral("No. of Moves")
                                                            : QStringLiteral("# Entry Boxes");
    const QString third =
        option == GameOption::TwoPanels ? QStringLiteral("No. of Moves") : QStringLiteral("Errors");
    return {QStringLiteral("Quote No."), second, third, QStringLiteral("Accuracy"),
            QStringLiteral("Time")};
}

QString describe(const DealReady&)
{
    return QStringLiteral("deal");
}

QString describe(const RoundRecorded& effect)
{
    // For example, article 12 at 95% reads "recorded(12 95%)".
    return QStringLiteral("recorded(%1 %2%)")
        .arg(effect.record.articleNumber)
        .arg(effect.record.accuracy);
}

QString describe(const HallOfFameCandidate& effect)
{
    return QStringLiteral("hall(%1 %2%)").arg(effect.slot).arg(effect.accuracy);
}

effects::Notice directionsNotice(Warning warning)
{
    return {QStringLiteral("Activity Directions"), warningText(warning), true, true};
}

ArticleRound::ArticleRound()
{
    // A new round starts in One Panel with drag mode.
    chooseOnePanel();
}

ArticleControls ArticleRound::controls() const
{
    const bool onePanel = m_option == GameOption::OnePanel;
    const bool twoPanels = m_option == GameOption::TwoPanels;
    const bool wordEntry = m_option == GameOption::WordEntry;
    const bool running = roundRunning();
    const bool displayOpen = m_displayOptionsOpen;
    // Between rounds, with the Display Option panel closed: the time to change options.
    const bool betweenRounds = !running && !displayOpen;
    ArticleControls c;
    c.lowerPanel = twoPanels;
    c.holderMessage = m_holderMessageShown;
    c.resultLines = m_resultLinesShown;
    c.displayOptionsPanel = displayOpen;
    c.articleSelect = m_picker.order() == ArticleOrder::Select;
    c.keyboard = m_keyboardShown;
    c.viewErrorsButton = m_viewErrorsButtonShown;
    c.viewErrorsPanel = m_viewErrorsOpen;
    c.reportPanel = m_reportOpen;
    c.hallOfFameButton = twoPanels;
    c.clearHallButton = m_hallOfFameShown;
    c.dragImage = m_dragSource != DragSource::None;

    c.checkButton = m_checkEnabled;
    c.displayOptionsButton = betweenRounds;
    c.timerGauge = m_timerChosen;
    c.timerFrame = betweenRounds;
    c.wordsFrame = !wordEntry && betweenRounds;
    // The mode frame stays in One Panel even while the Display Option panel is open; in the other
    // options it needs the panel closed and cannot appear in Word Entry.
    c.modeFrame = onePanel || (!wordEntry && !displayOpen);
    c.modeOptions = !wordEntry;

    c.gameOptionsMenu = !running;
    c.displayOptionItem = !running;
    c.lowerColorItem = twoPanels;
    c.modeMenu = modeMenuEnabled();
    c.checkItemShown = m_checkCaption != CheckCaption::Continue;
    // The menu item needs the Check caption, while the command also runs under Continue. The
    // Report caption moves the action to reportItem.
    c.checkItem = m_checkCaption == CheckCaption::Check && m_checkEnabled;
    c.continueItemShown = m_checkCaption == CheckCaption::Continue;
    c.checkCommand = m_checkCaption != CheckCaption::Report && m_checkEnabled;
    c.reportItem = m_checkCaption == CheckCaption::Report && !displayOpen;
    c.showErrorsItemShown = onePanel;
    c.showErrorsCommand = m_showErrorsButtonEnabled;
    c.startItemShown = m_startCaption == StartCaption::Start;
    c.nextItemShown = m_startCaption == StartCaption::Next;
    c.endItemShown = m_startCaption == StartCaption::End;
    return c;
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
    // One Panel and Two Panels begin at three words per box; Word Entry always deals single words.
    m_wordsPerBox = option == GameOption::WordEntry ? 1 : 3;
    // Hiding every box, not just the dealt ones, keeps a previous deal with more boxes from
    // showing.
    for (int i = 0; i < MaxBoxes; ++i) {
        m_upper.at(std::size_t(i)).visible = false;
        m_lower.at(std::size_t(i)).visible = false;
    }
}

void ArticleRound::startPanelOption(GameOption option)
{
    resetGame();
    // setupOption must come before setMoveMode, because setMoveMode reads the new option and does
    // nothing in Word Entry.
    setupOption(option);
    setMoveMode(MoveMode::Drag);
}

void ArticleRound::chooseOnePanel()
{
    startPanelOption(GameOption::OnePanel);
}

bool ArticleRound::chooseTwoPanels()
{
    // Choosing Two Panels again is refused and the round in play stays untouched. The false result
    // tells the caller nothing changed.
    if (m_option == GameOption::TwoPanels)
        return false;
    startPanelOption(GameOption::TwoPanels);
    return true;
}

void ArticleRound::chooseEntryFilter(EntryFilter filter)
{
    const EntryFilterItem* item = entryFilterItem(filter);
    // A filter without a menu item leaves the game as it was.
    if (!item)
        return;
    resetGame();
    // The mode is set directly because setMoveMode ignores calls once the option is Word Entry.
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
    // For example, 7 is stored as 4; while a round runs or in Word Entry the call changes nothing.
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
    // The shown number changes only when the picker reports that the step moved.
    if ((m_picker.*step)())
        m_articleNumberText = QString::number(m_picker.number());
}

void ArticleRound::showDisplayOptions()
{
    // The same command closes the panel when it is open, so it acts as a toggle.
    if (m_displayOptionsOpen) {
        closeDisplayOptions();
        return;
    }
    if (roundRunning())
        return;
    m_displayOptionsOpen = true;
    // The panel takes the report's place: with Check off while it is open, the report's own
    // buttons would act behind it.
    m_reportOpen = false;
    m_hallOfFameShown = false;
    m_checkEnabled = false;
    // Only closeDisplayOptions in Two Panels, or a new option, unlocks the Mode menu again.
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
        // Only the first light green box among the dealt groups turns back to white.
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
    // With nothing held, or between rounds, switching to drag only changes the caption.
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
        // In Two Panels the group returns to the lower panel, so the move that lifted it is taken
        // back as well.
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
    // The tip names the state a press would bring: hidden errors read "ON".
    return m_errorsHidden ? QStringLiteral("Show Errors - ON")
                          : QStringLiteral("Show Errors - OFF");
}

// --- Start button ---

void ArticleRound::beginRoundPress()
{
    // Shared by both kinds of Start press, so an End press clears these fields too before the
    // round is ended.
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
        // Nothing else changes while View Errors is open; the caller only shows the notice.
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
    // The moves text is cleared to empty here, unlike the "0" setupOption writes.
    m_movesText.clear();
    m_scoreText = QStringLiteral("0");
    clearWordPanels();
    m_directionsShown = false; // also while the timer prompt shows
    // The deal itself waits for the caller, which passes randomness and panel sizes to deal or
    // calls refuseDeal.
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
        // Only visibility and colours are reset; texts stay until deal clears them.
        upper.backColor = palette::LightCyan;
        lower.visible = false;
        lower.foreColor = palette::Black;
        lower.backColor = palette::White;
    }
}

void ArticleRound::refuseDeal()
{
    m_checkEnabled = false;
    // The Next caption lets the following press start again without an End press.
    m_startCaption = StartCaption::Next;
}

ArticleEffects ArticleRound::deal(RandomSource& random, const DealGeometry& geometry, bool timerOn,
                                  bool countingDown)
{
    ArticleEffects list;
    // Only a deal that follows a Start press, which set the End caption, goes ahead; otherwise the
    // call returns no effects.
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
    // The slot comes from the words per box before Word Entry forces single words. For example,
    // article 3 with 3 words per box gives (3 - 1) x 4 + 3 = 11.
    m_hallOfFameSlot = (pick.number - 1) * 4 + m_wordsPerBox;
    const bool wordEntry = m_option == GameOption::WordEntry;
    if (wordEntry)
        m_wordsPerBox = 1;
    // Words beyond MaxBoxes groups are dropped so every group has a box.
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
    // Word Entry deals no shuffled texts; the loop below never reads dealt in that option.
    if (!wordEntry) {
        dealt = shuffleGroups(m_groups, random);
        separateBoxes(dealt, m_groups);
    }
    for (int i = 0; i < m_groupCount; ++i) {
        WordBox& upper = m_upper.at(std::size_t(i));
        upper.foreColor = palette::Black;
        upper.visible = true;
        // In Two Panels the upper boxes start empty and the shuffled groups go to the lower panel;
        // in One Panel they fill the upper boxes directly.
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

void ArticleRound::startFocused()
{
    // After an entry round ended with errors, focusing Start brings the keyboard back.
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
    // The flag is set before checkArticle and read after it, so the check decides which branch
    // below runs.
    m_endingRound = true;
    checkArticle(list);
    if (m_wrongCount > 0)
        list.push_back(effects::IncorrectSound{});

    if (m_option == GameOption::WordEntry) {
        if (m_wrongCount > 0)
            m_keyboardShown = true;
        if (m_entryErrorCount > 0) {
            m_viewErrorsButtonShown = true;
            // The View Errors table pairs each correct group, in capitals, with the text typed
            // into the same box.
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
        // A round the check did not close is recorded here, and its solution then fills the boxes
        // in blue, capitalised for Word Entry.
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

} // namespace korvel::articles
