// Service "lgi": logins by account, device and token, logout, password reset and the display name.
#pragma once

#include "network/lgi.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class LoginService : public Service {
public:
    explicit LoginService(Sandbox& sandbox);

private:
    void logInByPassword(const Call& call, const LGI0_Request& request);
    // A device or a token that is new gets an account of its own.
    void logInByIdentity(const Call& call, const QString& namePrefix, const QString& identity);
    void logIn(const Call& call, Account& account, bool isNew = false);
    void logOut(const Call& call, Account& account);
    void resetPassword(const Call& call, const LGI9_Request& request);
    void setDisplayName(const Call& call, Account& account, const QString& name);

    QHash<QString, Account*> m_accountsByIdentity;
};

} // namespace sandbox
