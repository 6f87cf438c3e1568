/*
 * Stores each new list of pots in the client configs and broadcasts it to the items that follow
 * it. An item is registered only while it is visible; on being shown it gets the stored list at
 * once, so it need not wait for the next push.
 */
#include "hub/push_handler.h"

#include "config/client_configs.h"
#include "core/broadcast_manager.h"

void PushHandler::OnHuUpdate(const QList<SLOPot_Response>& pots)
{
    clientConfigs().Pots = pots;
    clientConfigs().PotData = HuAll_Response{pots};
    // An empty list replaces the stored one but is not broadcast, so visible items keep the pots
    // they show.
    if (!pots.isEmpty())
        BroadcastManager<HuAll_Response>::BroadcastMessage({pots});
}

void PushHandler::follow(QQuickItem* item, GameKey game, std::function<void(const SLOPot_Response&)> listener,
                         PotMatch match)
{
    // The game's names are worked out once, not at every push.
    followAll(item, [gameId = GameHelper::GetGameId(game.game), subGameId = QString::number(game.index), match,
                     listener = std::move(listener)](const HuAll_Response& pots) {
        if (const SLOPot_Response* pot = potOf(pots, gameId, subGameId, match))
            listener(*pot);
    });
}

void PushHandler::followAll(QQuickItem* item, std::function<void(const HuAll_Response&)> listener)
{
    const auto followVisibility = [item, listener = std::move(listener)] {
        if (!isAlive(item))
            return;
        // Dropping the old registration first keeps it to one per item, and leaves a hidden item
        // with none.
        BroadcastManager<HuAll_Response>::BroadcastUnRegister(item);
        if (!item->isVisible())
            return;
        BroadcastManager<HuAll_Response>::BroadcastRegister(item, listener);
        if (const std::optional<HuAll_Response> stored = clientConfigs().PotData)
            listener(*stored);
    };
    connect(item, &QQuickItem::visibleChanged, item, followVisibility);
    followVisibility();
}

const SLOPot_Response* potOf(const HuAll_Response& pots, GameKey game, PotMatch match)
{
    return potOf(pots, GameHelper::GetGameId(game.game), QString::number(game.index), match);
}

const SLOPot_Response* potOf(const HuAll_Response& pots, const QString& gameId, const QString& subGameId,
                             PotMatch match)
{
    // Searches from the back: where entries 1 and 4 both match, entry 4 is returned. The pointer
    // leads into the caller's list and lasts no longer than it.
    const auto pot = std::find_if(pots.GamePots.rbegin(), pots.GamePots.rend(), [&](const SLOPot_Response& each) {
        return (match == PotMatch::ByGame || each.subGameId == subGameId) &&
               each.gameId.compare(gameId, Qt::CaseInsensitive) == 0;
    });
    return pot == pots.GamePots.rend() ? nullptr : &*pot;
}
