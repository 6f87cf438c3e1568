// Service "rol": the rooms of a lobby, and the stakes of the rooms that are entered by bet.
#pragma once

#include "network/common.h"

struct ROL0_Request {
    QString lobbyId;
};
BOOST_DESCRIBE_STRUCT(ROL0_Request, (), (lobbyId))

struct ROL1_Request {
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(ROL1_Request, (), (moneyType))

struct RoomEntity {
    int roomId{};
    QString name;
    int maxUser{};
    Money minBet{};
    Money minMoney{}; // the least balance that may enter
    QString lobbyId;
};
BOOST_DESCRIBE_STRUCT(RoomEntity, (), (roomId, name, maxUser, minBet, minMoney, lobbyId))

struct Room {
    RoomEntity roomEntity;
    int count{}; // the players in it
};
BOOST_DESCRIBE_STRUCT(Room, (), (roomEntity, count))

// A stake in one of the currencies.
struct RoomByBet {
    Money bet{};
    int type{};
};

// The stakes on offer in each currency.
struct RoomByBetList {
    QList<Money> money;
    QList<Money> money_k;
};
