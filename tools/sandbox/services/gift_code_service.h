// Service "gif": gift codes, each good for one redemption, under a captcha from CaptchaService.
#pragma once

#include "network/gif.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class GiftCodeService : public Service {
public:
    explicit GiftCodeService(Sandbox& sandbox);

    // Letter case does not count.
    void add(const QString& code, QList<SPN::Gift> gifts) { m_codes.insert(code.toUpper(), {std::move(gifts), {}}); }

private:
    struct Code {
        QList<SPN::Gift> gifts;
        QString redeemedBy; // a user id
    };

    void redeem(const Call& call, Account& account, const GIF0_Request& request);

    QHash<QString, Code> m_codes;
};

} // namespace sandbox
