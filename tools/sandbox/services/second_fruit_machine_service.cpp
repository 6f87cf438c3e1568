#include "sandbox/services/second_fruit_machine_service.h"

#include "sandbox/services/fruit_double_up.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"
#include "sandbox/services/room_service.h"

namespace sandbox {
namespace {

constexpr int potSharePermille = 10; // of every main-currency stake
constexpr Money potSeed[] = {60'000, 600'000, 6'000'000};
constexpr int luckyCell = 0;
constexpr int bonusCell = 12;
constexpr int turnCells[] = {6, 18};

Money creditsOf(const QList<Slot>& bets)
{
    Money credits = 0;
    for (const Slot& bet : bets)
        credits += bet.credit;
    return credits;
}

bool isValid(const QList<Slot>& bets, int count)
{
    QSet<int> seen;
    for (const Slot& bet : bets) {
        if (bet.slotId < 0 || bet.slotId >= count || bet.credit < 1 || bet.credit > 99 || seen.contains(bet.slotId))
            return false;
        seen.insert(bet.slotId);
    }
    return true;
}

} // namespace

// Bar 0, Seven 1, Star 2, Watermelon 3, Bell 4, Mango 5, Orange 6, Apple 7.
const std::array<int, 24> SecondFruitMachineService::cellSlots{-1, 7, 7, 5, 3, 3, -1, 7, 6, 6, 4, 1,
                                                               -1, 7, 5, 5, 2, 2, -1, 7, 4, 6, 4, 0};

SecondFruitMachineService::SecondFruitMachineService(Sandbox& sandbox) : Service(sandbox)
{
    GameServer& game = sandbox.game;
    game.onPlayer<XHK0_Request>("xhk", 0, std::bind_front(&SecondFruitMachineService::enter, this));
    game.onPlayer<XHK99_Request>("xhk", 99, std::bind_front(&SecondFruitMachineService::reconnect, this));
    game.onPlayer<XHK1_Request>("xhk", 1, std::bind_front(&SecondFruitMachineService::buyIn, this));
    game.onPlayer<XHK2_Request>("xhk", 2, std::bind_front(&SecondFruitMachineService::play, this));
    game.onPlayer<XHK3_Request>("xhk", 3, std::bind_front(&SecondFruitMachineService::doubleUp, this));
    game.onPlayer<SLO2_Request>("xhk", 5, std::bind_front(&SecondFruitMachineService::startBonus, this));
    game.onPlayer<XHK6_Request>("xhk", 6, std::bind_front(&SecondFruitMachineService::tap, this));
    sandbox.service<RoomService>().onLeave.add(this, [this](Connection* connection, int roomId) {
        if (!connection || !connection->account)
            return;
        const auto seat = m_seats.find(connection->account->user.userId);
        // A bonus that is still open keeps the seat, so that re-entering finds it.
        if (seat != m_seats.end() && seat->roomId == roomId && !seat->bonus)
            m_seats.erase(seat);
    });
}

const SecondFruitMachineService::Seat* SecondFruitMachineService::seatOf(const QString& userId) const
{
    const auto seat = m_seats.find(userId);
    return seat == m_seats.end() ? nullptr : &*seat;
}

SecondFruitMachineService::Seat* SecondFruitMachineService::seatIn(const Account& account, const QString& roomId)
{
    const auto seat = m_seats.find(account.user.userId);
    return seat == m_seats.end() || QString::number(seat->roomId) != roomId ? nullptr : &*seat;
}

XHK0_Response SecondFruitMachineService::room(const Seat& seat) const
{
    XHK0_Response room{.creditPrices = pricesOf(seat.roomId),
                       .creditPrice = int(seat.creditPrice),
                       .roomId = seat.roomId,
                       .moneyType = moneyTypeOf(seat.roomId),
                       .vicePrice = 1,
                       .mainPrice = mainPrice};
    if (seat.bonus && !seat.bonus->isOver)
        room.miniGameInfo =
            xhk::MiniGameInfo{seat.bonus->id, std::max<qint64>(0, seat.bonus->endsAt - sandbox.time.milliseconds())};
    if (seat.lastRound && seat.pendingWin > 0) {
        room.roundInfo = seat.lastRound;
        room.roundInfo->win = seat.pendingWin;
        room.roundInfo->canDouble = true;
    }
    return room;
}

void SecondFruitMachineService::enter(const Call& call, Account& account, const XHK0_Request& request)
{
    if (request.moneyType != MoneyType::Main && request.moneyType != MoneyType::Second)
        return call.fail(GameServer::refused, "There is no room of that currency");
    const int roomId = request.moneyType == MoneyType::Main ? mainRoom : secondRoom;
    Seat& seat = m_seats[account.user.userId];
    if (seat.roomId != roomId && !seat.bonus)
        seat = {.roomId = roomId};
    if (call.connection)
        call.connection->rooms.insert(audience);
    call.reply(room(seat));
}

void SecondFruitMachineService::reconnect(const Call& call, Account& account, const XHK99_Request& request)
{
    Seat* seat = seatIn(account, QString::number(request.roomId));
    if (!seat)
        return call.fail(GameServer::refused, "You are not in that room");
    if (call.connection)
        call.connection->rooms.insert(audience);
    call.reply(room(*seat));
}

void SecondFruitMachineService::buyIn(const Call& call, Account& account, const XHK1_Request& request)
{
    Seat* seat = seatIn(account, request.roomId);
    if (!seat)
        return call.fail(GameServer::refused, "You are not in that room");
    if (!pricesOf(seat->roomId).contains(request.creditPrice))
        return call.fail(GameServer::refused, "That credit price is not offered here");
    seat->creditPrice = request.creditPrice;
    seat->pendingWin = 0;
    call.reply(XHK1_Response{account.user, request.creditPrice});
}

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
    const int slot = cell >= 0 && cell < int(cellSlots.size()) ? cellSlots[size_t(cell)] : -1;
    Money win = 0;
    for (const Slot& bet : bets.slotBets) {
        if (bet.slotId == slot)
            win += bet.credit * slotPays[size_t(slot)];
    }
    return win;
}

