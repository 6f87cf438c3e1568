// The account history: the player's plays, top-ups, cash-outs and transfers, a tab each, page by page.
#pragma once

#include "ui/views/ui_pop_up.h"
#include "views/common/tables/web_board_panel.h"

class UserHistoryView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    // Opens on the plays; a tab switch starts at its first page.
    void onActivated() override;

private:
    Ref<WebBoardPanel> board{this, "historyBoard"};
};
