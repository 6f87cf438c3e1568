/*
 * Makes the game and its pop-ups known to the hub, each under the name by which other code opens
 * it. Every screen comes with a small opener that turns the untyped std::any argument into what
 * its view needs and then calls the view's show method. Openers either fall back to a default,
 * ignore the argument, or do nothing when it has the wrong type.
 */
#include "games/taixiu/tai_xiu_feature.h"

#include "games/taixiu/mini_tai_xiu_main_view.h"
#include "games/taixiu/tai_xiu_graphs_view.h"
#include "games/taixiu/tai_xiu_history_view.h"
#include "games/taixiu/tai_xiu_round_detail.h"
#include "games/taixiu/tai_xiu_screens.h"
#include "games/taixiu/tai_xiu_tan_loc_view.h"
#include "games/taixiu/tai_xiu_top_streak.h"
#include "games/taixiu/tai_xiu_top_view.h"
#include "hub/games.h"
#include "hub/screen_names.h"
#include "hub/screens.h"

void registerTaiXiu()
{
    Games::add<MiniTaiXiuMainView>({.key = {GameEnum::TaiXiu},
                                    .bundle = "taixiu",
                                    .asset = "MiniTaiXiuGamePanel",
                                    .title = "Tài Xỉu",
                                    .emoji = "🎲",
                                    .color = QColor("#c42f3c"),
                                    .isAlwaysAvailable = true});

    Screens::add<TaiXiuHistoryView>(TaiXiuScreen::history, [](TaiXiuHistoryView& view, const std::any& moneyType) {
        view.ShowHistory(argumentOr(moneyType, int(MoneyType::Main)));
    });
    // The pointer form of any_cast gives null for an empty or different argument instead of
    // throwing, so a round is shown only for a real RoundDetailRequest.
    Screens::add<TaiXiuRoundDetail>(TaiXiuScreen::roundDetail, [](TaiXiuRoundDetail& view, const std::any& round) {
        if (const auto* request = std::any_cast<RoundDetailRequest>(&round))
            view.ShowRound(*request);
    });
    Screens::add<TaiXiuGraphsView>(TaiXiuScreen::graphs,
                                   [](TaiXiuGraphsView& view, const std::any&) { view.ShowGraphs(); });
    Screens::add<TaiXiuTopView>(ScreenName::topTX,
                                [](TaiXiuTopView& view, const std::any& tab) { view.ShowTab(argumentOr(tab, 0)); });
    // The same view class is registered a second time under another name: this one goes straight
    // to the jackpots tab, while topTX takes the tab from its argument.
    Screens::add<TaiXiuTopView>(TaiXiuScreen::jackpotWinners,
                                [](TaiXiuTopView& view, const std::any&) { view.ShowTab(TaiXiuTopView::jackpots); });
    Screens::add<TaiXiuTopStreak>(TaiXiuScreen::streaks, [](TaiXiuTopStreak& view, const std::any& type) {
        view.ShowTopStreak(argumentOr(type, int(TaiXiuTopStreak::wins)));
    });
    Screens::add<TaiXiuTanLocView>(TaiXiuScreen::share, [](TaiXiuTanLocView& view, const std::any& jackpot) {
        if (const auto* push = std::any_cast<JPS1_Push>(&jackpot))
            view.ShowTanLoc(*push);
    });
}