void SecondFruitMachineService::play(const Call& call, Account& account, const XHK2_Request& request)
{
    Seat* seat = seatIn(account, request.roomId);
    if (!seat)
        return call.fail(GameServer::refused, "You are not in that room");
    if (seat->creditPrice <= 0)
        return call.fail(4, "Please buy credits before you play");
    if (seat->bonus)
        return call.fail(GameServer::refused, "The bonus is still open");
    if (!isValid(request.slotBets, 8) || !isValid(request.slotColorBets, 3))
        return call.fail(GameServer::refused, "That bet is not on the machine");
    const Money credits = creditsOf(request.slotBets) + creditsOf(request.slotColorBets);
    if (credits == 0)
        return call.fail(GameServer::refused, "Place a bet first");
    const int moneyType = moneyTypeOf(seat->roomId);
    Money& balance = account.balance(moneyType);
    const Money price = seat->creditPrice;
    if (balance < credits * price)
        return call.fail(ErrorMessage::notEnoughMoney, "Not enough money for these credits");
    balance -= credits * price;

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
    top.moneyAfterBet = balance;
    Money total = top.win;
    const bool isTurnCell = std::ranges::find(turnCells, top.result) != std::end(turnCells);
    if (isTurnCell) {
        QList<int> cells = std::exchange(nextTurns, std::nullopt).value_or(QList<int>{});
        if (cells.isEmpty()) {
            for (int i = sandbox.random.between(1, 3); i > 0; --i)
                cells.append(sandbox.random.between(1, 11)); // plain cells only
        }
        balance += top.win * price;
        top.user = fruitBalances(account);
        for (int cell : cells) {
            XHK2_Response turn = draw(cell);
            if (turn.result == luckyCell || turn.result == bonusCell ||
                std::ranges::find(turnCells, turn.result) != std::end(turnCells))
                turn.result = 1;
            // A follow-up round pays its colour as any round does.
            turn.win = cellWin(turn.result, request) + colourWin(turn.colorResult, request);
            turn.canDouble = turn.win > 0;
            turn.moneyAfterBet = balance;
            balance += turn.win * price;
            turn.user = fruitBalances(account);
            total += turn.win;
            top.turns.append(turn);
        }
    } else if (top.result == luckyCell) {
        top.dainhan = std::clamp(std::exchange(nextDainhan, std::nullopt).value_or(sandbox.random.between(0, 7)), 0, 7);
        for (const Slot& bet : request.slotBets) {
            if (bet.slotId == luckySlots[size_t(top.dainhan)])
                top.win += bet.credit * slotPays[size_t(bet.slotId)];
        }
        total = top.win;
        balance += top.win * price;
    } else if (top.result == bonusCell) {
        top.miniGameId = QString("tap-%1").arg(++m_bonuses);
        seat->bonus = Bonus{.id = top.miniGameId};
        balance += top.win * price;
    } else {
        balance += top.win * price;
    }
    const int level = int(pricesOf(seat->roomId).indexOf(int(price)));
    SLOPot_Response& pot = sandbox.service<PotService>().change("xhk");
    if (moneyType == MoneyType::Main && level >= 0 && level < pot.money.size())
        pot.money[level] += credits * price * potSharePermille / 1000;
    top.canDouble = total > 0 && !seat->bonus;
    top.user = fruitBalances(account);
    // The round shown last is the one whose win may be doubled.
    const XHK2_Response& last = top.turns.isEmpty() ? top : top.turns.last();
    seat->pendingWin = last.canDouble ? last.win : 0;
    seat->lastRound = top;

    QList<MyBet> bets;
    for (const Slot& bet : request.slotBets)
        bets.append({bet.slotId, bet.credit * price});
    for (const Slot& bet : request.slotColorBets)
        bets.append({8 + bet.slotId, bet.credit * price});
    sandbox.service<PlayLog>().record({.gameId = "XHK",
                                       .roundId = QString::number(++m_round),
                                       .moneyType = moneyType,
                                       .results = {top.result, top.colorResult},
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = bets,
                                                  .win = total * price}}});
    call.reply(top);
    // Only the main currency's stakes feed the pot, so only its rooms hear how full it is.
    if (call.connection && moneyType == MoneyType::Main && level >= 0 && level < pot.money.size())
        call.connection->push("hux", 6,
                              XHKPot_Response{float(std::min<Money>(pot.money[level], potTarget) * 100.0 / potTarget)});
}

