// Service "pkj": super poker. A hand is dealt from a fresh deck, drawn to once from the same deck, and paid by the
// rate of its class; a win may be doubled by guessing whether the next card is big (8 up) or small (6 down), where a 7
// loses. A game that a player leaves half-way is settled for them.
#pragma once

#include "network/pkj.h"
#include "sandbox/sandbox.h"
#include "sandbox/services/poker_hands.h"

namespace sandbox {

class SuperPokerService : public Service {
public:
    static constexpr int mainRoom = 81;
    static constexpr int secondRoom = 82;
    static inline const QList<Money> betValues{100, 1000, 10000};
    // By class, from jacks or better to the royal flush.
    static inline const QList<float> winRates{1, 2.3f, 3, 4, 6, 9, 25, 50, 250};
    static constexpr int guessesAtMost = 5;

    explicit SuperPokerService(Sandbox& sandbox);

    // A test may fix the next cards dealt, then drawn, then guessed on.
    QList<Card> nextCards;

private:
    enum class Stage { Idle, Hold, Double, Guess };
    struct Game {
        Stage stage = Stage::Idle;
        int roomId = 0;
        int moneyType = 0;
        Money bet = 0;
        Money win = 0;
        QList<Card> hand;
        QList<Card> guessed;
        std::optional<Deck> deck;
    };

    void enter(const Call& call, Account& account, int moneyType);
    void deal(const Call& call, Account& account, const PKJ1_Request& request);
    void hold(const Call& call, Account& account, const PKJ8_Request& request);
    void startDouble(const Call& call, Account& account, const PKJ6_Request& request);
    void guess(const Call& call, Account& account, const PKJ7_Request& request);
    void collect(const Call& call, Account& account, const PKJ9_Request& request);
    // Pays what is due to a game left half-way.
    void settle(Account& account);

    Card draw(Game& game);
    PKJ6_Response doubleStep(const Account& account, const Game& game) const;
    void finish(Account& account, Game& game, const QString& result);
    Game* gameIn(const Call& call, Account& account, int roomId, Stage stage);

    QHash<QString, Game> m_games; // by user id
    qint64 m_round = 33'000;
};

} // namespace sandbox
