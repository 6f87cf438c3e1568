/*
 * Drives both rooms through one endless chain of timed steps: new round, bets, balance, pay, and
 * round again. Each step goes through beginStep(), which sets the clock, schedules the next step
 * and tells the rooms. Bets of players and bots meet in place(), which adds them to the room and
 * pushes them to those inside. A derived game must call startRounds() itself, because the chain
 * uses virtual methods that the base constructor cannot reach.
 */
#include "sandbox/services/two_room_service.h"

#include "sandbox/bots.h"

namespace sandbox {
namespace {

constexpr double botInterval = 0.8;

} // namespace

TwoRoomService::TwoRoomService(Sandbox& sandbox, Game game)
    : Service(sandbox),
      seconds(game.seconds),
      m_rooms{{{game.mainRoomId, MoneyType::Main}, {game.secondRoomId, MoneyType::Second}}},
      m_round(game.roundsBefore),
      m_code(game.code)
{
    for (const int type : {0, 99})
        sandbox.game.on<TXM0_Request>(m_code, type,
                                      [this](const Call& call, TXM0_Request request) { enter(call, request.roomId); });
    sandbox.game.onPlayer<TXM3_Request>(m_code, 3, std::bind_front(&TwoRoomService::bet, this));
}

void TwoRoomService::startRounds()
{
    // This timer is never stopped between rounds; the check of the step is what keeps bots from
    // betting outside the betting time.
    sandbox.time.every(botInterval, [this] {
        if (botsPlay && step() == TXMState::Bet)
            letBotsBet();
    });
    beginRound();
}

void TwoRoomService::placeBotBet(int roomId, int slotId, Money amount)
{
    place(room(roomId), {nullptr, botNames[sandbox.random.between(0, int(botNames.size()) - 1)], slotId, amount});
}

// The clock is set first, so that the push below carries the new step. The length is read as the
// step begins, and a later change to it leaves the running timer alone.
void TwoRoomService::beginStep(const char* state, double length, void (TwoRoomService::*next)())
{
    m_clock.begin(state, length, sandbox.time.milliseconds());
    sandbox.time.after(length, std::bind_front(next, this));
    if (m_clock.step.state == TXMState::Pay)
        return; // the payout itself says so
    for (const TaiXiuRoom& each : m_rooms)
        sandbox.game.push(m_code, 2, TXM2_Push{m_clock.step, each.roomId, 0, roundId()}, roomAudience(each.roomId));
}

void TwoRoomService::beginRound()
{
    // The number goes up before roundBegun() and the push, so both see the id of the new round.
    ++m_round;
    m_clock.newRound();
    roundBegun();
    beginStep(TXMState::NewRound, seconds.newRound, &TwoRoomService::openBets);
}

void TwoRoomService::openBets()
{
    beginStep(TXMState::Bet, seconds.bet, &TwoRoomService::closeBets);
}

void TwoRoomService::closeBets()
{
    beginStep(TXMState::Balance, seconds.balance, &TwoRoomService::payOut);
}

void TwoRoomService::payOut()
{
    // The step begins before the round is played out, so step() already says Pay and the time to
    // the next round is counted from here.
    beginStep(TXMState::Pay, seconds.pay, &TwoRoomService::beginRound);
    playOut();
}

TXM0_Response TwoRoomService::entered(const Call& call, int roomId)
{
    // From here on the client hears the pushes to this room.
    call.connection->rooms.insert(roomAudience(roomId));
    const TaiXiuRoom& shown = room(roomId);
    const Account* account = call.connection->account;
    // The big side is the first, as the dragon is.
    return {.totalBetBig = shown.total(0),
            .totalBetSmall = shown.total(1),
            .userBetBig = account ? shown.total(0, account) : 0,
            .userBetSmall = account ? shown.total(1, account) : 0,
            .bigCount = shown.count(0),
            .smallCount = shown.count(1),
            .step = m_clock.at(sandbox.time.milliseconds()),
            .roomId = shown.roomId,
            .roundId = roundId()};
}

QList<Connection*> TwoRoomService::toldOfPayout(const TaiXiuRoom& room) const
{
    QList<Connection*> told;
    for (Connection* connection : sandbox.game.connections()) {
        // A bot's bet has a null account, so without the null check a client with no account would
        // match it and be told.
        const Account* account = connection->account;
        if (connection->rooms.contains(roomAudience(room.roomId)) ||
            (account && std::ranges::count(room.bets, account, &TaiXiuRoom::Bet::account)))
            told.append(connection);
    }
    return told;
}

void TwoRoomService::bet(const Call& call, Account& account, const TXM3_Request& request)
{
    TaiXiuRoom& chosen = room(request.roomId);
    chosen.takeBet(call, account, request, step() == TXMState::Bet,
                   [&](const TaiXiuRoom::Bet& bet) { return place(chosen, bet); });
}

TXM3_Response TwoRoomService::place(TaiXiuRoom& room, const TaiXiuRoom::Bet& bet)
{
    const TXM3_Response placed = room.add(bet);
    for (Connection* connection : sandbox.game.connections(roomAudience(room.roomId))) {
        // The bettor's account is skipped on all its connections. A bot's bet goes to everybody;
        // without the first test, clients with no account would compare equal to its null account
        // and miss it.
        if (!bet.account || connection->account != bet.account)
            connection->push(m_code, 3, placed);
    }
    return placed;
}

void TwoRoomService::letBotsBet()
{
    // Both games' sides are 0 and 1.
    for (const TaiXiuRoom& each : m_rooms) {
        // Bots bet 10000 to 500000 in the main room and 1000 to 50000 in the second.
        const Money unit = each.moneyType == MoneyType::Main ? 10'000 : 1'000;
        const int slotId = sandbox.random.between(0, 1);
        placeBotBet(each.roomId, slotId, unit * sandbox.random.between(1, 50));
    }
}

} // namespace sandbox
