/*
 * Lays out the player's card cash-outs as table columns and asks the server for the list on each
 * activation.
 */
#include "views/lobby/cash/cash_out_history_view.h"

#include "core/date_time_utils.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

Columns<CashOutHistory> CashOutHistoryView::columns()
{
    // A computed cell, since the row holds a Unix time and not text. The line break puts the hour
    // above the date, which lets the column stay narrow.
    const auto time = [](const CashOutHistory& row, int) {
        // In UTC, on the 24-hour clock.
        return Cell{DateTimeUtils::FromUnixTime(row.created).toString("HH:mm\ndd/MM/yyyy")};
    };
    return {
        columns::text("type", LanguageManager::LoadKey("HISTORY_CARD"), &CashOutHistory::cardType, 2),
        columns::money("money", LanguageManager::LoadKey("HISTORY_VALUE"), &CashOutHistory::money, 2),
        columns::text("code", LanguageManager::LoadKey("HISTORY_CODE"), &CashOutHistory::pin, 4),
        columns::text("seri", LanguageManager::LoadKey("HISTORY_SERIAL"), &CashOutHistory::serial, 4),
        {{"time", LanguageManager::LoadKey("HISTORY_TIME"), 2}, time},
    };
}

void CashOutHistoryView::onActivated()
{
    ViewBase::onActivated();
    // Loaded here and not once at creation, so cards that came since the last visit can appear.
    list.load<CashOutHistoryApi>();
}
