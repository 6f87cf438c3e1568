/*
 * Works out the texts and marks of one history row from one round, without touching any widget.
 */
#include "views/common/history/xoc_dia_rounds.h"

#include "core/string_class.h"

#include <QDateTime>

namespace xocDia {
namespace {

// The label of each bet slot: slots 4 and 5 fill the three-white and three-red labels the other way round.
constexpr std::array<int, doorCount> labelOfSlot{0, 1, 2, 3, 5, 4};
constexpr int resultPictures = 5;
// Seven hours in seconds. Added to the timestamp before it is formatted as UTC, it shows UTC+7
// whatever the device's zone: a created of 0 reads 07:00:00.
constexpr qint64 serverOffset = 7 * 3600;
constexpr int shownIdLength = 8;

} // namespace

RoundLine lineOf(const HIS0_Response& round, int index)
{
    RoundLine line;
    line.number = QString::number(index + 1);
    line.time =
        QDateTime::fromSecsSinceEpoch(qint64(round.created) + serverOffset, Qt::UTC).toString("dd/MM/yyyy\nHH:mm:ss");
    line.roundId = round.roundId.left(shownIdLength); // a shorter id shows whole
    line.won = StringClass::FormatFormMoney(round.total);
    line.bets.fill("0");
    for (const MyBet& bet : round.bets)
        if (bet.slotId >= 0 && bet.slotId < doorCount)
            line.bets[labelOfSlot[bet.slotId]] = StringClass::FormatFormMoney(bet.bet);
    if (!round.results.isEmpty()) {
        // Results 0, 1, 0, 1 hold two zeros, which makes the round even with picture 2. Three
        // zeros make it odd with picture 3.
        const int faceZero = int(std::ranges::count(round.results, 0));
        line.isOdd = faceZero % 2 == 1;
        if (faceZero < resultPictures)
            line.resultPicture = faceZero;
    }
    if (const std::optional<BuySlot>& bought = round.buySlot;
        bought && bought->totalBet > 0 && (bought->slotId == 0 || bought->slotId == 1)) {
        line.boughtDoor = bought->slotId;
        // Slots 0 and 1 keep their place in labelOfSlot, so the slot serves as the door here.
        line.bets[bought->slotId] = StringClass::FormatFormMoney(bought->totalBet);
    }
    return line;
}

} // namespace xocDia
