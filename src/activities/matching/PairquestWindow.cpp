#include "PairquestWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableWidget>

#include "FamilyNamesDialog.h"
#include "PairquestIcons.h"
#include "PairquestWindowParts.h"
#include "activities/matching/engine/FamilyNamesFile.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/MenuBuilder.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::matching {

using namespace parts;

namespace {
const char* const kPlayerItems[] = {"mOP1", "mOP2", "mOP3", "mOP4"};
const char* const kExchangeItems[] = {"mOExNone", "mOExSome", "mOExAll"};
// The report grid shows its header and this many games without scrolling.
constexpr int ReportRowsShown = 8;
} // namespace

PairquestWindow::PairquestWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form3"), QStringLiteral("Label1"), QStringLiteral("Image3")},
                    parent),
      m_round(*ctx.services.random)
{
    setWindowTitle(Level2Caption);
    buildControls();
    buildMenus();
    initPairquest();
}

PairquestWindow::~PairquestWindow() = default;

QWidget* PairquestWindow::cancelButton() const
{
    return m_round.reportOpen() ? m_closeReportButton : m_exitButton;
}

void PairquestWindow::buildMenus()
{
    const MenuBuilder b(this);
    PairquestActions& a = m_actions;
    // Every letter and digit is a tile's access key, so the menu titles mark none: the menu bar
    // is reached with Alt or F10.
    QMenu* options = addOptionsMenu(QStringLiteral("Options"));
    a.panelColor = b.add(options, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"),
                         [this] { changePanelColor(); });
    options->addSeparator();
    a.familyNames = b.add(options, QStringLiteral("mONames"), QStringLiteral("Family &Names Entry"),
                          [this] { openFamilyNamesEntry(); });
    options->addSeparator();
    QMenu* exchange = b.sub(options, QStringLiteral("mOEx"), QStringLiteral("&Exchange Functions"));
    a.exchange = exchange->menuAction();
    const QString exCaptions[] = {QStringLiteral("&None"), QStringLiteral("&Sometimes"),
                                  QStringLiteral("&All The Time")};
    for (int k = 0; k < 3; ++k)
        a.exchanges[std::size_t(k)] = b.add(
            exchange, QString::fromLatin1(kExchangeItems[k]), exCaptions[k],
            [this, k] { m_exchangeOptions[std::size_t(k)]->select(); }, true);
    QMenu* files = b.sub(options, QStringLiteral("mON"), QStringLiteral("&Files To Use"));
    a.files = files->menuAction();
    a.computerFiles = b.add(
        files, QStringLiteral("mONCom"), QStringLiteral("&Computer Selected"),
        [this] { m_sourceOptions[1]->select(); }, true);
    a.familyFiles = b.add(
        files, QStringLiteral("mONFam"), QStringLiteral("&Family Names"),
        [this] { m_sourceOptions[0]->select(); }, true);
    a.pictureFiles = b.add(
        files, QStringLiteral("mONPic"), QStringLiteral("&Pictures (Icons)"),
        [this] { m_sourceOptions[2]->select(); }, true);
    QMenu* players = b.sub(options, QStringLiteral("mOP"), QStringLiteral("Number Of &Players"));
    a.players = players->menuAction();
    for (int k = 0; k < 4; ++k)
        a.playerCounts[std::size_t(k)] = b.add(
            players, QString::fromLatin1(kPlayerItems[k]), QStringLiteral("&%1").arg(k + 1),
            [this, k] { m_playerOptions[std::size_t(k)]->select(); }, true);
    options->addSeparator();
    a.report = b.add(
        options, QStringLiteral("mOPR"), QStringLiteral("Performance &Report"),
        [this] {
            // The mark shows whether the report is on screen; the drawing keeps it so.
            if (m_round.reportOpen())
                closePairquestReport();
            else
                showPairquestReport();
        },
        true);
    options->addSeparator();
    a.start = b.add(options, QStringLiteral("mOS"), QStringLiteral("&Start"),
                    [this] { startPairquestGame(); });
    options->addSeparator();
    a.sound = b.add(options, QStringLiteral("mOSO"), QStringLiteral("So&und"),
                    [this] { showSoundSettings(); });
    options->addSeparator();
    a.exit = b.add(options, QStringLiteral("mOExit"), QStringLiteral("E&xit"),
                   [this] { exitActivity(); });
    addHelpItem(QStringLiteral("Help"));
    buildSideButtons();
}

