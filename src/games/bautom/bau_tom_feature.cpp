/*
 * Adds the scene to the hub's games and the money history to its screens, which is what lets the
 * scene's history button find and open the popup.
 */
#include "games/bautom/bau_tom_feature.h"

#include "games/bautom/bau_tom_screens.h"
#include "games/bautom/bcc_history_money_view.h"
#include "games/bautom/bcc_main_view.h"
#include "hub/games.h"
#include "hub/screens.h"

void registerBauTom()
{
    Games::add<BCCMainView>({.key = {GameEnum::BCC},
                             .kind = GameKind::Scene,
                             .bundle = "scene_bcc",
                             .asset = BCCMainView::sceneName,
                             .title = "Bầu Tôm",
                             .emoji = "🦀",
                             .color = QColor("#c2410c")});
    // The argument is ignored; ShowHistory both opens the popup and sends the request.
    Screens::add<BCCHistoryMoneyView>(BauTomScreen::history,
                                      [](BCCHistoryMoneyView& view, const std::any&) { view.ShowHistory(); });
}
