/*
 * Answers the three ranking requests. The winners and jackpots of a game are read from the play
 * log at each request and only numbered and reshaped here, in the order the log gives. The list of
 * the richest is put together anew each time from made-up figures for the bots and the live
 * accounts, so a change of balance shows at the next request.
 */
#include "sandbox/services/ranking_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/play_log.h"

namespace sandbox {

RankingService::RankingService(Sandbox& sandbox) : Service(sandbox)
{
    // Asked for once; the handlers below keep the pointer, so the log must live as long as they
    // do.
    const PlayLog* log = &sandbox.service<PlayLog>();
    sandbox.game.onPlayer<TopRequest>("top", 0,
                                      [this](const Call& call, Account&, const TopRequest&) { call.reply(richest()); });
    sandbox.game.onPlayer<TopRequest>("top", 1, [log](const Call& call, Account&, const TopRequest& request) {
        QList<TopHonorResponse> rows;
        // The size before the append makes the place, so places run from 1.
        for (const Winner& winner : log->topWinners(request.gameId))
            rows.append({int(rows.size()) + 1, winner.displayName, winner.amount, timeText(winner.time)});
        call.reply(rows);
    });
    sandbox.game.onPlayer<TopRequest>("top", 2, [log](const Call& call, Account&, const TopRequest& request) {
        QList<TopJPResponse> rows;
        for (const Winner& won : log->jackpots(request.gameId))
            rows.append({int(rows.size()) + 1, won.displayName, won.amount, "", timeText(won.time), won.time});
        call.reply(rows);
    });
}

QList<TopPlayerResponse> RankingService::richest() const
{
    QList<UserTop> users;
    for (int i = 0; i < botNames.size(); ++i) {
        // Falls to 1 for the last bot, so the first name is the richest. A lead of 4 gives
        // 2'200'000 money, level 12 and vip 2, as the division drops the rest.
        const int lead = int(botNames.size()) - i;
        users.append({.displayName = botNames[i],
                      .avatar = QString("avatar_%1").arg(2 + i % 7, 2, 10, QChar(u'0')),
                      .exp = lead * lead * 135,
                      .money = lead * lead * Money(137'500),
                      .level = lead * 3,
                      .vip = lead * 2 / 3});
    }
    for (const Account& account : sandbox.accounts.all()) {
        const User& user = account.user;
        // An account that has no display name yet would make a blank row.
        if (!user.displayName.isEmpty()) {
            users.append({.userId = user.userId,
                          .displayName = user.displayName,
                          .avatar = user.avatar,
                          .exp = user.exp,
                          .money = user.m,
                          .level = user.level,
                          .vip = user.vip});
        }
    }
    // Stable, so on equal money a bot stays ahead of an account, having been added first.
    std::ranges::stable_sort(users, std::greater(), &UserTop::money);

    QList<TopPlayerResponse> rows;
    for (const UserTop& user : users)
        rows.append({int(rows.size()) + 1, user});
    return rows;
}

} // namespace sandbox
