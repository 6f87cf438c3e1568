/*
 * Reports a user's VIP status and exchanges VIP points for the main currency at the rate of the
 * user's level. Points already exchanged are remembered by user id, so that spending them does not
 * reduce what the user has earned.
 */
#include "sandbox/services/vip_service.h"

#include "core/string_class.h"
#include "engine/text_format.h"
#include "network/common.h"
#include "network/inf.h"

namespace sandbox {
namespace {

struct Level {
    int points; // to reach it
    int rate;
};
// The index is the level, from 0 to 10, so the order of the rows matters.
const QList<Level> levels{{0, 0},       {20, 500},     {100, 1000},   {300, 1500},   {800, 2000},    {2000, 2500},
                          {5000, 3000}, {12000, 4000}, {30000, 5000}, {80000, 7000}, {200000, 10000}};

} // namespace

VipService::VipService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<EmptyRequest>("vpp", 0, [this](const Call& call, Account& account, const EmptyRequest&) {
        call.reply(statusOf(account.user));
    });
    sandbox.game.onPlayer<VPP1_Request>("vpp", 1, std::bind_front(&VipService::exchange, this));
}

VPP0_Response VipService::statusOf(const User& user) const
{
    const int earned = user.vipPoint + m_exchanged.value(user.userId);
    // At level 2 with 80 points left and 70 exchanged, 150 are earned and 150 are missing to the
    // 300 of level 3. Past the last level value() gives 0 points, and max() keeps the result at 0.
    VPP0_Response status{user.vip, std::max(0, levels.value(user.vip + 1).points - earned), earned, user.vipPoint};
    for (const Level& level : levels)
        status.info.append({int(status.info.size()), level.rate});
    return status;
}

void VipService::exchange(const Call& call, Account& account, const VPP1_Request& request)
{
    User& user = account.user;
    if (request.vipPoint <= 0 || request.vipPoint > user.vipPoint)
        return call.fail(GameServer::refused, "You do not have that many points");
    // Widened before multiplying, so the product is not computed in int. At level 3, 30 points
    // give 45000.
    const Money amount = Money(request.vipPoint) * levels.value(user.vip).rate;
    user.vipPoint -= request.vipPoint;
    user.m += amount;
    m_exchanged[user.userId] += request.vipPoint;
    call.reply(MessageResponse{
        formatText("You exchanged {0} points for {1}.", request.vipPoint, StringClass::FormatFormMoney(amount))});
    call.connection->push("inf", 0, INF0_Push{user});
}

} // namespace sandbox
