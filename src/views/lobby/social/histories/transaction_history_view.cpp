/*
 * Builds the transactions board anew at each activation and hands it to the panel.
 */
#include "views/lobby/social/histories/transaction_history_view.h"

#include "views/lobby/social/histories/account_histories.h"

void TransactionHistoryView::onActivated()
{
    UIPopUp::onActivated();
    board->showBoard(AccountHistories::Transactions());
}
