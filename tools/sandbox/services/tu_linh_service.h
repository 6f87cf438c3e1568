// Service "bct": Tu Linh. Each round deals a base hand and four gates of three cards from one deck; a gate wins when
// its hand beats the base hand, and pays its stakes once over. A gate that wins with three of a kind also wins the
// jackpot for those who staked on it. Bots bet; every finished round goes to the play log, from which the histories
// and the gates' statistics are served.
#pragma once

#include "network/bct.h"
#include "network/card.h"
#include "network/statistics.h"
#include "sandbox/services/mini_round_service.h"

namespace sandbox {

namespace tu_linh {

constexpr int handSize = BCTGate::cardsPerGroup;

// The ranks of a hand, weakest first.
enum Ranking {
    Points,     // the sum of the card values, the ace 1 and the ten and faces 0, modulo 10
    ThreeFaces, // three of jack, queen and king
    Triple,     // three of one number
};

// A rank, its points, and what breaks a tie: the highest card, the ace high, then its suit. Two hands from one deck
// never tie.
struct Strength {
    Ranking ranking{};
    int points{};
    int topValue{};
    int topSuit{};

    auto operator<=>(const Strength&) const = default;
};

Strength strengthOf(const QList<Card>& hand);
// As the messages write a hand: "12_3-1_0-5_2".
QString handText(const QList<Card>& hand);

} // namespace tu_linh

class TuLinhService : public MiniRoundService {
public:
    static inline const QString audience = "bct";
    static constexpr Money jackpotSeed = 50'000'000;
    // The part of each stake that goes into the jackpot, in thousandths.
    static constexpr Money jackpotShare = 10;
    // The statistics cover this many of the latest rounds.
    static constexpr int statisticsRounds = 100;
    // The names of the gates in the statistics, in gate order.
    static inline const QStringList gateNames{"thanhlong", "bachho", "huyenvu", "chutuoc"};

    explicit TuLinhService(Sandbox& sandbox);

    // The base hand and the four gates of the next round, if not empty; missing cards are dealt.
    QList<QList<Card>> nextHands;

    Money jackpot() const { return m_jackpot; }

private:
    void roundStarted(mini_round::Start& start) override;
    void describe(mini_round::State& state) const override;
    void staked(const Stake& stake) override;
    PlayedRound settle() override;
    void letBotBet() override;
    void tell(Connection& connection, const mini_round::OwnWins& wins, Money jackpot) const override;

    QList<QList<Card>> deal();
    QString history() const;
    QString handsText() const;
    QList<SoiCauData> statistics() const;

    QList<QList<Card>> m_hands;   // of the round being played or just shown
    QList<QList<bool>> m_history; // by gate, oldest first
    Money m_jackpot = jackpotSeed;
};

} // namespace sandbox
