// Service "txm": both Tai Xiu rooms on one timeline, with bots that bet. A client that enters either hears both.
#pragma once

#include "sandbox/services/tai_xiu_streaks.h"
#include "sandbox/services/two_room_service.h"

namespace sandbox {

class TaiXiuService : public TwoRoomService {
public:
    static inline const QString audience = "txm";
    // The jackpot goes to the biggest winner of the main room's round that makes a run of one side this long.
    static constexpr int jackpotRun = 7;

    explicit TaiXiuService(Sandbox& sandbox);

    // The streaks of the main room, for the web's rankings too.
    const TaiXiuStreaks& streakLists() const { return m_streakLists; }

    QList<int> nextDice; // of both rooms' next throw, if not empty
    bool isJackpotDue = false;

    struct Streak {
        int wins = 0;
        int losses = 0;
    };
    // After each round of each room, before the players hear of it.
    Event<PlayedRound> onRoundPlayed;
    // The winner, whose balance already holds it, and the amount.
    Event<Play, Money> onJackpotWon;

private:
    QString roomAudience(int) const override { return audience; }
    void roundBegun() override;
    void enter(const Call& call, int roomId) override;
    void playOut() override;
    PlayedRound play(TaiXiuRoom& room);
    void updateJackpot(const TaiXiuRoom& room, QList<Play>& plays);
    void pushPayout(const TaiXiuRoom& room, const PlayedRound& round, Connection& connection);

    void describeJackpot(auto& message, const Account* account) const;

    Money m_jackpot;
    int m_run = 0;
    QHash<QString, Streak> m_streaks; // by user id
    TaiXiuStreaks m_streakLists;      // of the main room
};

} // namespace sandbox
