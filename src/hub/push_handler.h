// Keeps the latest jackpot pots of all games and hands them to every screen that shows one.
#pragma once

#include "controllers/api/hux.h"
#include "hub/games.h"
#include "ui/view_base.h"

// How a screen knows its game's entry. Most compare the room too; a few windows take the first room's by the game
// alone.
enum class PotMatch { ByGameAndRoom, ByGame };

class PushHandler : public ViewBase, public Singleton<PushHandler> {
    Q_OBJECT

public:
    // The lobby passes its reply on; pushes come here by themselves.
    void OnHuUpdate(const QList<SLOPot_Response>& pots);

    // The listener gets the game's entry of every list while the item is visible, and that of the stored list
    // whenever it becomes so. An item follows one game.
    static void follow(QQuickItem* item, GameKey game, std::function<void(const SLOPot_Response&)> listener,
                       PotMatch match = PotMatch::ByGameAndRoom);
    // The same with the whole list.
    static void followAll(QQuickItem* item, std::function<void(const HuAll_Response&)> listener);

private:
    HuAllPushApi huAllPushApi{this, &PushHandler::OnHuUpdate};
};

// The game's entry, or null. Of two, the later one counts.
const SLOPot_Response* potOf(const HuAll_Response& pots, GameKey game, PotMatch match = PotMatch::ByGameAndRoom);
// The same by the game's service code and room, as the pots name them.
const SLOPot_Response* potOf(const HuAll_Response& pots, const QString& gameId, const QString& subGameId,
                             PotMatch match = PotMatch::ByGameAndRoom);
