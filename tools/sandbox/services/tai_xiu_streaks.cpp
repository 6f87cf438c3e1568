/*
 * Turns finished Tai Xiu rounds into winning and losing runs per player and ranks them with
 * rewards. Each round is filed under the half-day tag of its time, then under the player, where a
 * result ends the opposite run and extends its own. The listing reads only the best runs kept for
 * one tag, so runs never carry over from one period to the next.
 */
#include "sandbox/services/tai_xiu_streaks.h"

#include <QDateTime>

namespace sandbox {
namespace {

constexpr int listLength = 20;
constexpr int prizes[] = {500'000, 300'000, 200'000, 100'000, 50'000};

} // namespace

QString TaiXiuStreaks::tagOf(qint64 unixTime)
{
    // Read in the machine's local time zone: 13:29:59 still gives 0 and 13:30:00 gives 1.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(unixTime);
    const bool isAfternoon = time.time() >= QTime(13, 30);
    return time.date().toString("yyyyMMdd") + (isAfternoon ? "1" : "0");
}

void TaiXiuStreaks::record(const PlayedRound& round, qint64 unixTime)
{
    QHash<QString, Run>& runs = m_runs[tagOf(unixTime)];
    for (const Play& play : round.plays) {
        // A play refunded in full neither extends nor breaks a run.
        const Money staked = play.stake() - play.refund;
        if (staked <= 0)
            continue;
        Run& run = runs[play.userId.isEmpty() ? play.displayName : play.userId];
        run.displayName = play.displayName;
        (play.win > 0 ? run.losses : run.wins).end();
        (play.win > 0 ? run.wins : run.losses).extend(staked);
    }
}

void TaiXiuStreaks::Streak::extend(Money stake)
{
    ++length;
    staked += stake;
    // Strictly longer, so a later run of equal length keeps the first one's stakes: 10 and 20 won,
    // a loss, then 5 and 5 leave 2 and 30.
    if (length > best)
        best = length, bestStaked = staked;
}

QList<TXM20_Response> TaiXiuStreaks::list(const QString& tag, int type) const
{
    QList<TXM20_Response> rows;
    // An unknown tag gives an empty hash, and so an empty list.
    const QHash<QString, Run> runs = m_runs.value(tag);
    for (auto each = runs.cbegin(); each != runs.cend(); ++each) {
        const Run& run = each.value();
        if ((type == 0 ? run.wins : run.losses).best > 0) {
            rows.append({.tag = tag,
                         .type = type,
                         .userId = each.key(),
                         .displayName = run.displayName,
                         .totalBetWin = run.wins.bestStaked,
                         .totalBetLose = run.losses.bestStaked,
                         .topWin = run.wins.best,
                         .topLose = run.losses.best});
        }
    }
    const auto length = [type](const TXM20_Response& row) { return type == 0 ? row.topWin : row.topLose; };
    std::ranges::sort(rows, {}, &TXM20_Response::displayName); // so that equal runs keep one order
    std::ranges::stable_sort(rows, std::greater(), length);
    rows.resize(std::min<qsizetype>(rows.size(), listLength));
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].index = i;
        // Places past the fifth are listed with no reward.
        rows[i].reward = i < int(std::size(prizes)) ? prizes[i] : 0;
    }
    return rows;
}

} // namespace sandbox
