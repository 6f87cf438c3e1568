// The steps of a round in the games that the server runs on a timer.
#pragma once

#include "network/txm.h"

enum class Steps { Idle, Shake, Bet, StopBet, Master, MasterSell, PlayerBuy, OpenBowl, Balance, Pay, Refund };

// Any name that the Tai Xiu family does not act on, such as that of a new round, is Idle.
inline Steps stepNamed(const QString& name)
{
    if (name == TXMState::Bet)
        return Steps::Bet;
    if (name == TXMState::Balance)
        return Steps::Balance;
    if (name == TXMState::Pay)
        return Steps::Pay;
    return name == TXMState::Refund ? Steps::Refund : Steps::Idle;
}
