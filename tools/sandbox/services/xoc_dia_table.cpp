/*
 * Holds who is at one table and what they staked, and turns the coins of a round into money moved.
 * Lookups by user id or seat return pointers into people, which a change to that list may
 * invalidate. The totals are summed afresh from stakes at each call, so there is no running sum to
 * keep in step. settle() asks winningDoors() which doors won, credits the balances, then builds
 * both the reply and the plays from the same net amounts. It leaves the stakes in place, so a
 * second call would pay them again.
 */
#include "sandbox/services/xoc_dia_table.h"

namespace sandbox {

using namespace xdg;

QList<Money> XocDiaTable::betValues() const
{
    return {stake, stake * 5, stake * 10, stake * 50, stake * 100};
}

XocDiaTable::Person* XocDiaTable::person(const QString& userId)
{
    const auto found = std::ranges::find(people, userId, &Person::userId);
    return found == people.end() ? nullptr : &*found;
}

XocDiaTable::Person* XocDiaTable::dealer()
{
    return onSeat(XDSeat::MASTER);
}

Money& XocDiaTable::money(Person& person)
{
    // The reference is to the purse itself, so adding to it moves the money at once, for players
    // and bots alike.
    return person.account ? person.account->balance(moneyType) : person.botMoney;
}

XocDiaTable::Person* XocDiaTable::onSeat(int seatId)
{
    const auto found = std::ranges::find(people, seatId, &Person::seatId);
    // Any number of people may stand, so STAND names nobody in particular and gives null rather
    // than the first of them.
    return seatId == XDSeat::STAND || found == people.end() ? nullptr : &*found;
}

int XocDiaTable::freeSeat() const
{
    for (int seat = 1; seat <= playerSeats; ++seat) {
        // Seats are tried from 1, so seat 0 is never offered here, although snapshot() lists it.
        if (!std::ranges::count(people, seat, &Person::seatId))
            return seat;
    }
    return XDSeat::STAND;
}

int XocDiaTable::standCount() const
{
    return int(std::ranges::count(people, XDSeat::STAND, &Person::seatId));
}

Money XocDiaTable::total(int door) const
{
    Money sum = 0;
    for (const Stake& each : stakes)
        sum += each.door == door ? each.amount : 0;
    return sum;
}

Money XocDiaTable::totalOf(const QString& userId) const
{
    Money sum = 0;
    for (const Stake& each : stakes)
        sum += each.userId == userId ? each.amount : 0;
    return sum;
}

Money XocDiaTable::totalOf(const QString& userId, int door) const
{
    Money sum = 0;
    for (const Stake& each : stakes)
        sum += each.userId == userId && each.door == door ? each.amount : 0;
    return sum;
}

// The person must be at the table, as the lookup is used without a null check. A bot's picture
// number is 2 plus a remainder of 0 to 8, which gives avatar_02 to avatar_10.
Player XocDiaTable::playerOf(const Person& person)
{
    Person& each = *this->person(person.userId);
    // A bot keeps its picture wherever it sits, and none looks like the ready account's.
    const QString avatar = each.account
                               ? each.account->user.avatar
                               : "avatar_" + QString::number(2 + qHash(each.userId, 0) % 9).rightJustified(2, u'0');
    return {each.userId, each.displayName, avatar, money(each), each.seatId, each.account ? each.account->user.vip : 0};
}

Bet XocDiaTable::betOf(const QString& userId, int door, Money amount)
{
    // Null once the bettor has left while his stakes remain; the bet is still described, with a
    // cash of 0.
    Person* bettor = person(userId);
    return {.slotName = doorNames.value(door),
            .userId = userId,
            .slotId = door,
            .bet = amount,
            .totalUserBet = totalOf(userId),
            .totalUserInSlotBet = totalOf(userId, door),
            .totalBet = total(door),
            .cash = bettor ? money(*bettor) : 0};
}

XocDiaGamePlayInfo XocDiaTable::snapshot(const QString& userId, const Step& current, const QString& roundId)
{
    XocDiaGamePlayInfo info{.betValues = betValues(),
                            .current = current,
                            .roomId = roomId,
                            .standCount = standCount(),
                            .totalUserBet = userId.isEmpty() ? 0 : totalOf(userId),
                            .roundId = roundId,
                            .moneyType = moneyType};
    for (int door = 0; door < XDDoor::count; ++door) {
        XDSlot slot{door, doorNames[door], rates[door], {}};
        // Several stakes by one person on a door become one bet, in the order of first staking: A
        // 10, B 5, A 20 gives A 30, then B 5.
        QStringList bettors;
        for (const Stake& each : stakes) {
            if (each.door == door && !bettors.contains(each.userId))
                bettors.append(each.userId);
        }
        for (const QString& bettor : bettors)
            slot.bets.append(betOf(bettor, door, totalOf(bettor, door)));
        info.slots_.append(slot);
    }
    for (int seat = 0; seat < seatCount(); ++seat) {
        const Person* sitting = onSeat(seat);
        info.seats.append({seat, sitting ? sitting->userId : QString()});
    }
    for (const Person& each : people)
        info.players.append(playerOf(each));
    return info;
}

QList<int> winningDoors(const QList<int>& coins)
{
    const auto white = int(std::ranges::count_if(coins, [](int coin) { return coin != 0; }));
    // Parity wins one door whatever falls, and no white at all counts as even. Any split but two
    // and two adds a second door: four white win Even and door 2, while two white win Even alone.
    QList<int> doors{white % 2 == 0 ? XDDoor::Even : XDDoor::Odd};
    if (white == 4)
        doors.append(2);
    else if (white == 0)
        doors.append(3);
    else if (white == 3)
        doors.append(4);
    else if (white == 1)
        doors.append(5);
    return doors;
}

XocDiaTable::Settled XocDiaTable::settle(const QList<int>& coins)
{
    const QList<int> won = winningDoors(coins);
    Person* dealing = dealer();
    const QString dealerId = dealing ? dealing->userId : XDHouse::userId;
    Settled settled;
    PayResponse& pay = settled.pay;
    pay.dices = coins;
    pay.masterWinChipInfo = MasterChipInfo{.userId = dealerId};
    pay.masterPayChipInfos = MasterChipInfo{.userId = dealerId};
    for (const int door : won)
        pay.winSlots.append(doorNames[door]);

    QHash<QString, Money> net; // by user id
    Money dealerNet = 0;
    for (int door = 0; door < XDDoor::count; ++door) {
        const bool isWon = won.contains(door);
        // The buyer stands in for the dealer on this door only, and takes its gains and losses.
        const bool isBought = door == soldDoor && !buyerId.isEmpty();
        Money doorNet = 0; // to whoever holds the door
        for (const Stake& each : stakes) {
            if (each.door != door)
                continue;
            // A stake of 100 at rate 3 pays 400 if it wins: 300 net to the bettor and -300 to the
            // door. If it loses it pays 0, so -100 and +100.
            Money paid = isWon ? each.amount * (1 + rates[door]) : 0;
            net[each.userId] += paid - each.amount;
            doorNet += each.amount - paid;
            // Only the payout is credited, stake included, so the stake must have left the balance
            // when it was placed.
            if (Person* bettor = person(each.userId))
                money(*bettor) += paid;
            else if (each.account) // he has left the table, but his stake played on
                each.account->balance(moneyType) += paid;
        }
        // A sold door is kept out of the dealer's chips, since none of its money passes through
        // him.
        if (total(door) > 0 && !isBought) {
            MasterChipInfo& info = isWon ? *pay.masterPayChipInfos : *pay.masterWinChipInfo;
            info.winChips.append({door, total(door)});
        }
        if (isBought) {
            net[buyerId] += doorNet;
            // The collateral comes back with the door's result, but stays out of net because it
            // was the buyer's own money: 1000 held and a door at -300 return 700.
            if (Person* buyer = person(buyerId))
                money(*buyer) += buyerCollateral + doorNet;
        } else {
            dealerNet += doorNet;
        }
    }
    // The house has no balance here, so its result is only reported.
    if (dealing) {
        net[dealing->userId] += dealerNet;
        money(*dealing) += dealerNet;
    }
    pay.masterWinChipInfo->total = dealerNet;

    // Runs after all the crediting above, so the balances reported are final. Someone without a
    // stake, door or deal has no entry in net and shows a win of 0.
    for (Person& each : people) {
        const Money winMoney = net.value(each.userId);
        pay.players.append({each.userId, each.displayName, money(each), winMoney, each.seatId});
        Play play{.userId = each.account ? each.userId : QString(),
                  .displayName = each.displayName,
                  .win = winMoney,
                  .isDealer = each.seatId == XDSeat::MASTER};
        for (int door = 0; door < XDDoor::count; ++door) {
            if (const Money staked = totalOf(each.userId, door); staked > 0)
                play.bets.append({door, staked});
        }
        if (each.userId == buyerId)
            play.buySlot = BuySlot{soldDoor, total(soldDoor)};
        // Onlookers who neither staked, dealt nor bought leave no play.
        if (!play.bets.isEmpty() || play.isDealer || play.buySlot)
            settled.plays.append(play);
    }
    // The house is not among people, so it gets its own row in the dealer's seat.
    if (!dealing)
        pay.players.append({XDHouse::userId, "House", 0, dealerNet, XDSeat::MASTER});
    return settled;
}

} // namespace sandbox
