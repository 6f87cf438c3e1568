// The vault's page, with its three tabs.
#pragma once

#include "views/lobby/cash/wallet_tabs.h"

class VaultPage : public WalletTabs {
    Q_OBJECT
    QML_ELEMENT

public:
    // Always on the deposit.
    void ShowVault() { ShowTab(0); }
};
