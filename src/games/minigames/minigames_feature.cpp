#include "games/minigames/minigames_feature.h"

#include "games/minigames/luckywheel/vqmm_main_view.h"
#include "games/minigames/minipoker/mini_poker_main_view.h"
#include "hub/games.h"

void registerMiniGames()
{
    Games::add<MiniPokerMainView>({.key = {GameEnum::PokerMini},
                                   .bundle = "minipoker",
                                   .asset = "MiniPokerGamePanel",
                                   .title = "Mini Poker",
                                   .emoji = "🃏",
                                   .color = QColor("#1f8f9a"),
                                   .reentersWhileHidden = true});
    Games::add<VQMMMainView>({.key = {GameEnum::VQMM},
                              .bundle = "vqmm",
                              .asset = "VQMMGamePanel",
                              .title = "WHEEL_TITLE",
                              .emoji = "🎡",
                              .color = QColor("#c7406b")});
}
