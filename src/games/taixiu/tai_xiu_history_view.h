// The player's own past rounds in one Tai Xiu room, one line a round. Pressing a round id copies it.
#pragma once

#include "controllers/api/his.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

class TaiXiuHistoryView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    TaiXiuHistoryView();

    // Asks anew each time.
    void ShowHistory(int moneyType);

    static Columns<HIS0_Response> historyColumns();

private:
    Table<HIS0_Response> table;
};
