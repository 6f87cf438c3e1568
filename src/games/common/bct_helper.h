// Readers of the compact lists inside the round games' records: "1:500|2:0|3:800" by position, and "2:900|5:300" as
// wins by door. Items that are no "key:value" pair, or whose value is no number, read as 0 or are skipped.
#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

// One door's or gate's win.
struct SlotGameWin {
    int id{};
    Money value{};
};

namespace BCTHelper {

// The values in item order; an empty text is no items, and a bad figure is 0.
QList<Money> parseLong(const QString& arr);
// Items that are not an id and an amount are left out.
QList<SlotGameWin> parseSlotWins(const QString& arr);

} // namespace BCTHelper
