// The player's two balances at the top of a wallet page, kept up to date by the server's pushes.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"

class WalletBalances : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void UpdateMoney(Money amount, int moneyType);

    Ref<Label> txtMoney{this, "walletMoney"};
    Ref<Label> txtMoneyK{this, "walletMoneyK"};
};
