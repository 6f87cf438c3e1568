// What the round games that speak the shared door messages have in common: a timeline of a betting phase and a pause
// after the result, stakes per door, the join, leave and bet requests, the state reply, the bots' bets and the own
// wins pushed to each player who staked. A game adds its draw, its payouts and its history.
#pragma once

#include "network/mini_round.h"
#include "sandbox/sandbox.h"

#include <functional>

namespace sandbox {

struct PlayedRound;

class MiniRoundService : public Service {
public:
    // A test may change these; they count from the next phase.
    struct Phases {
        double bet{};
        double afterResult{};
    } seconds;
    bool botsPlay = true;

    bool isBetting() const { return m_isBetting; }
    QString roundId() const { return QString::number(m_round); }
    // As if a bot had staked this on the door.
    void placeBotBet(int door, Money amount);

protected:
    struct Game {
        QString code; // the service code, which is also the room's name
        int doors{};
        qint64 roundsBefore{}; // the id of the round before the first
        Phases seconds;
        // Whether the own wins list every door, or only those staked on.
        bool winsOnEveryDoor = false;
    };

    struct Stake {
        Account* account; // null for a bot
        QString name;
        int door;
        Money amount;
    };

    // What one player's stake on a door brings back, besides the play log's text for it.
    struct Payout {
        Money win{};
        Money jackpot{};
        QString resultText;
    };

    // Call startRound() once the game is ready to play.
    MiniRoundService(Sandbox& sandbox, Game game);

    void startRound();
    // Sums the stakes on a door: a player's, or with none given, everyone's.
    Money stakedOn(int door, const Account* account = nullptr) const;
    const QList<Stake>& stakes() const { return m_stakes; }
    // Pays each player who staked, door by door, adds his plays to the round and tells him his wins.
    void payOut(PlayedRound& round, const std::function<Payout(int door, Money staked)>& payout);
    // As "1:500|2:0|3:800".
    QString perDoor(const std::function<Money(int door)>& value) const;

    // The game's own parts of a new round's push, of the state and of a stake.
    virtual void roundStarted(mini_round::Start&) {}
    virtual void describe(mini_round::State& state) const = 0;
    virtual void staked(const Stake&) {}
    // Draws the result, pushes it and pays the stakes out; the round is then logged.
    virtual PlayedRound settle() = 0;
    virtual void letBotBet() = 0;
    virtual void tell(Connection& connection, const mini_round::OwnWins& wins, Money jackpot) const = 0;

private:
    void finishRound();
    void enterPhase(double seconds, void (MiniRoundService::*next)());
    mini_round::State state(const Account* account) const;
    QString cells(const Account* account = nullptr) const;
    QString counts() const;
    void bet(const Call& call, Account& account, const mini_round::BetRequest& request);
    void place(const Stake& stake);

    const Game m_game;
    QList<Stake> m_stakes;
    qint64 m_round;
    bool m_isBetting = false;
    qint64 m_phaseEndsAt = 0; // ms
    int m_serial = 0;
};

} // namespace sandbox
