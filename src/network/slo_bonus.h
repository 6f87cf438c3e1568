// Bonus games of the line-slot machines: types 2 and 3 of the machine's own service ("slo", "s45", "s20"). A move
// and its result travel as JSON text inside the record, in `content` and `info`.
#pragma once

#include "network/common.h"

// One winning pay line: the cell of each reel, in reel order, through which it runs.
struct LineResult {
    int lineId{};
    int count{};
    QList<int> items;
};
BOOST_DESCRIBE_STRUCT(LineResult, (), (lineId, count, items))

// Ids of the bonus kinds. As a state "1" is the lucky wheel and "2" the lucky card; as a move of type 3 they are the
// mini slot spin and the double-up. The mini slot's own state, the spins it grants, is "3".
namespace slot_bonus {
inline const QString treasure = QStringLiteral("0");
inline const QString wheel = QStringLiteral("1");
inline const QString card = QStringLiteral("2");
inline const QString miniSlotState = QStringLiteral("3");
inline const QString miniSlot = QStringLiteral("1");
inline const QString doubleUp = QStringLiteral("2");
inline const QString wheelSpin = QStringLiteral("4");
} // namespace slot_bonus

struct SLO2_Request {
    QString miniGameId;
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(SLO2_Request, (), (miniGameId, roomId))

struct SLO3_Request : SLO2_Request {
    QString content; // JSON text of the move
};
BOOST_DESCRIBE_STRUCT(SLO3_Request, (SLO2_Request), (content))

// The open bonus game. `info` is JSON text by kind: "0" a list of SLOOpenTreasure_Response, "1" a MiniGameVQMMInfo,
// "2" a MiniGameLuckyCardInfo.
struct SLO2_Response {
    QString id;
    int time{}; // milliseconds left
    QString info;
};
BOOST_DESCRIBE_STRUCT(SLO2_Response, (), (id, time, info))

struct SLO3_Response {
    std::optional<UserResult> user;
    int win{};
    int result{};
    bool finish{};
    QString content; // JSON text of the move's result, of the kind `miniGameId` names
    QString miniGameId;
};
BOOST_DESCRIBE_STRUCT(SLO3_Response, (), (user, win, result, finish, content, miniGameId))

struct SLOOpenTreasure_Response {
    std::optional<UserResult> user;
    Money win{}; // 0 or less: an empty chest
    int index{};
    bool finish{};
    QString miniGameId; // the bonus to open once the pick is over; empty for none
};
BOOST_DESCRIBE_STRUCT(SLOOpenTreasure_Response, (), (user, win, index, finish, miniGameId))

struct SLOSlotSpin_Response {
    QList<QList<int>> results;
    std::optional<UserResult> user;
    Money win{};
    int freeCount{};
    int resultType{};
    QList<LineResult> lineResults;
    QString miniGameId;
    Money winUserMoney{};
    bool finish{};
};
BOOST_DESCRIBE_STRUCT(SLOSlotSpin_Response, (),
                      (results, user, win, freeCount, resultType, lineResults, miniGameId, winUserMoney, finish))

struct SLODouble_Response {
    std::optional<UserResult> user;
    Money win{};
    int result{};
    bool finish{};
    int freeCount{};
};
BOOST_DESCRIBE_STRUCT(SLODouble_Response, (), (user, win, result, finish, freeCount))

// A prize of the bonus wheel.
struct SLOVQMMItem {
    enum Type { MainCurrency = 0, SecondCurrency = 1, FreeSpins = 2, Experience = 3 };
    int type{};
    Money value{};
    QString description;

    // "Trúng" and the amount, then what it is: a currency by its name, free spins or experience.
    QString GetDescription(const QString& gold, const QString& silver) const;
};
BOOST_DESCRIBE_STRUCT(SLOVQMMItem, (), (type, value, description))

struct SLOVQMMSpin_Response {
    int index{};
    std::optional<UserResult> user;
    SLOVQMMItem item;
    int freeCount{};
    bool finish{};
};
BOOST_DESCRIBE_STRUCT(SLOVQMMSpin_Response, (), (index, user, item, freeCount, finish))

struct MiniGameVQMMInfo {
    int roomId{};
    int totalWin{};
    int turn{};    // spins left
    bool isGold{}; // the big wheel is in play
};
BOOST_DESCRIBE_STRUCT(MiniGameVQMMInfo, (), (roomId, totalWin, turn, isGold))

struct MiniGameLuckyCardInfo {
    int roomId{};
    int totalWin{};
    int turn{};
    bool isGold{};
};
BOOST_DESCRIBE_STRUCT(MiniGameLuckyCardInfo, (), (roomId, totalWin, turn, isGold))

// The mini slot's state: the spins left of those it granted.
struct MiniGameInfo {
    int count{};
    int totalCount{};
};
BOOST_DESCRIBE_STRUCT(MiniGameInfo, (), (count, totalCount))

// A tap of the second fruit machine's bonus; it belongs with the bonus records above.
struct XHK6_Request {
    QString miniGameId;
    int roomId{};
    QString content;
};
BOOST_DESCRIBE_STRUCT(XHK6_Request, (), (miniGameId, roomId, content))

struct XHK6_Response {
    std::optional<UserResult> user;
    int win{};
    int result{};
    bool finish{};
    QString content; // JSON text of an XHKMiniGamePlayResponse
    QString miniGameId;
};
BOOST_DESCRIBE_STRUCT(XHK6_Response, (), (user, win, result, finish, content, miniGameId))

struct XHKMiniGamePlayResponse {
    std::optional<UserResult> user;
    int win{};
    Money totalCredit{};
    int index{};
    bool finish{};
    QString miniGameId;
};
BOOST_DESCRIBE_STRUCT(XHKMiniGamePlayResponse, (), (user, win, totalCredit, index, finish, miniGameId))
