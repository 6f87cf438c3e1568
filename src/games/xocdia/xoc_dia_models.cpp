/*
 * Keeps seats, door stakes and players in plain containers that are searched by id. Lookups hand
 * out pointers into those containers, so a caller changes the stored record itself and must not
 * keep the pointer across a refill. Missing ids give null, zero or the standing position instead
 * of an error.
 */
#include "games/xocdia/xoc_dia_models.h"

namespace xdg {

Seat* SeatManager::getSeat(int seatId)
{
    return seatId >= 0 && seatId < m_seats.size() ? &m_seats[seatId] : nullptr;
}

// All checks come before the old seat is freed, so a refused move leaves the player where he was.
// Asking for the seat he already holds is refused too, as it is not available.
Seat* SeatManager::UserJoin(const QString& userId, int seatId)
{
    Seat* seat = getSeat(seatId);
    if (!seat || !seat->Available() || (IsMaster(seatId) && seat->id != seatId) || userId.isEmpty())
        return nullptr;
    UserLeave(userId);
    seat->userId = userId;
    return seat;
}

bool SeatManager::UserLeave(const QString& userId)
{
    bool held = false;
    // The loop does not stop at the first match, so a player listed on two seats loses both.
    for (Seat& seat : m_seats) {
        if (!seat.Available() && seat.userId == userId) {
            seat.userId = QString();
            held = true;
        }
    }
    return held;
}

Seat* SeatManager::GetSeatForUserId(const QString& userId)
{
    for (Seat& seat : m_seats) {
        if (!seat.Available() && seat.userId == userId)
            return &seat;
    }
    return nullptr;
}

int SeatManager::seatIdOf(const QString& userId)
{
    const Seat* seat = GetSeatForUserId(userId);
    return seat ? seat->id : XDSeat::STAND;
}

void DoorStakes::SetUp()
{
    // Cleared first, so that a second call does not count the same bets twice. Bets of 100 and 50
    // by one player become one stake of 150.
    stakes.clear();
    for (const Bet& bet : slot.bets) {
        if (!bet.userId.isEmpty())
            stakes[bet.userId] += bet.bet; // a player named twice has staked both
    }
}

Money DoorStakes::GetTotalBet() const
{
    Money total = 0;
    for (const Money stake : stakes)
        total += stake;
    return total;
}

void SlotManager::init(const QList<XDSlot>& doors)
{
    m_slots.clear();
    for (const XDSlot& slot : doors) {
        // Ids outside the known doors are dropped. When an id comes twice, the later entry
        // replaces the earlier one but keeps its place in the list.
        if (slot.id < 0 || slot.id >= XDDoor::count)
            continue;
        DoorStakes door{slot, {}};
        door.SetUp();
        if (DoorStakes* same = GetSlot(slot.id))
            *same = std::move(door);
        else
            m_slots.append(std::move(door));
    }
}

DoorStakes* SlotManager::GetSlot(int slotId)
{
    for (DoorStakes& door : m_slots) {
        if (door.slot.id == slotId)
            return &door;
    }
    return nullptr;
}

bool SlotManager::IsUserBet(const QString& userId) const
{
    return std::ranges::any_of(m_slots, [&](const DoorStakes& door) { return door.IsUserBet(userId); });
}

QList<int> SlotManager::GetSlotsUserHasBet(const QString& userId) const
{
    QList<int> doors;
    for (const DoorStakes& door : m_slots) {
        if (door.IsUserBet(userId))
            doors.append(door.slot.id);
    }
    return doors;
}

Money SlotManager::GetUserTotalBet(const QString& userId) const
{
    Money total = 0;
    for (const DoorStakes& door : m_slots) {
        if (door.IsUserBet(userId))
            total += door.GetBetByUser(userId);
    }
    return total;
}

// An empty list does clear the players; only an absent one leaves them. A user id that comes twice
// keeps its last entry.
void PlayerManager::Init(const std::optional<QList<Player>>& players)
{
    if (!players)
        return;
    m_players.clear();
    for (const Player& player : *players)
        m_players.insert(player.userId, player);
}

// Adding or removing players may move the stored records, so use the pointer at once.
Player* PlayerManager::GetPlayer(const QString& userId)
{
    const auto found = m_players.find(userId);
    return found == m_players.end() ? nullptr : &*found;
}

int ringTurn(int seatCount, int centre, int seatId)
{
    if (seatCount <= 0 || seatId - 1 == centre)
        return 0;
    // With 11 seats and centre 0, seat 11 gives 1, while seat 2 gives 10, which is more than 5 and
    // becomes -1. The second remainder keeps the value from going negative for ids past the ring.
    // With an even count, exactly half way round stays positive.
    const int turn = ((seatCount + centre - seatId + 1) % seatCount + seatCount) % seatCount;
    return turn > seatCount / 2 ? turn - seatCount : turn;
}

} // namespace xdg
