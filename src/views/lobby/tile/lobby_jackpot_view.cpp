#include "views/lobby/tile/lobby_jackpot_view.h"

#include "config/client_configs.h"
#include "hub/push_handler.h"

namespace {

constexpr double reorderTime = 0.15;

} // namespace

void LobbyJackpotView::onCreated()
{
    for (int i = 0; i < betLevels.size(); ++i)
        betLevels[i]->onClick.add(this, [this, i] { OnBtnBetTypeChanged(i); });
    PushHandler::followAll(this, bindTo(this, &LobbyJackpotView::UpdatePots));
}

void LobbyJackpotView::OnBtnBetTypeChanged(int betIndex)
{
    currentBetIndex = betIndex;
    UpdatePots(clientConfigs().PotData.value_or(HuAll_Response()));
}

void LobbyJackpotView::UpdatePots(const HuAll_Response& pots)
{
    for (const GameEntry& game : Games::all()) {
        if (const SLOPot_Response* pot = potOf(pots, game.key))
            rowOf(game).ChangeJackpotValue(*pot, currentBetIndex);
    }
    ReOrderPotItem();
}

LobbyPotItemView& LobbyJackpotView::rowOf(const GameEntry& game)
{
    if (const auto row = std::ranges::find(lstPots, game.key, &LobbyPotItemView::game); row != lstPots.end())
        return **row;
    auto* row = layouts::create<LobbyPotItemView>(rowGroup);
    row->setGame(game);
    lstPots.append(row);
    emit rowsChanged();
    return *row;
}

void LobbyJackpotView::ReOrderPotItem()
{
    std::ranges::stable_sort(lstPots, std::greater(), &LobbyPotItemView::CurrentValue);
    for (int rank = 0; rank < rowCount(); ++rank) {
        tween::killAll(lstPots[rank]);
        tween::offsetTo(lstPots[rank], QPointF(0, -itemOffset * rank), reorderTime);
    }
}
