/*
 * Plays the rounds of a two-ring fruit machine and runs its timed tapping bonus. Wins are counted
 * in credits and turned into money by the seat's credit price when they reach the balance. play()
 * settles a round and may leave an open bonus on the seat, which blocks further rounds;
 * startBonus() sets its clock, tap() pays into the balance at once, and endBonus(), called by a
 * timer, clears it. The seat also carries the win that may be doubled next, set by play() and
 * replaced by endBonus().
 */
#include "sandbox/services/second_fruit_machine_service.h"

namespace sandbox {
namespace {

constexpr Money potSeed[] = {60'000, 600'000, 6'000'000};
constexpr int luckyCell = 0;
constexpr int bonusCell = 12;
constexpr int turnCells[] = {6, 18};

} // namespace

// Bar 0, Seven 1, Star 2, Watermelon 3, Bell 4, Mango 5, Orange 6, Apple 7.
const std::array<int, 24> SecondFruitMachineService::cellSlots{-1, 7, 7, 5, 3, 3, -1, 7, 6, 6, 4, 1,
                                                               -1, 7, 5, 5, 2, 2, -1, 7, 4, 6, 4, 0};

SecondFruitMachineService::SecondFruitMachineService(Sandbox& sandbox)
    : FruitRoomService(
          sandbox,
          {.code = audience, .gameId = "XHK", .mainRoom = mainRoom, .secondRoom = secondRoom, .roundsBefore = 63'000})
{
    GameServer& game = sandbox.game;
    game.onPlayer<SLO2_Request>("xhk", 5, std::bind_front(&SecondFruitMachineService::startBonus, this));
    game.onPlayer<XHK6_Request>("xhk", 6, std::bind_front(&SecondFruitMachineService::tap, this));
}

XHK0_Response SecondFruitMachineService::describe(const Seat& seat) const
{
    XHK0_Response room{.creditPrices = pricesOf(seat.roomId),
                       .creditPrice = int(seat.creditPrice),
                       .roomId = seat.roomId,
                       .moneyType = moneyTypeOf(seat.roomId),
                       .vicePrice = 1,
                       .mainPrice = mainPrice};
    // A bonus that has not been started has endsAt 0, so it is reported with no time left rather
    // than a negative time.
    if (seat.bonus && !seat.bonus->isOver)
        room.miniGameInfo =
            xhk::MiniGameInfo{seat.bonus->id, std::max<qint64>(0, seat.bonus->endsAt - sandbox.time.milliseconds())};
    return room;
}

// Gives credits, not money. Colour cell 7 is slot 7 % 3 = 1, so a bet of 2 credits there wins 2 *
// 3 = 6.
Money SecondFruitMachineService::colourWin(int cell, const XHK2_Request& bets) const
{
    Money win = 0;
    for (const Slot& bet : bets.slotColorBets) {
        if (bet.slotId == cell % 3)
            win += bet.credit * colourPays;
    }
    return win;
}

Money SecondFruitMachineService::cellWin(int cell, const XHK2_Request& bets) const
{
    // The special cells, and a cell outside the ring, give -1, which no bet on slots 0 to 7
    // matches. Cell 3 is slot 5, which pays 15, so 2 credits there win 30.
    const int slot = cell >= 0 && cell < int(cellSlots.size()) ? cellSlots[size_t(cell)] : -1;
    Money win = 0;
    for (const Slot& bet : bets.slotBets) {
        if (bet.slotId == slot)
            win += bet.credit * slotPays[size_t(slot)];
    }
    return win;
}

// Checks the bets, takes the stake, draws the main cell and lets that cell decide the branch. Each
// branch must add its own wins to the balance, since nothing after them does. What follows feeds
// the pot, sets the win open to doubling, logs the round and replies.
void SecondFruitMachineService::play(const Call& call, Account& account, Seat& seat, const XHK2_Request& request)
{
    if (seat.bonus)
        return call.fail(GameServer::refused, "The bonus is still open");
    // Both sets of bets are checked before the stake is taken, so a refused bet costs nothing.
    const std::optional<Money> fruitCredits = creditsOf(request.slotBets, 8);
    const std::optional<Money> colourCredits = creditsOf(request.slotColorBets, 3);
    if (!fruitCredits || !colourCredits)
        return call.fail(GameServer::refused, "That bet is not on the machine");
    const Money credits = *fruitCredits + *colourCredits;
    // Nothing is replied here on failure; takeStake() is handed the call for that.
    if (!takeStake(call, account, seat, credits))
        return;
    Money& balance = account.balance(moneyTypeOf(seat.roomId));
    const Money price = seat.creditPrice;

    // Draws one round and prices it against the bets. The clamps keep values fixed by a test on
    // the rings. The first draw uses up nextColour, so follow-up rounds get random colours. The
    // argument of value_or() is evaluated in any case, so a fixed value still uses up a random
    // number.
    const auto draw = [&](std::optional<int> fixed) {
        XHK2_Response round{
            .result = std::clamp(fixed.value_or(sandbox.random.between(0, 23)), 0, 23),
            .colorResult =
                std::clamp(std::exchange(nextColour, std::nullopt).value_or(sandbox.random.between(0, colourCells - 1)),
                           0, colourCells - 1)};
        round.win = cellWin(round.result, request) + colourWin(round.colorResult, request);
        return round;
    };
    XHK2_Response top = draw(std::exchange(nextResult, std::nullopt));
    // Taken after the stake and before any win.
    top.moneyAfterBet = balance;
    Money total = top.win;
    const bool isTurnCell = std::ranges::find(turnCells, top.result) != std::end(turnCells);
    if (isTurnCell) {
        QList<int> cells = std::exchange(nextTurns, std::nullopt).value_or(QList<int>{});
        if (cells.isEmpty()) {
            for (int i = sandbox.random.between(1, 3); i > 0; --i)
                cells.append(sandbox.random.between(1, 11)); // plain cells only
        }
        // The triggering round is paid before the follow-ups, so that the balances they report run
        // on from it. Its cell has no fruit slot, so this is its colour win alone.
        balance += top.win * price;
        top.user = fruitBalances(account);
        for (int cell : cells) {
            XHK2_Response turn = draw(cell);
            // A special cell becomes cell 1, so that a follow-up cannot open a feature of its own.
            // The random range 1 to 11 needs this too, as it includes cell 6. The win is then
            // worked out again, since draw() priced the cell before the change.
            if (turn.result == luckyCell || turn.result == bonusCell ||
                std::ranges::find(turnCells, turn.result) != std::end(turnCells))
                turn.result = 1;
            // A follow-up round pays its colour as any round does.
            turn.win = cellWin(turn.result, request) + colourWin(turn.colorResult, request);
            turn.canDouble = turn.win > 0;
            // moneyAfterBet is the balance before this follow-up's win, and user is taken after
            // it.
            turn.moneyAfterBet = balance;
            balance += turn.win * price;
            turn.user = fruitBalances(account);
            total += turn.win;
            top.turns.append(turn);
        }
    } else if (top.result == luckyCell) {
        // The lucky cell has no fruit slot, so top.win holds just the colour win so far and the
        // lucky ring adds to it. With dainhan 2, slot 2 pays 30, and a bet of 3 credits adds 90.
        top.dainhan = std::clamp(std::exchange(nextDainhan, std::nullopt).value_or(sandbox.random.between(0, 7)), 0, 7);
        for (const Slot& bet : request.slotBets) {
            if (bet.slotId == luckySlots[size_t(top.dainhan)])
                top.win += bet.credit * slotPays[size_t(bet.slotId)];
        }
        // total was copied before the lucky ring paid, so it has to be taken again.
        total = top.win;
        balance += top.win * price;
    } else if (top.result == bonusCell) {
        top.miniGameId = QString("tap-%1").arg(++m_bonuses);
        // The bonus starts out idle, with no end time until startBonus(); the colour win of this
        // round is still paid below.
        seat.bonus = Bonus{.id = top.miniGameId};
        balance += top.win * price;
    } else {
        balance += top.win * price;
    }
    // After the reply the pot goes out as a percentage of potTarget, capped at 100: 250'000 of
    // 1'000'000 is sent as 25.
    const std::optional<FedPot> pot = feedPot(seat, credits * price);
    top.canDouble = total > 0 && !seat.bonus;
    top.user = fruitBalances(account);
    // The round shown last is the one whose win may be doubled.
    const XHK2_Response& last = top.turns.isEmpty() ? top : top.turns.last();
    // With follow-ups only the last one's win counts: if they win 6, 5 and 0 credits, nothing is
    // left to double.
    seat.pendingWin = last.canDouble ? last.win : 0;
    seat.lastRound = top;

    QList<MyBet> bets;
    addBets(bets, request.slotBets, price);
    addBets(bets, request.slotColorBets, price, 8);
    logRound(account, seat, {top.result, top.colorResult}, bets, total);
    call.reply(top);
    // Only the main currency's stakes feed the pot, so only its rooms hear how full it is.
    if (call.connection && pot)
        call.connection->push("hux", 6,
                              XHKPot_Response{float(std::min<Money>(pot->money, potTarget) * 100.0 / potTarget)});
}

void SecondFruitMachineService::startBonus(const Call& call, Account& account, const SLO2_Request& request)
{
    Seat* seat = seatIn(account, QString::number(request.roomId));
    if (!seat || !seat->bonus || seat->bonus->id != request.miniGameId || seat->bonus->isOver)
        return call.fail(GameServer::refused, "That bonus is not open");
    Bonus& bonus = *seat->bonus;
    // Asking again while the bonus runs does not restart the clock or add a second timer; the
    // reply just gives the time that is left.
    if (!bonus.isStarted) {
        bonus.isStarted = true;
        bonus.endsAt = sandbox.time.milliseconds() + qint64(bonusSeconds * 1000);
        // The timer keeps ids instead of a pointer to the seat, which may be gone or hold another
        // bonus when it fires; endBonus() looks the seat up and compares the id.
        sandbox.time.after(bonusSeconds, [this, userId = account.user.userId, id = bonus.id] { endBonus(userId, id); });
    }
    call.reply(SLO2_Response{bonus.id, int(std::max<qint64>(0, bonus.endsAt - sandbox.time.milliseconds())), {}});
}

void SecondFruitMachineService::tap(const Call& call, Account& account, const XHK6_Request& request)
{
    Seat* seat = seatIn(account, QString::number(request.roomId));
    // An idle bonus is refused here, as its endsAt of 0 would otherwise make the tap look late.
    if (!seat || !seat->bonus || !seat->bonus->isStarted)
        return call.fail(GameServer::refused, "No bonus is running");
    // A tap at the very millisecond of endsAt is already late. The clock is checked as well
    // because the bonus stays on the seat until the timer's call removes it.
    if (seat->bonus->isOver || sandbox.time.milliseconds() >= seat->bonus->endsAt)
        return call.fail(lateTap, "The time is up");
    const Money credits = std::exchange(nextTap, std::nullopt).value_or(sandbox.random.between(1, 5));
    seat->bonus->totalCredit += credits;
    account.balance(moneyTypeOf(seat->roomId)) += credits * seat->creditPrice;
    // The result goes out twice in one reply: as plain members and as JSON text in content.
    const XHKMiniGamePlayResponse result{.user = fruitBalances(account),
                                         .win = int(credits),
                                         .totalCredit = seat->bonus->totalCredit,
                                         .miniGameId = seat->bonus->id};
    call.reply(XHK6_Response{.user = result.user,
                             .win = int(credits),
                             .content = QString(json::serialize(result)),
                             .miniGameId = request.miniGameId});
}

void SecondFruitMachineService::endBonus(const QString& userId, const QString& bonusId)
{
    const auto seat = m_seats.find(userId);
    if (seat == m_seats.end() || !seat->bonus || seat->bonus->id != bonusId)
        return;
    // Must be read before the reset, which destroys the bonus. The reset also lets play() accept
    // rounds again and stops isHeld() from keeping the seat.
    const Money collected = seat->bonus->totalCredit;
    seat->bonus.reset();
    // What the bonus collected may be doubled.
    seat->pendingWin = collected;
    // The stored round takes the bonus total as its win, in step with pendingWin.
    if (seat->lastRound)
        seat->lastRound->win = collected;
    // Logged as a round of its own without a bet. The taps have paid the balance already, so this
    // only records the sum: 12 credits at a price of 100 are logged as 1'200.
    sandbox.service<PlayLog>().record({.gameId = "XHK",
                                       .roundId = QString::number(++m_round),
                                       .moneyType = moneyTypeOf(seat->roomId),
                                       .results = {bonusCell},
                                       .resultText = "bonus",
                                       .plays = {{.userId = userId, .win = collected * seat->creditPrice}}});
    // With the push turned off the loop runs over an empty list; otherwise it reaches every
    // connection of this player in the audience.
    for (Connection* connection : pushesBonusEnd ? sandbox.game.connections(audience) : QList<Connection*>{}) {
        if (connection->account && connection->account->user.userId == userId)
            connection->push("mni", 1, MiniGameTimeout{"xhk", seat->roomId, bonusId});
    }
}

} // namespace sandbox
