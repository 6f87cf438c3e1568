/*
 * Keeps two tables in one popup and shows one at a time. ShowTab serves both for opening and for
 * switching: it selects the tab, swaps the tables, opens the dialog if needed and loads only the
 * table now visible.
 */
#include "games/taixiu/tai_xiu_top_view.h"
#include "views/common/tables/columns.h"

#include "network/user.h"
#include "views/common/rankings/medals.h"

namespace {

Columns<JPS3_Response> winnerColumns()
{
    using Win = JPS3_Response;
    return {medals::rank<Win>(),
            medals::player(&Win::displayName),
            medals::honoured(columns::money("jackpot", LanguageManager::LoadKey("COLUMN_JACKPOT"), &Win::jp, 4)),
            {{"time", LanguageManager::LoadKey("COLUMN_TIME"), 3},
             [](const Win& win, int) { return Cell{columns::serverTime(win.timeCreated / 1000)}; }}};
}

} // namespace

TaiXiuTopView::TaiXiuTopView()
    : topPlayers(this, "players", medals::winners(&TopTXResponse::displayName, &TopTXResponse::money)),
      jackpotWinners(this, "jackpots", winnerColumns())
{
}

void TaiXiuTopView::AwakeView()
{
    // The button's index is passed on as a Tab value, so the layout's buttons must follow the
    // order of that enum.
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->onClick.add(this, [this, i] { ShowTab(i); });
}

void TaiXiuTopView::ShowTab(int tab)
{
    // Any unknown value becomes players, which also keeps the index into tabs at 0 or 1.
    tab = tab == jackpots ? jackpots : players;
    tabs[tab]->setOn(true);
    topPlayers->setVisible(tab == players);
    jackpotWinners->setVisible(tab == jackpots);
    // Also while it is on its way out, or it would close with the new list.
    if (!isActive() || tween::isTweening(dialogPopup))
        ShowDialog();
    if (tab == players)
        topPlayers.load<TopTXApi>(loggedInUser().value_or(User()).userId, QString("TXM"));
    else
        jackpotWinners.load<JPSTopApi>();
}
