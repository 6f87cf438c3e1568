/*
 * Changes balances and keeps a line for every nonzero change, with the balance before and after.
 * Moving money and telling the clients are separate steps, so several moves can share one push.
 */
#include "sandbox/services/ledger.h"

#include "network/inf.h"

namespace sandbox {

// Does not check funds: a negative change can take the balance below zero, so callers test it
// first, as the golden pig does.
void Ledger::move(Account& account, int moneyType, Money change, const QString& service, const QString& note)
{
    if (change == 0)
        return;
    Money& balance = account.balance(moneyType);
    const Money before = balance;
    balance += change;
    // The match id comes from one counter across players, so no two lines share it.
    m_lines.append({account.user.userId, service, QString::number(m_next++), moneyType, before, change, balance,
                    sandbox.time.unixTime(), note});
}

void Ledger::pay(Account& account, const QList<Gift>& gifts, const QString& service, const QString& note)
{
    for (const Gift& gift : gifts)
        if (gift.type == GiftType::Money || gift.type == GiftType::MoneyK)
            move(account, gift.type == GiftType::Money ? MoneyType::Main : MoneyType::Second, gift.value, service,
                 note);
}

void Ledger::push(const Account& account)
{
    pushTo(account, "inf", 0, INF0_Push{account.user});
}

QList<LedgerLine> Ledger::linesOf(const QString& userId) const
{
    QList<LedgerLine> lines;
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line)
        if (line->userId == userId)
            lines.append(*line);
    return lines;
}

} // namespace sandbox
