// Services "sl3", "s34" and "s3w": the 3-reel mini slots, one protocol under three codes. Each room pushes its round
// id on a timer; "sl3" adds bonus reels and "s34" collectibles that fill a meter per bet level.
#pragma once

#include "network/sl3.h"
#include "sandbox/sandbox.h"

#include <deque>

namespace sandbox {

class Reel3Service : public Service {
public:
    struct Room {
        QString code; // upper case
        int index{};
    };
    static inline const QList<Room> rooms{{"SL3", 1}, {"SL3", 2}, {"S34", 1}, {"S3W", 1}};
    static inline const QList<int> prices{100, 500, 1'000, 5'000, 10'000};
    static constexpr int lineCount = 20;
    static constexpr int reelCount = 3;
    static constexpr int jackpotSymbol = 6;
    static constexpr double stepSeconds = 5;
    // The collectible symbols of "s34", the meters they fill and how many fill one.
    static inline const QStringList collectibles{"ruby", "sapphire", "emerald"};
    static constexpr int firstCollectible = 10;
    static constexpr int meterSize = 10;

    // The cell of each reel, top row 0, through which each line runs.
    static const std::array<std::array<int, reelCount>, lineCount>& lines();
    // What three of a symbol pay on a line, in line prices; the jackpot symbol pays the pot instead.
    static inline const QList<int> pays{4, 6, 10, 16, 30, 60, 0};

    explicit Reel3Service(Sandbox& sandbox);

    // A test may fix the next faces (by reel, then row) and bonus reels.
    std::deque<QList<QList<int>>> nextFaces;
    std::deque<QList<int>> nextExtra;
    // The id of a room's current round.
    QString roundOf(const QString& code, int index) const;
    // The reward of a full meter, by collectible then bet level.
    static QList<QList<Money>> rewards();

private:
    struct Seat {
        int roomId{};
        QString code;
        int index{};
        QHash<QString, QHash<int, int>> counts; // by collectible, then bet level
    };

    void enter(const Call& call, Account& account, const QString& code, const SL3_0_Request& request);
    void reconnect(const Call& call, Account& account, const QString& code, int roomId);
    void spin(const Call& call, Account& account, const QString& code, const SL3_1_Request& request);
    SL3_0_Response roomReply(const Seat& seat) const;
    CollectiveResult collectiveOf(const Seat& seat) const;
    Seat* seatOf(const QString& userId, int roomId);
    static QString audience(const QString& code, int index) { return code.toLower() + ":" + QString::number(index); }
    // A round id begins with its room's index, so that windows of one family tell their own rounds apart.
    static QString roundIdOf(const QString& audience, qint64 round)
    {
        return audience.section(':', 1) + "-" + QString::number(round);
    }

    QHash<QString, QList<Seat>> m_seats; // by user id
    QHash<QString, qint64> m_rounds;     // by audience
    int m_nextRoom = 9'300;
};

} // namespace sandbox
