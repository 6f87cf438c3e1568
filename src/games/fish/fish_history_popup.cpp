/*
 * Shows the player's fish history a page at a time. ShowHistory and both buttons go through
 * showPage, which keeps the index, the page label, the back button and the request in step. Each
 * row is drawn by its type: bought, exchanged or, for any other value, a kill.
 */
#include "games/fish/fish_history_popup.h"

#include "config/server_configs.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_columns.h"
#include "games/fish/fish_rules.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

using namespace fish_columns;

FishHistoryPopup::FishHistoryPopup() : table(this, "table", historyColumns()) {}

Columns<FIS4_Response> FishHistoryPopup::historyColumns()
{
    using Row = FIS4_Response;
    return {
        day<Row>(),
        {{"what", text("FISH_HISTORY_WHAT", "Fish"), 3},
         [](const Row& row, int) {
             if (row.type == FisHistoryType::Bought)
                 return Cell{text("FISH_HISTORY_CASHIN", "Cashin")};
             if (row.type == FisHistoryType::Exchanged)
                 return Cell{text("FISH_HISTORY_WITHDRAW", "Withdraw ") + serverConfigs().Gold};
             // A kind past the art shows no picture.
             return fish::hasArt(row.fishId) ? Cell{.pictures = {fish::pictureOf(row.fishId)}} : Cell{};
         }},
        {{"bet", text("COLUMN_BET", "Bet"), 3, Qt::AlignRight},
         [](const Row& row, int) {
             // Buying and exchanging have no bet, so their cell stays empty.
             const bool isKill = row.type != FisHistoryType::Bought && row.type != FisHistoryType::Exchanged;
             return isKill ? columns::moneyCell(row.bulletType) : Cell{};
         }},
        columns::money("won", text("COLUMN_WON", "Won"), &Row::add),
    };
}

void FishHistoryPopup::AwakeView()
{
    UIPopUp::AwakeView();
    preBtn->onClick.add(this, [this] {
        // The button is hidden on the first page, and the check keeps the index from falling below
        // 0 in any case.
        if (index > 0)
            showPage(index - 1);
    });
    nextBtn->onClick.add(this, [this] { showPage(index + 1); });
}

void FishHistoryPopup::ShowHistory()
{
    ShowDialog();
    showPage(0);
}

void FishHistoryPopup::showPage(int page)
{
    index = std::max(page, 0);
    pageLabel->setText(QString::number(index + 1));
    preBtn->setVisible(index > 0);
    // The request takes a row offset, not a page number: index 2, labelled page 3, asks for 8 rows
    // from row 16.
    table.load<FISHistoryApi>(index * pageSize, pageSize);
}
