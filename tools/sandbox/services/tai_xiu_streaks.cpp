#include "sandbox/services/tai_xiu_streaks.h"

#include <QDateTime>

namespace sandbox {
namespace {

constexpr int listLength = 20;
constexpr int prizes[] = {500'000, 300'000, 200'000, 100'000, 50'000};

} // namespace

QString TaiXiuStreaks::tagOf(qint64 unixTime)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(unixTime);
    const bool isAfternoon = time.time() >= QTime(13, 30);
    return time.date().toString("yyyyMMdd") + (isAfternoon ? "1" : "0");
}

void TaiXiuStreaks::record(const PlayedRound& round, qint64 unixTime)
{
    QHash<QString, Run>& runs = m_runs[tagOf(unixTime)];
    for (const Play& play : round.plays) {
        const Money staked = play.stake() - play.refund;
        if (staked <= 0)
            continue;
        Run& run = runs[play.userId.isEmpty() ? play.displayName : play.userId];
        run.displayName = play.displayName;
        if (play.win > 0) {
            run.losses = 0;
            run.stakedLosing = 0;
            ++run.wins;
            run.stakedWinning += staked;
            if (run.wins > run.bestWins)
                run.bestWins = run.wins, run.bestWinsStake = run.stakedWinning;
        } else {
            run.wins = 0;
            run.stakedWinning = 0;
            ++run.losses;
            run.stakedLosing += staked;
            if (run.losses > run.bestLosses)
                run.bestLosses = run.losses, run.bestLossesStake = run.stakedLosing;
        }
    }
}

QList<TXM20_Response> TaiXiuStreaks::list(const QString& tag, int type) const
{
    QList<TXM20_Response> rows;
    for (auto each = m_runs.value(tag).cbegin(); each != m_runs.value(tag).cend(); ++each) {
        const Run& run = each.value();
        if ((type == 0 ? run.bestWins : run.bestLosses) > 0) {
            rows.append({.tag = tag,
                         .type = type,
                         .userId = each.key(),
                         .displayName = run.displayName,
                         .totalBetWin = run.bestWinsStake,
                         .totalBetLose = run.bestLossesStake,
                         .topWin = run.bestWins,
                         .topLose = run.bestLosses});
        }
    }
    const auto length = [type](const TXM20_Response& row) { return type == 0 ? row.topWin : row.topLose; };
    std::ranges::stable_sort(rows, std::greater(), length);
    rows.resize(std::min<qsizetype>(rows.size(), listLength));
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].index = i;
        rows[i].reward = i < int(std::size(prizes)) ? prizes[i] : 0;
    }
    return rows;
}

} // namespace sandbox
