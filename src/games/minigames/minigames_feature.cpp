/*
 * Fills the registries from which the lobby opens the mini games: four games keyed by GameEnum,
 * one lobby page and two screens opened by name. The template argument ties each entry to its view
 * class, and the two screens also get a function that starts the view once it is there.
 */
#include "games/minigames/minigames_feature.h"

#include "games/minigames/dogracing/dog_racing_view.h"
#include "games/minigames/luckywheel/vong_quay_content_view.h"
#include "games/minigames/luckywheel/vqmm_main_view.h"
#include "games/minigames/minipoker/mini_poker_main_view.h"
#include "games/minigames/superpoker/super_poker_main_view.h"
#include "games/minigames/wheels/vqhn_view.h"
#include "games/minigames/wheels/zodiac_view.h"
#include "hub/content_pages.h"
#include "hub/games.h"
#include "hub/screen_names.h"
#include "hub/screens.h"

void registerMiniGames()
{
    // Only this game sets reentersWhileHidden; the other three keep the default.
    Games::add<MiniPokerMainView>({.key = {GameEnum::PokerMini},
                                   .bundle = "minipoker",
                                   .asset = "MiniPokerGamePanel",
                                   .title = "Mini Poker",
                                   .emoji = "🃏",
                                   .color = QColor("#1f8f9a"),
                                   .reentersWhileHidden = true});
    // The lobby tile, the history and the honour board of the wheel use this same key, so they
    // must change together.
    Games::add<VQMMMainView>({.key = {GameEnum::VQMM},
                              .bundle = "vqmm",
                              .asset = "VQMMGamePanel",
                              .title = "WHEEL_TITLE",
                              .emoji = "🎡",
                              .color = QColor("#c7406b")});
    ContentPages::add<VongQuayContentView>(LobbyPage::Wheel);
    Games::add<SuperPokerMainView>({.key = {GameEnum::SuperPoker},
                                    .bundle = "superpoker",
                                    .asset = "SuperPokerGamePanel",
                                    .title = "SUPER_TITLE",
                                    .emoji = "👑",
                                    .color = QColor("#2f7d4f")});
    // The only entry here that names a kind, Scene; the others keep the default.
    Games::add<DogRacingView>({.key = {GameEnum::DogRacing},
                               .kind = GameKind::Scene,
                               .bundle = "scene_dogracing",
                               .asset = "DogRacing",
                               .title = "DOG_TITLE",
                               .emoji = "🐕",
                               .color = QColor("#7a8f2a")});

    // The wheels that a login owes.
    Screens::add<VQHNView>(ScreenName::dailyWheel, [](VQHNView& view, const std::any&) { view.ShowDialog(); });
    // std::any keeps the exact type put into it, so a caller must pass an OwnedCallback<> itself,
    // not a bare lambda. The daily wheel's function ignores its argument.
    Screens::add<ZodiacView>(ScreenName::zodiac, [](ZodiacView& view, const std::any& onComplete) {
        view.ShowZodiac(argumentOr<OwnedCallback<>>(onComplete));
    });
}
