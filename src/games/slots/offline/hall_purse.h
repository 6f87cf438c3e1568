// The demo hall's coin purse, kept in the settings as decimal text under "UserGold". What cannot be read as a whole
// number of coins, none or more, reads as a first start.
#pragma once

#include "core/money.h"

#include <QString>

namespace offline {

constexpr Money firstPurse = 1000;
inline const QString purseKey = "UserGold";

Money readPurse();
void storePurse(Money coins);

// The settings key of the store receipts that have been granted, so that none is granted twice.
inline const QString grantedKey = "UserGoldReceipts";
bool isGranted(const QString& transactionId);
void markGranted(const QString& transactionId);

} // namespace offline
