#include "ScramblerWindow.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/FittedCaption.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::wordgames {

namespace {
const QString kGospelCaption = QStringLiteral("Vivadu Vuru Zuvadodav");
const QString kOtherCaption = QStringLiteral("Word Scrambler");

// The help and information lines as designed, and the least size a long line shrinks to.
constexpr double kLineWidthTwips = 8010;
constexpr double kLineHeightTwips = 935;
constexpr double kLinePoints = 18;
constexpr double kLineFloorPoints = 10;

// The scrambled word and the attempts as designed. A word may have 30 characters, which the
// design sizes fit only up to about 14: longer ones take smaller letters, on one line, since
// every blank of a scramble counts.
constexpr double kWordWidthTwips = 4950;
constexpr double kWordHeightTwips = 1037;
constexpr double kWordPoints = 24;
constexpr double kAttemptWidthTwips = 4715;
constexpr double kAttemptHeightTwips = 601;
constexpr double kAttemptPoints = 18;
constexpr double kWordFloorPoints = 6;

// How much larger than designed the window's elastic scaling shows `w` in this display.
double displayScale(const QWidget* w, double designWidthTwips, double designHeightTwips)
{
    const QSize design = twipsSize(designWidthTwips, designHeightTwips);
    return std::min(std::max(1.0, double(w->width()) / design.width()),
                    std::max(1.0, double(w->height()) / design.height()));
}

// The colours of the tones, neutral, right and wrong: black, navy and maroon on an attempt; lime,
// yellow and red on the information line.
using ToneColors = std::array<Palette, 3>;
constexpr ToneColors kAttemptColors{Palette::Black, Palette::Navy, Palette::Maroon};
constexpr ToneColors kInfoColors{Palette::Lime, Palette::Yellow, Palette::Red};

QColor toneColor(const ToneColors& colors, ScramblerTone tone)
{
    return paletteColor(colors.at(std::size_t(tone)));
}
} // namespace

// ---- Drawing the round -----------------------------------------------------------------------

void ScramblerWindow::render()
{
    render(m_round.view());
}

void ScramblerWindow::render(const ScramblerView& view)
{
    setWindowTitle(m_round.wordFile() == ScramblerRound::WordFile::Other ? kOtherCaption
                                                                         : kGospelCaption);
    drawWordArea(view);
    drawCommands(view);
    drawCountdown(view);
    drawOptions();
    drawScores(view);
}

// The scrambled word, the attempts, the marker and picture beside them, the two lines and the
// words used.
void ScramblerWindow::drawWordArea(const ScramblerView& view)
{
    showScrambled(view.scrambled);
    const std::array<Command3D*, 2> attemptButtons{firstAttemptButton, secondAttemptButton};
    for (std::size_t i = 0; i < attemptButtons.size(); ++i) {
        attemptButtons[i]->setForeColor(toneColor(kAttemptColors, view.attempts[i].tone));
        showAttempt(attemptButtons[i], view.attempts[i].caption, view.attemptsSizedFor);
    }
    if (view.litAttempt) {
        const QColor white = colorFromVb(0xFFFFFF);
        const QColor grey = colorFromVb(0xC0C0C0);
        firstAttemptFrame->setBackColor(*view.litAttempt == 1 ? white : grey);
        secondAttemptFrame->setBackColor(*view.litAttempt == 2 ? white : grey);
    }
    if (view.markerAt != 0)
        typeMarker->move(typeMarker->x(),
                         int((view.markerAt == 1 ? 0.11 : 0.62) * markerPanel->height()));
    typeMarker->setVisible(view.markerAt != 0);
    picturePanel->setVisible(view.pictureShown);
    const bool panelsShown = !m_round.panelsHidden();
    wordsUsedPanel->setVisible(panelsShown);
    markerPanel->setVisible(panelsShown);
    infoLine->setForeColor(toneColor(kInfoColors, view.infoTone));
    // An emptied line keeps the letters of its last text.
    for (auto [panel, text] : {std::pair{infoLine, &view.info}, std::pair{helpLine, &view.help}}) {
        if (text->isEmpty())
            panel->setCaption(QString());
        else
            showFittedLine(panel, *text);
    }
    wordsUsedLabel->setText(view.wordsUsedText);
    wordsUsedGauge->setValue(view.wordsUsedPercent);
    wordsUsedPanel->setCaption(QStringLiteral("Level %1").arg(m_round.level()) + QChar(13) +
                               QStringLiteral("Words Used"));
}

// Start/Next, Check and the options' frames with their menu items.
void ScramblerWindow::drawCommands(const ScramblerView& view)
{
    startButton->setEnabled(view.startEnabled);
    startButton->setText(view.startReadsNext ? QStringLiteral("&Next") : QStringLiteral("&Start"));
    m_actions.start->setVisible(!view.nextItemShown);
    m_actions.next->setVisible(view.nextItemShown);
    m_actions.next->setEnabled(view.nextItemEnabled);
    checkButton->setEnabled(view.checkEnabled);
    m_actions.check->setEnabled(view.checkEnabled);
    for (Frame3D* f : optionFrames)
        f->setEnabled(view.optionsOpen);
    for (QAction* a : {m_actions.files, m_actions.players, m_actions.level})
        a->setEnabled(view.optionsOpen);
    m_actions.timer->setEnabled(view.timerItemEnabled);
    turnFrame->setEnabled(view.playerOptionFrameEnabled);
    for (OptionButton* o : turnOptions)
        o->setEnabled(view.playerOptionButtonsEnabled);
    m_actions.playerOption->setEnabled(view.playerOptionItemEnabled);
}

