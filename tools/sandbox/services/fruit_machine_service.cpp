/*
 * Plays one round on a ring of cells: the bets are checked and paid for, a cell is drawn, and the
 * win in credits is turned into money for the balance. The base class seats the player and calls
 * play() once the seat has a credit price. The pending win and last round that play() leaves in
 * the seat serve the double-up and the reconnect reply.
 */
#include "sandbox/services/fruit_machine_service.h"

namespace sandbox {
namespace {

// Indexed by pot level, the place of the credit price in mainPrices; a seed is 500 times its
// price, so 100 gives 50,000.
constexpr Money potSeed[] = {50'000, 500'000, 5'000'000};
// Has to agree with the -1 entries of cellSlots and with the skip in play().
constexpr int luckyCells[] = {6, 18};

} // namespace

// Bar 0, Seven 1, Star 2, Watermelon 3, Bell 4, Mango 5, Orange 6, Apple 7.
const std::array<int, 24> FruitMachineService::cellSlots{0, 7, 7, 5, 3, 3, -1, 7, 6, 6, 4, 1,
                                                         1, 7, 5, 5, 2, 2, -1, 7, 4, 6, 4, 0};

FruitMachineService::FruitMachineService(Sandbox& sandbox)
    : FruitRoomService(
          sandbox,
          {.code = audience, .gameId = "XES", .mainRoom = mainRoom, .secondRoom = secondRoom, .roundsBefore = 52'000})
{
}

XES0_Response FruitMachineService::describe(const Seat& seat) const
{
    return {.creditPrice = int(seat.creditPrice),
            .creditPrices = pricesOf(seat.roomId),
            .fixBar = fixBar,
            .fixApple = fixApple,
            .bigMultiple = bigMultiple,
            .smallMultiple = smallMultiple,
            .roomId = seat.roomId,
            .moneyType = moneyTypeOf(seat.roomId)};
}

Money FruitMachineService::paysOf(int cell, const QList<Slot>& bets) const
{
    // Fixed Lucky cells arrive here unclamped, so one off the ring pays nothing instead of reading
    // past the array.
    const int slot = cell >= 0 && cell < int(cellSlots.size()) ? cellSlots[size_t(cell)] : -1;
    if (slot < 0)
        return 0;
    // Listed in slotId order: 3 credits on slot 1, hit by cell 11, pay 3 * 40 = 120 credits.
    const std::array<int, 8> multipliers{fixBar,           bigMultiple[0],   bigMultiple[1],   bigMultiple[2],
                                         smallMultiple[0], smallMultiple[1], smallMultiple[2], fixApple};
    Money pays = 0;
    for (const Slot& bet : bets) {
        if (bet.slotId == slot)
            pays += bet.credit * multipliers[size_t(slot)];
    }
    return pays;
}

void FruitMachineService::play(const Call& call, Account& account, Seat& seat, const XES2_Request& request)
{
    const std::optional<Money> credits = creditsOf(request.slotBets, 8);
    if (!credits)
        return call.fail(GameServer::refused, "That bet is not on the machine");
    if (!takeStake(call, account, seat, *credits))
        return;
    Money& balance = account.balance(moneyTypeOf(seat.roomId));
    XES2_Response round{.result = std::exchange(nextResult, std::nullopt).value_or(sandbox.random.between(0, 23)),
                        .bigMultip = sandbox.random.between(0, 2),
                        .smallMultip = sandbox.random.between(0, 2),
                        .moneyAfterBet = balance};
    round.result = std::clamp(round.result, 0, 23);
    Money win = 0;
    if (std::ranges::find(luckyCells, round.result) != std::end(luckyCells)) {
        auto [runType, cells] = std::exchange(nextLucky, std::nullopt).value_or(std::pair<int, QList<int>>{});
        if (runType == 0 && cells.isEmpty()) {
            runType = sandbox.random.between(0, 4);
            for (int i = runType == 0 ? 0 : sandbox.random.between(1, 3); i > 0; --i) {
                int cell = sandbox.random.between(0, 21);
                // The 22 possible draws map one to one onto the other cells: 5 stays 5, 6 becomes
                // 7, 16 becomes 17, 17 becomes 19 and 21 becomes 23.
                cells.append(cell >= 6 ? cell + (cell >= 17 ? 2 : 1) : cell); // never a Lucky cell
            }
        }
        round.runType = runType;
        if (runType >= 1 && runType <= 4) {
            round.luckys = cells;
            for (int cell : cells)
                win += paysOf(cell, request.slotBets);
        }
    } else {
        win = paysOf(round.result, request.slotBets);
    }
    round.win = int(win);
    round.canDouble = win > 0;

    // The pot is fed before it is paid, so a jackpot includes this stake's share: a stake of 1,000
    // lifts 50,000 to 50,010, which is paid before the seed replaces it. If no pot was fed,
    // nextJackpot stays set for a later round.
    if (const std::optional<FedPot> pot = feedPot(seat, *credits * seat.creditPrice);
        pot && std::exchange(nextJackpot, false)) {
        round.payHu = std::exchange(pot->money, potSeed[pot->level]);
        sandbox.service<PotService>().announceJackpot(account.user.displayName, "Fruit Machine", round.payHu);
    }
    // The win is in credits and needs the price; the jackpot is money already.
    balance += win * seat.creditPrice + round.payHu;
    round.user = fruitBalances(account);
    seat.pendingWin = win;
    seat.lastRound = round;

    QList<MyBet> bets;
    addBets(bets, request.slotBets, seat.creditPrice);
    logRound(account, seat, {round.result}, bets, win, round.payHu);
    call.reply(round);
}

} // namespace sandbox
