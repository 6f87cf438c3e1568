// The transaction history: every change of the player's balance, page by page.
#pragma once

#include "ui/views/ui_pop_up.h"
#include "views/common/tables/web_board_panel.h"

class TransactionHistoryView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    // Each opening starts at the first page.
    void onActivated() override;

private:
    Ref<WebBoardPanel> board{this, "historyBoard"};
};
