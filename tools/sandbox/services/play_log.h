// What has been played, from which the histories and rankings are made. A game's service records each finished round:
//
//     sandbox.service<PlayLog>().record({.gameId = "TXM", .roundId = id, .results = dice, .plays = plays});
#pragma once

#include "network/his.h"
#include "sandbox/sandbox.h"

#include <deque>

namespace sandbox {

// One player's part in a round. A bot has no user id.
struct Play {
    QString userId;
    QString displayName;
    QList<MyBet> bets;
    Money win{};
    Money refund{};
    Money jackpot{}; // a jackpot that the play won besides its win
    bool isDealer{};
    std::optional<BuySlot> buySlot;
    QString resultText; // as the web history gives it, where it is the play's own and not the round's

    Money stake() const;
    // The slots that were bet on, as "1|2|5".
    QString betType() const;

    // A slot machine's stake spread over the lines it played (numbered from 0 in the request, from 1 as the player
    // sees them), so that its history counts them; the first line takes what does not divide.
    static QList<MyBet> lineStakes(const QList<int>& lines, Money stake);
};

struct PlayedRound {
    QString gameId; // in upper case
    int subGameId{};
    QString roundId;
    int moneyType{};
    QList<int> results;       // dice, coins or symbols
    QList<QStringList> cards; // one list for each hand
    QString resultText;       // as the web history gives it
    QList<Play> plays;
    int time{}; // now, unless given
};

// A line of a ranking.
struct Winner {
    QString displayName;
    Money amount{};
    int time{};
};

class PlayLog : public Service {
public:
    struct OwnPlay {
        PlayedRound round; // without its plays
        Play play;
    };

    explicit PlayLog(Sandbox& sandbox);

    void record(PlayedRound round);

    // Null once the round is forgotten.
    const PlayedRound* round(const QString& gameId, const QString& roundId, int moneyType) const;
    // The newest first.
    QList<OwnPlay> playsOf(const QString& userId, const QString& gameId) const;

    // Of the main currency. The bots have a head start in every game, so no ranking is empty.
    QList<Winner> topWinners(const QString& gameId) const;
    QList<Winner> jackpots(const QString& gameId) const;

private:
    struct Game {
        std::deque<PlayedRound> rounds;
        QHash<QString, QList<OwnPlay>> playsByUser;
        QMap<QString, Winner> totals;
        QList<Winner> jackpots;
    };

    Game& game(const QString& gameId) const;
    void seedHistory(const QString& gameId);

    mutable std::map<QString, Game> m_games; // each is seeded when it is first looked at
};

// As the services write a time: "26/12/2026 18:03:22", seven hours ahead of UTC.
QString timeText(int unixTime);

} // namespace sandbox
