// Services "c52" and "tlm": Tien Len for two, each player at a table of the chosen stake with a computer opponent.
#pragma once

#include "network/c52.h"
#include "network/tlm.h"
#include "sandbox/sandbox.h"
#include "sandbox/services/tien_len_rules.h"

namespace sandbox {

class TienLenService : public Service {
public:
    static constexpr int requiredStakes = 40; // a player sits down with at least this many stakes

    explicit TienLenService(Sandbox& sandbox);

    // A test may change these; they count from the next step.
    struct {
        double countdown = 8; // before a game, for the ready
        double deal = 2;      // while the cards are dealt
        double turn = 20;
        double computer = 1.2; // the computer's thought
        double results = 4;    // between the results and the next countdown
    } seconds;
    // Off: the computer opens each round with its weakest card and passes otherwise.
    bool computerPlays = true;
    // The next deck from the top, the player's 13 first; the rest is shuffled.
    QList<int> nextDeal;

    struct Table {
        int roomId{};
        Money stake{};
        Account* player{};
        UserResult computer;
        std::array<QList<int>, 2> hands; // the player's and the computer's, weakest first
        std::array<bool, 2> hasPlayed{};
        bool isPlaying = false;
        bool isReady = false;
        bool leavesAfterGame = false;
        int turn = -1; // the seat whose turn it is, or -1 for nobody's
        int lastWinner = -1;
        tienlen::Combination last; // of the round; none when the round is open
        QList<int> lastCards;
        qint64 turnEnds = 0; // on the sandbox's clock, in milliseconds
        qint64 countdownEnds = 0;
        int step = 0; // of the next thing scheduled; an older one does nothing
    };
    // Null while the player sits at no table.
    const Table* tableOf(const Account& account) const;
    int gamesPlayed() const { return m_games; }

private:
    static constexpr int playerSeat = 0;
    static constexpr int computerSeat = 1;

    void join(const Call& call, Account& account, const C521_Request& request);
    void chat(const Call& call, Account& account, const C528_Request& request);
    void ready(const Call& call, Account& account);
    void play(const Call& call, Account& account, const TLM1_Request& request);
    void pass(const Call& call, Account& account);
    void registerLeave(const Call& call, Account& account, const TLM3_Request& request);
    void leave(const Call& call, Account& account);

    void startCountdown(Table& table);
    void startGame(Table& table);
    void firstTurn(Table& table);
    void beginTurn(Table& table, int seat, bool opensRound);
    void throwCards(Table& table, int seat, const QList<int>& cards);
    void passTurn(Table& table, int seat);
    void onTurnOver(Table& table, int seat);
    void computerMoves(Table& table);
    void finish(Table& table, int winner, int instant);
    void putOut(Table& table, const QString& message);
    void sendState(Table& table, Connection& connection);

    // After the delay, unless the table has gone or scheduled another step by then.
    void later(Table& table, double delay, std::function<void(Table&)> step);
    template <class Record>
    void push(const Table& table, const QString& code, int type, const Record& record);
    QString userIdOf(const Table& table, int seat) const;
    int remainingMs(qint64 ends) const;
    static QString roomName(const Table& table) { return "tienlen" + QString::number(table.roomId); }

    std::map<QString, Table> m_tables; // by the player's user id
    int m_nextRoom = 5'201;
    int m_games = 0;
    int m_steps = 0;
};

} // namespace sandbox
