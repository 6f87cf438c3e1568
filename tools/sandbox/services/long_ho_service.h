// Service "lho": Long Ho in both rooms on one timeline, with bots that bet. Each round deals a poker hand to the dragon
// and one to the tiger from one deck; the better hand wins, and the rooms settle as Tai Xiu's do.
#pragma once

#include "network/hux.h"
#include "network/lho.h"
#include "sandbox/services/tai_xiu_room.h"

namespace sandbox {

namespace long_ho {

constexpr int handSize = 5;

// The ranks of a hand, weakest first; the client's result labels follow this order.
enum Ranking {
    HighCard,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};
constexpr int rankingCount = RoyalFlush + 1;

// A hand's rank, and what breaks a tie between two hands of that rank: the card values by how often they occur, then
// by value, the ace high (low in the straight to five); last the suit of the highest card. Two hands from one deck
// never tie.
struct Strength {
    Ranking ranking{};
    std::vector<int> values;
    int topSuit{};

    auto operator<=>(const Strength&) const = default;
};

Strength strengthOf(const QStringList& hand);

} // namespace long_ho

class LongHoService : public Service {
public:
    static QString audienceOf(int roomId);

    explicit LongHoService(Sandbox& sandbox);

    // A test may change these; they count from the next step. Paying outlasts the reveal of both hands, a card a
    // second, and the wait after it.
    struct {
        double newRound = 4;
        double bet = 25;
        double balance = 3;
        double pay = 12;
    } seconds;
    bool botsPlay = true;
    // The dragon's hand, then the tiger's, of both rooms' next round, if not empty.
    QList<QStringList> nextHands;

    const QString& step() const { return m_clock.step.state; }
    QString roundId() const { return QString::number(m_round); }
    void placeBotBet(int roomId, int slotId, Money amount);

private:
    void beginStep(const char* state, double length, void (LongHoService::*next)());
    void beginRound();
    void openBets();
    void closeBets();
    void payOut();
    QList<QStringList> deal();
    void pushPayout(const TaiXiuRoom& room, const PlayedRound& round, const LHO5_Push& shared, Connection& connection);

    void enter(const Call& call, int roomId);
    void bet(const Call& call, Account& account, const TXM3_Request& request);
    void registerForStorm(const Call& call, Account& account, const HUX1_Request& request);
    TXM3_Response place(TaiXiuRoom& room, const TaiXiuRoom::Bet& bet);
    void letBotsBet();

    TaiXiuRoom& room(int roomId) { return m_rooms[roomId == LhoRoomId::Kim ? 0 : 1]; }

    std::array<TaiXiuRoom, 2> m_rooms{{{LhoRoomId::Kim, MoneyType::Main}, {LhoRoomId::KimKhoa, MoneyType::Second}}};
    std::array<QList<RoundHistory>, 2> m_roads;
    qint64 m_round = 730'000;
    RoundClock m_clock;
    QSet<QString> m_stormEntrants; // user ids, of the current round
};

} // namespace sandbox
