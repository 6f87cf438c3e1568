/*
 * Plays the dice rounds of both rooms on the timeline of TwoRoomService, whose hooks it overrides.
 * playOut throws for each room through play, which settles the bets, moves the jackpot and streaks
 * on, logs the round and fires onRoundPlayed; then pushPayout tells each connection its own
 * result. Bets stay in the room until roundBegun, because the payout still reads their totals. The
 * jackpot and the streak lists follow the main room alone, while the players' streaks count both.
 */
#include "sandbox/services/tai_xiu_service.h"

#include "sandbox/services/pot_service.h"

namespace sandbox {
namespace {

constexpr Money smallestJackpot = 5'000'000;
constexpr int keptRounds = 120;
// enter reads the last 20 rounds of a room without checking how many there are, so this must not
// go below 20.
constexpr int roundsPlayedBefore = 100;

} // namespace

TaiXiuService::TaiXiuService(Sandbox& sandbox)
    : TwoRoomService(sandbox, {.code = audience,
                               .mainRoomId = TXMRoomId::Kim,
                               .secondRoomId = TXMRoomId::KimKhoa,
                               .roundsBefore = 204'000,
                               .seconds = {.newRound = 4, .bet = 30, .balance = 3, .pay = 14}}),
      m_jackpot(smallestJackpot)
{
    sandbox.game.on<EmptyRequest>("txm", 7,
                                  [this](const Call& call, EmptyRequest) { call.reply(room(TXMRoomId::Kim).rounds); });
    sandbox.game.on<TXM20_Request>("txm", 20, [this](const Call& call, const TXM20_Request& request) {
        call.reply(m_streakLists.list(request.tag, request.type));
    });

    // So that the strip, the details and the graphs have something to show from the start.
    for (int i = 0; i < roundsPlayedBefore; ++i, ++m_round) {
        // These rounds go through play like real ones and so also fill the play log, the streak
        // lists and the jackpot. Handlers added after construction do not hear of them.
        for (int bets = 0; bets < 5; ++bets)
            letBotsBet();
        for (TaiXiuRoom& each : m_rooms) {
            play(each);
            // The timeline is not running yet, so roundBegun does not clear these bets; left here,
            // they would be settled again in the next round.
            each.bets.clear();
        }
    }
    startRounds();
}

void TaiXiuService::roundBegun()
{
    for (TaiXiuRoom& each : m_rooms)
        each.bets.clear();
}

void TaiXiuService::playOut()
{
    for (TaiXiuRoom& each : m_rooms) {
        const PlayedRound round = play(each);
        for (Connection* connection : toldOfPayout(each))
            pushPayout(each, round, *connection);
    }
    // Cleared after both rooms have played, so a fixed throw serves both. Otherwise each room
    // throws its own dice.
    nextDice.clear();
}

PlayedRound TaiXiuService::play(TaiXiuRoom& room)
{
    QList<int> dice = nextDice;
    // Fixed dice may be fewer than three; the rest are thrown.
    while (dice.size() < 3)
        dice.append(sandbox.random.between(1, 6));
    // Must come before updateJackpot, which compares the last two entries.
    room.rounds.append({roundId(), dice});
    if (room.rounds.size() > keptRounds)
        room.rounds.removeFirst();

    PlayedRound round{.gameId = "TXM",
                      .roundId = roundId(),
                      .moneyType = room.moneyType,
                      .results = dice,
                      .plays = room.settle(winningSide(dice))};
    // Runs before the round is logged, because updateJackpot marks the winner's jackpot in these
    // plays.
    if (room.moneyType == MoneyType::Main) {
        updateJackpot(room, round.plays);
        m_streakLists.record(round, sandbox.time.unixTime());
    }
    for (const Play& each : round.plays) {
        // Bots have no streak, and a play whose stake came back whole neither extends nor breaks
        // one.
        if (each.userId.isEmpty() || each.stake() == each.refund)
            continue;
        Streak& streak = m_streaks[each.userId];
        streak = each.win > 0 ? Streak{streak.wins + 1, 0} : Streak{0, streak.losses + 1};
    }
    sandbox.service<PlayLog>().record(round);
    onRoundPlayed.fire(round);
    return round;
}

void TaiXiuService::updateJackpot(const TaiXiuRoom& room, QList<Play>& plays)
{
    const int side = winningSide(room.rounds.last().result);
    const bool continuesRun = room.rounds.size() > 1 && winningSide(room.rounds[room.rounds.size() - 2].result) == side;
    // The run counts 1 to 7 and starts over: after a seventh round on one side, an eighth gives 7
    // % 7 + 1 = 1.
    m_run = continuesRun ? m_run % jackpotRun + 1 : 1;
    // Refunds are already out of the total, so matched stakes of 80,000 a side add 800.
    m_jackpot += room.total(side) / 100; // paid in by the house, so the odds stay even

    const auto winner = std::ranges::max_element(plays, {}, &Play::win);
    // If nobody won anything, the jackpot stays and isJackpotDue remains set for the next round of
    // the main room.
    if ((m_run == jackpotRun || isJackpotDue) && winner != plays.end() && winner->win > 0) {
        isJackpotDue = false;
        winner->jackpot = m_jackpot;
        // A bot can be the winner; it has no account, so no balance is credited.
        if (Account* account = sandbox.accounts.byUserId(winner->userId))
            account->user.m += m_jackpot;
        // Hands the old amount to the listeners and resets the jackpot in one step, so the pot
        // filled below already shows the new start.
        onJackpotWon.fire(*winner, std::exchange(m_jackpot, smallestJackpot));
    }
    sandbox.service<PotService>().change("TXM").money.fill(m_jackpot);
}

void TaiXiuService::describeJackpot(auto& message, const Account* account) const
{
    // A visitor without an account, or a player with no rounds yet, gets zeros, and value adds no
    // entry to the hash.
    const Streak streak = account ? m_streaks.value(account->user.userId) : Streak();
    message.jp = m_jackpot;
    message.stringJp = m_run;
    message.jpProgress = float(m_run) / jackpotRun;
    message.topWin = streak.wins;
    message.topLose = streak.losses;
}

void TaiXiuService::pushPayout(const TaiXiuRoom& room, const PlayedRound& round, Connection& connection)
{
    TXM5_Push push{.result = round.results,
                   .bigOrSmall = winningSide(round.results),
                   .roomId = room.roomId,
                   .roundId = round.roundId,
                   .tai = room.total(TXMSide::Big),
                   .xiu = room.total(TXMSide::Small)};
    describeJackpot(push, connection.account);
    if (const Account* account = connection.account) {
        const User& user = account->user;
        push.user = {user.userId, user.displayName, user.m, user.mk};
        if (const auto own = std::ranges::find(round.plays, user.userId, &Play::userId); own != round.plays.end()) {
            // The refund is shown at once, so its balance must not give the win away.
            Account refunded = *account;
            // Works on a copy, so the real balance is untouched. With 1180 after a win of 160 and
            // a refund of 20, the refund shows 1020.
            refunded.balance(room.moneyType) -= own->win;
            push.winMoney = own->win;
            push.refund = {refunded.user, own->refund, room.roomId};
        }
    }
    connection.push("txm", 5, push);
}

void TaiXiuService::enter(const Call& call, int roomId)
{
    TXM0_Response reply = entered(call, roomId);
    const TaiXiuRoom& shown = room(roomId);
    reply.result = shown.rounds.last().result;
    for (const TXMHistory& round : shown.rounds.last(20))
        reply.history.append({round.roundId, winningSide(round.result)});
    describeJackpot(reply, call.connection->account);
    call.reply(reply);

    // A client enters only the main room, and could not bet in the other before its next step.
    if (roomId == TXMRoomId::Kim && step() == TXMState::Bet)
        call.connection->push("txm", 2,
                              TXM2_Push{m_clock.at(sandbox.time.milliseconds()), TXMRoomId::KimKhoa, 0, roundId()});
}

} // namespace sandbox
