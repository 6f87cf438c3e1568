// The sandbox's players, their play money and their sessions.
#pragma once

#include "network/user.h"

#include <list>

namespace sandbox {

struct Account {
    User user; // change balances through `m`, `mk` and `x`: the setters are the client's
    QString password;

    Money& balance(int moneyType);
    // Ends the session before it.
    QString newSession();
};

class Accounts {
public:
    static inline const QString readyUserName = "player01";
    static inline const QString readyPassword = "secret01";
    // A second ready account, with a phone that gets the SMS codes.
    static inline const QString phoneUserName = "player02";
    static inline const QString phonePassword = "secret02";
    static inline const QString phone = "0912345678";

    Accounts();

    // With starting balances and every feature switched on, but no display name. Its address never changes.
    Account& create(const QString& userName, const QString& password);
    Account& ready() { return m_accounts.front(); }

    // Null when there is none.
    Account* byUserName(const QString& userName) { return find(&User::userName, userName); }
    Account* byUserId(const QString& userId) { return find(&User::userId, userId); }
    Account* byDisplayName(const QString& displayName) { return find(&User::displayName, displayName); }
    Account* bySession(const QString& sessionId) { return find(&User::sessionId, sessionId); }

    std::list<Account>& all() { return m_accounts; }

private:
    Account* find(QString User::*member, const QString& value);

    std::list<Account> m_accounts;
};

} // namespace sandbox
