/*
 * Runs the dice room as an endless cycle of timed steps: idle, betting, payout, then idle again
 * with the next round number. Each step schedules the one after it on the sandbox's clock, so no
 * outside caller drives the game. Bets of players and bots go through one method into a shared
 * list, which gives the totals shown and is settled and emptied at payout. A player's stake leaves
 * the balance when the bet is placed, and a win, stake included, is added at payout. The throws
 * and the play log outlast the round and feed the strip and the player's history.
 */
#include "sandbox/services/bau_tom_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/room_service.h"

namespace sandbox {
namespace {

// Must stay at or above the 20 throws that a player entering the room is sent.
constexpr int keptThrows = 30;
// Must be at least 1, because entering the room reads the last throw without checking that there
// is one.
constexpr int roundsPlayedBefore = 20;
// In seconds: a betting step of 25 seconds sees about 31 bot bets.
constexpr double botInterval = 0.8;
constexpr Money minimumBet = 100;

} // namespace

namespace bau_tom {

// For the dice 2, 2, 5 a stake of 1000 brings back 2 * 1000 + 1000 = 3000 on face 2, 2000 on face
// 5 and 0 on face 1.
Money payout(const QList<int>& dice, int face, Money stake)
{
    const auto shown = Money(std::ranges::count(dice, face));
    return shown > 0 ? shown * stake + stake : 0;
}

} // namespace bau_tom

BauTomService::BauTomService(Sandbox& sandbox) : Service(sandbox)
{
    // Entering needs no login, so enter must cope with a connection that has no account; betting
    // and history are given one.
    sandbox.game.on<TXM0_Request>("bcc", 0, [this](const Call& call, const TXM0_Request&) { enter(call); });
    sandbox.game.onPlayer<TXM3_Request>("bcc", 3, std::bind_front(&BauTomService::bet, this));
    sandbox.game.onPlayer<bcc::BCCMoneyHistoryRequest>("bcc", 4, std::bind_front(&BauTomService::history, this));
    sandbox.service<RoomService>().onLeave.add(this, [](Connection* connection, int roomId) {
        if (connection && roomId == bcc::roomId)
            connection->rooms.remove(audience);
    });

    // So that the strip and the rankings have something to show from the start.
    for (int i = 0; i < roundsPlayedBefore; ++i, ++m_round) {
        // No step has begun yet, so payOut settles these rounds at once and schedules nothing.
        for (int bets = 0; bets < 5; ++bets)
            letBotsBet();
        payOut();
    }
    // The timer runs through all steps, so the step is checked at each tick.
    sandbox.time.every(botInterval, [this] {
        if (botsPlay && stepIndex() == bcc::Step::betting)
            letBotsBet();
    });
    beginRound();
}

void BauTomService::placeBotBet(int slotId, Money amount)
{
    place({nullptr, botNames[sandbox.random.between(0, int(botNames.size()) - 1)], slotId, amount});
}

// The length is read when the step starts, so a changed duration leaves the running step alone.
// The next method is called once, when the length has passed.
void BauTomService::beginStep(const char* state, double length, void (BauTomService::*next)())
{
    m_clock.begin(state, length, sandbox.time.milliseconds());
    sandbox.time.after(length, std::bind_front(next, this));
    sandbox.game.push("bcc", 2, TXM2_Push{m_clock.step, bcc::roomId, 0, roundId()}, audience);
}

void BauTomService::beginRound()
{
    ++m_round;
    m_clock.newRound();
    beginStep(TXMState::Idle, seconds.idle, &BauTomService::openBets);
}

void BauTomService::openBets()
{
    beginStep(TXMState::Bet, seconds.bet, &BauTomService::payOut);
}

// Settles the round. It serves both the live cycle and the rounds played in the constructor, and
// only the live cycle starts the pay step and through it the next round.
void BauTomService::payOut()
{
    const bool isLive = !m_clock.step.state.isEmpty();
    if (isLive)
        beginStep(TXMState::Pay, seconds.pay, &BauTomService::beginRound);
    const QList<int> dice = throwDice();

    // One play per participant gathers all their bets. Bots have an empty user id, so the name
    // keeps them apart, and two bets under one bot name in a round merge into one play.
    QMap<QString, Play> plays;
    for (const Bet& bet : m_bets) {
        const Money win = bau_tom::payout(dice, bet.slotId, bet.amount);
        const QString userId = bet.account ? bet.account->user.userId : QString();
        if (bet.account)
            bet.account->user.m += win;
        Play& play = plays[userId + bet.name];
        play.userId = userId;
        play.displayName = bet.name;
        play.bets.append({bet.slotId, bet.amount});
        play.win += win;
    }
    sandbox.service<PlayLog>().record({.gameId = "BCC",
                                       .roundId = roundId(),
                                       .moneyType = MoneyType::Main,
                                       .results = dice,
                                       .plays = plays.values()});

    // Balances are already credited here, so the money pushed includes the win.
    for (Connection* connection : sandbox.game.connections()) {
        // A player who has bet is told even before entering again after a resume.
        const Account* account = connection->account;
        if (connection->rooms.contains(audience) || (account && std::ranges::count(m_bets, account, &Bet::account)))
            pushPayout(dice, *connection);
    }
    // Must come after the pushes, which work out each player's wins from these bets.
    m_bets.clear();
}

QList<int> BauTomService::throwDice()
{
    // Set dice beyond the needed count are dropped and missing ones are thrown at random. They
    // serve one throw only.
    QList<int> dice = nextDice.mid(0, bcc::diceCount);
    nextDice.clear();
    while (dice.size() < bcc::diceCount)
        dice.append(sandbox.random.between(0, bcc::faces - 1));
    m_throws.append(dice);
    if (m_throws.size() > keptThrows)
        m_throws.removeFirst();
    return dice;
}

void BauTomService::pushPayout(const QList<int>& dice, Connection& connection)
{
    bcc::BauTomResult push{.wait = qint64(seconds.pay * 1000), .result = dice};
    if (const Account* account = connection.account) {
        push.userId = account->user.userId;
        push.money = account->user.m;
        push.moneyK = account->user.mk;
        QList<bcc::BCCSlotWin> wins;
        // Stakes on a face are summed before the payout, which gives the same as paying each bet:
        // 1000 and 2000 on a face shown once give 6000 either way. A connection without an account
        // gets the dice alone.
        for (int face = 0; face < bcc::faces; ++face) {
            const Money stake = total(face, account);
            if (stake <= 0)
                continue;
            const Money win = bau_tom::payout(dice, face, stake);
            wins.append({face, win});
            push.win += win;
        }
        push.slotWins = wins;
    }
    connection.push("bcc", 5, push);
}

void BauTomService::enter(const Call& call)
{
    call.connection->rooms.insert(audience);
    const Account* account = call.connection->account;
    bcc::RoomInfo reply{.roomId = bcc::roomId,
                        .roundId = roundId(),
                        .timeStep = m_clock.at(sandbox.time.milliseconds()),
                        .result = m_throws.last(),
                        .betValues = betValues,
                        .histories = m_throws.mid(std::max(qsizetype(0), m_throws.size() - 20))};
    // The player's own total must not be asked for without an account, since a null account means
    // everybody's bets.
    for (int face = 0; face < bcc::faces; ++face)
        reply.slots_.append(
            {QString::number(face), "", count(face), total(face), account ? total(face, account) : 0, face});
    call.reply(reply);
}

void BauTomService::bet(const Call& call, Account& account, const TXM3_Request& request)
{
    // All checks come before the balance is touched, so a refused bet costs nothing. The minimum
    // also keeps out zero and negative bets.
    if (stepIndex() != bcc::Step::betting)
        return call.fail(GameServer::refused, "Betting is closed");
    if (request.bet < minimumBet || !bcc::isFace(request.slotId))
        return call.fail(GameServer::refused, "That is not a valid bet");
    if (request.bet > account.user.m)
        return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    // Taken now and not at payout, so that further bets in the round are checked against what is
    // left.
    account.user.m -= request.bet;
    TXM3_Response reply = place({&account, account.user.displayName, request.slotId, request.bet});
    reply.cash = account.user.m;
    call.reply(reply);
}

// Offset and limit count single bets, not rounds. With offset 2 and limit 2, a round of three bets
// followed by one of two gives the third bet of the first and the first bet of the second.
void BauTomService::history(const Call& call, Account& account, const bcc::BCCMoneyHistoryRequest& request)
{
    bcc::BCCMoneyHistoryResponse reply{.offset = request.offset};
    int skipped = 0;
    for (const auto& [round, play] : sandbox.service<PlayLog>().playsOf(account.user.userId, "BCC")) {
        for (const MyBet& each : play.bets) {
            if (reply.result.size() >= request.limit)
                return call.reply(reply);
            if (skipped++ < request.offset)
                continue;
            // The log keeps one win for the whole play, so each bet's share is worked out again
            // from the round's dice.
            reply.result.append({round.roundId, account.user.userId, each.slotId, each.bet,
                                 bau_tom::payout(round.results, each.slotId, each.bet), round.time, round.results});
        }
    }
    call.reply(reply);
}

// Tells everybody in the room but the player, who gets a reply.
TXM3_Response BauTomService::place(const Bet& bet)
{
    // Added first, so that the totals and the count sent below include this bet.
    m_bets.append(bet);
    const TXM3_Response placed{.userId = bet.account ? bet.account->user.userId : bet.name,
                               .userName = bet.name,
                               .slotId = bet.slotId,
                               .bet = bet.amount,
                               .totalUserInSlotBet = bet.account ? total(bet.slotId, bet.account) : bet.amount,
                               .totalBet = total(bet.slotId),
                               .roomId = bcc::roomId,
                               .userBetCount = count(bet.slotId)};
    // A bot's bet goes to the whole room; a player's bet skips the connections of that account.
    for (Connection* connection : sandbox.game.connections(audience)) {
        if (!bet.account || connection->account != bet.account)
            connection->push("bcc", 3, placed);
    }
    return placed;
}

void BauTomService::letBotsBet()
{
    const int slotId = sandbox.random.between(0, bcc::faces - 1);
    placeBotBet(slotId, 1'000 * sandbox.random.between(1, 50));
}

// Without an account it sums the bets of everybody, bots included.
Money BauTomService::total(int slotId, const Account* account) const
{
    Money sum = 0;
    for (const Bet& bet : m_bets) {
        if (bet.slotId == slotId && (!account || bet.account == account))
            sum += bet.amount;
    }
    return sum;
}

// Counts bets, not people: two bets by one player on a face count as two.
int BauTomService::count(int slotId) const
{
    return int(std::ranges::count(m_bets, slotId, &Bet::slotId));
}

} // namespace sandbox
