// Service "hux": the jackpot pots.
#pragma once

#include "network/common.h"

// One game's pots; the lists run by bet level.
struct SLOPot_Response {
    QList<Money> money{0, 0, 0};
    QList<Money> loseMoney;
    QList<int> position;
    float winRate{};
    QString gameId;
    QString subGameId;
    bool isEvent{};
};
BOOST_DESCRIBE_STRUCT(SLOPot_Response, (), (money, loseMoney, position, winRate, gameId, subGameId, isEvent))

// The pots of all games, as they are broadcast; the wire carries the bare list.
struct HuAll_Response {
    QList<SLOPot_Response> GamePots;
};
