/*
 * Runs a repeating cycle of stakes, race and result, shared by two rooms that differ in currency.
 * beginStep makes a step current, tells the audience and schedules the next method, so openBets,
 * startRace and payOut follow one another in a ring driven by the sandbox's timer. Players'
 * requests change a room's stakes and totals only while the step is Bet; the order drawn for the
 * race then decides in settle which slots pay. The constructor, wins, settle, bet and cancel all
 * depend on the same numbering of slot ids and must be changed together.
 */
#include "sandbox/services/dog_racing_service.h"

#include "sandbox/bots.h"
#include "sandbox/services/play_log.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace sandbox {
namespace {

// First id of the pair slots. Six dogs use the single ids 1 to 18, so the ranges stay apart, and
// wins, settle and cancel read an id of 100 or more as a pair.
constexpr int pairIds = 100;
constexpr double botInterval = 1.5;

// A dog's index equals its place in the list; slot ids, drawOrder and runsTo rely on that to find
// the dog again.
QList<Dog> makeDogs()
{
    struct Stats {
        const char* name;
        float speed, acceleration, control, strength, stamina;
    };
    const Stats stats[] = {
        {"Bolt", 8.6f, 7.9f, 6.1f, 7.0f, 6.8f},   {"Pepper", 7.2f, 8.4f, 7.7f, 6.5f, 7.1f},
        {"Rocket", 9.1f, 6.2f, 5.4f, 7.8f, 6.0f}, {"Mochi", 6.4f, 6.9f, 8.8f, 6.1f, 8.3f},
        {"Shadow", 7.9f, 7.5f, 7.0f, 8.2f, 7.6f}, {"Biscuit", 6.0f, 6.6f, 7.2f, 6.9f, 7.4f},
    };
    QList<Dog> dogs;
    for (const Stats& each : stats) {
        // Bolt has 36.4 / 5 = 7.28, which is kept as 7.3. Both the rates and the draw work from
        // the rounded value.
        const float avg = (each.speed + each.acceleration + each.control + each.strength + each.stamina) / 5;
        dogs.append({.dogName = each.name,
                     .speed = each.speed,
                     .acceleration = each.acceleration,
                     .control = each.control,
                     .strength = each.strength,
                     .stamina = each.stamina,
                     .avg = std::round(avg * 10) / 10,
                     .index = int(dogs.size())});
    }
    return dogs;
}

// Rounded to tenths, so that what a slot shows is what it pays.
float tenths(double rate)
{
    // For example 5.285 becomes 5.3. The settlement relies on there being one decimal when it
    // turns a rate into a whole number of tenths.
    return float(std::round(rate * 10) / 10);
}

} // namespace

