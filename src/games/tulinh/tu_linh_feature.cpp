/*
 * Adds the Tu Linh page to the hub's games and its stats view to the hub's screens. The page asks
 * Screens::has for the stats screen as it wakes and hides the button without it, so this has to
 * run first.
 */
#include "games/tulinh/tu_linh_feature.h"

#include "games/tulinh/tu_linh_main_view.h"
#include "games/tulinh/tu_linh_screens.h"
#include "games/tulinh/tu_linh_stats_view.h"
#include "hub/games.h"
#include "hub/screens.h"

void registerTuLinh()
{
    Games::add<TuLinhMainView>({.key = {GameEnum::TuLinh},
                                .kind = GameKind::Page,
                                .bundle = "tulinh",
                                .asset = "TuLinhGamePanel",
                                .title = "BCT_TITLE",
                                .emoji = "🀄",
                                .color = QColor("#1f8a70")});
    Screens::add<TuLinhStatsView>(TuLinhScreen::stats,
                                  [](TuLinhStatsView& view, const std::any&) { view.ShowStats(); });
}
