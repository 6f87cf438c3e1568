/*
 * Runs each table as a chain of timed steps: beginStep stores a step and sets a timer, and endStep
 * leads from Idle through Shake, BetStep, StopBet, Master, OpenBowl and Pay to the next round,
 * with MasterSell in between when a door is sold. Requests from players work on the same tables,
 * and bets, sales and purchases are refused outside their step. A bet leaves the purse at once and
 * stays in the table's stakes until payOut settles them. People and stakes live in m_tables, the
 * step and round number in m_rounds under the room id.
 */
#include "sandbox/services/xoc_dia_service.h"

#include "network/sys.h"
#include "sandbox/bots.h"
#include "sandbox/services/room_service.h"

namespace sandbox {

using namespace xdg;

namespace {

// At a stake of 1,000 a player must own 10,000 to come in.
constexpr int stakesToEnter = 10;
// Seconds between two chances for a bot to bet; 15 seconds of betting leave room for about 18 bets
// at a table.
constexpr double botInterval = 0.8;
// Seconds of the Master step when nobody holds the dealer's seat: there is no decision to wait
// for, so it is shorter than a dealer's.
constexpr double houseMaster = 2;
// Given to a bot when it sits down, and again when it runs low: 3,000,000 at a stake of 1,000.
constexpr Money botPurse = 3000; // stakes
constexpr int notEnoughToDeal = 1003;

// The numbers go into each Step as its index and name and so reach the clients; keep the values,
// gaps included, when adding a step.
enum StepIndex { Idle = 0, Shake, BetStep, StopBet, Master, MasterSell, OpenBowl = 7, Pay = 9 };

} // namespace

XocDiaService::XocDiaService(Sandbox& sandbox) : Service(sandbox)
{
    serveRooms();
    serveTable();
    // One timer serves all tables for as long as the service runs. It reads botsPlay at every
    // tick, so the switch works in the middle of a round too.
    sandbox.time.every(botInterval, [this] {
        for (XocDiaTable& each : m_tables) {
            if (botsPlay && stepOf(each) == BetStep)
                letBotsBet(each);
        }
    });
}

// The tables are in a std::list, so the pointer stays good when further tables are opened.
XocDiaTable* XocDiaService::table(int roomId)
{
    const auto found = std::ranges::find(m_tables, roomId, &XocDiaTable::roomId);
    return found == m_tables.end() ? nullptr : &*found;
}

// Stake and currency must both match exactly; otherwise a new table opens under the next room id
// and its first round starts at once, before any player is in it.
XocDiaTable& XocDiaService::tableFor(Money stake, int moneyType)
{
    for (XocDiaTable& each : m_tables) {
        if (each.stake == stake && each.moneyType == moneyType)
            return each;
    }
    XocDiaTable& created =
        m_tables.emplace_back(XocDiaTable{.roomId = m_nextRoomId++, .moneyType = moneyType, .stake = stake});
    // Bots sit down before the round starts, since startRound may choose the dealer among them.
    seatBots(created);
    startRound(created);
    return created;
}

// Type 0 finds or opens a table by its stake, type 2 sends the snapshot again to somebody who is
// still there, and type 4 goes to a known room, with a seat if one is asked for and free.
void XocDiaService::serveRooms()
{
    GameServer& game = sandbox.game;
    game.onPlayer<ROM0_Request>("rom", 0, [this](const Call& call, Account& account, const ROM0_Request& request) {
        if (request.gameId.compare(gameId, Qt::CaseInsensitive) != 0)
            return call.fail(GameServer::refused, "There is no such game");
        // Checked before tableFor, which would open a table for whatever stake and currency it is
        // given.
        if (request.odds <= 0 || (request.moneyType != MoneyType::Main && request.moneyType != MoneyType::Second))
            return call.fail(GameServer::refused, "There is no table with that stake");
        if (account.balance(request.moneyType) < request.odds * stakesToEnter)
            return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this table");
        enter(call, tableFor(request.odds, request.moneyType));
    });
    game.onPlayer<ROM2_Request>("rom", 2, [this](const Call& call, Account& account, const ROM2_Request& request) {
        XocDiaTable* at = table(request.roomId);
        if (!at || !at->person(account.user.userId))
            return call.fail(GameServer::refused, "You are no longer at that table");
        call.reply(at->snapshot(account.user.userId, currentStep(*at), QString::number(m_rounds[at->roomId].id)));
    });
    game.onPlayer<ROM4_Request>("rom", 4, [this](const Call& call, Account& account, const ROM4_Request& request) {
        XocDiaTable* at = table(request.roomId);
        if (!at)
            return call.fail(GameServer::refused, "That table has closed");
        if (account.balance(at->moneyType) < at->stake * stakesToEnter)
            return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this table");
        enter(call, *at);
        // Looked up after enter, which may have just added the guest. The snapshot has been sent
        // by then, so the seat reaches everybody, the guest included, by the push below. A taken
        // seat is no error: the guest is in the room all the same.
        XocDiaTable::Person* guest = at->person(account.user.userId);
        if (guest && request.seatId > 0 && !at->onSeat(request.seatId)) {
            guest->seatId = request.seatId;
            pushToTable(*at, "xdg", 4, RoomPlayer{at->playerOf(*guest), at->standCount()});
        }
    });
    sandbox.service<RoomService>().onLeave.add(this, [this](Connection* connection, int roomId) {
        // The signal carries a room id that may belong to another game, in which case table gives
        // null, and a connection that may have no account.
        if (XocDiaTable* at = table(roomId); at && connection && connection->account)
            leave(*at, connection->account->user.userId);
    });
}

void XocDiaService::enter(const Call& call, XocDiaTable& table)
{
    Account& account = *call.connection->account;
    const QString& userId = account.user.userId;
    // A player is at one table at a time. This must come before the account's room and game are
    // set below, because leave clears both.
    for (XocDiaTable& other : m_tables) {
        if (&other != &table && other.person(userId))
            leave(other, userId);
    }
    // Somebody who is already here keeps seat and stakes, and just gets the snapshot again without
    // being announced twice.
    if (!table.person(userId)) {
        table.people.append(
            {userId, account.user.displayName.isEmpty() ? account.user.userName : account.user.displayName, &account});
        pushToTable(table, "xdg", 0, RoomPlayer{table.playerOf(table.people.last()), table.standCount()}, userId);
    }
    account.user.roomId = table.roomId;
    account.user.gameId = gameId;
    call.reply(table.snapshot(userId, currentStep(table), QString::number(m_rounds[table.roomId].id)));
}

void XocDiaService::leave(XocDiaTable& table, const QString& userId)
{
    XocDiaTable::Person* person = table.person(userId);
    if (!person)
        return;
    // Both are copied now, since the removal below destroys what person points to.
    const bool wasDealer = person->seatId == XDSeat::MASTER;
    const Player player = table.playerOf(*person);
    if (person->account) {
        person->account->user.roomId = 0;
        person->account->user.gameId.clear();
    }
    // Otherwise the request would go on blocking others, who are refused while one is pending.
    if (table.dealerRequestId == userId)
        table.dealerRequestId.clear();
    // Only the person goes: stakes already placed stay in the table's list for the settlement.
    table.people.removeIf([&](const XocDiaTable::Person& each) { return each.userId == userId; });
    // Sent after the removal, so that the count is the new one and the leaver is not among the
    // receivers.
    pushToTable(table, "xdg", 1, RoomPlayer{player, table.standCount()});
    if (wasDealer)
        pushSnapshots(table);
}

// Searches the live connections each time, so a player who is offline gives null; callers must
// check.
Connection* XocDiaService::connectionOf(const QString& userId) const
{
    for (Connection* connection : sandbox.game.connections()) {
        if (connection->account && connection->account->user.userId == userId)
            return connection;
    }
    return nullptr;
}

// Serializes the record once and sends the same bytes to every player who is online. Bots have no
// account and are passed over. The exception is for the player who has had the same record as a
// reply.
void XocDiaService::pushToTable(XocDiaTable& table, const QString& code, int type, const auto& record,
                                const QString& exceptUserId)
{
    const QByteArray data = json::serialize(record);
    for (const XocDiaTable::Person& each : table.people) {
        if (!each.account || each.userId == exceptUserId)
            continue;
        if (Connection* connection = connectionOf(each.userId))
            connection->sendFrame(code, type, 0, successJson(data));
    }
}

// Built anew for each viewer, as a snapshot depends on who looks at it, so pushToTable cannot send
// it.
void XocDiaService::pushSnapshots(XocDiaTable& table)
{
    for (const XocDiaTable::Person& each : table.people) {
        if (Connection* connection = each.account ? connectionOf(each.userId) : nullptr)
            connection->push(
                "xdg", 6, table.snapshot(each.userId, currentStep(table), QString::number(m_rounds[table.roomId].id)));
    }
}

// When this gives null, the call has already been answered with a failure, and the handler must
// simply return. The person points into the table's list and is good only until somebody joins or
// leaves.
XocDiaTable* XocDiaService::tableOf(const Call& call, int roomId, XocDiaTable::Person** person)
{
    XocDiaTable* at = table(roomId);
    XocDiaTable::Person* found = at ? at->person(call.connection->account->user.userId) : nullptr;
    if (!found) {
        call.fail(GameServer::refused, "You are not at this table");
        return nullptr;
    }
    if (person)
        *person = found;
    return at;
}

// Each handler starts with tableOf; those that change the table reply to the sender and push to
// the others. The number given to onPlayer decides which message is served, and it can differ from
// the one in the record's name, as with XDG17_Request under 5.
void XocDiaService::serveTable()
{
    GameServer& game = sandbox.game;
    game.onPlayer<XDG3_Request>("xdg", 3, [this](const Call& call, Account&, const XDG3_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        // The default, which refusedBet replaces only when money is what is missing.
        int code = GameServer::refused;
        if (const QString refusal = refusedBet(*at, *person, request.slotId, request.bet, &code); !refusal.isEmpty())
            return call.fail(code, refusal);
        placeBet(*at, *person, request.slotId, request.bet);
        // Made after placeBet, so that it is read from a table that already holds the new stake.
        const Bet placed = at->betOf(person->userId, request.slotId, request.bet);
        call.reply(placed);
        pushToTable(*at, "xdg", 3, placed, person->userId);
    });
    game.onPlayer<XDG15_Request>("xdg", 15, [this](const Call& call, Account&, const XDG15_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        Money sum = 0;
        // All bets are checked before the first is placed, so that a bad one refuses the whole
        // request and no money has moved.
        for (const BetInfo& each : request.betInfo) {
            int code = GameServer::refused;
            if (const QString refusal = refusedBet(*at, *person, each.slotId, each.bet, &code); !refusal.isEmpty())
                return call.fail(code, refusal);
            sum += each.bet;
        }
        // Each bet was measured against the full purse, so the sum needs its own check: with
        // 10,000, two bets of 6,000 pass one by one but fail here as 12,000.
        if (sum > at->money(*person))
            return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for these bets");
        MultiBet placed;
        for (const BetInfo& each : request.betInfo) {
            placeBet(*at, *person, each.slotId, each.bet);
            placed.bets.append(at->betOf(person->userId, each.slotId, each.bet));
        }
        placed.cash = at->money(*person);
        call.reply(placed);
        pushToTable(*at, "xdg", 15, placed, person->userId);
    });
    game.onPlayer<XDG8_Request>("xdg", 8, [this](const Call& call, Account&, const XDG8_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        if (stepOf(*at) != BetStep)
            return call.fail(GameServer::refused, "Bets can only be taken back while betting is open");
        if (at->totalOf(person->userId) == 0)
            return call.fail(GameServer::refused, "You have no bets to take back");
        CancelBetResponse cancelled{.userId = person->userId};
        for (int door = 0; door < XDDoor::count; ++door) {
            // Read before the stakes are removed, after which it would be 0. Several bets on one
            // door come back as one amount: 1,000 and 2,000 as 3,000.
            const Money received = at->totalOf(person->userId, door);
            if (received == 0)
                continue;
            at->stakes.removeIf(
                [&](const XocDiaTable::Stake& each) { return each.userId == person->userId && each.door == door; });
            at->money(*person) += received;
            cancelled.slots_.append({door, received, at->total(door), at->total(door)});
        }
        cancelled.cash = at->money(*person);
        call.reply(cancelled);
        pushToTable(*at, "xdg", 8, cancelled, person->userId);
    });
    game.onPlayer<XDG4_Request>("xdg", 4, [this](const Call& call, Account&, const XDG4_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        // Asking for the standing place means any free seat.
        const int seat = request.seatId == XDSeat::STAND ? at->freeSeat() : request.seatId;
        if (person->seatId == XDSeat::MASTER)
            return call.fail(GameServer::refused, "The dealer stays on the dealer's seat");
        if (seat < 1 || seat > XocDiaTable::playerSeats || at->onSeat(seat))
            return call.fail(GameServer::refused, "That seat is not free");
        person->seatId = seat;
        const RoomPlayer seated{at->playerOf(*person), at->standCount()};
        call.reply(seated);
        pushToTable(*at, "xdg", 4, seated, person->userId);
    });
    game.onPlayer<XDG17_Request>("xdg", 5, [this](const Call& call, Account&, const XDG17_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        if (person->seatId == XDSeat::STAND || person->seatId != request.seatId)
            return call.fail(GameServer::refused, "You are not on that seat");
        // Who deals decides how the Master step runs, so the dealer may stand up only in Idle,
        // before the bets.
        if (person->seatId == XDSeat::MASTER && stepOf(*at) != Idle)
            return call.fail(GameServer::refused, "The dealer can leave the seat when the round is over");
        standUp(*at, *person, true, &call);
    });
    game.onPlayer<XDG10_Request>("xdg", 10, [this](const Call& call, Account&, const XDG10_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        if (at->dealer())
            return call.fail(GameServer::refused, "The dealer's seat is taken");
        // At a stake of 1,000 this takes 500,000.
        if (at->money(*person) < at->stake * stakesToDeal)
            return call.fail(notEnoughToDeal,
                             QString("You need at least %1 to deal at this table").arg(at->stake * stakesToDeal));
        // One request is held at a time; the same player may ask again without harm.
        if (!at->dealerRequestId.isEmpty() && at->dealerRequestId != person->userId)
            return call.fail(GameServer::refused, "Another player has asked to deal first");
        // Only noted here: startRound gives the seat, so a round never changes dealer because of a
        // request.
        at->dealerRequestId = person->userId;
        call.reply(OkResponse{true});
    });
    game.onPlayer<XDG12_Request>("xdg", 9, [this](const Call& call, Account&, const XDG12_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        if (person->seatId != XDSeat::MASTER || stepOf(*at) != Master)
            return call.fail(GameServer::refused, "Only the dealer decides, and only now");
        // No sale and an unknown type both become -1, so the next check looks at the type again to
        // tell them apart.
        const int door = request.sellType == XDG12_Request::Chan ? XDDoor::Even
                         : request.sellType == XDG12_Request::Le ? XDDoor::Odd
                                                                 : -1;
        if (request.sellType != XDG12_Request::Can && door < 0)
            return call.fail(GameServer::refused, "That is no way to deal");
        if (door >= 0 && at->total(door) == 0)
            return call.fail(GameServer::refused, "Nobody has bet on that door");
        const SellSlotResponse sold{door};
        call.reply(sold);
        pushToTable(*at, "xdg", 9, sold, person->userId);
        at->soldDoor = door;
        if (door < 0) {
            // Nothing is sold, so the bowl opens without waiting for the rest of the Master step.
            openBowl(*at);
            return;
        }
        // Not pushed by itself, because the message below carries the step together with the door.
        beginStep(*at, MasterSell, seconds.masterSell, false);
        pushToTable(*at, "xdg", 24, BuySlotStepPush{currentStep(*at), door});
    });
    game.onPlayer<XDG23_Request>("xdg", 7, [this](const Call& call, Account& account, const XDG23_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        // The empty buyer id makes the first buyer the only one.
        if (stepOf(*at) != MasterSell || request.slotId != at->soldDoor || !at->buyerId.isEmpty())
            return call.fail(GameServer::refused, "That door is not for sale");
        if (person->seatId == XDSeat::MASTER)
            return call.fail(GameServer::refused, "The dealer cannot buy his own door");
        // The buyer puts up as much as has been bet on the door: with 50,000 on it, 50,000 leaves
        // the purse and is noted as collateral.
        const Money price = at->total(at->soldDoor);
        if (at->money(*person) < price)
            return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money to cover that door");
        at->money(*person) -= price;
        at->buyerId = person->userId;
        at->buyerCollateral = price;
        call.reply(account.user);
        pushToTable(*at, "xdg", 7,
                    BuySlotPush{account.user.userName, person->userId, person->displayName, at->soldDoor, price,
                                at->money(*person)},
                    person->userId);
        // Opens at once; the timer of the MasterSell step still fires, but finds a newer serial
        // and does nothing.
        openBowl(*at);
    });
    game.onPlayer<XDG16_Request>("xdg", 16, [this](const Call& call, Account&, const XDG16_Request& request) {
        if (tableOf(call, request.roomId))
            call.reply(OkResponse{true});
    });
    game.onPlayer<XDG30_Request>("xdg", 30, [this](const Call& call, Account&, const XDG30_Request& request) {
        XocDiaTable::Person* person = nullptr;
        XocDiaTable* at = tableOf(call, request.roomId, &person);
        if (!at)
            return;
        if (person->seatId != XDSeat::MASTER || stepOf(*at) != Idle)
            return call.fail(GameServer::refused, "Only the dealer can shake early, and only between rounds");
        call.reply(OkResponse{true});
        // Cuts Idle short. Its old timer is made harmless by the new serial.
        beginStep(*at, Shake, seconds.shake);
    });
    game.onPlayer<XDG11_Request>("xdg", 11, [this](const Call& call, Account&, const XDG11_Request& request) {
        bool isNumber = false;
        // The room id comes as text. Text that is no number gives 0, which is below the first room
        // id, 7001, and is refused like any unknown room.
        XocDiaTable* at = tableOf(call, request.roomId.toInt(&isNumber));
        if (!at)
            return;
        QList<Player> standing;
        for (const XocDiaTable::Person& each : at->people) {
            if (each.seatId == XDSeat::STAND)
                standing.append(at->playerOf(each));
        }
        call.reply(standing);
    });
}

// With a reply, the player gets the record as the answer and the others get the push; without one,
// the push goes to the player as well.
void XocDiaService::standUp(XocDiaTable& table, XocDiaTable::Person& person, bool isReplied, const Call* call)
{
    // Must be read before the seat is overwritten.
    const bool wasDealer = person.seatId == XDSeat::MASTER;
    person.seatId = XDSeat::STAND;
    const RoomPlayer stood{table.playerOf(person), table.standCount()};
    if (isReplied && call)
        call->reply(stood);
    pushToTable(table, "xdg", 5, stood, isReplied ? person.userId : QString());
    if (wasDealer)
        pushSnapshots(table);
}

// An empty text means that the bet is allowed. Nothing is changed here, and the code is written
// only when money is short, so the caller must set a default.
QString XocDiaService::refusedBet(XocDiaTable& table, XocDiaTable::Person& person, int door, Money amount, int* code)
{
    if (stepOf(table) != BetStep)
        return "Betting is closed";
    if (person.seatId == XDSeat::MASTER)
        return "The dealer does not bet";
    if (door < 0 || door >= XDDoor::count || amount <= 0)
        return "That is not a valid bet";
    if (amount > table.money(person)) {
        *code = ErrorMessage::notEnoughMoney;
        return "You do not have enough money for this bet";
    }
    return {};
}

// Checks nothing: the caller must know that the step, door and purse allow the bet. Each bet is a
// stake of its own, even on a door the player has already bet on.
void XocDiaService::placeBet(XocDiaTable& table, XocDiaTable::Person& person, int door, Money amount)
{
    table.money(person) -= amount;
    table.stakes.append({person.account, person.userId, door, amount});
    person.idleRounds = 0;
}

// Takes the length in seconds but stores milliseconds, so 15 becomes 15,000. The push is left out
// when the caller sends the step inside another message.
void XocDiaService::beginStep(XocDiaTable& table, int index, double length, bool isPushed)
{
    Round& round = m_rounds[table.roomId];
    round.step = {.name = QString::number(index), .time = qint64(length * 1000), .index = index};
    round.startedAt = sandbox.time.milliseconds();
    // Timers are not cancelled. Each remembers the serial of its step, and a step that starts
    // early raises it, so the older timer ends nothing.
    const int serial = ++round.serial;
    // Holds the room id rather than the table, which endStep looks up again.
    sandbox.time.after(length, [this, roomId = table.roomId, serial] { endStep(roomId, serial); });
    if (isPushed)
        pushToTable(table, "xdg", 2, currentStep(table));
}

void XocDiaService::endStep(int roomId, int serial)
{
    XocDiaTable* at = table(roomId);
    if (!at || m_rounds[roomId].serial != serial)
        return;
    switch (stepOf(*at)) {
    case Idle:
        return beginStep(*at, Shake, seconds.shake);
    case Shake:
        return beginStep(*at, BetStep, seconds.bet);
    case BetStep:
        return beginStep(*at, StopBet, seconds.stopBet);
    case StopBet:
        beginStep(*at, Master, at->dealer() ? seconds.master : houseMaster);
        // With the house dealing there is nothing to decide, so no sale is announced right at the
        // start of the step.
        if (!at->dealer())
            pushToTable(*at, "xdg", 9, SellSlotResponse{-1});
        else if (!at->dealer()->account)
            sandbox.time.after(1, [this, roomId, serial = m_rounds[roomId].serial] {
                // The serial was taken after Master began. If that step has ended within the
                // second, the bot has missed its turn.
                if (XocDiaTable* still = table(roomId); still && m_rounds[roomId].serial == serial)
                    letBotDeal(*still);
            });
        return;
    case Master:
        // Without a dealer this was already sent when the step began.
        if (at->dealer())
            pushToTable(*at, "xdg", 9, SellSlotResponse{-1}); // he let the time run out, and so balanced
        return openBowl(*at);
    case MasterSell:
        return openBowl(*at);
    case OpenBowl:
        return payOut(*at);
    // Pay ends here, and the next round begins.
    default:
        return startRound(*at);
    }
}

// Clears the last round, settles who deals, refills the bots and only then starts Idle. The order
// matters: a poor dealer gives up the seat first, then a player's request is met, and a bot is
// considered last.
void XocDiaService::startRound(XocDiaTable& table)
{
    Round& round = m_rounds[table.roomId];
    // Room 7001 starts at 950,010 and then counts up by one each round.
    round.id = round.id == 0 ? 880'000 + table.roomId * 10 : round.id + 1;
    table.stakes.clear();
    table.soldDoor = -1;
    table.buyerId.clear();
    table.buyerCollateral = 0;

    bool isDealerChanged = false;
    // Staying takes half of what asking takes: at a stake of 1,000 a player needs 500,000 to ask,
    // but keeps the seat down to 250,000, so a small loss does not cost it.
    if (XocDiaTable::Person* dealer = table.dealer(); dealer && table.money(*dealer) < table.stake * stakesToDeal / 2) {
        askDealerToTopUp(dealer->userId, "The dealer's purse is too small to go on dealing. Top up to deal again.");
        dealer->seatId = XDSeat::STAND;
        isDealerChanged = true;
    }
    // The request is cleared whether or not it is met. A player who has left is not found, and the
    // seat stays as it is.
    if (XocDiaTable::Person* asked = table.person(std::exchange(table.dealerRequestId, {})); asked && !table.dealer()) {
        asked->seatId = XDSeat::MASTER;
        isDealerChanged = true;
    }
    if (botDeals && !table.dealer()) {
        const auto bot = std::ranges::find_if(
            table.people, [](const XocDiaTable::Person& each) { return !each.account && each.seatId > 0; });
        if (bot != table.people.end()) {
            bot->seatId = XDSeat::MASTER;
            isDealerChanged = true;
        }
    } else if (!botDeals && table.dealer() && !table.dealer()->account) {
        // Once botDeals is switched off, a dealing bot goes back among the players and the house
        // deals again.
        table.dealer()->seatId = table.freeSeat();
        isDealerChanged = true;
    }
    for (XocDiaTable::Person& each : table.people) {
        // At a stake of 1,000, a bot with less than 20,000 is set back to 3,000,000.
        if (!each.account && table.money(each) < table.stake * 20)
            each.botMoney = table.stake * botPurse;
    }
    beginStep(table, Idle, seconds.idle);
    // After beginStep, so that the snapshots show the new round and its Idle step.
    if (isDealerChanged)
        pushSnapshots(table);
    // A seated player needs at least one stake. Standing up changes the seat but not the list, so
    // the loop may go on; the player stays in the room.
    for (XocDiaTable::Person& each : table.people) {
        if (each.account && each.seatId > 0 && table.money(each) < table.stake)
            forceStandUp(each.userId, "You do not have enough money to stay seated at this table.");
    }
}

void XocDiaService::openBowl(XocDiaTable& table)
{
    // Not pushed by itself: the step goes out with the coins below.
    beginStep(table, OpenBowl, seconds.openBowl, false);
    // Preset coins come first and the rest are tossed: with 1, 1 given, two are random. They are
    // used up by the first bowl that opens.
    QList<int> coins = nextCoins.mid(0, 4);
    while (coins.size() < 4)
        coins.append(sandbox.random.between(0, 1));
    nextCoins.clear();
    m_rounds[table.roomId].step.name = QString::number(OpenBowl);
    pushToTable(table, "xdg", 11, DiceInfo{currentStep(table), coins, UserBowl{{}, {}, true}});
    // Kept for payOut, which runs when the timer of this step ends.
    m_coins[table.roomId] = coins;
}

// The stakes are settled with the coins that openBowl stored; the result goes to the table, and
// the single plays to the play log.
void XocDiaService::payOut(XocDiaTable& table)
{
    beginStep(table, Pay, seconds.pay);
    XocDiaTable::Settled settled = table.settle(m_coins.value(table.roomId));
    pushToTable(table, "xdg", 12, settled.pay);
    const QList<int> coins = m_coins.value(table.roomId);
    // The log's text is the number of coins that are not 0: 1, 1, 0, 1 gives "3".
    const int white = int(std::ranges::count_if(coins, [](int coin) { return coin != 0; }));
    sandbox.service<PlayLog>().record({.gameId = "XDG",
                                       .roundId = QString::number(m_rounds[table.roomId].id),
                                       .moneyType = table.moneyType,
                                       .results = coins,
                                       .resultText = QString::number(white),
                                       .plays = settled.plays});
}

void XocDiaService::seatBots(XocDiaTable& table)
{
    // m_bots runs on across tables, which keeps the bots' ids unique and takes the names in turn.
    // With four bots each, the first table has bot-0 to bot-3 and the second starts at bot-4.
    // Fewer sit down if the seats run out.
    for (int i = 0; i < botsAtTable && table.freeSeat() != XDSeat::STAND; ++i, ++m_bots) {
        table.people.append({"bot-" + QString::number(m_bots), botNames[m_bots % botNames.size()], nullptr,
                             table.stake * botPurse, table.freeSeat()});
    }
}

// At most one bet per call, by a bot picked at random. It does not go through refusedBet: the
// timer has checked the step, and the purse is checked here.
void XocDiaService::letBotsBet(XocDiaTable& table)
{
    QList<XocDiaTable::Person*> bots;
    for (XocDiaTable::Person& each : table.people) {
        if (!each.account && each.seatId > 0)
            bots.append(&each);
    }
    if (bots.isEmpty())
        return;
    XocDiaTable::Person& bot = *bots[sandbox.random.between(0, int(bots.size()) - 1)];
    // Mostly even or odd, as people play.
    const int door = sandbox.random.between(0, 9) < 7 ? sandbox.random.between(0, 1) : sandbox.random.between(2, 5);
    // One of the first three bet values, so the table must offer at least three.
    const Money amount = table.betValues()[sandbox.random.between(0, 2)];
    if (amount > table.money(bot))
        return;
    placeBet(table, bot, door, amount);
    pushToTable(table, "xdg", 3, table.betOf(bot.userId, door, amount));
}

// Does for a bot what the "xdg" 9 request does for a player. Even wins a tie; if the fuller of the
// two doors is empty, so is the other, and the bowl opens without a sale.
void XocDiaService::letBotDeal(XocDiaTable& table)
{
    const int door = table.total(XDDoor::Even) >= table.total(XDDoor::Odd) ? XDDoor::Even : XDDoor::Odd;
    if (table.total(door) == 0) {
        pushToTable(table, "xdg", 9, SellSlotResponse{-1});
        return openBowl(table);
    }
    pushToTable(table, "xdg", 9, SellSlotResponse{door});
    // Set before the sale starts, as a purchase must name this door.
    table.soldDoor = door;
    beginStep(table, MasterSell, seconds.masterSell, false);
    pushToTable(table, "xdg", 24, BuySlotStepPush{currentStep(table), door});
}

// Works on a copy, so the stored step keeps no running time. Four seconds into betting it says
// 4,000 of 15,000, and a late timer cannot push it past the full length.
Step XocDiaService::currentStep(const XocDiaTable& table) const
{
    const Round round = m_rounds.value(table.roomId);
    Step step = round.step;
    step.currentTime = std::min(sandbox.time.milliseconds() - round.startedAt, step.time);
    return step;
}

// The player is told first, if online, and is then taken from the table, which tells the others.
void XocDiaService::kick(const QString& userId)
{
    for (XocDiaTable& each : m_tables) {
        if (!each.person(userId))
            continue;
        if (Connection* connection = connectionOf(userId))
            connection->push("rom", 6, ROM6_Push{std::nullopt, gameId, {}});
        leave(each, userId);
    }
}

void XocDiaService::forceStandUp(const QString& userId, const QString& message)
{
    for (XocDiaTable& each : m_tables) {
        XocDiaTable::Person* person = each.person(userId);
        if (!person || person->seatId == XDSeat::STAND)
            continue;
        if (Connection* connection = connectionOf(userId))
            connection->push("sys", 2, ServerMessage{message});
        // No call is being answered, so the player gets the same push as the rest of the table.
        standUp(each, *person, false);
    }
}

// Like kick, but with a system message that carries the reason.
void XocDiaService::forceOut(const QString& userId, const QString& message)
{
    for (XocDiaTable& each : m_tables) {
        if (!each.person(userId))
            continue;
        if (Connection* connection = connectionOf(userId))
            connection->push("sys", 4, ServerMessage{message});
        leave(each, userId);
    }
}

// Sends the message only. The seat is not touched here; startRound takes it away itself.
void XocDiaService::askDealerToTopUp(const QString& userId, const QString& message)
{
    if (Connection* connection = connectionOf(userId))
        connection->push("sys", 0, ServerMessage{message});
}

} // namespace sandbox
