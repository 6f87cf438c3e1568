/*
 * Refills the popup from pooled rows, giving the old ones back first and showing at most the first
 * 30 players.
 */
#include "games/xocdia/xoc_dia_standing_view.h"

#include "core/string_class.h"

namespace {
constexpr int mostRows = 30;
}

void XocDiaStandingView::ShowPlayers(const QList<xdg::Player>& players, bool isLeft)
{
    rows.despawnAll();
    for (const xdg::Player& player : players.mid(0, mostRows))
        rows.spawn(content)->show(player);
    empty->setVisible(players.isEmpty());
    if (dialogPopup)
        dialogPopup->setProperty("onLeft", isLeft);
    ShowDialog();
}
