// How much money a table asks of a player who wants to sit down.
#pragma once

#include "core/money.h"

#include <algorithm>
#include <limits>

// What is missing from `multiple` times the stake; 0 admits. A product beyond 64 bits counts as the largest amount.
inline Money shortfallToEnter(Money balance, Money stake, int multiple)
{
    constexpr Money most = std::numeric_limits<Money>::max();
    const Money needed = stake > most / multiple ? most : std::max<Money>(stake, 0) * multiple;
    return std::max<Money>(needed - std::max<Money>(balance, 0), 0);
}