// Builds the betting tables once; later rounds reset the totals but keep ids and rates. The
// handlers and the bots' timer are in place before the first step begins.
DogRacingService::DogRacingService(Sandbox& sandbox)
    : Service(sandbox),
      m_rooms{{{mainRoom, MoneyType::Main, {}, {}}, {secondRoom, MoneyType::Second, {}, {}}}},
      m_dogs(makeDogs())
{
    // The squared ratings are also the weights in drawOrder, so the rates follow the real chances.
    // These six dogs add up to about 312.95.
    double ratings = 0;
    for (const Dog& dog : m_dogs)
        ratings += dog.avg * dog.avg;
    for (Room& room : m_rooms) {
        room.table.dogs = m_dogs;
        for (const Dog& dog : m_dogs) {
            // Bolt has 53.29 / 312.95, about 0.17, and so pays 5.3 for a win, 2.6 for the first
            // two and 1.8 for the first three. Doubling and tripling the chance is an
            // approximation of finishing in those places.
            const double chance = dog.avg * dog.avg / ratings; // of winning
            // Win, first two, first three; the house keeps a tenth.
            const double rates[] = {0.9 / chance, 0.9 / std::min(0.95, 2 * chance), 0.9 / std::min(0.97, 3 * chance)};
            // Ids run on from dog to dog: dog 2 has 7, 8 and 9. An id less one is therefore the
            // slot's index in drSlots, which must keep this order. The floor of 1.1 would keep a
            // strong favourite paying more than its stake.
            for (int slot = 0; slot < 3; ++slot)
                room.table.drSlots.append(
                    {slot + 1, dog.index * 3 + slot + 1, tenths(std::max(1.1, rates[slot])), 0, 0});
        }
        // The second dog always has the higher index, so a pair is listed once: 15 pairs, from id
        // 100 for dogs 0 and 1 to 114 for dogs 4 and 5. The id less pairIds is the index in
        // drForestSlots.
        for (int first = 0; first < dogCount; ++first) {
            for (int second = first + 1; second < dogCount; ++second)
                room.table.drForestSlots.append(
                    {first, second, pairIds + int(room.table.drForestSlots.size()), tenths(9.5), 0, 0});
        }
    }

    sandbox.game.on<DRG0_Request>("drg", 0,
                                  [this](const Call& call, DRG0_Request request) { enter(call, request.roomId); });
    sandbox.game.onPlayer<DRG1_Request>("drg", 1, std::bind_front(&DogRacingService::bet, this));
    sandbox.game.onPlayer<DRG0_Request>("drg", 2, [this](const Call& call, Account& account, DRG0_Request request) {
        cancel(call, account, request.roomId);
    });
    // Bots raise a slot's total and nothing else. With no entry in stakes, they are neither paid
    // nor logged by settle.
    sandbox.time.every(botInterval, [this] {
        if (!botsPlay || step() != DRState::Bet)
            return;
        Room& room = m_rooms[size_t(this->sandbox.random.between(0, 1))];
        DRSlot& slot = room.table.drSlots[this->sandbox.random.between(0, int(room.table.drSlots.size()) - 1)];
        slot.totalBet += 1000 * this->sandbox.random.between(1, 20);
        this->sandbox.game.push("drg", 4, tableFor(room, nullptr), audience);
    });
    openBets();
}

// The new state is set before it is pushed, so requests that follow are judged by it. Length is in
// seconds and the step carries milliseconds: 20 becomes 20000. The old index is read before the
// assignment replaces it, so it grows by one at each step.
void DogRacingService::beginStep(const char* state, double length, void (DogRacingService::*next)())
{
    m_step = {state, int(length * 1000), m_step.index + 1, true, 0};
    m_stepStart = sandbox.time.milliseconds();
    sandbox.time.after(length, std::bind_front(next, this));
    sandbox.game.push("drg", 3, m_step, audience);
}

// Totals are zeroed outright, because the bots' part of them has no stake that could be
// subtracted.
void DogRacingService::openBets()
{
    ++m_round;
    for (Room& room : m_rooms) {
        room.stakes.clear();
        for (DRSlot& slot : room.table.drSlots)
            slot.totalBet = 0;
        for (DRForestSlot& slot : room.table.drForestSlots)
            slot.totalBet = 0;
    }
    beginStep(DRState::Bet, seconds.bet, &DogRacingService::startRace);
}

QList<int> DogRacingService::drawOrder()
{
    // Taking the list out makes a preset order count for one race.
    QList<int> order = std::exchange(nextOrder, {});
    QList<int> sorted = order;
    std::ranges::sort(sorted);
    // A sorted copy equal to 0 to 5 proves that each dog appears exactly once. An empty or short
    // list, or one with a duplicate, falls through to the random draw.
    if (sorted == QList<int>{0, 1, 2, 3, 4, 5})
        return order;
    // One place after another, each dog by the square of its rating.
    order.clear();
    QList<int> left{0, 1, 2, 3, 4, 5};
    // The weights are summed again for the dogs still left. Shadow has 57.76 / 312.95, about 18%,
    // for first place; if Bolt takes it, Shadow has 57.76 / 259.66, about 22%, for second.
    while (!left.isEmpty()) {
        double total = 0;
        for (const int dog : left)
            total += m_dogs[dog].avg * m_dogs[dog].avg;
        double at = sandbox.random.real(0, total);
        // The last dog is the fallback if rounding, or a draw at the very end of the range, leaves
        // the remainder from dropping below zero.
        qsizetype pick = left.size() - 1;
        for (qsizetype i = 0; i < left.size(); ++i) {
            if ((at -= m_dogs[left[i]].avg * m_dogs[left[i]].avg) < 0) {
                pick = i;
                break;
            }
        }
        order.append(left.takeAt(pick));
    }
    return order;
}

