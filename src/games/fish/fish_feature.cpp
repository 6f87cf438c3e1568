/*
 * Enters the fish game in the hub's two registries: the scene with its lobby tile in Games, and
 * three popups in Screens, each with a callback that opens it and ignores the argument passed.
 */
#include "games/fish/fish_feature.h"

#include "games/fish/fish_history_popup.h"
#include "games/fish/fish_honours_popup.h"
#include "games/fish/fish_main_view.h"
#include "games/fish/fish_paytable_popup.h"
#include "games/fish/fish_screens.h"
#include "hub/games.h"
#include "hub/screens.h"

void registerFish()
{
    Games::add<FishMainView>({.key = {GameEnum::BanCa},
                              .kind = GameKind::Scene,
                              .bundle = "scene/banca",
                              .asset = "BanCa",
                              .title = "FISH_TITLE",
                              .emoji = "🦈",
                              .color = QColor("#1e88c8")});
    // FishMainView's shortcuts ask Screens::has for these same names, and the button of a name
    // that is not registered stays hidden.
    Screens::add<FishHistoryPopup>(FishScreen::history,
                                   [](FishHistoryPopup& view, const std::any&) { view.ShowHistory(); });
    Screens::add<FishHonoursPopup>(FishScreen::honours,
                                   [](FishHonoursPopup& view, const std::any&) { view.ShowHonours(); });
    Screens::add<FishPaytablePopup>(FishScreen::paytable,
                                    [](FishPaytablePopup& view, const std::any&) { view.ShowPaytable(); });
}
