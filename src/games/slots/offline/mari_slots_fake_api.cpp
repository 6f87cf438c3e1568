/*
 * Answers the fruit machine from local random draws. It holds no state and stores no coins: the
 * purse comes in as a number, and the reply carries what it would be after the win, for the caller
 * to apply.
 */
#include "games/slots/offline/mari_slots_fake_api.h"

#include "engine/random.h"
#include "games/slots/fruit/fruit_rules.h"

namespace offline {

XES0_Response MariSlotsFakeAPI::enter(const QList<Money>& creditPrices) const
{
    XES0_Response room{.fixBar = 0,
                       .fixApple = paysTimes,
                       .bigMultiple = {paysTimes, paysTimes, paysTimes},
                       .smallMultiple = {paysTimes, paysTimes, paysTimes},
                       .roomId = 1};
    // At most three prices are taken, each clamped because the room holds them as int.
    for (Money price : creditPrices.mid(0, 3))
        room.creditPrices.append(int(std::clamp<Money>(price, 0, std::numeric_limits<int>::max())));
    return room;
}

XES2_Response MariSlotsFakeAPI::play(const QList<Slot>& bets, Money purse, Money creditPrice) const
{
    Random& random = Random::Instance();
    XES2_Response round{.moneyAfterBet = purse};
    // One round in a hundred ends with result 0 and no user, so no bet wins.
    if (random.between(0, 99) == 0) {
        round.result = 0;
    } else {
        round.result = drawCells[random.between(0, int(drawCells.size()) - 1)];
        // Only the bet on the drawn cell's slot pays. The win is counted in credits and becomes
        // coins when multiplied by the credit price.
        const std::optional<Slot> bet = GetSlotWin(bets, GetSlotIndexWin(round.result));
        round.win = bet ? int(paysTimes * bet->credit) : 0;
        round.canDouble = round.win > 0;
        round.user = UserResult{.money = purse + creditPrice * round.win};
    }
    round.bigMultip = random.between(0, 2);
    round.smallMultip = random.between(0, 2);
    return round;
}

XES3_Response MariSlotsFakeAPI::doubleUp(int big, Money stake, Money purse, Money creditPrice) const
{
    XES3_Response reply{.value = Random::Instance().between(1, 12), .moneyAfterBet = purse};
    // Six values win for either choice: 7 to 12 for big, 1 to 6 otherwise. A win returns twice the
    // stake, already taken by the caller, so the gain is one stake.
    const bool won = big == 1 ? reply.value >= 7 : reply.value <= 6;
    reply.win = won ? 2 * stake : 0;
    reply.user = UserResult{.money = purse + creditPrice * reply.win};
    return reply;
}

int MariSlotsFakeAPI::GetSlotIndexWin(int cell)
{
    // Cells without a fruit map to slot 7 and Lucky to 8; other fruits use their enum number.
    const std::optional<fruit::Fruit> fruit = fruit::mariRing().fruitOf(cell);
    if (!fruit)
        return 7;
    return *fruit == fruit::Fruit::Lucky ? 8 : int(*fruit);
}

std::optional<Slot> MariSlotsFakeAPI::GetSlotWin(const QList<Slot>& bets, int slotId)
{
    // The first bet on the slot counts; a second one with the same id is not added.
    for (const Slot& bet : bets) {
        if (bet.slotId == slotId)
            return bet;
    }
    return std::nullopt;
}

} // namespace offline
