/*
 * Copies what xocDia::lineOf works out into the row's labels and properties, with -1 for an absent
 * mark.
 */
#include "views/common/history/xoc_dia_history_item_view.h"

#include "views/common/history/xoc_dia_rounds.h"

void XocDiaHistoryItemView::bind(const HIS0_Response& round, int index)
{
    const xocDia::RoundLine line = xocDia::lineOf(round, index);
    txtIndex->setText(line.number);
    txtTime->setText(line.time);
    txtRoomId->setText(line.roundId);
    txtMoney->setText(line.won);
    for (int door = 0; door < txtBets.size() && door < xocDia::doorCount; ++door)
        txtBets[door]->setText(line.bets[std::size_t(door)]);
    m_isEven = index % 2 == 0;
    m_resultPicture = line.resultPicture.value_or(-1);
    m_oddMark = line.isOdd ? int(*line.isOdd) : -1;
    m_boughtDoor = line.boughtDoor.value_or(-1);
    // The four properties share this signal, so it must follow the last assignment, or bindings
    // would read old values.
    emit lookChanged();
}
