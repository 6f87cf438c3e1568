/*
 * Adds the game to the hub with its tile data, then registers its two popups, which are opened by
 * name and receive their argument as a std::any.
 */
#include "games/longho/long_ho_feature.h"

#include "games/longho/long_ho_history_view.h"
#include "games/longho/long_ho_main_view.h"
#include "games/longho/long_ho_round_detail.h"
#include "games/longho/long_ho_screens.h"
#include "hub/games.h"
#include "hub/screens.h"

void registerLongHo()
{
    Games::add<LongHoMainView>({.key = {GameEnum::PokerLongHo},
                                .bundle = "longho",
                                .asset = "LongHoGamePanel",
                                .title = "Long Hổ",
                                .emoji = "🐉",
                                .color = QColor("#11715f")});

    Screens::add<LongHoHistoryView>(LongHoScreen::history, [](LongHoHistoryView& view, const std::any& moneyType) {
        view.ShowHistory(argumentOr(moneyType, int(MoneyType::Main)));
    });
    // The pointer form of any_cast gives null for an empty or differently typed argument, so such
    // a call skips ShowRound instead of throwing.
    Screens::add<LongHoRoundDetail>(LongHoScreen::roundDetail, [](LongHoRoundDetail& view, const std::any& round) {
        if (const auto* request = std::any_cast<RoundDetailRequest>(&round))
            view.ShowRound(*request);
    });
}