void SecondFruitMachineService::doubleUp(const Call& call, Account& account, const XHK3_Request& request)
{
    Seat* seat = seatIn(account, request.roomId);
    if (!seat)
        return call.fail(GameServer::refused, "You are not in that room");
    const FruitStake stake{"XHK", moneyTypeOf(seat->roomId), seat->creditPrice, seat->pendingWin};
    if (const std::optional<XES3_Response> reply =
            drawDoubleUp(sandbox, call, account, request.big, request.credit, stake, nextDraw, ++m_round))
        call.reply(XHK3_Response{reply->user, reply->value, reply->win, reply->winUserMoney, reply->moneyAfterBet});
}

void SecondFruitMachineService::startBonus(const Call& call, Account& account, const SLO2_Request& request)
{
    Seat* seat = seatIn(account, QString::number(request.roomId));
    if (!seat || !seat->bonus || seat->bonus->id != request.miniGameId || seat->bonus->isOver)
        return call.fail(GameServer::refused, "That bonus is not open");
    Bonus& bonus = *seat->bonus;
    if (!bonus.isStarted) {
        bonus.isStarted = true;
        bonus.endsAt = sandbox.time.milliseconds() + qint64(bonusSeconds * 1000);
        sandbox.time.after(bonusSeconds, [this, userId = account.user.userId, id = bonus.id] { endBonus(userId, id); });
    }
    call.reply(SLO2_Response{bonus.id, int(std::max<qint64>(0, bonus.endsAt - sandbox.time.milliseconds())), {}});
}

void SecondFruitMachineService::tap(const Call& call, Account& account, const XHK6_Request& request)
{
    Seat* seat = seatIn(account, QString::number(request.roomId));
    if (!seat || !seat->bonus || !seat->bonus->isStarted)
        return call.fail(GameServer::refused, "No bonus is running");
    if (seat->bonus->isOver || sandbox.time.milliseconds() >= seat->bonus->endsAt)
        return call.fail(lateTap, "The time is up");
    const Money credits = std::exchange(nextTap, std::nullopt).value_or(sandbox.random.between(1, 5));
    seat->bonus->totalCredit += credits;
    account.balance(moneyTypeOf(seat->roomId)) += credits * seat->creditPrice;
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
    const Money collected = seat->bonus->totalCredit;
    seat->bonus.reset();
    // What the bonus collected may be doubled.
    seat->pendingWin = collected;
    if (seat->lastRound)
        seat->lastRound->win = collected;
    sandbox.service<PlayLog>().record({.gameId = "XHK",
                                       .roundId = QString::number(++m_round),
                                       .moneyType = moneyTypeOf(seat->roomId),
                                       .results = {bonusCell},
                                       .resultText = "bonus",
                                       .plays = {{.userId = userId, .win = collected * seat->creditPrice}}});
    for (Connection* connection : pushesBonusEnd ? sandbox.game.connections(audience) : QList<Connection*>{}) {
        if (connection->account && connection->account->user.userId == userId)
            connection->push("mni", 1, MiniGameTimeout{"xhk", seat->roomId, bonusId});
    }
}

} // namespace sandbox