// The order goes by place, but the returned runs are indexed by dog. It must hold every dog once,
// or some run would stay empty.
QList<TimeLine> DogRacingService::runsTo(const QList<int>& order)
{
    // Behind the winner by a little more at each place; a dog may lead half-way and fall back.
    QList<TimeLine> runs(dogCount);
    double behind = 0;
    for (int place = 0; place < order.size(); ++place) {
        // The gaps add up, so the final positions always agree with the order: gaps of 0.1 and 0.2
        // put the second dog at -0.1 and the third at -0.3.
        behind += place == 0 ? 0 : sandbox.random.real(0.05, 0.25);
        TimeLine& run = runs[order[place]];
        run.dogsPosition = {{sandbox.random.real(0.1, 0.15), sandbox.random.real(-0.75, -0.5)},
                            {sandbox.random.real(0.3, 0.45), sandbox.random.real(-0.7, 0.2)},
                            {sandbox.random.real(0.6, 0.85), sandbox.random.real(-0.6, 0.4)},
                            {1, -behind}};
    }
    return runs;
}

void DogRacingService::startRace()
{
    // Comes first, so that stakes are closed before the order is drawn and the audience hears of
    // the step before the race itself.
    beginStep(DRState::Race, seconds.race, &DogRacingService::payOut);
    m_order = drawOrder();
    m_runs = runsTo(m_order);
    // Noted for this race, since the public switch may change before payOut runs, which would
    // otherwise pay twice or not at all.
    m_isPaid = sendsResultWithRace;
    if (sendsResultWithRace)
        settle(true);
    else
        sandbox.game.push("drg", 5, DRG5_Push{m_order, m_runs}, audience);
}

bool DogRacingService::wins(const Room& room, int slotId) const
{
    if (slotId >= pairIds) {
        // Either order of the two dogs wins.
        const DRForestSlot& pair = room.table.drForestSlots[slotId - pairIds];
        const QList<int> firstTwo = m_order.mid(0, 2);
        return firstTwo.contains(pair.rank) && firstTwo.contains(pair.rank1);
    }
    // Undoes the numbering from the constructor. Slot 8 gives 7 / 3 = dog 2 and 7 % 3 + 1 = 2
    // places, so it wins if dog 2 comes first or second.
    const int dog = (slotId - 1) / 3;
    const int placesCounted = (slotId - 1) % 3 + 1; // win, first two, first three
    return m_order.indexOf(dog) < placesCounted;
}

void DogRacingService::payOut()
{
    beginStep(DRState::Result, seconds.result, &DogRacingService::openBets);
    // Reads and resets the flag in one go; a race already settled at its start only gets its
    // result step here.
    if (!std::exchange(m_isPaid, false))
        settle(false);
}

