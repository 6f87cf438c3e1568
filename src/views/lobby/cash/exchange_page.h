// The exchange page: the chooser and the list.
#pragma once

#include "views/lobby/cash/wallet_tabs.h"

class ExchangePage : public WalletTabs {
    Q_OBJECT
    QML_ELEMENT
};
