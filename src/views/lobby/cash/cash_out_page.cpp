/*
 * Leads the player from the cash-out page to its agent transfer, which is a tab of this page, and
 * to the bank transfer, which is a page of its own opened through Screens.
 */
#include "views/lobby/cash/cash_out_page.h"

#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "views/lobby/cash/change_bank_info_view.h"
#include "views/lobby/cash/transfer_gold_view.h"
#include "views/lobby/cash/transfer_to_bank_view.h"

void CashOutPage::ShowDLGoldTransfer(const QString& agentId, const QString& agentName)
{
    if (!isActive())
        ShowTab(transferTab);
    // With no transfer view to receive it, the agent is dropped without a message.
    if (auto* transfer = content<TransferGoldView>(transferTab))
        transfer->SetUserIdReceive(agentId, agentName);
}

void CashOutPage::AwakeView()
{
    btnBank->onClick.add(this, &CashOutPage::OnBtnBankTransferClicked);
}

void CashOutPage::OnBtnBankTransferClicked()
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    const bool isComplete =
        !user->bankAccount.isEmpty() && !user->bankAccountName.isEmpty() && !user->bankBranchName.isEmpty();
    UIPage* next = nullptr;
    if (isComplete) {
        Screens::open(ScreenName::bankTransfer);
        // Asked for after the opening, because a page may not have been made before it. Null skips
        // the link back.
        next = Screens::made<TransferToBankView>();
    } else {
        Screens::open(ScreenName::bankInfo);
        next = Screens::made<ChangeBankInfoView>();
    }
    if (next)
        ShowOtherPage(next);
}
