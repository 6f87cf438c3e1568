// What a row of the Xoc Dia history shows of one of the player's rounds.
#pragma once

#include "network/his.h"

namespace xocDia {

// The bet labels by door, in the row's order: even, odd, four red, four white, three red, three white.
constexpr int doorCount = 6;

struct RoundLine {
    QString number; // from 1
    QString time;   // at the servers' time, on two lines
    QString roundId;
    QString won;
    std::array<QString, doorCount> bets;
    // Without results the result marks are hidden.
    std::optional<bool> isOdd;
    // Of the five result pictures, one for each count of coins showing face 0; none for another count.
    std::optional<int> resultPicture;
    // The door bought from the dealer, 0 even or 1 odd.
    std::optional<int> boughtDoor;
};

RoundLine lineOf(const HIS0_Response& round, int index);

} // namespace xocDia