void ScramblerWindow::drawCountdown(const ScramblerView& view)
{
    timerPanel->setVisible(m_round.countdown().option == ScramblerCountdown::Timed);
    timerLabel->setText(view.countdownText);
    timerPanel->setFloodPercent(view.countdownPercent);
    // Started afresh only when it was stopped, so that a second attempt keeps the beat.
    if (view.countdownRunning && !countdownTimer->isActive())
        countdownTimer->start(1000);
    else if (!view.countdownRunning)
        countdownTimer->stop();
}

// The options as chosen: their option buttons, check marks and check boxes.
void ScramblerWindow::drawOptions()
{
    const ScramblerActions& a = m_actions;
    const int players = m_round.playerCount();
    for (int i = 0; i < 4; ++i)
        a.playerCounts[std::size_t(i)]->setChecked(i == players - 1);
    showSelected(playerOptions[std::size_t(players - 1)]);
    const int turn = m_round.playerOption();
    a.untilWrong->setChecked(turn != 1);
    a.nextPlayer->setChecked(turn == 1);
    showSelected(turnOptions[turn == 1 ? 1 : 0]);
    const int level = m_round.level();
    for (int i = 0; i < 6; ++i)
        a.levels[std::size_t(i)]->setChecked(i == level - 1);
    showSelected(levelOptions[std::size_t(level - 1)]);
    const bool timed = m_round.countdown().option == ScramblerCountdown::Timed;
    a.timer->setChecked(timed);
    showSelected(timerOptions[timed ? 1 : 0]);
    helpDisplayBox->setChecked(m_round.helpDisplayOn());
    a.helpDisplay->setChecked(m_round.helpDisplayOn());
    viewPanelsBox->setChecked(!m_round.panelsHidden());
    a.viewPanels->setChecked(!m_round.panelsHidden());
    a.gospelWords->setChecked(m_round.wordFile() == ScramblerRound::WordFile::Gospel);
    a.otherWords->setChecked(m_round.wordFile() == ScramblerRound::WordFile::Other);
}

void ScramblerWindow::drawScores(const ScramblerView& view)
{
    placePlayerPanels();
    for (std::size_t i = 0; i < scoreBoxes.size(); ++i) {
        const ScramblerScoreBoxView& shown = view.scoreBoxes[i];
        scoreBoxes[i]->setCaption(shown.caption);
        scoreBoxes[i]->setVisible(shown.shown);
        scoreBoxes[i]->setEnabled(shown.enabled);
        scoreValues[i]->setCaption(shown.value);
        scoreValues[i]->setVisible(shown.valueShown);
        scoreValues[i]->setEnabled(shown.valueEnabled);
    }
    accuracyBar->setFloodPercent(view.accuracyPercent);
    accuracyBar->setVisible(view.accuracyShown);
    scoresPanel()->setCaption(view.playersCaption);
}

void ScramblerWindow::placePlayerPanels()
{
    const double W = pxToTwips(scoresPanel()->width());
    const double H = pxToTwips(scoresPanel()->height());
    auto at = [](Panel3D* p, double l, double t) { p->move(twipsToPx(l), twipsToPx(t)); };
    const double ph = pxToTwips(scoreBoxes[0]->height());
    const double pw = pxToTwips(scoreBoxes[0]->width());
    if (m_round.playerCount() <= 1) {
        at(scoreBoxes[0], 0.27 * W, 0.14 * H);
        at(scoreBoxes[1], 0.27 * W, 0.14 * H + ph + 15);
    } else {
        const double l = 0.045 * W, t = 0.2 * W;
        at(scoreBoxes[0], l, t);
        at(scoreBoxes[1], l + pw - 15, t);
        at(scoreBoxes[2], l, t + ph - 15);
        at(scoreBoxes[3], l + pw - 15, t + ph - 15);
    }
}

// ---- Lines and attempts --------------------------------------------------------------------

void ScramblerWindow::showHelpLine(const QString& text)
{
    showFittedLine(helpLine, text);
}

void ScramblerWindow::showFittedLine(Panel3D* panel, const QString& text)
{
    // The line's own size as the window's elastic scaling gives it in this display; from there a
    // text too long for its panel takes a smaller size, down to the floor.
    const double scale = displayScale(panel, kLineWidthTwips, kLineHeightTwips);
    showFittedCaption(panel, text, kLinePoints * scale, kLineFloorPoints * scale);
}

void ScramblerWindow::showScrambled(const QString& text)
{
    const double scale = displayScale(scrambledPanel, kWordWidthTwips, kWordHeightTwips);
    QFont font = scrambledPanel->font();
    font.setPointSizeF(oneLinePoints(font, text, panelCaptionWidth(*scrambledPanel),
                                     kWordPoints * scale, kWordFloorPoints * scale));
    scrambledPanel->setWordWrap(false);
    scrambledPanel->setFont(font);
    scrambledPanel->setCaption(text);
}

void ScramblerWindow::showAttempt(Command3D* button, const QString& text, const QString& sizedFor)
{
    // While a word is played both attempts take the size its letters need, and a typed text of
    // wider letters a smaller one still: the right word keeps one size as it is typed.
    const double scale = displayScale(button, kAttemptWidthTwips, kAttemptHeightTwips);
    const int width = buttonCaptionWidth(*button);
    QFont font = button->font();
    double points = kAttemptPoints * scale;
    const double floor = kWordFloorPoints * scale;
    if (!sizedFor.isEmpty())
        points = oneLinePoints(font, sizedFor, width, points, floor);
    font.setPointSizeF(oneLinePoints(font, text, width, points, floor));
    button->setFont(font);
    // Every typed character shows as it stands, "&" too.
    button->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

} // namespace korvel::wordgames
