// Every change of a player's balances that the social services make, in order, and the one way they make it: the
// balance moves, a line is written, and the player's clients are pushed the new balances.
#pragma once

#include "network/mis.h"
#include "sandbox/sandbox.h"

namespace sandbox {

struct LedgerLine {
    QString userId;
    QString service; // as the account history names it
    QString matchId;
    int moneyType{};
    Money before{};
    Money change{};
    Money after{};
    qint64 time{}; // Unix seconds
    QString note;
};

class Ledger : public Service {
public:
    explicit Ledger(Sandbox& sandbox) : Service(sandbox) {}

    // A change of 0 writes nothing. Call push() once the changes of one request are made.
    void move(Account& account, int moneyType, Money change, const QString& service, const QString& note = {});
    // The rewards of type 0 and 1; the other kinds move no balance.
    void pay(Account& account, const QList<Gift>& gifts, const QString& service, const QString& note = {});
    // The player's balances, to each of their clients.
    void push(const Account& account);
    // To each of the player's clients.
    template <class Record>
    void pushTo(const Account& account, const QString& code, int type, const Record& record)
    {
        for (Connection* connection : sandbox.game.connections())
            if (connection->account == &account)
                connection->push(code, type, record);
    }

    // The newest first.
    QList<LedgerLine> linesOf(const QString& userId) const;

private:
    QList<LedgerLine> m_lines;
    int m_next = 1;
};

} // namespace sandbox
