// What the two fruit machines have in common: a room per currency with three credit prices each, a seat per player
// that remembers the price bought in at and the last round with its win that may still be doubled, the entering,
// reconnecting, buying-in and double-up requests, the stake of a round, the pot that main-currency stakes feed and the
// play log's line for a round. A machine gives its messages, how its room is described and how a round is played.
#pragma once

#include "sandbox/services/fruit_double_up.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"
#include "sandbox/services/room_service.h"

namespace sandbox {

// A player's state in a fruit machine whose rounds are `Round`.
template <class Round>
struct FruitSeat {
    int roomId = 0;
    Money creditPrice = 0;
    Money pendingWin = 0; // credits that may be doubled
    std::optional<Round> lastRound;
};

// `Messages` names the machine's requests and their replies: Enter and Room, Reconnect, BuyIn and Bought, Play,
// DoubleUp and Doubled; and the Seat it keeps for each player, a FruitSeat of its rounds.
template <class Messages>
class FruitRoomService : public Service {
public:
    using Seat = typename Messages::Seat;

    static inline const QList<int> mainPrices{100, 1000, 10000};
    static inline const QList<int> secondPrices{1000, 10000, 100000};
    static constexpr int notBoughtIn = 4;

    // A test may fix the next double-up draw; it is used once.
    std::optional<int> nextDraw;

    const Seat* seatOf(const QString& userId) const
    {
        const auto seat = m_seats.find(userId);
        return seat == m_seats.end() ? nullptr : &*seat;
    }

protected:
    struct Game {
        QString code;   // the service code, which is also the room's audience
        QString gameId; // as the play log has it
        int mainRoom{};
        int secondRoom{};
        qint64 roundsBefore{}; // the id of the round before the first
    };

    FruitRoomService(Sandbox& sandbox, Game game);

    int moneyTypeOf(int roomId) const { return roomId == m_game.secondRoom ? MoneyType::Second : MoneyType::Main; }
    const QList<int>& pricesOf(int roomId) const { return roomId == m_game.secondRoom ? secondPrices : mainPrices; }
    Seat* seatIn(const Account& account, const QString& roomId);
    // The credits that the bets on slots 0 to count - 1 hold; none when a bet is not on the machine.
    static std::optional<Money> creditsOf(const QList<Slot>& bets, int count);
    // Takes the credits' price from the player, or refuses the call and returns false.
    bool takeStake(const Call& call, Account& account, const Seat& seat, Money credits);
    // The level of a pot that a stake fed, and what it now holds.
    struct FedPot {
        int level;
        Money& money;
    };
    // Feeds the seat's pot with a main-currency stake; nothing when the stake feeds none.
    std::optional<FedPot> feedPot(const Seat& seat, Money stake);
    // The play log's bets, the slots numbered from the first.
    static void addBets(QList<MyBet>& bets, const QList<Slot>& placed, Money creditPrice, int first = 0);
    void logRound(const Account& account, const Seat& seat, QList<int> results, QList<MyBet> bets, Money win,
                  Money jackpot = 0);

    // The machine's own part of the room; the round with a pending double-up is added to it.
    virtual typename Messages::Room describe(const Seat& seat) const = 0;
    // A seat that leaving and entering another room keep.
    virtual bool isHeld(const Seat&) const { return false; }
    // Plays a round for a player who is seated and bought in.
    virtual void play(const Call& call, Account& account, Seat& seat, const typename Messages::Play& request) = 0;

    QHash<QString, Seat> m_seats;
    qint64 m_round;

private:
    typename Messages::Room room(const Seat& seat) const;

