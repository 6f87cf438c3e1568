// Service "lho": Long Ho in both rooms on one timeline, with bots that bet. Each round deals a poker hand to the dragon
// and one to the tiger from one deck; the better hand wins, and the rooms settle as Tai Xiu's do.
#pragma once

#include "network/hux.h"
#include "network/lho.h"
#include "sandbox/services/two_room_service.h"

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

class LongHoService : public TwoRoomService {
public:
    static QString audienceOf(int roomId);

    explicit LongHoService(Sandbox& sandbox);

    // The dragon's hand, then the tiger's, of both rooms' next round, if not empty.
    QList<QStringList> nextHands;

private:
    QString roomAudience(int roomId) const override { return audienceOf(roomId); }
    void roundBegun() override { m_stormEntrants.clear(); }
    void enter(const Call& call, int roomId) override;
    void playOut() override;
    QList<QStringList> deal();
    void pushPayout(const TaiXiuRoom& room, const PlayedRound& round, const LHO5_Push& shared, Connection& connection);

    void registerForStorm(const Call& call, Account& account, const HUX1_Request& request);

    std::array<QList<RoundHistory>, 2> m_roads;
    QSet<QString> m_stormEntrants; // user ids, of the current round
};

} // namespace sandbox
