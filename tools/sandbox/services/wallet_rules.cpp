/*
 * Checks one-time codes, makes random digit texts and tells a player's connection about new
 * balances.
 */
#include "sandbox/services/wallet_rules.h"

#include "network/inf.h"
#include "sandbox/services/otp_service.h"
#include "sandbox/services/sms_service.h"

namespace sandbox {

bool codesAreRight(Sandbox& sandbox, const Account& account, const QString& otp, const QString& token)
{
    // Tried first, so that a right authenticator code leaves the texted one unspent.
    if (!token.isEmpty() && token == sandbox.service<OtpService>().currentCode(account))
        return true;
    return !otp.isEmpty() && sandbox.service<SmsService>().redeem(account, otp).has_value();
}

QString digits(Random& random, int count)
{
    // Built as text, digit by digit, so that leading zeros stay.
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.between(0, 9));
    return text;
}

void pushBalances(const Call& call, const Account& account)
{
    if (call.connection)
        call.connection->push("inf", 0, INF0_Push{account.user});
}

} // namespace sandbox