    const Game m_game;
};

template <class Messages>
FruitRoomService<Messages>::FruitRoomService(Sandbox& sandbox, Game game)
    : Service(sandbox), m_round(game.roundsBefore), m_game(std::move(game))
{
    GameServer& server = sandbox.game;
    const QString& code = m_game.code;
    server.onPlayer<typename Messages::Enter>(code, 0, [this](const Call& call, Account& account, const auto& request) {
        if (request.moneyType != MoneyType::Main && request.moneyType != MoneyType::Second)
            return call.fail(GameServer::refused, "There is no room of that currency");
        const int roomId = request.moneyType == MoneyType::Main ? m_game.mainRoom : m_game.secondRoom;
        Seat& seat = m_seats[account.user.userId];
        if (seat.roomId != roomId && !isHeld(seat)) {
            seat = Seat{};
            seat.roomId = roomId;
        }
        if (call.connection)
            call.connection->rooms.insert(m_game.code);
        call.reply(room(seat));
    });
    server.onPlayer<typename Messages::Reconnect>(
        code, 99, [this](const Call& call, Account& account, const auto& request) {
            const Seat* seat = seatIn(account, QString::number(request.roomId));
            if (!seat)
                return call.fail(GameServer::refused, "You are not in that room");
            if (call.connection)
                call.connection->rooms.insert(m_game.code);
            call.reply(room(*seat));
        });
    server.onPlayer<typename Messages::BuyIn>(code, 1, [this](const Call& call, Account& account, const auto& request) {
        Seat* seat = seatIn(account, request.roomId);
        if (!seat)
            return call.fail(GameServer::refused, "You are not in that room");
        if (!pricesOf(seat->roomId).contains(request.creditPrice))
            return call.fail(GameServer::refused, "That credit price is not offered here");
        seat->creditPrice = request.creditPrice;
        seat->pendingWin = 0;
        call.reply(typename Messages::Bought{account.user, request.creditPrice});
    });
    server.onPlayer<typename Messages::Play>(code, 2, [this](const Call& call, Account& account, const auto& request) {
        Seat* seat = seatIn(account, request.roomId);
        if (!seat)
            return call.fail(GameServer::refused, "You are not in that room");
        if (seat->creditPrice <= 0)
            return call.fail(notBoughtIn, "Please buy credits before you play");
        play(call, account, *seat, request);
    });
    server.onPlayer<typename Messages::DoubleUp>(
        code, 3, [this](const Call& call, Account& account, const auto& request) {
            Seat* seat = seatIn(account, request.roomId);
            if (!seat)
                return call.fail(GameServer::refused, "You are not in that room");
            const FruitStake stake{m_game.gameId, moneyTypeOf(seat->roomId), seat->creditPrice, seat->pendingWin};
            if (const std::optional<XES3_Response> reply =
                    drawDoubleUp(this->sandbox, call, account, request.big, request.credit, stake, nextDraw, ++m_round))
                call.reply(typename Messages::Doubled{reply->user, reply->value, reply->win, reply->winUserMoney,
                                                      reply->moneyAfterBet});
        });
    sandbox.service<RoomService>().onLeave.add(this, [this](Connection* connection, int roomId) {
        if (!connection || !connection->account)
            return;
        const auto seat = m_seats.find(connection->account->user.userId);
        if (seat != m_seats.end() && seat->roomId == roomId && !isHeld(*seat))
            m_seats.erase(seat);
    });
}

template <class Messages>
auto FruitRoomService<Messages>::seatIn(const Account& account, const QString& roomId) -> Seat*
{
    const auto seat = m_seats.find(account.user.userId);
    return seat == m_seats.end() || QString::number(seat->roomId) != roomId ? nullptr : &*seat;
}

template <class Messages>
auto FruitRoomService<Messages>::room(const Seat& seat) const -> typename Messages::Room
{
    typename Messages::Room room = describe(seat);
    if (seat.lastRound && seat.pendingWin > 0) {
        room.roundInfo = seat.lastRound;
        room.roundInfo->win = decltype(room.roundInfo->win)(seat.pendingWin);
        room.roundInfo->canDouble = true;
    }
    return room;
}

template <class Messages>
std::optional<Money> FruitRoomService<Messages>::creditsOf(const QList<Slot>& bets, int count)
{
    QSet<int> seen;
    Money credits = 0;
    for (const Slot& bet : bets) {
        if (bet.slotId < 0 || bet.slotId >= count || bet.credit < 1 || bet.credit > 99 || seen.contains(bet.slotId))
            return std::nullopt;
        seen.insert(bet.slotId);
        credits += bet.credit;
    }
    return credits;
}

template <class Messages>
bool FruitRoomService<Messages>::takeStake(const Call& call, Account& account, const Seat& seat, Money credits)
{
    if (credits == 0) {
        call.fail(GameServer::refused, "Place a bet first");
        return false;
    }
    Money& balance = account.balance(moneyTypeOf(seat.roomId));
    if (balance < credits * seat.creditPrice) {
        call.fail(ErrorMessage::notEnoughMoney, "Not enough money for these credits");
        return false;
    }
    balance -= credits * seat.creditPrice;
    return true;
}

template <class Messages>
auto FruitRoomService<Messages>::feedPot(const Seat& seat, Money stake) -> std::optional<FedPot>
{
    constexpr int potSharePermille = 10; // of every main-currency stake
    const int level = int(pricesOf(seat.roomId).indexOf(int(seat.creditPrice)));
    SLOPot_Response& pot = this->sandbox.template service<PotService>().change(m_game.code);
    if (moneyTypeOf(seat.roomId) != MoneyType::Main || level < 0 || level >= pot.money.size())
        return std::nullopt;
    Money& money = pot.money[level];
    money += stake * potSharePermille / 1000;
    return FedPot{level, money};
}

template <class Messages>
void FruitRoomService<Messages>::addBets(QList<MyBet>& bets, const QList<Slot>& placed, Money creditPrice, int first)
{
    for (const Slot& bet : placed)
        bets.append({first + bet.slotId, bet.credit * creditPrice});
}

template <class Messages>
void FruitRoomService<Messages>::logRound(const Account& account, const Seat& seat, QList<int> results,
                                          QList<MyBet> bets, Money win, Money jackpot)
{
    this->sandbox.template service<PlayLog>().record({.gameId = m_game.gameId,
                                                      .roundId = QString::number(++m_round),
                                                      .moneyType = moneyTypeOf(seat.roomId),
                                                      .results = std::move(results),
                                                      .plays = {{.userId = account.user.userId,
                                                                 .displayName = account.user.displayName,
                                                                 .bets = std::move(bets),
                                                                 .win = win * seat.creditPrice,
                                                                 .jackpot = jackpot}}});
}

} // namespace sandbox
