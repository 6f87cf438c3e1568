/*
 * Hands the table its columns once, at construction, and afterwards only loads rows into it. Each
 * column holds a small function that turns one round of the reply into a cell.
 */
#include "games/longho/long_ho_history_view.h"

#include "games/longho/long_ho_rules.h"
#include "network/user.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

Columns<LhoHistoryResponse> LongHoHistoryView::historyColumns()
{
    using Round = LhoHistoryResponse;
    // The index picks the hand in results, 0 for the dragon and 1 for the tiger. A reply without
    // that hand yields an empty list, and so a cell without pictures.
    const auto hand = [](const char* name, int index) {
        return Column<Round>{{name, QString(index == 0 ? "Long" : "Hổ"), 4}, [index](const Round& round, int) {
                                 return Cell{.pictures = long_ho::cardPictures(round.results.value(index))};
                             }};
    };
    // Several bets on one side appear as a single sum.
    const auto stake = [](const char* name, const char* title, bool onDragon) {
        return Column<Round>{
            {name, LanguageManager::LoadKey(title), 3, Qt::AlignRight},
            [onDragon](const Round& round, int) { return columns::moneyCell(long_ho::stakeOn(round.bets, onDragon)); }};
    };
    return {
        {{"round", LanguageManager::LoadKey("COLUMN_ROUND"), 2},
         [](const Round& round, int) { return Cell{"#" + round.roundId}; }},
        columns::time(LanguageManager::LoadKey("COLUMN_TIME"), &Round::created),
        hand("dragonHand", 0),
        hand("tigerHand", 1),
        stake("dragonStake", "LHO_DRAGON_STAKE", true),
        stake("tigerStake", "LHO_TIGER_STAKE", false),
        columns::money("refund", LanguageManager::LoadKey("COLUMN_REFUND"), &Round::refund),
        columns::money("won", LanguageManager::LoadKey("COLUMN_WON"), &Round::total),
    };
}

LongHoHistoryView::LongHoHistoryView() : table(this, "table", historyColumns()) {}

void LongHoHistoryView::ShowHistory(int moneyType)
{
    ShowDialog();
    // With nobody logged in, the id of a default User is sent, as the empty optional must not be
    // dereferenced.
    table.load<LhoHistoryApi>(loggedInUser().value_or(User()).userId, QString("LHO"), moneyType);
}
