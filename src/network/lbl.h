// Service "lbl": the lobbies of a game.
#pragma once

#include "network/rol.h"

struct LBL0_Request {
    QString gameId;
};
BOOST_DESCRIBE_STRUCT(LBL0_Request, (), (gameId))

// A group of rooms; the screen that the player starts from is `Lobby`.
struct RoomLobby {
    QString lobbyId;
    QString lobbyName;
    QString gameId;
    QList<Room> lstRoom;
};
BOOST_DESCRIBE_STRUCT(RoomLobby, (), (lobbyId, lobbyName, gameId, lstRoom))

struct LBL0_Response {
    QList<RoomLobby> data;
    int online{};
};
BOOST_DESCRIBE_STRUCT(LBL0_Response, (), (data, online))
