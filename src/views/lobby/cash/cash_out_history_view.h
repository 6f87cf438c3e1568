// The player's card cash-outs, with the code and serial of each card received.
#pragma once

#include "controllers/api/cas.h"
#include "views/common/tables/table.h"

class CashOutHistoryView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static Columns<CashOutHistory> columns();

protected:
    void onActivated() override;

private:
    Table<CashOutHistory> list{this, "cashOutHistory", columns()};
};