// Needs m_order, and m_runs too when the result travels with the race. Both rooms are paid and
// logged first, then the connections are told.
void DogRacingService::settle(bool isWithRace)
{
    QHash<QString, Money> won; // by user id
    QList<SlotWin> mainWins;
    for (Room& room : m_rooms) {
        QList<SlotWin> slotWins;
        for (const DRSlot& slot : room.table.drSlots) {
            if (wins(room, slot.id))
                slotWins.append(
                    {slot.rank, int(m_order.indexOf((slot.id - 1) / 3)) + 1, slot.id, slot.rate, slot.totalBet, 0});
        }
        for (const DRForestSlot& slot : room.table.drForestSlots) {
            if (wins(room, slot.id))
                slotWins.append({slot.rank, 1, slot.id, slot.rate, slot.totalBet, 0});
        }
        QList<Play> plays;
        QHash<QString, Money> winnings;
        for (auto [userId, stakes] : room.stakes.asKeyValueRange()) {
            Account* account = sandbox.accounts.byUserId(userId);
            // Stakes whose account is not found are neither paid nor logged, and go when the
            // room's stakes are cleared.
            if (!account)
                continue;
            Play play{.userId = userId, .displayName = account->user.displayName};
            for (auto [slotId, stake] : stakes.asKeyValueRange()) {
                play.bets.append({slotId, stake});
                if (!wins(room, slotId))
                    continue;
                const float rate = slotId >= pairIds ? room.table.drForestSlots[slotId - pairIds].rate
                                                     : room.table.drSlots[slotId - 1].rate;
                // Turning the rate into tenths keeps float error out of the money: 1000 at 5.3
                // pays 1000 * 53 / 10 = 5300. A fraction is dropped, so 15 pays 79.
                play.win += stake * Money(std::lround(rate * 10)) / 10;
            }
            // The stake was taken when it was placed, so this is the full return. A player who
            // lost adds 0 and is still logged.
            account->balance(room.moneyType) += play.win;
            winnings[userId] = play.win;
            plays.append(play);
        }
        QStringList order;
        for (const int dog : m_order)
            order << m_dogs[dog].dogName;
        sandbox.service<PlayLog>().record({.gameId = "DRG",
                                           .roundId = QString::number(m_round),
                                           .moneyType = room.moneyType,
                                           .results = m_order,
                                           .resultText = order.join(", "),
                                           .plays = plays});
        for (auto [userId, win] : winnings.asKeyValueRange())
            won[userId] += win;
        if (room.roomId == mainRoom)
            mainWins = slotWins;
        // Emptied once paid, so the same stakes cannot be settled again.
        room.stakes.clear();
    }
    // One result for each player, of both rooms.
    for (Connection* connection : sandbox.game.connections(audience)) {
        Account* account = connection->account;
        if (!account)
            continue;
        // Built after both rooms are paid. A player without stakes gets 0, and the winning slots
        // listed are the main room's.
        const DRG6_Push result{mainWins, account->user, won.value(account->user.userId)};
        if (!isWithRace) {
            connection->push("drg", 6, result);
            continue;
        }
        // Joins both messages into one flat object. The result goes in last, so its value would
        // stand if a name occurred in both.
        QJsonObject push = QJsonDocument::fromJson(json::serialize(DRG5_Push{m_order, m_runs})).object();
        const QJsonObject extra = QJsonDocument::fromJson(json::serialize(result)).object();
        for (auto member = extra.begin(); member != extra.end(); ++member)
            push.insert(member.key(), member.value());
        connection->sendFrame("drg", 5, 0, successJson(QJsonDocument(push).toJson(QJsonDocument::Compact)));
    }
}

// Gives null for an unknown id, which callers check. The pointer leads into the service's own
// array, so changes through it last.
DogRacingService::Room* DogRacingService::roomOf(int roomId)
{
    const auto room = std::ranges::find(m_rooms, roomId, &Room::roomId);
    return room == m_rooms.end() ? nullptr : &*room;
}

// Fills in a copy, so one player's stakes never reach the shared table. Without an account it
// carries the public totals alone, which is the form pushed to the whole audience.
SlotTableInfo DogRacingService::tableFor(const Room& room, const Account* account) const
{
    SlotTableInfo table = room.table;
    if (!account)
        return table;
    const QMap<int, Money> stakes = room.stakes.value(account->user.userId);
    for (DRSlot& slot : table.drSlots)
        slot.totalUserBet = stakes.value(slot.id);
    for (DRForestSlot& slot : table.drForestSlots)
        slot.totalUserBet = stakes.value(slot.id);
    for (const Money stake : stakes)
        table.totalUserBet += stake;
    table.user = account->user;
    return table;
}

