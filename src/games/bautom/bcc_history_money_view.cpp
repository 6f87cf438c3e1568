/*
 * Lists the player's past bets in a popup table. ShowHistory opens the dialog and calls request,
 * which puts the table into its loading state and asks the server; the reply then fills in the
 * rows, or an error shows the failure. Retry goes through request again without reopening the
 * dialog.
 */
#include "games/bautom/bcc_history_money_view.h"

#include "games/bautom/bau_tom_rules.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

Columns<bcc::BCCMoneyHistory> BCCHistoryMoneyView::historyColumns()
{
    using Row = bcc::BCCMoneyHistory;
    const auto dice = [](const QList<int>& values) {
        QStringList pictures;
        // Takes no more than diceCount values, and a shorter result is taken whole. Values that
        // are no face are left out, so the row then shows fewer pictures, not a gap.
        for (const int value : values.mid(0, bcc::diceCount)) {
            if (bcc::isFace(value))
                pictures << bau_tom::faceArt(value);
        }
        return pictures;
    };
    return {
        {{"round", LanguageManager::LoadKey("COLUMN_ROUND"), 2}, [](const Row& row, int) { return Cell{row.roundId}; }},
        columns::time(LanguageManager::LoadKey("COLUMN_TIME"), &Row::time),
        {{"slot", LanguageManager::LoadKey("BCC_COLUMN_SLOT"), 2},
         [](const Row& row, int) {
             // A slot that is no face leaves the cell empty.
             return bcc::isFace(row.slotId) ? Cell{.pictures = {bau_tom::faceArt(row.slotId)}} : Cell{};
         }},
        {{"result", LanguageManager::LoadKey("COLUMN_RESULT"), 3},
         [dice](const Row& row, int) { return Cell{.pictures = dice(row.result)}; }},
        {{"bet", LanguageManager::LoadKey("COLUMN_BET"), 3, Qt::AlignRight},
         [](const Row& row, int) { return Cell{StringClass::FormatShortMoney(row.bet)}; }},
        {{"receive", LanguageManager::LoadKey("COLUMN_WON"), 3, Qt::AlignRight},
         [](const Row& row, int) { return Cell{StringClass::FormatShortMoney(row.win)}; }},
    };
}

// The table is declared before the api and so is built first, which the error handler relies on.
BCCHistoryMoneyView::BCCHistoryMoneyView()
    : table(this, "table", historyColumns()),
      api(this, &BCCHistoryMoneyView::onHistory, [this](const ErrorMessage&) { table.showFailed(); })
{
}

void BCCHistoryMoneyView::AwakeView()
{
    UIPopUp::AwakeView();
    table->onRetry().add(this, &BCCHistoryMoneyView::request);
}

void BCCHistoryMoneyView::ShowHistory()
{
    ShowDialog();
    request();
}

void BCCHistoryMoneyView::request()
{
    // Set before the request goes out, so that it cannot cover the answer.
    table.showLoading();
    api.sendRequest(0, limit);
}

void BCCHistoryMoneyView::onHistory(const bcc::BCCMoneyHistoryResponse& reply)
{
    table.show(reply.result);
}
