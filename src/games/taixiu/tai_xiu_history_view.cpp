/*
 * Describes each column of the history as a heading with a function that makes a cell from a
 * round, and lets the table load and fill itself from them. Cells with nothing valid to show stay
 * empty, so an incomplete round still gets its line.
 */
#include "games/taixiu/tai_xiu_history_view.h"

#include "games/common/dice/dice.h"
#include "network/txm.h"
#include "network/user.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

namespace {

QString sideText(bool isBig)
{
    return LanguageManager::LoadKey(isBig ? "TX_BIG" : "TX_SMALL");
}

Cell roundCell(const HIS0_Response& round, int)
{
    Cell cell{"#" + round.roundId};
    // The id is captured by value, so the callback does not need the round to be alive. It runs
    // for both press and release: the press shows the tooltip and copies the id, the release hides
    // the tooltip.
    cell.onPress = OwnedCallback<bool>(&DialogManager::Instance(), [roundId = round.roundId](bool isPressed) {
        if (!isPressed)
            return DialogManager::HideTooltip();
        if (roundId.isEmpty())
            return DialogManager::ShowTooltip("Round Id: not found", 0);
        DialogManager::ShowTooltip("Round Id: " + roundId + "\nCopied to clipboard", 0);
        platform().device->copyToClipboard(roundId);
    });
    return cell;
}

Cell resultCell(const HIS0_Response& round, int)
{
    // Results that are not a valid throw leave the cell empty, as their sum would name a false
    // side.
    if (!dice::isThrow(round.results))
        return {};
    QStringList faces;
    for (const int value : round.results)
        faces.append(QString::number(value));
    // The side is worked out from the sum, not read from the round. Faces 3, 5 and 6 are written
    // 3-5-6 with the sum 14.
    const qint64 sum = dice::sum(round.results);
    return {.text = "{0}\n{1}&nbsp; <b>{2}</b>",
            .values = {sideText(sum >= TXMSide::leastBigSum), faces.join(u'-'), QString::number(sum)}};
}

} // namespace

Columns<HIS0_Response> TaiXiuHistoryView::historyColumns()
{
    using Round = HIS0_Response;
    // Wraps a cell maker so that it gets the round's first bet, and gives an empty cell for a
    // round without bets, where first() would be invalid.
    const auto firstBet = [](auto cellOf) {
        return [cellOf](const Round& round, int) { return round.bets.isEmpty() ? Cell() : cellOf(round.bets.first()); };
    };
    return {
        {{"round", LanguageManager::LoadKey("COLUMN_ROUND"), 3}, roundCell},
        columns::time(LanguageManager::LoadKey("COLUMN_TIME"), &Round::created),
        {{"side", LanguageManager::LoadKey("COLUMN_BET_ON"), 2},
         firstBet([](const MyBet& bet) { return Cell{sideText(bet.slotId == TXMSide::Big)}; })},
        {{"result", LanguageManager::LoadKey("COLUMN_RESULT"), 3}, resultCell},
        {{"bet", LanguageManager::LoadKey("COLUMN_BET"), 3, Qt::AlignRight},
         firstBet([](const MyBet& bet) { return columns::moneyCell(bet.bet); })},
        columns::money("refund", LanguageManager::LoadKey("COLUMN_REFUND"), &Round::refund),
        columns::money("won", LanguageManager::LoadKey("COLUMN_WON"), &Round::total),
    };
}

TaiXiuHistoryView::TaiXiuHistoryView() : table(this, "table", historyColumns()) {}

void TaiXiuHistoryView::ShowHistory(int moneyType)
{
    ShowDialog();
    // Without a logged-in user, the request carries the id of a default User.
    table.load<HistoryApi>(loggedInUser().value_or(User()).userId, QString("TXM"), moneyType);
}
