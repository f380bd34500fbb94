#include "ScriptureTicTacToeWindow.h"

#include "files/SettingsRecords.h"

namespace korvel::tictactoe {

TicTacToeVariant ScriptureTicTacToeWindow::variantValues()
{
    TicTacToeVariant v;
    v.objectName = QStringLiteral("TicTacFrm");
    v.caption = QStringLiteral("Zidize Rer-Ori-Ded");
    v.ownLauncherButton = launch::ScriptureTicTacToe;
    v.colorSlot = records::ScriptureTicTacToeColorSlot;
    v.bankWindow = quiz::BankWindow::ScriptureTicTacToeWindow;
    v.topicCaptions = {QStringLiteral("New Testament"), QStringLiteral("Old Testament"),
                       QStringLiteral("Book of Mormon"), QStringLiteral("Church History"),
                       QStringLiteral("Computer Chooses")};
    v.computerLevelItem = QStringLiteral("&Computer Selected");
    v.contentVisibleBeforeActivation = true;
    v.revealFontPoints = 18;
    v.revealDesignPoints = 13.5;
    return v;
}

ScriptureTicTacToeWindow::ScriptureTicTacToeWindow(AppContext& ctx, QWidget* parent)
    : TicTacToeWindow(ctx, variantValues(), parent)
{
}

} // namespace korvel::tictactoe
