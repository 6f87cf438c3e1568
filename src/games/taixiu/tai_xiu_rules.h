// What the Tai Xiu popups compute themselves: the share of a jackpot, the periods of the streak lists, and the graphs.
#pragma once

#include "network/txm.h"

#include <QDate>

namespace TaiXiuShare {

constexpr Money step = 1000;

// From the slider's place, 0 to 1: at least one player, and no more than may receive a share.
int count(int countUser, float slider);
// A whole number of thousands, at least one thousand, and never more than the jackpot.
Money amount(Money jackpot, float slider);

} // namespace TaiXiuShare

namespace TaiXiuStreaks {

struct Period {
    QString title; // "28-12-2026 13h30-23h30"
    QString tag;   // "202612281"
};

// Today's afternoon first, then its morning, and so back two days.
QList<Period> periods(const QDate& today);

} // namespace TaiXiuStreaks

namespace TaiXiuGraphs {

constexpr int maxHistory = 21;
constexpr int maxRow = 6;

struct Round {
    QString roundId;
    QList<int> dice;
    int sum = 0;
    bool isBig = false;
    // Its place on the road: a run of one side goes down a column, and on at the top of the next.
    int column = 0;
    int row = 0;
};

// The latest rounds that are throws, oldest first, placed on the road.
QList<Round> rounds(const QList<TXMHistory>& history);

} // namespace TaiXiuGraphs
