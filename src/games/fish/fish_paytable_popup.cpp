/*
 * Lists a room's fish in a table of picture, payment and hits. ShowPaytable opens the dialog,
 * marks the table as loading and sends the join request. The reply carries the room's fish, and
 * that list fills the table.
 */
#include "games/fish/fish_paytable_popup.h"

#include "config/server_configs.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_columns.h"
#include "games/fish/fish_rules.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

using namespace fish_columns;

QString FishPaytablePopup::mulText(const fis::Fish& fish)
{
    // Tested before the multiplier, which says nothing about a pot: at 0 it would read x0.
    if (fish.id == fis::jackpotId)
        return "Jackpot";
    // Seven digits keep the largest usable multiplier as x1000000, where six would give x1e+06.
    return fish::isUsable(fish) ? "x" + QString::number(double(fish.mul), 'g', 7) : QString("-");
}

FishPaytablePopup::FishPaytablePopup()
    : table(this, "table",
            {{{"fish", text("FISH_HISTORY_WHAT", "Fish"), 2},
              [](const fis::Fish& fish, int) {
                  return fish::hasArt(fish.id) ? Cell{.pictures = {fish::pictureOf(fish.id)}} : Cell{};
              }},
             {{"pays", text("FISH_PAYTABLE_PAYS", "Pays"), 3},
              [](const fis::Fish& fish, int) { return Cell{.text = mulText(fish), .bold = true}; }},
             {{"hits", text("FISH_PAYTABLE_HITS", "Hits"), 2},
              [](const fis::Fish& fish, int) { return Cell{QString::number(std::max(fish.bullet, 0))}; }}})
{
}

void FishPaytablePopup::ShowPaytable()
{
    ShowDialog();
    table.showLoading();
    fisJoinRoomApi.sendRequest();
}

void FishPaytablePopup::OnJoinRoomResponse(const FIS1_Response& reply)
{
    // A row for each kind that the room sent.
    table.show(reply.fishes);
}