// Each side button stands for a command and is enabled exactly while it is.
void PairquestWindow::buildSideButtons()
{
    setSideButtons({panelColorButton(m_actions.panelColor),
                    commandButton(QStringLiteral("Family Names Entry"), QStringLiteral("\u263a"),
                                  0x2e7d32, m_actions.familyNames),
                    soundButton(m_actions.sound), helpButton(helpItem()),
                    exitButton(m_actions.exit)});
}

// ---- Load, activation, unload ------------------------------------------------------------------

void PairquestWindow::initPairquest()
{
    m_round.setLevel(m_ctx.state.PairquestLevel);
    loadFrameStart();
    m_ctx.state.ScratchText2.clear();
    shared::runEvents();
    m_round.choosePlayers(1);
    m_round.chooseExchange(ExchangeMode::None);
    // The panel colour first: the inner panels' face, read below from a holder inside the
    // control panel, follows it.
    loadFrameEnd();

    const QColor tileColor = defaultColor();
    for (int i = 0; i < MaxTiles; ++i) {
        Panel3D* tile = m_tiles[std::size_t(i)];
        QLabel* label = m_tileLabels[std::size_t(i)];
        tile->setBackColor(tileColor);
        if (m_round.level() == 1) {
            if (i < 20) {
                setW(tile, 1590);
                setW(m_tileButtons[std::size_t(i)], 1445);
                setL(m_tilePictures[std::size_t(i)], 545);
            } else {
                tile->hide();
                label->hide();
            }
        }
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, paletteColor(Palette::Blue));
        label->setPalette(pal);
        setW(label, W(tile));
        if (m_round.level() == 2) {
            setT(label, T(tile) + 190);
            setL(label, L(tile));
        }
    }

    setPlayerCount(0);
    setExchangeMode(0);
    m_ctx.state.ScratchText2 = QStringLiteral("2");
    m_sourceOptions[2]->select();
    // A select of an already chosen option runs no click; the mark must not outlive the load.
    m_ctx.state.ScratchText2.clear();
    setWordSource(2);

    if (m_round.level() == 1) {
        toolbar1()->setButtonEnabled(launch::Pairquest1, false);
        layoutLevel1Tiles();
    } else {
        toolbar1()->setButtonEnabled(launch::Pairquest2, false);
        placeLevel2ControlPanel();
    }

    const QColor face = m_faceColorHolder->palette().color(QPalette::Window);
    for (Panel3D* p : {m_messagePanel, m_playersPanel, m_playerCountPanel, m_exchangePanel,
                       m_filesPanel, m_accuracyGauge})
        p->setBackColor(face);
    for (Panel3D* p : m_playerPanels)
        p->setBackColor(face);
    m_accuracyPanel->setBackColor(face);
    for (Panel3D* p : m_scoreBoxes)
        p->setBackColor(face);
    render(m_round.view());
}

void PairquestWindow::activate()
{
    layoutPairquest();
}

