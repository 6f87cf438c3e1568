// Service "sms": confirmation codes. The console stands in for the player's phone.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class SmsService : public Service {
public:
    explicit SmsService(Sandbox& sandbox);

    // Replaces the code that the player was sent before.
    void sendCode(const Account& account, const QString& phone);
    // The phone that the code went to, if it is the right one; it is then used up.
    std::optional<QString> redeem(const Account& account, const QString& code);

    // The code that waits to be entered, if any.
    QString codeFor(const Account& account) const { return m_sent.value(account.user.userId).code; }

private:
    struct Message {
        QString phone;
        QString code;
    };
    QHash<QString, Message> m_sent;
};

} // namespace sandbox
