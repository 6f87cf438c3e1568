// What the rest of the client asks of the lobby, whichever of its two layouts is showing:
//
//     if (auto* lobby = SceneManager::active<Lobby>())
//         lobby->showLogin();
//
// Tiles are told nothing through here: they follow GameDownloads for downloads and maintenance by themselves.
#pragma once

#include "config/game_helper.h"
#include "core/money.h"
#include "engine/lifetime.h"

class Lobby {
public:
    virtual void showLogin() = 0;
    virtual void logOut() = 0;
    // Redraws after a login, a resume or a logout.
    virtual void refreshForUser() = 0;
    // Recounts the unread mail.
    virtual void refreshMail() = 0;

    // Leaves for the scene, whose bundle is Games::bundleOfScene(). "Lobby" only refreshes.
    virtual void switchScene(const QString& sceneName) = 0;
    // The room picker of a game of the kind GameKind::Rooms.
    virtual void showRooms(GameEnum game) = 0;
    // Enters a Xoc Dia room, or offers to top up; the callback runs when that offer is accepted.
    virtual void enterRoomByBet(Money bet, int moneyType, OwnedCallback<> onTopUp) = 0;

    virtual void openMissions() = 0;
    virtual void openCashIn() = 0;

protected:
    ~Lobby() = default;
};
