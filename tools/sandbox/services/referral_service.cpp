/*
 * Pays a player for each newcomer who names them as the one who invited them, and keeps one record
 * per newcomer. The game handler checks the name, stores the record and then moves the bonus
 * through the ledger. The web list reads the same records from the other side, picking out those
 * that point at the caller.
 */
#include "sandbox/services/referral_service.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/statistics_service.h"

namespace sandbox {
namespace {

constexpr int noSuchPlayer = 2;
constexpr int namedBefore = 4;
constexpr int ownName = 5;

} // namespace

ReferralService::ReferralService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<IFC0_Request>("ifc", 0, std::bind_front(&ReferralService::name, this));
    sandbox.service<StatisticsService>().serveList(
        ServerConfigs::InviteFriend, [this](const WebCall&, const Account& account) {
            // Records are keyed by invitee, so finding one referrer's rows means a pass over all
            // of them; the row number only counts the matches, from 1.
            QList<InviteFriendResponse> rows;
            for (const Referral& referral : m_referrals)
                if (referral.referrerId == account.user.userId)
                    rows.append({int(rows.size()) + 1, referral.displayName,
                                 QDateTime::fromSecsSinceEpoch(referral.time, Qt::UTC).toString("dd/MM/yyyy HH:mm:ss"),
                                 StringClass::FormatFormMoney(bonus)});
            return rows;
        });
}

void ReferralService::name(const Call& call, Account& account, const IFC0_Request& request)
{
    Account* referrer = sandbox.accounts.byDisplayName(request.display_name.trimmed());
    if (!referrer)
        return call.fail(noSuchPlayer, "There is no player of that name");
    if (referrer == &account)
        return call.fail(ownName, "You cannot name yourself");
    // Must come before the insert below, which would replace the earlier record and let the bonus
    // be paid again.
    if (m_referrals.contains(account.user.userId))
        return call.fail(namedBefore, "You have named the player who invited you already");
    // Keeps the display name as it is now, so a later change of name does not show in the list.
    m_referrals.insert(account.user.userId, {referrer->user.userId, account.user.displayName, sandbox.time.unixTime()});
    Ledger& ledger = sandbox.service<Ledger>();
    ledger.move(*referrer, MoneyType::Main, bonus, "Referral", account.user.displayName);
    call.reply(MessageResponse{"Thank you: " + referrer->user.displayName + " has been told."});
    ledger.push(*referrer);
}

} // namespace sandbox