void DogRacingService::enter(const Call& call, int roomId)
{
    const Room* room = roomOf(roomId);
    if (!room)
        return call.fail(GameServer::refused, "There is no such track");
    if (!call.connection)
        return;
    // The pushes above go to the common audience, so a player hears of both rooms whichever one
    // was entered.
    call.connection->rooms.insert(audience);
    call.connection->rooms.insert(audience + QString::number(roomId));
    // A copy gets the elapsed time, so that someone who enters midway can tell how far the step
    // has run.
    DRStep step = m_step;
    step.currentTime = int(sandbox.time.milliseconds() - m_stepStart);
    call.reply(DRG0_Response{room->roomId,
                             room->moneyType,
                             0,
                             {100, 1000, 10000, 100000, 1000000},
                             tableFor(*room, call.connection->account),
                             step});
}

void DogRacingService::bet(const Call& call, Account& account, const DRG1_Request& request)
{
    Room* room = roomOf(request.roomId);
    if (!room)
        return call.fail(GameServer::refused, "There is no such track");
    if (step() != DRState::Bet)
        return call.fail(GameServer::refused, "Stakes are closed until the next race");
    Money total = 0;
    // The stakes are checked and added up before money moves, so a refusal leaves balance and
    // table as they were.
    for (const DrSlotBet& each : request.bets + request.forestBets) {
        const bool isSingle = each.slotId >= 1 && each.slotId <= room->table.drSlots.size();
        const bool isPair = each.slotId >= pairIds && each.slotId < pairIds + room->table.drForestSlots.size();
        if ((!isSingle && !isPair) || each.bet <= 0 || each.bet > 1'000'000'000)
            return call.fail(GameServer::refused, "That stake is not on the board");
        total += each.bet;
    }
    Money& balance = account.balance(room->moneyType);
    if (total > balance)
        return call.fail(3, "Not enough money for these stakes");
    balance -= total;
    // Stakes add up: 100 and later 200 on one slot are held as 300 until the race or a cancel.
    QMap<int, Money>& stakes = room->stakes[account.user.userId];
    for (const DrSlotBet& each : request.bets) {
        stakes[each.slotId] += each.bet;
        room->table.drSlots[each.slotId - 1].totalBet += each.bet;
    }
    for (const DrSlotBet& each : request.forestBets) {
        stakes[each.slotId] += each.bet;
        room->table.drForestSlots[each.slotId - pairIds].totalBet += each.bet;
    }
    call.reply(tableFor(*room, &account));
    sandbox.game.push("drg", 4, tableFor(*room, nullptr), audience);
}

void DogRacingService::cancel(const Call& call, Account& account, int roomId)
{
    Room* room = roomOf(roomId);
    if (!room)
        return call.fail(GameServer::refused, "There is no such track");
    if (step() != DRState::Bet)
        return call.fail(GameServer::refused, "The race has begun; stakes stand");
    // Taking the entry out makes a second cancel find nothing to return. The loop then gives back
    // each stake and lowers that slot's total, leaving other players' and the bots' part.
    const QMap<int, Money> stakes = room->stakes.take(account.user.userId);
    for (auto [slotId, stake] : stakes.asKeyValueRange()) {
        account.balance(room->moneyType) += stake;
        if (slotId >= pairIds)
            room->table.drForestSlots[slotId - pairIds].totalBet -= stake;
        else
            room->table.drSlots[slotId - 1].totalBet -= stake;
    }
    call.reply(DRG0_Response{room->roomId, room->moneyType, 0, {}, tableFor(*room, &account), m_step});
}

} // namespace sandbox
