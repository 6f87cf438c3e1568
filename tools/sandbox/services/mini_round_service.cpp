/*
 * Runs the endless cycle of betting and result phases that several small door-betting games can
 * share. startRound opens betting and finishRound closes it, settles and logs; each schedules the
 * other through enterPhase. All bets, from players and bots, end up in m_stakes, from which
 * totals, counts and payouts are computed afresh each time. The game itself supplies the result
 * through settle and can use payOut to pay the bettors. Stakes leave the balance when the bet is
 * placed, so payouts are credited in full.
 */
#include "sandbox/services/mini_round_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/play_log.h"

namespace sandbox {
namespace {

constexpr double botInterval = 0.9;

} // namespace

// Members are initialised in the order of their declaration, so m_game has to be declared before
// m_round, which reads from it.
MiniRoundService::MiniRoundService(Sandbox& sandbox, Game game)
    : Service(sandbox), seconds(game.seconds), m_game(std::move(game)), m_round(m_game.roundsBefore)
{
    // The game's code names both the service and the audience, so joining is just adding it to the
    // connection's rooms.
    const QString room = m_game.code;
    sandbox.game.on<mini_round::JoinRequest>(room, 1, [this, room](const Call& call, const mini_round::JoinRequest&) {
        call.connection->rooms.insert(room);
        call.reply(state(call.connection->account));
    });
    sandbox.game.on<mini_round::LeaveRequest>(room, 2, [room](const Call& call, const mini_round::LeaveRequest&) {
        call.connection->rooms.remove(room);
        call.reply(EmptyResponse());
    });
    sandbox.game.onPlayer<mini_round::BetRequest>(room, 5, std::bind_front(&MiniRoundService::bet, this));
    // This timer runs for good and skips its turn outside the betting phase, so phases need not
    // start or stop it.
    sandbox.time.every(botInterval, [this] {
        if (botsPlay && m_isBetting)
            letBotBet();
    });
}

// Sets the end of the phase and calls next when it is reached. The serial makes older timers
// harmless: if a phase with serial 7 is replaced by one with serial 8, the timer of 7 still fires
// but finds a different number and does nothing.
void MiniRoundService::enterPhase(double seconds, void (MiniRoundService::*next)())
{
    m_phaseEndsAt = sandbox.time.milliseconds() + qint64(seconds * 1000);
    const int serial = ++m_serial;
    sandbox.time.after(seconds, [this, serial, next] {
        if (serial == m_serial)
            (this->*next)();
    });
}

void MiniRoundService::startRound()
{
    ++m_round;
    // Cleared here and not when the round ends, so a player who joins during the result phase
    // still sees that round's bets.
    m_stakes.clear();
    m_isBetting = true;
    enterPhase(seconds.bet, &MiniRoundService::finishRound);
    mini_round::Start start{.mid = roundId(), .pt = qint64(seconds.bet * 1000)};
    // Runs before the push, so that a game can complete the message first.
    roundStarted(start);
    sandbox.game.push(m_game.code, 3, start, m_game.code);
}

void MiniRoundService::finishRound()
{
    // Closed before settling, so no stake can come in that the result does not cover.
    m_isBetting = false;
    sandbox.service<PlayLog>().record(settle());
    enterPhase(seconds.afterResult, &MiniRoundService::startRound);
}

// A null account means everyone, bots included. With an account only its own stakes match, since
// those of bots have none.
Money MiniRoundService::stakedOn(int door, const Account* account) const
{
    Money sum = 0;
    for (const Stake& stake : m_stakes)
        sum += stake.door == door && (!account || stake.account == account) ? stake.amount : 0;
    return sum;
}

// Pays each real bettor once per door on the sum staked there, not per single bet. The balance
// changes once, after all doors.
void MiniRoundService::payOut(PlayedRound& round, const std::function<Payout(int door, Money staked)>& payout)
{
    QList<Account*> bettors;
    // Collects each account once, however often it has bet. Bots have no account and are left out.
    for (const Stake& stake : m_stakes) {
        if (stake.account && !bettors.contains(stake.account))
            bettors.append(stake.account);
    }
    for (Account* account : bettors) {
        QStringList wins;
        Money staked = 0;
        Money paid = 0;
        Money jackpot = 0;
        for (int door = 1; door <= m_game.doors; ++door) {
            const Money onDoor = stakedOn(door, account);
            const Payout pay = onDoor > 0 ? payout(door, onDoor) : Payout{};
            // Doors without a stake appear only if the game asks for them, as in "1:0|2:1980|3:0"
            // instead of "2:1980" for a bet on door 2.
            if (onDoor > 0 || m_game.winsOnEveryDoor)
                wins.append(QString("%1:%2").arg(door).arg(pay.win));
            if (onDoor == 0)
                continue;
            staked += onDoor;
            paid += pay.win + pay.jackpot;
            jackpot += pay.jackpot;
            // The log holds the net result, the balance the gross one. A stake of 1,000 that pays
            // 1,980 is logged as 980, but 1,980 is credited because the stake was already taken.
            round.plays.append({.userId = account->user.userId,
                                .displayName = account->user.displayName,
                                .bets = {{door, onDoor}},
                                .win = pay.win + pay.jackpot - onDoor,
                                .jackpot = pay.jackpot,
                                .resultText = pay.resultText});
        }
        account->user.m += paid;
        const mini_round::OwnWins own{
            .current_bet = staked, .win_value = paid, .money = account->user.m, .result_info = wins.join(u'|')};
        // A player who has bet is told even after he has left the game.
        for (Connection* connection : sandbox.game.connections()) {
            if (connection->account == account)
                tell(*connection, own, jackpot);
        }
    }
}

// Lists the doors from 1 up, as in "1:500|2:0|3:200".
QString MiniRoundService::perDoor(const std::function<Money(int door)>& value) const
{
    QStringList items;
    for (int door = 1; door <= m_game.doors; ++door)
        items.append(QString("%1:%2").arg(door).arg(value(door)));
    return items.join(u'|');
}

mini_round::State MiniRoundService::state(const Account* account) const
{
    // Kept at zero or above, for a request that comes just as the phase runs out.
    const qint64 left = std::max<qint64>(m_phaseEndsAt - sandbox.time.milliseconds(), 0);
    // A viewer without an account gets explicit zeros for the own bets, because cells(nullptr)
    // would return everybody's totals. current_time is in whole seconds, unlike the two durations
    // in milliseconds: 4,700 left gives 4.
    mini_round::State state{.match_id = roundId(),
                            .play_time = int(seconds.bet * 1000),
                            .end_time = int(seconds.afterResult * 1000),
                            .current_time = left / 1000,
                            .game_state = m_isBetting ? 1 : 0,
                            .total_bet_cell = cells(),
                            .total_user_bet_cell = counts(),
                            .total_self_bet_cell = account ? cells(account) : perDoor([](int) { return 0; })};
    describe(state);
    return state;
}

QString MiniRoundService::cells(const Account* account) const
{
    return perDoor([&](int door) { return stakedOn(door, account); });
}

QString MiniRoundService::counts() const
{
    // Counts stakes, not people: two bets by one player on the same door count as two.
    return perDoor([&](int door) { return Money(std::ranges::count(m_stakes, door, &Stake::door)); });
}

void MiniRoundService::bet(const Call& call, Account& account, const mini_round::BetRequest& request)
{
    if (!m_isBetting)
        return call.fail(GameServer::refused, "Betting is closed");
    // The amount must be positive, as a negative one would pass the balance check below and then
    // raise the balance.
    if (request.betType < 1 || request.betType > m_game.doors || request.betValue <= 0)
        return call.fail(GameServer::refused, "That is not a valid bet");
    if (request.betValue > account.user.m)
        return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    account.user.m -= request.betValue;
    // Placed before the reply is built, so the totals in it already include this bet.
    place({&account, account.user.displayName, request.betType, request.betValue});
    call.reply(mini_round::OwnBet{.user_id = account.user.userId,
                                  .bet_value = request.betValue,
                                  .money = account.user.m,
                                  .bet_type = QString::number(request.betType),
                                  .total_bet_cell = cells(),
                                  .total_user_bet_cell = counts(),
                                  .total_self_bet_cell = cells(&account)});
    const mini_round::OtherBet other{.user_id = account.user.userId,
                                     .bet_value = request.betValue,
                                     .bet_type = QString::number(request.betType),
                                     .total_bet_cell = cells(),
                                     .total_user_bet_cell = counts()};
    // The sender is skipped, having just received the same bet as OwnBet with his balance.
    for (Connection* connection : sandbox.game.connections(m_game.code)) {
        if (connection != call.connection)
            connection->push(m_game.code, 6, other);
    }
}

// The one way into m_stakes for players and bots alike. The stake is appended before staked is
// called, so totals read there include it.
void MiniRoundService::place(const Stake& stake)
{
    m_stakes.append(stake);
    staked(stake);
}

void MiniRoundService::placeBotBet(int door, Money amount)
{
    const QString name = botNames[sandbox.random.between(0, int(botNames.size()) - 1)];
    // The null account marks a bot: no balance is charged, and payOut passes it over.
    place({nullptr, name, door, amount});
    // The same message as for a player's bet, with the bot's name as the user id, sent to the
    // whole audience since no sender has to be left out.
    sandbox.game.push(m_game.code, 6,
                      mini_round::OtherBet{.user_id = name,
                                           .bet_value = amount,
                                           .bet_type = QString::number(door),
                                           .total_bet_cell = cells(),
                                           .total_user_bet_cell = counts()},
                      m_game.code);
}

} // namespace sandbox
