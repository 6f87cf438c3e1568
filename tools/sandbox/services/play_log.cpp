/*
 * Keeps each game's recent rounds, the players' own plays, winners' totals and jackpots, all fed
 * by record(). Lists grow at the front and are cut at the back, so the newest entry comes first
 * and old ones vanish. A game's log is created on first use, even by a query, and then already
 * holds made-up figures for the bots. Other services count progress from playsOf(), so the limits
 * here bound what they can count.
 */
#include "sandbox/services/play_log.h"

#include "sandbox/bots.h"

namespace sandbox {
namespace {

constexpr int keptRounds = 200;
constexpr int keptPlays = 100;
constexpr int rankingLength = 20;
constexpr int seededSpins = 24;
constexpr int secondsPerHour = 3600;

// Drops at most one item per call, which is enough as long as the list was within the limit
// before.
template <class List>
void prependWithin(List& list, typename List::value_type item, int limit)
{
    list.push_front(std::move(item));
    if (std::ssize(list) > limit)
        list.pop_back();
}

} // namespace

Money Play::stake() const
{
    Money sum = 0;
    for (const MyBet& bet : bets)
        sum += bet.bet;
    return sum;
}

QString Play::betType() const
{
    QStringList slotIds;
    for (const MyBet& bet : bets)
        slotIds << QString::number(bet.slotId);
    return slotIds.join(u'|');
}

// Takes lines counted from 0 and gives slot ids from 1. The remainder goes to the first line so
// that the bets add up to the stake: 100 on three lines becomes 34, 33 and 33. Without lines the
// result is empty, and the check avoids a division by zero.
QList<MyBet> Play::lineStakes(const QList<int>& lines, Money stake)
{
    QList<MyBet> bets;
    for (const int line : lines)
        bets.append({line + 1, stake / lines.size()});
    if (!bets.isEmpty())
        bets.first().bet += stake % lines.size();
    return bets;
}

PlayLog::PlayLog(Sandbox& sandbox) : Service(sandbox)
{
    seedHistory("SLO");
}

void PlayLog::record(PlayedRound round)
{
    if (round.time == 0)
        round.time = int(sandbox.time.unixTime());
    Game& log = game(round.gameId);
    // Stores a copy that still has its plays; the loop below empties only the local round.
    prependWithin(log.rounds, round, keptRounds);

    // Taking the plays out first keeps each player's entry from carrying the plays of everyone in
    // the round.
    for (const Play& play : std::exchange(round.plays, {})) {
        if (!play.userId.isEmpty())
            prependWithin(log.playsByUser[play.userId], {round, play}, keptPlays);
        // Totals and jackpots cover wins in main money only. Totals go by display name, so players
        // with the same name share one.
        if (play.win <= 0 || round.moneyType != MoneyType::Main)
            continue;
        Winner& total = log.totals[play.displayName];
        total = {play.displayName, total.amount + play.win, round.time};
        if (play.jackpot > 0)
            prependWithin(log.jackpots, {play.displayName, play.jackpot, round.time}, rankingLength);
    }
}

// Needs the money type besides the id to tell rounds apart. Null if there is no match, also once
// the round has dropped out of the log. Use the pointer before the next record(), which changes
// the list it leads into.
const PlayedRound* PlayLog::round(const QString& gameId, const QString& roundId, int moneyType) const
{
    for (const PlayedRound& each : game(gameId).rounds) {
        if (each.roundId == roundId && each.moneyType == moneyType)
            return &each;
    }
    return nullptr;
}

QList<PlayLog::OwnPlay> PlayLog::playsOf(const QString& userId, const QString& gameId) const
{
    return game(gameId).playsByUser.value(userId);
}

QList<Winner> PlayLog::topWinners(const QString& gameId) const
{
    QList<Winner> winners = game(gameId).totals.values();
    std::ranges::stable_sort(winners, std::greater(), &Winner::amount);
    return winners.mid(0, rankingLength);
}

QList<Winner> PlayLog::jackpots(const QString& gameId) const
{
    return game(gameId).jackpots;
}

PlayLog::Game& PlayLog::game(const QString& gameId) const
{
    // Upper case makes "slo" and "SLO" one log.
    const auto [entry, isNew] = m_games.try_emplace(gameId.toUpper());
    if (isNew) {
        // The same figures in every run, and without a draw that would change the games' dice.
        QRandomGenerator figures(quint32(qHash(entry->first, 0)));
        int time = int(sandbox.time.unixTime());
        for (const QString& bot : botNames) {
            // Each bot's win lies one to five hours before the previous one, which keeps the list
            // newest first.
            time -= figures.bounded(secondsPerHour, 5 * secondsPerHour);
            const Money jackpot = figures.bounded(100, 4000) * Money(1000);
            entry->second.jackpots.append({bot, jackpot, time});
            // The total includes the jackpot, so it cannot be smaller than it.
            entry->second.totals[bot] = {bot, jackpot + figures.bounded(2000) * Money(500), time};
        }
    }
    return entry->second;
}

// Gives the ready account a history of several pages.
void PlayLog::seedHistory(const QString& gameId)
{
    constexpr Money lineBet = 100;
    const User& user = sandbox.accounts.ready().user;
    // Recorded oldest first, since record() puts each at the front: spin 1 is 24 hours old and
    // spin 24 one hour. Spin 24 bets 100 on each of 5 lines and wins 2'400.
    for (int spin = 1; spin <= seededSpins; ++spin) {
        Play play{user.userId, user.displayName};
        for (int line = 1; line <= 1 + spin % 5; ++line)
            play.bets.append({line, lineBet});
        play.win = spin % 3 == 0 ? spin * lineBet : 0;
        record({.gameId = gameId,
                .roundId = QString::number(5000 + spin),
                .resultText = QString("%1-%2-%3").arg(1 + spin % 6).arg(1 + spin % 4).arg(1 + spin % 5),
                .plays = {play},
                .time = int(sandbox.time.unixTime()) - (seededSpins + 1 - spin) * secondsPerHour});
    }
}

// Shows the time at a fixed UTC+7, whatever the machine's zone: 0 gives "01/01/1970 07:00:00".
QString timeText(int unixTime)
{
    return QDateTime::fromSecsSinceEpoch(unixTime, Qt::OffsetFromUTC, 7 * secondsPerHour)
        .toString("dd/MM/yyyy HH:mm:ss");
}

} // namespace sandbox
