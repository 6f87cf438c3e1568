// The player's own Bau Tom bets of past rounds: one line a bet, with its slot, the round's throw and what it brought.
#pragma once

#include "controllers/api/bcc.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

class BCCHistoryMoneyView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int limit = 50;

    BCCHistoryMoneyView();

    // Asks anew each time, for the first page only.
    void ShowHistory();

    static Columns<bcc::BCCMoneyHistory> historyColumns();

protected:
    void AwakeView() override;

private:
    void request();
    void onHistory(const bcc::BCCMoneyHistoryResponse& reply);

    Table<bcc::BCCMoneyHistory> table;
    BCCMoneyHistoryApi api;
};
