// What the hub asks of a game that it keeps above the scenes, as a window or as a page.
#pragma once

#include "hub/games.h"

class HostedGame {
public:
    // At every opening.
    virtual void showGame() = 0;
    // Enters the game's room again after the session has been resumed.
    virtual void CallReconnect() = 0;

    // Known from just before the first showGame(), so not yet in AwakeView.
    GameKey gameKey() const { return m_key; }

protected:
    ~HostedGame() = default;

private:
    friend class GameHost;
    GameKey m_key;
};
