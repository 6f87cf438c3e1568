// Which chips stand for an amount that flies to a door or a slot: the largest chips first.
#pragma once

#include "core/money.h"

#include <QList>

namespace chips {

// More chips than this for one amount would only bury the table.
constexpr int mostForOneAmount = 12;

// Positions in `values`, the largest value first. Values of 0 or less are never drawn. A remainder below the smallest
// value is one more smallest chip; no values, or an amount of 0 or less, draw none.
QList<int> split(const QList<Money>& values, Money amount, int most = mostForOneAmount);

} // namespace chips
