// The cash-out page: a tab for each way to take the main currency out, and the cards that came of it.
#pragma once

#include "views/lobby/cash/wallet_tabs.h"

class CashOutPage : public WalletTabs {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto cardTab = "CashOutCard";
    static constexpr auto transferTab = "Transfer";

    // Hands the agent to the transfer; a page that is showing keeps its tab.
    void ShowDLGoldTransfer(const QString& agentId, const QString& agentName);
    // The bank form, or the player's bank details while any of them is missing; this page is the way back.
    void OnBtnBankTransferClicked();

protected:
    void AwakeView() override;

private:
    Ref<UIButton> btnBank{this, "cashOutBank"};
};
