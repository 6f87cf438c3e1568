// The agents' page: the list of agents, and the order paid by bank transfer.
#pragma once

#include "views/lobby/cash/wallet_tabs.h"

class AgentsPage : public WalletTabs {
    Q_OBJECT
    QML_ELEMENT
};
