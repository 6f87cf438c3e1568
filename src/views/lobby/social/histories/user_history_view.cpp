/*
 * Hands a freshly built account board to the panel at each activation.
 */
#include "views/lobby/social/histories/user_history_view.h"

#include "views/lobby/social/histories/account_histories.h"

void UserHistoryView::onActivated()
{
    UIPopUp::onActivated();
    board->showBoard(AccountHistories::Account());
}
