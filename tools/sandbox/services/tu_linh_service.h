// Service "bct": Tu Linh. Each round deals a base hand and four gates of three cards from one deck; a gate wins when
// its hand beats the base hand, and pays its stakes once over. A gate that wins with three of a kind also wins the
// jackpot for those who staked on it. Bots bet; every finished round goes to the play log, from which the histories
// and the gates' statistics are served.
#pragma once

#include "network/bct.h"
#include "network/card.h"
#include "network/statistics.h"
#include "sandbox/sandbox.h"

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

class TuLinhService : public Service {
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

    // A test may change these; they count from the next phase. The pause after a result outlasts the page's 5 s.
    struct {
        double bet = 25;
        double afterResult = 10;
    } seconds;
    bool botsPlay = true;
    // The base hand and the four gates of the next round, if not empty; missing cards are dealt.
    QList<QList<Card>> nextHands;

    bool isBetting() const { return m_isBetting; }
    QString roundId() const { return QString::number(m_round); }
    Money jackpot() const { return m_jackpot; }
    void placeBotBet(int gate, Money amount);

private:
    struct Stake {
        Account* account; // null for a bot
        QString name;
        int gate;
        Money amount;
    };

    void startRound();
    void finishRound();
    QList<QList<Card>> deal();
    BCT8Response state(const Account* account) const;
    QString cells(const Account* account = nullptr) const;
    QString counts() const;
    QString history() const;
    QString handsText() const;
    QList<SoiCauData> statistics() const;
    void bet(const Call& call, Account& account, const BCT5BetRequest& request);
    void place(const Stake& stake);
    void letBotBet();

    QList<Stake> m_stakes;
    QList<QList<Card>> m_hands;   // of the round being played or just shown
    QList<QList<bool>> m_history; // by gate, oldest first
    qint64 m_round = 380'000;
    Money m_jackpot = jackpotSeed;
    bool m_isBetting = false;
    qint64 m_phaseEndsAt = 0; // ms
    int m_serial = 0;
};

} // namespace sandbox
