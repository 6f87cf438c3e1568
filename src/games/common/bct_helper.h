// Readers of the compact lists inside the round games' records: "1:500|2:0|3:800" by position, "2:900|5:300" as
// wins by door, and the cards and outcomes of Tu Linh. Items that are no "key:value" pair, or whose value is no
// number, read as 0 or are skipped; a card that cannot be read is a blank one, which shows its back.
#pragma once

#include "core/money.h"
#include "network/card.h"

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

// "12_3" is number 12, type 3. Anything else, or a number or type that no card has, is the blank card.
Card parseCard(const QString& v);
// Groups "1_0-5_2-13_3|..." in group order; each group has exactly three cards, blanks where some are missing, and
// there are at least defaultSize groups, all blank for an empty text.
QList<QList<Card>> parseCards(const QString& arr, int defaultSize);
// One group, as many cards as it has.
QList<Card> parseCards(const QString& s);
// "1,0,0;0,1,1;..." as one list per gate in gate order, oldest first; 1 is a win, anything else not.
QList<QList<bool>> parseHistory(const QString& history);

} // namespace BCTHelper
