// One Xoc Dia table of the sandbox: who is at it and where, the doors' stakes, and how a round is settled. The house
// deals while no player holds the dealer's seat.
#pragma once

#include "network/xdg.h"
#include "sandbox/services/play_log.h"

namespace sandbox {

struct XocDiaTable {
    static constexpr int playerSeats = 11;
    // What each door pays for a unit staked on it, besides the stake: fair for four coins.
    static constexpr int rates[xdg::XDDoor::count] = {1, 1, 15, 15, 3, 3};
    static inline const QStringList doorNames{"S_EVEN", "S_ODD", "S_40", "S_04", "S_13", "S_31"};

    struct Person {
        QString userId;
        QString displayName;
        Account* account = nullptr; // null for a bot, whose money is its own
        Money botMoney = 0;
        int seatId = xdg::XDSeat::STAND;
        int idleRounds = 0;
    };
    struct Stake {
        Account* account; // null for a bot
        QString userId;
        int door;
        Money amount;
    };

    int roomId;
    int moneyType;
    Money stake;
    QList<Person> people;
    QList<Stake> stakes; // of the round, in order
    int soldDoor = -1;   // on sale or sold this round
    QString buyerId;     // who bought it
    Money buyerCollateral = 0;
    QString dealerRequestId; // the player who sits down as the dealer at the next round

    QList<Money> betValues() const;
    Person* person(const QString& userId);
    Person* dealer();
    Money& money(Person& person);
    int seatCount() const { return playerSeats + 1; }
    Person* onSeat(int seatId);
    int freeSeat() const;
    int standCount() const;

    Money total(int door) const;
    Money totalOf(const QString& userId) const;
    Money totalOf(const QString& userId, int door) const;

    xdg::Player playerOf(const Person& person);
    xdg::Bet betOf(const QString& userId, int door, Money amount);
    // As the given player sees it; empty for a visitor.
    xdg::XocDiaGamePlayInfo snapshot(const QString& userId, const xdg::Step& current, const QString& roundId);

    // Pays every stake, the dealer and the buyer, and tells what everyone won.
    struct Settled {
        xdg::PayResponse pay;
        QList<Play> plays;
    };
    Settled settle(const QList<int>& coins);
};

// The doors that four coins win: 1 is the white face.
QList<int> winningDoors(const QList<int>& coins);

} // namespace sandbox
