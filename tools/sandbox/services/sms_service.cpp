/*
 * Makes six-digit codes, holds the latest one per player and gives up its phone number when the
 * code is redeemed.
 */
#include "sandbox/services/sms_service.h"

#include "network/sms.h"

namespace sandbox {

SmsService::SmsService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<SMS1_Request>("sms", 0, [this](const Call& call, Account& account, const auto& request) {
        // The account's own number comes first; the one in the request counts only when the
        // account has none.
        const QString phone = account.user.phone.isEmpty() ? request.phone : account.user.phone;
        if (phone.isEmpty())
            return call.fail(GameServer::refused, "Your account has no phone number yet");
        sendCode(account, phone);
        call.reply(SMS0_Response{"Your code is on the sandbox's console."});
    });
}

void SmsService::sendCode(const Account& account, const QString& phone)
{
    const QString code = QString::number(sandbox.random.between(100'000, 999'999));
    m_sent.insert(account.user.userId, {phone, code});
    qInfo("SMS to %s: your code is %s", qPrintable(phone), qPrintable(code));
}

std::optional<QString> SmsService::redeem(const Account& account, const QString& code)
{
    // codeFor() is empty when no code is waiting, so without the first test an empty entry would
    // match.
    if (code.isEmpty() || code != codeFor(account))
        return {};
    return m_sent.take(account.user.userId).phone;
}

} // namespace sandbox
