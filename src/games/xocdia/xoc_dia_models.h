// What the Xoc Dia table knows of its seats, its doors and the people at it. Every snapshot refills the three; between
// snapshots they change one message at a time. They hold no rules beyond who sits where.
#pragma once

#include "network/xdg.h"

#include <QHash>
#include <QMap>

namespace xdg {

class SeatManager {
public:
    void initSeat(QList<Seat> seats) { m_seats = std::move(seats); }
    // The seat at that position, which is taken to be that seat; null when there is none.
    Seat* getSeat(int seatId);
    const QList<Seat>& getSeats() const { return m_seats; }

    // Seats the player, and frees the seat that he held; null, and no change, when the seat is taken or missing. A
    // player who stands (XDSeat::STAND) takes no seat.
    Seat* UserJoin(const QString& userId, int seatId);
    // Frees the seats that the player holds; whether there was one.
    bool UserLeave(const QString& userId);
    static bool IsMaster(int seatId) { return seatId == XDSeat::MASTER; }
    // The first seat that the player holds, in list order; null when none.
    Seat* GetSeatForUserId(const QString& userId);
    int seatIdOf(const QString& userId);

private:
    QList<Seat> m_seats;
};

// One door's live stakes by player. The snapshot's list of bets is read once, when the door is set up.
struct DoorStakes {
    XDSlot slot;
    QMap<QString, Money> stakes; // by user id

    void SetUp();
    void UserBet(const QString& userId, Money amount) { stakes[userId] += amount; }
    Money GetTotalBet() const;
    Money GetBetByUser(const QString& userId) const { return stakes.value(userId); }
    bool IsUserBet(const QString& userId) const { return GetBetByUser(userId) > 0; }
    // Its amount; 0 and no change when the player has none.
    Money clearUserBet(const QString& userId) { return stakes.take(userId); }
};

class SlotManager {
public:
    void init(const QList<XDSlot>& doors);
    DoorStakes* GetSlot(int slotId);
    bool IsUserBet(const QString& userId) const;
    // In the order of the last snapshot.
    QList<int> GetSlotsUserHasBet(const QString& userId) const;
    Money GetUserTotalBet(const QString& userId) const;

private:
    QList<DoorStakes> m_slots;
};

class PlayerManager {
public:
    // No list keeps the players there are.
    void Init(const std::optional<QList<Player>>& players);
    Player* GetPlayer(const QString& userId);
    void AddPlayer(const Player& player) { m_players.insert(player.userId, player); }
    void RemovePlayer(const QString& userId) { m_players.remove(userId); }
    int count() const { return int(m_players.size()); }

private:
    QHash<QString, Player> m_players;
};

// How many places the ring of player seats turns so that the seat comes to the centre, which holds seat `centre` + 1
// now; the shorter way round, negative for backwards.
int ringTurn(int seatCount, int centre, int seatId);

} // namespace xdg
