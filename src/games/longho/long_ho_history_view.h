// The player's own Long Ho rounds in the room that the window shows, one line a round with both hands.
#pragma once

#include "controllers/api/his.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

class LongHoHistoryView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    LongHoHistoryView();

    // Asks anew each time.
    void ShowHistory(int moneyType);

    static Columns<LhoHistoryResponse> historyColumns();

private:
    Table<LhoHistoryResponse> table;
};
