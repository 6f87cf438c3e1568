// Service "fis": fish shooting. Each hit report costs its bet in fish coins; a report that claims the kill is drawn so
// that every kind of fish returns less than it costs. Fish coins are bought and exchanged back one for one.
#pragma once

#include "network/fis.h"
#include "sandbox/sandbox.h"

#include <deque>

namespace sandbox {

class FishService : public Service {
public:
    static inline const QList<Money> betValues{10, 100, 1000, 10000};
    // What the jackpot fish's pot starts again from, by bet level.
    static inline const QList<Money> potSeed{50'000, 500'000, 5'000'000, 50'000'000};
    static constexpr int potSharePercent = 2; // of every stake of a player
    int botReports = 0;                       // the computer seats' reports heard, which touch no account
    // The share of its stakes that a kind of fish pays back, over many kills.
    static constexpr double returnRate = 0.95;
    static inline const QList<fis::Fish> fishes{
        {0, 0, 30},  {1, 2, 1},    {2, 2, 2},    {3, 3, 2},    {4, 4, 3},     {5, 5, 3},
        {6, 6, 4},   {7, 8, 4},    {8, 10, 5},   {9, 12, 6},   {10, 15, 6},   {11, 20, 8},
        {12, 25, 8}, {13, 40, 12}, {14, 60, 15}, {15, 80, 20}, {16, 100, 25},
    };

    explicit FishService(Sandbox& sandbox);

    // The chance that a report claiming the kill of this kind is granted, at this bet level.
    double killChance(const fis::Fish& fish, int level);
    // A test may decide the next draws: true grants the kill.
    std::deque<bool> nextKills;

private:
    struct Own {
        QList<FIS4_Response> history; // newest first
    };

    void hit(const Call& call, Account& account, const FIS2_Request& request);
    struct Trade; // a way between the two currencies
    static const Trade buying, exchanging;
    void trade(const Trade& way, const Call& call, Account& account, const FIS10_Request& request);
    bool drawKill(const fis::Fish& fish, int level);
    void note(const QString& userId, FIS4_Response row);
    Money& pot(int level);

    QHash<QString, Own> m_own;
    QList<FIS6_Response> m_jackpots;      // newest first
    QList<FIS7_Response> m_bigWins;       // newest first
    QMap<QString, FIS8_Response> m_event; // by user id
};

} // namespace sandbox
