/*
 * Fills both balances from the user's record at each showing and keeps them current from money
 * updates, each carrying one amount and its type.
 */
#include "views/lobby/cash/wallet_balances.h"

#include "core/broadcast.h"
#include "core/string_class.h"
#include "network/user.h"

void WalletBalances::AwakeView()
{
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int moneyType) { UpdateMoney(amount, moneyType); });
}

void WalletBalances::onActivated()
{
    ViewBase::onActivated();
    if (const std::optional<User>& user = loggedInUser()) {
        txtMoney->setText(StringClass::FormatFormMoney(user->money()));
        txtMoneyK->setText(StringClass::FormatFormMoney(user->money_k()));
    }
}

void WalletBalances::UpdateMoney(Money amount, int moneyType)
{
    // A type that is neither of the two changes no label.
    if (moneyType == MoneyType::Main)
        txtMoney->setText(StringClass::FormatFormMoney(amount));
    else if (moneyType == MoneyType::Second)
        txtMoneyK->setText(StringClass::FormatFormMoney(amount));
}
