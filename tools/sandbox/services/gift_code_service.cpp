/*
 * Redeems gift codes against a table in memory. A request passes the captcha, the lookup and the
 * check for earlier use before the code is marked and its money booked through the Ledger. The
 * mark belongs to the code, not the player, so one redemption closes it for everybody.
 */
#include "sandbox/services/gift_code_service.h"

#include "sandbox/services/captcha_service.h"
#include "sandbox/services/ledger.h"

namespace sandbox {
namespace {

constexpr int wrongCaptcha = 2;
constexpr int noSuchCode = 4;
constexpr int usedCode = 5;

} // namespace

GiftCodeService::GiftCodeService(Sandbox& sandbox) : Service(sandbox)
{
    add("WELCOME", {{0, 25'000, {}}, {2, 30, {}}});
    add("GEMS", {{1, 5'000, {}}});
    add("LUCKY", {{0, 8'000, {}}, {9, 1, " lucky charm"}});
    sandbox.game.onPlayer<GIF0_Request>("gif", 0, std::bind_front(&GiftCodeService::redeem, this));
}

void GiftCodeService::redeem(const Call& call, Account& account, const GIF0_Request& request)
{
    if (!sandbox.service<CaptchaService>().check(request.token, request.captcha))
        return call.fail(wrongCaptcha, CaptchaService::wrongAnswer);
    // Keys are stored in upper case by add(), so " welcome " finds WELCOME.
    const auto code = m_codes.find(request.giftCode.trimmed().toUpper());
    if (code == m_codes.end())
        return call.fail(noSuchCode, "There is no such gift code");
    if (!code->redeemedBy.isEmpty())
        return call.fail(usedCode, "This gift code has been used");
    code->redeemedBy = account.user.userId;
    Ledger& ledger = sandbox.service<Ledger>();
    // Gifts of other types, such as the type 9 in LUCKY, appear in the reply but move no balance.
    for (const SPN::Gift& gift : code->gifts)
        if (gift.type == 0 || gift.type == 1)
            ledger.move(account, gift.type, gift.value, "Gift code", code.key());
    call.reply(GIF0_Response{.giftCode = code.key(), .name = code.key(), .gifts = code->gifts, .active = false});
    ledger.push(account);
}

} // namespace sandbox