void PairquestWindow::layoutPairquest()
{
    centerContentPanel();
    setW(m_board, W(m_contentPanel) * 0.953);
    setL(m_contentPanel, m_ctx.state.MainWidth / 2 - W(m_contentPanel) / 2 - 30);
    wallpaper()->setGeometry(rect());

    arrangePlayerArea();
    shared::runEvents();

    if (m_round.level() == 1) {
        layoutLevelOneBoard();
    } else {
        setT(m_controlPanel, H(m_board) * 0.331);
        setL(m_controlPanel, W(m_board) * 0.361);
    }

    for (int i = 0; i < MaxTiles; ++i) {
        Panel3D* tile = m_tiles[std::size_t(i)];
        QWidget* button = m_tileButtons[std::size_t(i)];
        QWidget* icon = m_tilePictures[std::size_t(i)];
        button->move((tile->width() - button->width()) / 2,
                     (tile->height() - button->height()) / 2);
        icon->move((tile->width() - icon->width()) / 2, (tile->height() - icon->height()) / 2);
    }

    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    m_contentPanel->show();

    QStringList first;
    if (readFamilyNames(m_ctx.folder, 1, first) && !first.value(0).isEmpty())
        m_round.offerFamilyNames();
    render(m_round.view());
    shared::pointerNormal(m_ctx);
}

void PairquestWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_round.clearAll();
    m_ctx.state.ScratchText2.clear();
}

bool PairquestWindow::windowKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // Enter presses the button holding the focus, else the default button Start.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled() && button->isVisible())
                button->click();
            return true;
        }
        if (m_startButton->isEnabled())
            m_startButton->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

void PairquestWindow::openFamilyNamesEntry()
{
    shared::pointerBusy(m_ctx);
    statusBar1()->setPanelText(1, QStringLiteral("Family Names Entry"));
    {
        FamilyNamesDialog dialog(m_ctx, this);
        showModal(m_ctx, &dialog);
    }
    applyStatusCaption();
    activate();
}

// ---- Options ---------------------------------------------------------------------------------

void PairquestWindow::setPlayerCount(int index)
{
    m_round.choosePlayers(std::clamp(index, 0, 3) + 1);
    arrangePlayerArea();
    render(m_round.view());
}

void PairquestWindow::setExchangeMode(int index)
{
    m_round.chooseExchange(ExchangeMode(std::clamp(index, 0, 2) + 1));
    render(m_round.view());
}

void PairquestWindow::setWordSource(int index)
{
    m_round.chooseSource(WordSource(std::clamp(index, 0, 2) + 1));
    render(m_round.view());
}

// ---- A new game ------------------------------------------------------------------------------

void PairquestWindow::startPairquestGame()
{
    // A game in play is never restarted; Start comes back at its end.
    if (m_round.inPlay())
        return;
    applyStatusCaption();
    shared::pointerBusy(m_ctx);
    QStringList familyNames;
    if (m_round.source() == WordSource::FamilyNames)
        readFamilyNames(m_ctx.folder, m_round.pairCount(), familyNames);
    m_round.start(familyNames);
    render(m_round.view());
    shared::pointerNormal(m_ctx);
}

// ---- Play ------------------------------------------------------------------------------------

void PairquestWindow::pairquestTileClick(int tile)
{
    applyEffects(*this, m_round.click(tile), [this](const auto& effect) { apply(effect); });
    render(m_round.view());
}

void PairquestWindow::apply(const pairquest::Draw& draw)
{
    render(draw.view);
    if (draw.paintNow)
        repaint();
}

void PairquestWindow::apply(const pairquest::Focus& focus)
{
    if (focus.target == pairquest::Focus::Start)
        focusStart();
    else
        m_exitButton->setFocus();
}

void PairquestWindow::apply(const pairquest::MatchPointer&)
{
    // The I-beam marks the time the correct sound plays; the click's end sets the arrow again.
    if (const QString& sound = m_ctx.state.CorrectSound;
        sound != ProgramState::SoundBeep && sound != ProgramState::SoundNone)
        m_ctx.services.pointer->setShape(PointerShape::IBeam);
}

// The players read both words: the pause lasts its whole length, also where it begins late in
// the clock's second or after a sound that could not be played.
void PairquestWindow::apply(const pairquest::MissPause&)
{
    const QString wrong = m_ctx.state.IncorrectSound;
    const bool silent = wrong == ProgramState::SoundBeep || wrong == ProgramState::SoundNone;
    shared::waitWholeSeconds(m_ctx, silent ? 2 : 1);
}

