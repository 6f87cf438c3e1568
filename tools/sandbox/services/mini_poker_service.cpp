/*
 * Plays one complete poker round per request, with no shared timeline. bet checks the stake, takes
 * it, completes a five-card hand, pays by its class, and logs and answers in the same call. The
 * bet level, an index into betValues, also selects the pot and its seed, so these lists must keep
 * the same order and length. Only main-currency plays feed or win a pot; the second currency gets
 * a fixed multiple instead.
 */
#include "sandbox/services/mini_poker_service.h"

#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"

namespace sandbox {
namespace {

// One seed per entry of betValues: 98,040 belongs to bets of 1,000, and the others grow in step
// with the bet.
constexpr Money potSeed[] = {98'040, 980'400, 9'804'000};
constexpr int potSharePercent = 2; // of every main-currency stake

} // namespace

MiniPokerService::MiniPokerService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.on<EmptyRequest>("pkm", 0, [this](const Call& call, EmptyRequest) { enter(call); });
    sandbox.game.on<PKM99_Request>("pkm", 99, [this](const Call& call, PKM99_Request) { enter(call); });
    sandbox.game.onPlayer<PKM3_Request>("pkm", 3, std::bind_front(&MiniPokerService::bet, this));
}

// Both rooms offer the same bets and a single idle step; only the id and the currency differ.
PKMInfo MiniPokerService::room(int roomId, int moneyType) const
{
    return {.betValues = betValues,
            .steps = {{"IDLE", 0, 0, 0, 0}},
            .currentStep = 0,
            .roomId = roomId,
            .moneyType = moneyType};
}

void MiniPokerService::enter(const Call& call)
{
    // Sent before the connection is checked, so a call without one is still answered but joins no
    // audience.
    call.reply(PKM0_Response{room(mainRoom, MoneyType::Main), room(secondRoom, MoneyType::Second)});
    // Plays are open at once: each is a round of its own.
    if (!call.connection)
        return;
    call.connection->rooms.insert(audience);
    call.connection->push("pkm", 2, PKM2_Push{{"IDLE", 0, 0, 0}, secondRoom, 0, QString::number(m_round)});
}

void MiniPokerService::bet(const Call& call, Account& account, const PKM3_Request& request)
{
    // An unknown bet gives -1, which the check below refuses. After it, level is a valid index for
    // potSeed.
    const qsizetype level = betValues.indexOf(request.bet);
    const bool isMain = request.moneyType == MoneyType::Main;
    if ((request.roomId != mainRoom && request.roomId != secondRoom) || level < 0 ||
        (!isMain && request.moneyType != MoneyType::Second))
        return call.fail(GameServer::refused, "That bet is not on the table");
    // A reference into the account, so the stake and the win are written straight to the balance
    // of the requested currency.
    Money& balance = account.balance(request.moneyType);
    if (balance < request.bet)
        return call.fail(3, "Not enough money for this bet");

    balance -= request.bet;
    // Recorded between stake and win, so the client can show the deduction first.
    const Money moneyAfterBet = balance;
    Deck deck(sandbox.random);
    // The exchange empties nextHand, so a fixed hand serves one play. It is cut to five cards, and
    // a shorter one is filled up from the deck.
    QList<Card> hand = std::exchange(nextHand, {}).mid(0, 5);
    // Removed before drawing, so that no fixed card can be drawn a second time.
    deck.remove(hand);
    while (hand.size() < 5)
        hand.append(deck.draw());
    const HandClass handClass = classOf(hand);

    SLOPot_Response& pot = sandbox.service<PotService>().change("pkm");
    // pays is indexed by HandClass, so its order must follow that enum. The multiple includes the
    // stake: at 1 a bet of 5,000 just comes back, at 3 it returns 15,000.
    Money win = request.bet * pays[int(handClass)];
    Money jackpot = 0;
    if (isMain) {
        // The share goes in before the pot can be won, so the winner's own stake counts. A bet of
        // 1,000 adds 20: a pot at its seed pays 98,060 and returns to 98,040.
        pot.money[level] += request.bet * potSharePercent / 100;
        if (handClass == HandClass::RoyalFlush) {
            jackpot = std::exchange(pot.money[level], potSeed[level]);
            sandbox.service<PotService>().announceJackpot(account.user.displayName, "Mini Poker", jackpot);
        }
    } else if (handClass == HandClass::RoyalFlush) {
        // There is no pot in this currency, so the top hand pays five times a straight flush: 200
        // * 5 = 1,000 times the stake.
        win = request.bet * pays[int(HandClass::StraightFlush)] * 5;
    }
    balance += win + jackpot;

    const QString roundId = QString::number(++m_round);
    // The stake is logged under its bet level, and the pot is kept apart from win.
    sandbox.service<PlayLog>().record({.gameId = "PKM",
                                       .roundId = roundId,
                                       .moneyType = request.moneyType,
                                       .cards = {wireTexts(hand)},
                                       .resultText = historyText(hand),
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = {{int(level), request.bet}},
                                                  .win = win,
                                                  .jackpot = jackpot}}});
    call.reply(PKM3_Response{
        .user = UserResult{account.user.userId, account.user.displayName, account.user.m, account.user.mk},
        .userReceived = win + jackpot,
        .cards = wireTexts(hand),
        .moneyType = request.moneyType,
        .result = int(handClass),
        .moneyAfterBet = moneyAfterBet,
        .payHu = jackpot});
}

} // namespace sandbox
