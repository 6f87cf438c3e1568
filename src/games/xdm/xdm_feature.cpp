/*
 * Registers the mini Xoc Dia window with the hub's games, under its key and with its title, bundle
 * and colour.
 */
#include "games/xdm/xdm_feature.h"

#include "games/xdm/xdm_main_view.h"
#include "hub/games.h"

void registerXdm()
{
    Games::add<XDMMainView>({.key = {GameEnum::XDM},
                             .bundle = "xdm",
                             .asset = "XDM",
                             .title = "XDM_TITLE",
                             .emoji = "🪙",
                             .color = QColor("#2a9d8f")});
}