// ---- Drawing ---------------------------------------------------------------------------------

void PairquestWindow::render(const PairquestView& view)
{
    renderBoard(view);
    renderPlayers(view);
    renderCommands(view);
}

void PairquestWindow::renderBoard(const PairquestView& view)
{
    for (int t = 0; t < m_round.tileCount(); ++t) {
        const TileView& shown = view.tiles.at(std::size_t(t));
        Command3D* button = m_tileButtons[std::size_t(t)];
        button->setEnabled(view.tilesEnabled);
        button->setVisible(shown.covered);
        Panel3D* tile = m_tiles[std::size_t(t)];
        tile->setForeColor(paletteColor(shown.foundWord ? palette::LightBlue : palette::Black));
        tile->setCaption(shown.caption);
        m_tileLabels[std::size_t(t)]->setText(shown.foundWord ? shown.caption : QString());
        QLabel* picture = m_tilePictures[std::size_t(t)];
        if (view.picturesShown && m_shownPictures[std::size_t(t)] != shown.picture) {
            picture->setPixmap(pairquestIcon(shown.picture, 32));
            m_shownPictures[std::size_t(t)] = shown.picture;
        }
        picture->setVisible(view.picturesShown);
    }
    if (view.matchPictureShown)
        placeMatchPicture();
    m_matchPicturePanel->setVisible(view.matchPictureShown);
}

void PairquestWindow::renderPlayers(const PairquestView& view)
{
    m_messagePanel->setForeColor(paletteColor(view.messageColor));
    m_messagePanel->setCaption(view.message);
    m_messagePanel->setFontUnderline(view.messageEmphasis);
    m_playersPanel->setForeColor(paletteColor(view.playersLineColor));
    m_playersPanel->setCaption(view.playersLine);
    m_playerPanels[0]->setCaption(view.firstPlayerCaption);
    for (std::size_t p = 0; p < 4; ++p) {
        m_playerPanels[p]->setVisible(view.playerShown[p]);
        m_playerPanels[p]->setEnabled(view.playerEnabled[p]);
        m_scoreBoxes[p]->setCaption(view.scores[p]);
        m_scoreBoxes[p]->setVisible(view.scoreShown[p]);
    }
    m_accuracyPanel->setVisible(view.accuracyShown);
    m_accuracyGauge->setFloodPercent(view.accuracyPercent);
}

void PairquestWindow::renderCommands(const PairquestView& view)
{
    m_exitButton->setText(view.exitCaption);
    m_startButton->setEnabled(view.startEnabled);
    m_actions.start->setEnabled(view.startEnabled);
    for (Frame3D* frame : {m_exchangeFrame, m_filesFrame, m_playerCountFrame})
        frame->setEnabled(view.optionsEnabled);
    for (QAction* menu : {m_actions.exchange, m_actions.files, m_actions.players})
        menu->setEnabled(view.optionsEnabled);
    // This window alone serves the family names entry from the launcher bar.
    toolbar1()->setButtonEnabled(launch::FamilyNamesEntry, view.settingsEnabled);
    toolbar1()->setButtonEnabled(launch::SoundInformation, view.settingsEnabled);
    for (QAction* command : {m_actions.panelColor, m_actions.sound, m_actions.familyNames})
        command->setEnabled(view.settingsEnabled);
    m_reportButton->setEnabled(view.reportEnabled);
    m_actions.report->setEnabled(view.reportEnabled);
    m_actions.report->setChecked(view.reportOpen);
    m_reportPanel->setVisible(view.reportOpen);

    m_sourceOptions[0]->setEnabled(view.familyNamesOffered);
    m_actions.familyFiles->setEnabled(view.familyNamesOffered);
    const int players = view.players - 1;
    const int exchange = int(view.exchange) - 1;
    const int source = int(view.source) - 1;
    m_playerOptions[std::size_t(players)]->setChecked(true);
    m_exchangeOptions[std::size_t(exchange)]->setChecked(true);
    m_sourceOptions[std::size_t(source)]->setChecked(true);
    for (int k = 0; k < 4; ++k)
        m_actions.playerCounts[std::size_t(k)]->setChecked(k == players);
    for (int k = 0; k < 3; ++k)
        m_actions.exchanges[std::size_t(k)]->setChecked(k == exchange);
    m_actions.familyFiles->setChecked(source == 0);
    m_actions.computerFiles->setChecked(source == 1);
    m_actions.pictureFiles->setChecked(source == 2);
}

