#include "KnowledgeTicTacToeWindow.h"

#include "files/SettingsRecords.h"

namespace korvel::tictactoe {

TicTacToeVariant KnowledgeTicTacToeWindow::variantValues()
{
    const QChar CR(13);
    TicTacToeVariant v;
    v.objectName = QStringLiteral("Form9");
    v.caption = QStringLiteral("Tic-Tac-Toe");
    v.ownLauncherButton = launch::KnowledgeTicTacToe;
    v.colorSlot = records::KnowledgeTicTacToeColorSlot;
    v.bankWindow = quiz::BankWindow::KnowledgeTicTacToeWindow;
    v.topicCaptions = {QStringLiteral("Bible") + CR + QStringLiteral("Questions"),
                       QStringLiteral("TV-Show Biz Questions"),
                       QStringLiteral("History") + CR + QStringLiteral("Questions"),
                       QStringLiteral("Anything") + CR + QStringLiteral("Goes"),
                       QStringLiteral("Computer") + CR + QStringLiteral("Chooses")};
    v.computerLevelItem = QStringLiteral("&Computer Selects");
    v.contentVisibleBeforeActivation = false;
    v.revealFontPoints = 0;
    v.revealDesignPoints = 12;
    return v;
}

KnowledgeTicTacToeWindow::KnowledgeTicTacToeWindow(AppContext& ctx, QWidget* parent)
    : TicTacToeWindow(ctx, variantValues(), parent)
{
}

} // namespace korvel::tictactoe
