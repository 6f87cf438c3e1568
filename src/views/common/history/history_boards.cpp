/*
 * Builds the web boards of past rounds, which differ in their address, row type and columns. Each
 * board function passes these to the board template, which completes the address with placeholders
 * and wraps the one list with the title and the game. GameHistory reads untyped JSON rows by key,
 * while the other two bind their columns to the members of typed rows.
 */
#include "views/common/history/history_boards.h"

#include "config/server_configs.h"
#include "ui/language_manager.h"
#include "views/common/history/game_history_item.h"
#include "views/common/tables/columns.h"

namespace HistoryBoards {
namespace {

template <class Row>
WebBoard board(GameKey game, const QString& path, const QString& subParameter, const Columns<Row>& rowColumns)
{
    // The extra placeholder goes between the game and the page: "{sub}" makes the address end in
    // {game_id}{sub}{page}, and an empty one adds nothing.
    const WebList list(path + "{token}{user_id}{game_id}" + subParameter + "{page}", rowColumns);
    return {LanguageManager::LoadKey("HISTORY_TITLE"), game, {list}};
}

} // namespace

// The keys are the member names that GameHistoryItem::textOf looks up in each row. "round_id" and
// "time" also select its special formats, so renaming a key changes both what is read and how it
// looks.
Columns<QJsonValue> plainColumns()
{
    return {
        GameHistoryItem::column("round_id", LanguageManager::LoadKey("COLUMN_ROUND")),
        GameHistoryItem::column("time", LanguageManager::LoadKey("COLUMN_TIME")),
        // A result lists the prizes, so it has twice the room of the figures beside it.
        GameHistoryItem::column("result", LanguageManager::LoadKey("COLUMN_RESULT"), 6),
        GameHistoryItem::money("bet_value", LanguageManager::LoadKey("COLUMN_BET")),
        GameHistoryItem::money("win_money", LanguageManager::LoadKey("COLUMN_WON")),
    };
}

WebBoard GameHistory(GameEnum game, const Columns<QJsonValue>& rowColumns)
{
    return board({game}, ServerConfigs::MiniGameHistory, "", rowColumns);
}

WebBoard SLOGameHistory(GameKey machine)
{
    using Spin = SlotGameHistoryData;
    // The lines stand in bet_type with "|" between them, so their number is one more than the
    // separators: "1|5|9" has two and gives 3.
    const auto lineCount = [](const Spin& spin, int) { return Cell{QString::number(spin.bet_type.count(u'|') + 1)}; };
    return board<Spin>(machine, ServerConfigs::MiniGameHistory, "{sub}",
                       {
                           columns::text("round", LanguageManager::LoadKey("COLUMN_ROUND"), &Spin::round_id),
                           columns::text("time", LanguageManager::LoadKey("COLUMN_TIME"), &Spin::time, 4),
                           columns::money("bet", LanguageManager::LoadKey("COLUMN_BET"), &Spin::bet_value),
                           {{"lines", LanguageManager::LoadKey("COLUMN_LINES")}, lineCount},
                           columns::money("won", LanguageManager::LoadKey("COLUMN_WON"), &Spin::win_money),
                       });
}

// Despite its name, this board asks HistoryLink, while the other two share the address in
// ServerConfigs::MiniGameHistory.
WebBoard MiniGameHistory(GameKey game)
{
    using Round = MiniGameHistoryData;
    return board<Round>(game, ServerConfigs::HistoryLink, "{subgameid}",
                        {
                            columns::text("round", LanguageManager::LoadKey("COLUMN_ROUND"), &Round::match_id),
                            columns::time(LanguageManager::LoadKey("COLUMN_TIME"), &Round::time),
                            columns::text("betType", LanguageManager::LoadKey("COLUMN_BET_ON"), &Round::betType),
                            columns::text("result", LanguageManager::LoadKey("COLUMN_RESULT"), &Round::result),
                            columns::money("bet", LanguageManager::LoadKey("COLUMN_BET"), &Round::bet),
                            columns::money("won", LanguageManager::LoadKey("COLUMN_WON"), &Round::win),
                        });
}

} // namespace HistoryBoards
