// What the two-sided games that play both their rooms on one timeline have in common: the steps of a round and their
// pushes, the entering and betting requests, the bets that the bots and the players place, and who hears a payout. A
// game adds how a room is entered and how a round is played out.
#pragma once

#include "sandbox/services/tai_xiu_room.h"

namespace sandbox {

class TwoRoomService : public Service {
public:
    // A test may change these; they count from the next step.
    struct Steps {
        double newRound{};
        double bet{};
        double balance{};
        double pay{};
    } seconds;
    bool botsPlay = true;

    const QString& step() const { return m_clock.step.state; }
    QString roundId() const { return QString::number(m_round); }
    void placeBotBet(int roomId, int slotId, Money amount);

protected:
    struct Game {
        QString code;
        int mainRoomId{};      // played for the main currency
        int secondRoomId{};    // any other id is taken for this one
        qint64 roundsBefore{}; // the id of the round before the first
        Steps seconds;
    };

    TwoRoomService(Sandbox& sandbox, Game game);

    // Let the bots bet, and begin the first round.
    void startRounds();
    TaiXiuRoom& room(int roomId) { return m_rooms[roomId == m_rooms[0].roomId ? 0 : 1]; }
    // Lets the client into the room, and gives what it has so far: the bets on either side and the step.
    TXM0_Response entered(const Call& call, int roomId);
    // Whoever is in the room, or has bet in it even if not back in it after a resume.
    QList<Connection*> toldOfPayout(const TaiXiuRoom& room) const;
    void letBotsBet();

    // Where the room's steps and bets are heard.
    virtual QString roomAudience(int roomId) const = 0;
    virtual void roundBegun() {}
    virtual void enter(const Call& call, int roomId) = 0;
    // Plays out the round in both rooms, and tells the players.
    virtual void playOut() = 0;

    std::array<TaiXiuRoom, 2> m_rooms;
    qint64 m_round;
    RoundClock m_clock;

private:
    void beginStep(const char* state, double length, void (TwoRoomService::*next)());
    void beginRound();
    void openBets();
    void closeBets();
    void payOut();
    void bet(const Call& call, Account& account, const TXM3_Request& request);
    // Tells everybody in the room but the player, who gets a reply.
    TXM3_Response place(TaiXiuRoom& room, const TaiXiuRoom::Bet& bet);

    const QString m_code;
};

} // namespace sandbox
