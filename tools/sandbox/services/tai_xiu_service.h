// Service "txm": both Tai Xiu rooms on one timeline, with bots that bet. A client that enters either hears both.
#pragma once

#include "sandbox/services/tai_xiu_room.h"
#include "sandbox/services/tai_xiu_streaks.h"

namespace sandbox {

class TaiXiuService : public Service {
public:
    static inline const QString audience = "txm";
    // The jackpot goes to the biggest winner of the main room's round that makes a run of one side this long.
    static constexpr int jackpotRun = 7;

    explicit TaiXiuService(Sandbox& sandbox);

    // The streaks of the main room, for the web's rankings too.
    const TaiXiuStreaks& streakLists() const { return m_streakLists; }

    // A test may change these; they count from the next step.
    struct {
        double newRound = 4;
        double bet = 30;
        double balance = 3;
        double pay = 14;
    } seconds;
    bool botsPlay = true;
    QList<int> nextDice; // of both rooms' next throw, if not empty
    bool isJackpotDue = false;

    const QString& step() const { return m_clock.step.state; }
    QString roundId() const { return QString::number(m_round); }
    void placeBotBet(int roomId, int slotId, Money amount);

    struct Streak {
        int wins = 0;
        int losses = 0;
    };
    // After each round of each room, before the players hear of it.
    Event<PlayedRound> onRoundPlayed;
    // The winner, whose balance already holds it, and the amount.
    Event<Play, Money> onJackpotWon;

private:
    void beginStep(const char* state, double length, void (TaiXiuService::*next)());
    void beginRound();
    void openBets();
    void closeBets();
    void payOut();
    PlayedRound play(TaiXiuRoom& room);
    void updateJackpot(const TaiXiuRoom& room, QList<Play>& plays);
    void pushPayout(const TaiXiuRoom& room, const PlayedRound& round, Connection& connection);

    void enter(const Call& call, int roomId);
    void bet(const Call& call, Account& account, const TXM3_Request& request);
    TXM3_Response place(TaiXiuRoom& room, const TaiXiuRoom::Bet& bet);
    void letBotsBet();

    TaiXiuRoom& room(int roomId) { return m_rooms[roomId == TXMRoomId::Kim ? 0 : 1]; }
    void describeJackpot(auto& message, const Account* account) const;

    std::array<TaiXiuRoom, 2> m_rooms{{{TXMRoomId::Kim, MoneyType::Main}, {TXMRoomId::KimKhoa, MoneyType::Second}}};
    qint64 m_round = 204'000;
    RoundClock m_clock;
    Money m_jackpot;
    int m_run = 0;
    QHash<QString, Streak> m_streaks; // by user id
    TaiXiuStreaks m_streakLists;      // of the main room
};

} // namespace sandbox
