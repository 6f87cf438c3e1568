/*
 * Keeps the purse and the granted receipts as text in the shared settings, and saves after each
 * write so that a change does not wait for a later one.
 */
#include "games/slots/offline/hall_purse.h"

#include "platform/settings_store.h"

#include <QStringList>

namespace offline {

Money readPurse()
{
    SettingsStore& settings = SettingsStore::Instance();
    if (!settings.hasKey(purseKey))
        return firstPurse;
    // The flag tells a real zero from text that fails to parse: "0" reads as 0, while "abc" and
    // "-5" read as 1000.
    bool isNumber = false;
    const Money coins = settings.text(purseKey).trimmed().toLongLong(&isNumber);
    return isNumber && coins >= 0 ? coins : firstPurse;
}

void storePurse(Money coins)
{
    SettingsStore& settings = SettingsStore::Instance();
    settings.setText(purseKey, QString::number(std::max<Money>(0, coins)));
    settings.save();
}

bool isGranted(const QString& transactionId)
{
    return SettingsStore::Instance().text(grantedKey).split('\n', Qt::SkipEmptyParts).contains(transactionId);
}

void markGranted(const QString& transactionId)
{
    SettingsStore& settings = SettingsStore::Instance();
    QStringList granted = settings.text(grantedKey).split('\n', Qt::SkipEmptyParts);
    granted.append(transactionId);
    settings.setText(grantedKey, granted.join('\n'));
    settings.save();
}

} // namespace offline
