// Service "pkj": super poker, draw poker against the server with a double-up of big or small.
#pragma once

#include "network/common.h"

struct PKJ0_Request {
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(PKJ0_Request, (), (moneyType))

struct PKJ1_Request {
    int roomId{};
    Money bet{};
};
BOOST_DESCRIBE_STRUCT(PKJ1_Request, (), (roomId, bet))

struct PKJ8_Request {
    int roomId{};
    QList<int> selection; // the held positions, ascending
};
BOOST_DESCRIBE_STRUCT(PKJ8_Request, (), (roomId, selection))

// Starting the double-up, collecting, and resuming carry the room alone.
struct PKJRoomRequest {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(PKJRoomRequest, (), (roomId))
using PKJ6_Request = PKJRoomRequest;
using PKJ9_Request = PKJRoomRequest;
using PKJ99_Request = PKJRoomRequest;

struct PKJ7_Request {
    int roomId{};
    bool big{};
};
BOOST_DESCRIBE_STRUCT(PKJ7_Request, (), (roomId, big))

// The reply of entering and of resuming.
struct PKJ0_Response {
    int roomId{};
    QList<Money> betValues; // smallest first
    QList<float> winRates;  // a multiplier for each row of the pay table
};
BOOST_DESCRIBE_STRUCT(PKJ0_Response, (), (roomId, betValues, winRates))

struct PKJState {
    int index{};
};
BOOST_DESCRIBE_STRUCT(PKJState, (), (index))

// A hand dealt, or drawn to.
struct PKJ1_Response {
    QStringList cards;
    QList<int> cardsWin; // the positions that make the result
    int resultType{};    // 0 for no winning hand
    PKJState state;
    Money totalUserWin{};
    QString userId;
    std::optional<Money> money;
    std::optional<Money> moneyK;
    bool canDouble{};
};
BOOST_DESCRIBE_STRUCT(PKJ1_Response, (),
                      (cards, cardsWin, resultType, state, totalUserWin, userId, money, moneyK, canDouble))
using PKJ8_Response = PKJ1_Response;

// A step of the double-up: the cards shown so far, a hidden one empty or "null".
struct PKJ6_Response {
    QStringList cards;
    QString userId;
    std::optional<Money> money;
    std::optional<Money> moneyK;
    Money totalUserWin{};
    bool canSelect{}; // another guess may follow
    bool win{};
};
BOOST_DESCRIBE_STRUCT(PKJ6_Response, (), (cards, userId, money, moneyK, totalUserWin, canSelect, win))
using PKJ7_Response = PKJ6_Response;

struct PKJ9_Response {
    Money winMoney{};
    QString userId;
    std::optional<Money> money;
    std::optional<Money> moneyK;
    Money userBet{};
};
BOOST_DESCRIBE_STRUCT(PKJ9_Response, (), (winMoney, userId, money, moneyK, userBet))

struct PKJ2_Push {
    int roomId{};
    Money winUserMoney{};
    QString roundId;
};
BOOST_DESCRIBE_STRUCT(PKJ2_Push, (), (roomId, winUserMoney, roundId))
