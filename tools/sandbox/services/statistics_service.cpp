/*
 * Serves the web's history and ranking pages from the play log, and the streak boards from the Tai
 * Xiu service. The constructor ties each path to a small function that picks the log's rows and
 * hands them to one of the row builders above it. Nothing is cached, so each request reads the log
 * as it then stands. callerOf() finds the account behind a web call.
 */
#include "sandbox/services/statistics_service.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/tai_xiu_service.h"

namespace sandbox {
namespace {

using StringClass::FormatFormMoney;

// One path serves every history, so a row has the members of them all.
QList<QJsonValue> historyRows(const PlayLog& log, const WebCall& call, const Account& account)
{
    // The filter may come under either name, and joining the two takes whichever was sent. If both
    // are empty, the plays of all sub-games are listed.
    const QString sub = call.parameter("sub") + call.parameter("subgameid");
    QList<QJsonValue> rows;
    for (const auto& [round, play] : log.playsOf(account.user.userId, call.parameter("game_id"))) {
        if (!sub.isEmpty() && sub.toInt() != round.subGameId)
            continue;
        // The play's own result text goes before the round's, which serves when the play has none.
        rows.append(QJsonObject{{"round_id", round.roundId},
                                {"match_id", round.roundId},
                                {"time", timeText(round.time)},
                                {"result", play.resultText.isEmpty() ? round.resultText : play.resultText},
                                {"bet_type", play.betType()},
                                {"betType", play.betType()},
                                {"bet_value", play.stake()},
                                {"bet", play.stake()},
                                {"win_money", play.win},
                                {"win", play.win},
                                {"is_jp", play.jackpot > 0}});
    }
    return rows;
}

QList<TopHonorJackpotData> honourRows(const QList<Winner>& winners, const QString& gameId)
{
    // An id that has no known game is shown as it is in the name column.
    const std::optional<GameEnum> game = GameHelper::GetGameEnumFromId(gameId);
    QList<TopHonorJackpotData> rows;
    for (const Winner& winner : winners) {
        rows.append({timeText(winner.time), game ? GameHelper::nameOf(*game) : gameId, winner.displayName,
                     FormatFormMoney(winner.amount)});
    }
    return rows;
}

// An event's points are what was won in its game.
QList<TopKorvanData> eventRows(const QList<Winner>& winners)
{
    constexpr Money firstPrize = 6'000'000;
    static const QStringList trophies{"Gold cup", "Silver cup", "Bronze cup"};
    QList<TopKorvanData> rows;
    for (const Winner& winner : winners) {
        // The rank is just the position in the list, so the winners have to arrive best first.
        const qsizetype rank = rows.size() + 1;
        // The prize is the first prize divided by the rank, cut down to whole thousands: rank 7
        // gives 857'142, shown as 857'000. From rank 4 on the trophy is "Play money".
        rows.append({QString::number(rank), winner.displayName, FormatFormMoney(winner.amount),
                     trophies.value(rank - 1, "Play money"), FormatFormMoney(firstPrize / rank / 1000 * 1000)});
    }
    return rows;
}

} // namespace

StatisticsService::StatisticsService(Sandbox& sandbox) : Service(sandbox)
{
    // The handlers copy this pointer, as the local itself is gone by the time they run; the play
    // log must outlive them.
    const PlayLog* log = &sandbox.service<PlayLog>();
    serveList(ServerConfigs::MiniGameHistory,
              [log](const WebCall& call, const Account& account) { return historyRows(*log, call, account); });
    serveList(ServerConfigs::RankTopGame, [log](const WebCall& call, const Account&) {
        return honourRows(log->topWinners(call.parameter("game_id")), call.parameter("game_id"));
    });
    serveList(ServerConfigs::RankTopJackpot, [log](const WebCall& call, const Account&) {
        return honourRows(log->jackpots(call.parameter("game_id")), call.parameter("game_id"));
    });
    // Tai Xiu's own boards, whatever game they name.
    serveList(ServerConfigs::RankTXTopGame,
              [log](const WebCall&, const Account&) { return honourRows(log->topWinners("TXM"), "TXM"); });
    serveList(ServerConfigs::RankTXTopEvent,
              [log](const WebCall&, const Account&) { return eventRows(log->topWinners("TXM")); });
    // The type picks the path and is also passed to the streak list: 0 for wins, 1 for losses.
    for (const int type : {0, 1}) {
        serveList(type == 0 ? ServerConfigs::RankTXLineWin : ServerConfigs::RankTXLineLose,
                  [this, type](const WebCall&, const Account&) {
                      // Read at each request rather than once at the start, so the board follows
                      // the sandbox clock from one tag to the next.
                      const qint64 now = this->sandbox.time.unixTime();
                      return this->sandbox.service<TaiXiuService>().streakLists().list(TaiXiuStreaks::tagOf(now), type);
                  });
    }
    // The rich-players board names no game, and each title of mini Xoc Dia is a list of its own.
    for (const char* path : {ServerConfigs::RankTopKorvan, ServerConfigs::RankTopDaiPhu, ServerConfigs::THIENDIA}) {
        serveList(path, [log](const WebCall& call, const Account&) {
            // The log is searched under game_id and type run together as one key, which is how
            // each title gets its own list.
            return eventRows(log->topWinners(call.parameter("game_id") + call.parameter("type")));
        });
    }
}

Account* StatisticsService::callerOf(const WebCall& call) const
{
    const QString userId = call.parameter("user_id");
    // The token has to be the MD5 hex of the prefix followed by the user id; with any other token
    // the result is null and no account is looked up.
    const bool fits = call.parameter("token") == StringClass::md5Hex(Sandbox::tokenPrefix + userId);
    return fits ? sandbox.accounts.byUserId(userId) : nullptr;
}

} // namespace sandbox
