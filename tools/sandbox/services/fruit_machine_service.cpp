#include "sandbox/services/fruit_machine_service.h"

#include "sandbox/services/fruit_double_up.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"
#include "sandbox/services/room_service.h"

namespace sandbox {
namespace {

constexpr int potSharePermille = 10; // of every main-currency stake
constexpr Money potSeed[] = {50'000, 500'000, 5'000'000};
constexpr int luckyCells[] = {6, 18};

} // namespace

// Bar 0, Seven 1, Star 2, Watermelon 3, Bell 4, Mango 5, Orange 6, Apple 7.
const std::array<int, 24> FruitMachineService::cellSlots{0, 7, 7, 5, 3, 3, -1, 7, 6, 6, 4, 1,
                                                         1, 7, 5, 5, 2, 2, -1, 7, 4, 6, 4, 0};

FruitMachineService::FruitMachineService(Sandbox& sandbox) : Service(sandbox)
{
    GameServer& game = sandbox.game;
    game.onPlayer<XES0_Request>("xes", 0, std::bind_front(&FruitMachineService::enter, this));
    game.onPlayer<XES99_Request>("xes", 99, std::bind_front(&FruitMachineService::reconnect, this));
    game.onPlayer<XES1_Request>("xes", 1, std::bind_front(&FruitMachineService::buyIn, this));
    game.onPlayer<XES2_Request>("xes", 2, std::bind_front(&FruitMachineService::play, this));
    game.onPlayer<XES3_Request>("xes", 3, std::bind_front(&FruitMachineService::doubleUp, this));
    sandbox.service<RoomService>().onLeave.add(this, [this](Connection* connection, int roomId) {
        if (!connection || !connection->account)
            return;
        const auto seat = m_seats.find(connection->account->user.userId);
        if (seat != m_seats.end() && seat->roomId == roomId)
            m_seats.erase(seat);
    });
}

const FruitMachineService::Seat* FruitMachineService::seatOf(const QString& userId) const
{
    const auto seat = m_seats.find(userId);
    return seat == m_seats.end() ? nullptr : &*seat;
}

XES0_Response FruitMachineService::room(int roomId, const Seat& seat) const
{
    XES0_Response room{.creditPrice = int(seat.creditPrice),
                       .creditPrices = pricesOf(roomId),
                       .fixBar = fixBar,
                       .fixApple = fixApple,
                       .bigMultiple = bigMultiple,
                       .smallMultiple = smallMultiple,
                       .roomId = roomId,
                       .moneyType = moneyTypeOf(roomId)};
    if (seat.lastRound && seat.pendingWin > 0) {
        room.roundInfo = seat.lastRound;
        room.roundInfo->win = int(seat.pendingWin);
        room.roundInfo->canDouble = true;
    }
    return room;
}

void FruitMachineService::enter(const Call& call, Account& account, const XES0_Request& request)
{
    if (request.moneyType != MoneyType::Main && request.moneyType != MoneyType::Second)
        return call.fail(GameServer::refused, "There is no room of that currency");
    const int roomId = request.moneyType == MoneyType::Main ? mainRoom : secondRoom;
    Seat& seat = m_seats[account.user.userId];
    if (seat.roomId != roomId)
        seat = {.roomId = roomId};
    if (call.connection)
        call.connection->rooms.insert(audience);
    call.reply(room(roomId, seat));
}

void FruitMachineService::reconnect(const Call& call, Account& account, const XES99_Request& request)
{
    const auto seat = m_seats.find(account.user.userId);
    if (seat == m_seats.end() || seat->roomId != request.roomId)
        return call.fail(GameServer::refused, "You are not in that room");
    if (call.connection)
        call.connection->rooms.insert(audience);
    call.reply(room(request.roomId, *seat));
}

void FruitMachineService::buyIn(const Call& call, Account& account, const XES1_Request& request)
{
    const auto seat = m_seats.find(account.user.userId);
    if (seat == m_seats.end() || QString::number(seat->roomId) != request.roomId)
        return call.fail(GameServer::refused, "You are not in that room");
    if (!pricesOf(seat->roomId).contains(request.creditPrice))
        return call.fail(GameServer::refused, "That credit price is not offered here");
    seat->creditPrice = request.creditPrice;
    seat->pendingWin = 0;
    call.reply(XES1_Response{account.user, request.creditPrice});
}

Money FruitMachineService::paysOf(int cell, const QList<Slot>& bets) const
{
    const int slot = cell >= 0 && cell < int(cellSlots.size()) ? cellSlots[size_t(cell)] : -1;
    if (slot < 0)
        return 0;
    const std::array<int, 8> multipliers{fixBar,           bigMultiple[0],   bigMultiple[1],   bigMultiple[2],
                                         smallMultiple[0], smallMultiple[1], smallMultiple[2], fixApple};
    Money pays = 0;
    for (const Slot& bet : bets) {
        if (bet.slotId == slot)
            pays += bet.credit * multipliers[size_t(slot)];
    }
    return pays;
}

void FruitMachineService::play(const Call& call, Account& account, const XES2_Request& request)
{
    const auto seat = m_seats.find(account.user.userId);
    if (seat == m_seats.end() || QString::number(seat->roomId) != request.roomId)
        return call.fail(GameServer::refused, "You are not in that room");
    if (seat->creditPrice <= 0)
        return call.fail(notBoughtIn, "Please buy credits before you play");
    QSet<int> seen;
    Money credits = 0;
    for (const Slot& bet : request.slotBets) {
        if (bet.slotId < 0 || bet.slotId > 7 || bet.credit < 1 || bet.credit > 99 || seen.contains(bet.slotId))
            return call.fail(GameServer::refused, "That bet is not on the machine");
        seen.insert(bet.slotId);
        credits += bet.credit;
    }
    if (credits == 0)
        return call.fail(GameServer::refused, "Place a bet first");
    const int moneyType = moneyTypeOf(seat->roomId);
    Money& balance = account.balance(moneyType);
    const Money stake = credits * seat->creditPrice;
    if (balance < stake)
        return call.fail(ErrorMessage::notEnoughMoney, "Not enough money for these credits");

    balance -= stake;
    const Money moneyAfterBet = balance;
    XES2_Response round{.result = std::exchange(nextResult, std::nullopt).value_or(sandbox.random.between(0, 23)),
                        .bigMultip = sandbox.random.between(0, 2),
                        .smallMultip = sandbox.random.between(0, 2),
                        .moneyAfterBet = moneyAfterBet};
    round.result = std::clamp(round.result, 0, 23);
    Money win = 0;
    if (std::ranges::find(luckyCells, round.result) != std::end(luckyCells)) {
        auto [runType, cells] = std::exchange(nextLucky, std::nullopt).value_or(std::pair<int, QList<int>>{});
        if (runType == 0 && cells.isEmpty()) {
            runType = sandbox.random.between(0, 4);
            for (int i = runType == 0 ? 0 : sandbox.random.between(1, 3); i > 0; --i) {
                int cell = sandbox.random.between(0, 21);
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

    const int level = int(pricesOf(seat->roomId).indexOf(int(seat->creditPrice)));
    SLOPot_Response& pot = sandbox.service<PotService>().change("xes");
    if (moneyType == MoneyType::Main && level >= 0 && level < pot.money.size()) {
        pot.money[level] += stake * potSharePermille / 1000;
        if (std::exchange(nextJackpot, false)) {
            round.payHu = std::exchange(pot.money[level], potSeed[level]);
            sandbox.service<PotService>().announceJackpot(account.user.displayName, "Fruit Machine", round.payHu);
        }
    }
    balance += win * seat->creditPrice + round.payHu;
    round.user = fruitBalances(account);
    seat->pendingWin = win;
    seat->lastRound = round;

    QList<MyBet> bets;
    for (const Slot& bet : request.slotBets)
        bets.append({bet.slotId, bet.credit * seat->creditPrice});
    sandbox.service<PlayLog>().record({.gameId = "XES",
                                       .roundId = QString::number(++m_round),
                                       .moneyType = moneyType,
                                       .results = {round.result},
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = bets,
                                                  .win = win * seat->creditPrice,
                                                  .jackpot = round.payHu}}});
    call.reply(round);
}

void FruitMachineService::doubleUp(const Call& call, Account& account, const XES3_Request& request)
{
    const auto seat = m_seats.find(account.user.userId);
    if (seat == m_seats.end() || QString::number(seat->roomId) != request.roomId)
        return call.fail(GameServer::refused, "You are not in that room");
    const FruitStake stake{"XES", moneyTypeOf(seat->roomId), seat->creditPrice, seat->pendingWin};
    if (const std::optional<XES3_Response> reply =
            drawDoubleUp(sandbox, call, account, request.big, request.credit, stake, nextDraw, ++m_round))
        call.reply(*reply);
}

} // namespace sandbox
