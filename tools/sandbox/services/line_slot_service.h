// Services "slo", "s45" and "s20": the line-slot machines, their free spins and bonus games, and the moves of service
// "mni". Reels stop where `sandbox.random` says; a bonus game that runs out of time is settled here and announced.
#pragma once

#include "network/line_slot_rules.h"
#include "network/mni.h"
#include "sandbox/sandbox.h"

#include <deque>

namespace sandbox {

// Where the five reels stop, by reel then row.
QList<QList<int>> drawLineFaces(Random& random, const QString& code);

class LineSlotService : public Service {
public:
    struct Machine {
        QString code; // upper case
        int index{};
    };
    // Machine indexes do not overlap across the codes: the client names its scenes by index alone.
    static inline const QList<Machine> machines{{"SLO", 1}, {"SLO", 2}, {"SLO", 3}, {"S45", 4}, {"S20", 5}};
    static inline const QList<int> linePrices{100, 1'000, 10'000};
    static inline const QList<int> linePricesSecond{1'000, 10'000, 100'000};
    // A chest, a wheel or a card game lasts this long before the server ends it.
    static constexpr int treasureMilliseconds = 30'000;
    static constexpr int wheelMilliseconds = 20'000;
    static constexpr int cardMilliseconds = 30'000;
    static QString miniSlotState() { return slot_bonus::miniSlotState; }
    // The mini slot waits this long for each of its spins.
    static constexpr int miniSlotMilliseconds = 30'000;
    static constexpr int miniReels = 3;
    // The mini slot's lines: its three rows, then its two diagonals.
    static constexpr std::array<std::array<int, miniReels>, 5> miniLines{
        {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}}};
    static constexpr int chestCount = 10;
    static constexpr int picks = 3;
    static constexpr int wheelSectors = 10;
    static constexpr int cardSlots = 5;

    explicit LineSlotService(Sandbox& sandbox);

    // A test may fix the faces of the next spins, by reel then row (a mini slot spin takes the first three reels), and
    // the next bonus game a spin or a pick opens.
    std::deque<QList<QList<int>>> nextFaces;
    QString nextBonus;
    // Tells every client that a family's bets changed.
    void pushConfig(const SlotConfigChange& change);
    // What the rooms of every machine offer from now on; empty restores the built-in lists.
    std::optional<TotalBetConfig> totalBets;

    // The open bonus game of a player's room, for tests.
    struct Bonus {
        QString id;
        qint64 endsAt{}; // sandbox milliseconds
        Money stake{};   // what the spin that opened it staked
        QList<SLOOpenTreasure_Response> opened;
        QList<Money> chests;
        int turn{};    // wheel or mini slot spins left
        int granted{}; // mini slot spins granted
        bool isGold{};
        Money totalWin{};
        int drawn{};
        bool canReward{};
        int serial{}; // tells a stale time-out from the current one
    };
    struct Room {
        int roomId{};
        QString code;
        int machine{};
        int moneyType{};
        int freeCount{};
        int freePrice{};
        QList<int> freeLines;
        Money doubleStake{}; // the last paid win, which the double-up may stake
        std::optional<Bonus> bonus;
    };
    Room* roomOf(const QString& userId, int roomId);

private:
    void enter(const Call& call, Account& account, const QString& code, const SLO0_Request& request);
    void reconnect(const Call& call, Account& account, const QString& code, int roomId);
    void spin(const Call& call, Account& account, const QString& code, const SLO1_Request& request);
    void bonusState(const Call& call, Account& account, const SLO2_Request& request);
    void bonusMove(const Call& call, Account& account, const SLO3_Request& request);
    void wheelOrCard(const Call& call, Account& account, const MNI1_Request& request);
    void collect(const Call& call, Account& account, const MNI2_Request& request);
    SLO0_Response roomReply(const Room& room) const;
    SLO2_Response bonusReply(const Room& room) const;
    QList<int> pricesOf(int moneyType) const;
    QList<QList<int>> drawFaces(const QString& code);
    void openBonus(Account& account, Room& room, const QString& id, Money stake);
    void endBonus(Account& account, Room& room);
    void armTimeout(const Account& account, Room& room, int milliseconds);
    SLOSlotSpin_Response miniSpin(Account& account, Room& room);
    Room* roomOfBonus(Account& account, int roomId, const QString& kind, const Call& call);
    UserResult userOf(const Account& account) const;

    QHash<QString, QList<Room>> m_rooms; // by user id
    int m_nextRoom = 8'100;
    qint64 m_round = 510'000;
};

} // namespace sandbox