// The match picture lies over the files frame, its picture in the middle.
void PairquestWindow::placeMatchPicture()
{
    setH(m_matchPicturePanel, H(m_filesPanel) - 130);
    setW(m_matchPicturePanel, W(m_filesPanel) - 160);
    setT(m_matchPicturePanel, H(m_filesPanel) / 2 - H(m_matchPicturePanel) / 2);
    setL(m_matchPicturePanel, W(m_filesPanel) / 2 - W(m_matchPicturePanel) / 2 - 15);
    m_matchPicture->move((m_matchPicturePanel->width() - m_matchPicture->width()) / 2,
                         (m_matchPicturePanel->height() - m_matchPicture->height()) / 2);
    m_matchPicturePanel->setCaption(QStringLiteral(" "));
    m_matchPicturePanel->raise();
}

// ---- Report ----------------------------------------------------------------------------------

void PairquestWindow::showPairquestReport()
{
    if (m_round.reportOpen()) {
        closePairquestReport();
        return;
    }
    m_round.openReport();
    setT(m_reportPanel, T(m_board) + (m_round.level() == 1 ? 45 : 430));
    setL(m_reportPanel, W(m_board) * 0.235);
    m_reportGrid->clearContents();
    m_reportGrid->setRowCount(2);
    const QString headers[] = {QStringLiteral("Attempt No."), QStringLiteral("No. of Tries"),
                               QStringLiteral("Accuracy")};
    for (int c = 0; c < 3; ++c) {
        auto* cell = new QTableWidgetItem(headers[c]);
        cell->setTextAlignment(Qt::AlignCenter);
        QFont f = cell->font();
        f.setBold(true);
        cell->setFont(f);
        cell->setBackground(palette().color(QPalette::Button));
        m_reportGrid->setItem(0, c, cell);
    }
    m_reportGrid->setRowCount(ReportRowsShown + 1);
    for (int r = 1; r < ReportRowCapacity; ++r) {
        if (m_round.reportCell(r, 1).isEmpty())
            break;
        if (r > ReportRowsShown)
            m_reportGrid->setRowCount(r + 1);
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QTableWidgetItem(m_round.reportCell(r, c + 1));
            cell->setTextAlignment(Qt::AlignCenter);
            m_reportGrid->setItem(r, c, cell);
        }
    }
    sizeReportCells();
    render(m_round.view());
    m_reportPanel->raise();
    m_closeReportButton->setFocus();
}

// The header and the eight rows fill the grid's height; the three columns its width, beside the
// scroll bar once more games than that are listed.
void PairquestWindow::sizeReportCells()
{
    QHeaderView* rows = m_reportGrid->verticalHeader();
    const int height = m_reportGrid->height() - 2 * m_reportGrid->frameWidth();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(std::max(1, height / (ReportRowsShown + 1)));
    int width = m_reportGrid->width() - 2 * m_reportGrid->frameWidth();
    if (m_reportGrid->rowCount() > ReportRowsShown + 1)
        width -=
            m_reportGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_reportGrid);
    for (int c = 0; c < 3; ++c)
        m_reportGrid->setColumnWidth(c, std::min(int(m_reportGrid->width() * 0.34), width / 3));
}

void PairquestWindow::closePairquestReport()
{
    m_round.closeReport();
    render(m_round.view());
}
} // namespace korvel::matching
