/*
 * Follows the jackpot event of TaiXiuService: announce puts the win in the list of winners,
 * remembers it as unshared and pushes it to the table. The winner may then call share, which moves
 * part of their money to other players there. Only the latest jackpot can be shared, as each new
 * one replaces the one remembered.
 */
#include "sandbox/services/tai_xiu_jackpot_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/tai_xiu_service.h"

namespace sandbox {

TaiXiuJackpotService::TaiXiuJackpotService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.service<TaiXiuService>().onJackpotWon.add(this, &TaiXiuJackpotService::announce);
    // The play log's times are in seconds, and the list sent to clients is in milliseconds.
    for (const Winner& winner : sandbox.service<PlayLog>().jackpots("TXM"))
        m_winners.append({winner.displayName, winner.amount, winner.time * 1000LL});
    sandbox.game.on<EmptyRequest>("jps", 3, [this](const Call& call, EmptyRequest) { call.reply(m_winners); });
    sandbox.game.onPlayer<JPS11_Request>("jps", 11, std::bind_front(&TaiXiuJackpotService::share, this));
}

void TaiXiuJackpotService::announce(const Play& winner, Money amount)
{
    constexpr int keptWinners = 30;
    const qint64 now = sandbox.time.unixTime() * 1000;
    m_winners.prepend({winner.displayName, amount, now});
    // The min matters: resize alone would pad a shorter list with empty winners.
    m_winners.resize(std::min<qsizetype>(m_winners.size(), keptWinners));
    // A bot has no user id, so its name stands in.
    m_unshared = {.userId = winner.userId.isEmpty() ? winner.displayName : winner.userId,
                  .displayName = winner.displayName,
                  .jp = amount,
                  .tag = "jp" + sandbox.service<TaiXiuService>().roundId(),
                  .totalUserCount = int(receiversBeside(winner.userId).size() + botNames.size()),
                  .timeCreated = now};
    sandbox.game.push("jps", 1, *m_unshared, TaiXiuService::audience);
}

void TaiXiuJackpotService::share(const Call& call, Account& account, const JPS11_Request& request)
{
    User& user = account.user;
    if (!m_unshared || m_unshared->userId != user.userId || m_unshared->tag != request.tag)
        return call.fail(GameServer::refused, "There is no jackpot to share");
    // A count of at least 1 also keeps the division below from dividing by zero.
    if (request.count < 1 || request.count > m_unshared->totalUserCount || request.money < 1 ||
        request.money > m_unshared->jp)
        return call.fail(GameServer::refused, "That is not a valid share");
    if (request.money > user.m)
        return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this share");

    // Cleared only after all checks, so a refused request can be tried again, but a jackpot is
    // shared once.
    m_unshared.reset();
    user.m -= request.money;
    const Money each = request.money / request.count;
    // The winner pays the full sum even when fewer players are present: 1000 in 4 shares with two
    // others at the table gives each 250, and the other 500 goes to no account.
    for (Connection* connection : receiversBeside(user.userId).mid(0, request.count)) {
        User& receiver = connection->account->user;
        receiver.m += each;
        connection->push("jps", 2, JPS2_Push{receiver.userId, each, receiver.m});
    }
    call.reply(JPS11_Response{user});
}

QList<Connection*> TaiXiuJackpotService::receiversBeside(const QString& userId) const
{
    QList<Connection*> receivers = sandbox.game.connections(TaiXiuService::audience);
    receivers.removeIf([&](const Connection* each) { return !each->account || each->account->user.userId == userId; });
    return receivers;
}

} // namespace sandbox
