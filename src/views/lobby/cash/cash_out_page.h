// The cash-out page: a tab for each way to take the main currency out, and the cards that came of it.
#pragma once

#include "views/lobby/cash/wallet_tabs.h"

class CashOutPage : public WalletTabs {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto cardTab = "CashOutCard";
};
