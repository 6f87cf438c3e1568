/*
 * Announces the game to the hub: the main view under its game key with title, emoji and colour,
 * and the rules screen, whose opening argument is read as a list of whole numbers and passed to
 * ShowRules.
 */
#include "games/xocdia/xoc_dia_feature.h"

#include "games/xocdia/xoc_dia_main_view.h"
#include "games/xocdia/xoc_dia_rules_view.h"
#include "hub/games.h"
#include "hub/screens.h"

void registerXocDia()
{
    Games::add<XocDiaMainView>({.key = {GameEnum::XocDia},
                                .kind = GameKind::Rooms,
                                .bundle = "xocdia",
                                .asset = "XocDia",
                                .title = "Xóc Đĩa",
                                .emoji = "🥣",
                                .color = QColor("#14805a")});
    Screens::add<XocDiaRulesView>(XocDiaRulesView::screenName, [](XocDiaRulesView& view, const std::any& rates) {
        view.ShowRules(argumentOr<QList<int>>(rates));
    });
}
