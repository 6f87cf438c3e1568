// Service "drg": dog racing. Rooms 1000 (the main currency) and 1100 (the second) share one timeline: stakes, then a
// race whose order is drawn from the dogs' ratings, then the result and the payouts.
#pragma once

#include "network/drg.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class DogRacingService : public Service {
public:
    static inline const QString audience = "drg";
    static constexpr int mainRoom = 1000;
    static constexpr int secondRoom = 1100;
    static constexpr int dogCount = 6;

    // A test may change these; they count from the next step.
    struct {
        double bet = 20;
        double race = 18;
        double result = 6;
    } seconds;
    bool botsPlay = true;
    QList<int> nextOrder; // of the next race, if it is a whole order
    // A race push that carries its result, in place of a result push of its own.
    bool sendsResultWithRace = false;

    explicit DogRacingService(Sandbox& sandbox);

    const QString& step() const { return m_step.drState; }

private:
    struct Room {
        int roomId;
        int moneyType;
        SlotTableInfo table;
        QHash<QString, QMap<int, Money>> stakes; // by user id, then slot id; pair slots count from 100
    };

    void beginStep(const char* state, double length, void (DogRacingService::*next)());
    void openBets();
    void startRace();
    void payOut();
    // Pays every stake of the race, and tells each player, with the race itself or on its own.
    void settle(bool isWithRace);

    void enter(const Call& call, int roomId);
    void bet(const Call& call, Account& account, const DRG1_Request& request);
    void cancel(const Call& call, Account& account, int roomId);
    SlotTableInfo tableFor(const Room& room, const Account* account) const;
    Room* roomOf(int roomId);
    QList<int> drawOrder();
    QList<TimeLine> runsTo(const QList<int>& order);
    bool wins(const Room& room, int slotId) const;

    std::array<Room, 2> m_rooms;
    QList<Dog> m_dogs;
    QList<int> m_order;
    QList<TimeLine> m_runs;
    bool m_isPaid = false;
    DRStep m_step;
    qint64 m_stepStart = 0;
    qint64 m_round = 8'800;
};

} // namespace sandbox
