/*
 * Builds the descriptions of two history boards: for each list an address, its columns and, where
 * there are tabs, a title. A column joins a translated heading to the entry field that it reads.
 * These functions keep nothing between calls, and the history views pass each result on to their
 * panel.
 */
#include "views/lobby/social/histories/account_histories.h"

#include "config/server_configs.h"
#include "network/his.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

namespace AccountHistories {
namespace {

// Appended to each list's path; the names in braces are placeholders, which nothing here fills in.
const QString pagedQuery = "{token}{user_id}{page}";

// Runs whenever a board is built, so headings aren't stored from one opening to the next.
QString titled(const char* key)
{
    return LanguageManager::LoadKey(key);
}

// Shared by three tabs of Account(), which differ only in path and title: a column changed here
// changes in all three.
WebList movements(const QString& path, const char* tabKey)
{
    using Entry = UserHistoryEntity;
    return {path + pagedQuery,
            Columns<Entry>{
                columns::time(titled("COLUMN_TIME"), &Entry::time),
                columns::text("service", titled("COLUMN_SERVICE"), &Entry::service),
                columns::text("round", titled("COLUMN_ROUND"), &Entry::match_id),
                columns::money("amount", titled("COLUMN_AMOUNT"), &Entry::bet_value),
                columns::text("result", titled("COLUMN_RESULT"), &Entry::info, 4),
            },
            titled(tabKey)};
}

// Reads the same entry type as movements(), but info is the player's name here and the result
// there.
WebList transfers()
{
    using Entry = UserHistoryEntity;
    // No field of the reply tells a transfer's state, its time left or its refund, so those stay empty.
    const auto nothing = [](const Entry&, int) { return Cell{}; };
    // The column helpers need a field to read, so the three empty columns are written out as a
    // heading and a function.
    return {ServerConfigs::HistoryTransfer + pagedQuery,
            Columns<Entry>{
                columns::time(titled("COLUMN_TIME"), &Entry::time),
                columns::text("service", titled("COLUMN_SERVICE"), &Entry::service),
                columns::money("amount", titled("COLUMN_AMOUNT"), &Entry::bet_value),
                columns::text("name", titled("COLUMN_PLAYER"), &Entry::info),
                {{"status", titled("COLUMN_STATUS"), 2}, nothing},
                {{"remaining", titled("COLUMN_REMAINING"), 2}, nothing},
                {{"refund", titled("COLUMN_REFUND"), 2}, nothing},
            },
            titled("HISTORY_TRANSFER")};
}

} // namespace

WebBoard Transactions()
{
    using Change = TransactionHistory;
    // The balance field fills the change column, and after fills the balance column. The list has
    // no title of its own, unlike those of Account(), and the board's title stands alone.
    const WebList list(ServerConfigs::TransactionURL + pagedQuery,
                       Columns<Change>{
                           columns::time(titled("COLUMN_TIME"), &Change::time),
                           columns::text("game", titled("COLUMN_GAME"), &Change::game_name),
                           columns::text("round", titled("COLUMN_ROUND"), &Change::match_id),
                           columns::money("change", titled("COLUMN_CHANGE"), &Change::balance),
                           columns::money("after", titled("COLUMN_BALANCE"), &Change::after),
                           columns::text("note", titled("COLUMN_NOTE"), &Change::note, 4),
                       });
    return {titled("HISTORY_TRANSACTIONS"), {}, {list}};
}

WebBoard Account()
{
    // The order counts: the plays come first, and the page opens on them. The title keys don't
    // follow the paths: recharges are titled by HISTORY_CASH, cash-outs by HISTORY_SYSTEM.
    return {titled("HISTORY_ACCOUNT"),
            {},
            {movements(ServerConfigs::HistoryPlay, "HISTORY_PLAY"),
             movements(ServerConfigs::HistoryRecharge, "HISTORY_CASH"),
             movements(ServerConfigs::HistoryCashout, "HISTORY_SYSTEM"), transfers()}};
}

} // namespace AccountHistories
