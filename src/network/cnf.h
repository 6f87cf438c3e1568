// Service "cnf": the slot configuration push, and the total-bet option of a slot room.
#pragma once

#include "network/common.h"

// When present and active, `bets` takes the place of the line prices, each level a total bet for the spin.
struct TotalBetConfig {
    bool active{};
    QList<int> bets;
};
BOOST_DESCRIBE_STRUCT(TotalBetConfig, (), (active, bets))

struct SlotConfigChange {
    std::optional<TotalBetConfig> totalBetConfig;
    QList<int> oneLinePrices;
    QList<QList<Money>> prices; // collectible rewards, by collectible then by bet level
    QString gameId;             // the family's upper-case service code, compared exactly
};
BOOST_DESCRIBE_STRUCT(SlotConfigChange, (), (totalBetConfig, oneLinePrices, prices, gameId))

// The bet levels in force: the total bets when that option is on, else the line prices.
inline const QList<int>& betsInForce(const std::optional<TotalBetConfig>& config, const QList<int>& oneLinePrices)
{
    return config && config->active ? config->bets : oneLinePrices;
}
