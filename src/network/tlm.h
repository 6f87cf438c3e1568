// Service "tlm": a game of Tien Len in a card room. Cards are ids that only the server and the card pictures give a
// meaning to; times are milliseconds.
#pragma once

#include "network/common.h"

// A player in the state of a game.
struct TLMNUser {
    QString userId;
    QString displayName;
    int isBoss{};
    QList<int> cards;
    Money money{};
    int position{};
};
BOOST_DESCRIBE_STRUCT(TLMNUser, (), (userId, displayName, isBoss, cards, money, position))

// The whole state of a game, for a player who comes in or back while it runs.
struct TLMNInfo {
    int betValue{};
    QString disPlayName;
    int isFirstRound{};
    QList<int> previousPlayCard;
    QList<TLMNUser> listPlayer;
    double chickenValue{};
    int chickenLevel{};
    QString currentUserId;
    int duration{};
    int first_round{};
};
BOOST_DESCRIBE_STRUCT(TLMNInfo, (),
                      (betValue, disPlayName, isFirstRound, previousPlayCard, listPlayer, chickenValue, chickenLevel,
                       currentUserId, duration, first_round))

// Every reply of the service.
struct TLMResponse {
    int code{}; // 0 when accepted
    QString message;
};
BOOST_DESCRIBE_STRUCT(TLMResponse, (), (code, message))

using TLM1_Response = TLMResponse;
using TLM2_Response = TLMResponse;
using TLM3_Response = TLMResponse;
using TLM23_Response = TLMResponse;
using TLM25_Response = TLMResponse;

struct TLM1_Request {
    qint64 room_id{};
    QList<int> cards; // in the order they were chosen
};
BOOST_DESCRIBE_STRUCT(TLM1_Request, (), (room_id, cards))

struct TLMRoomRequest {
    qint64 room_id{};
};
BOOST_DESCRIBE_STRUCT(TLMRoomRequest, (), (room_id))

using TLM2_Request = TLMRoomRequest;  // pass
using TLM23_Request = TLMRoomRequest; // ready for the next game
using TLM25_Request = TLMRoomRequest; // leave now

struct TLM3_Request {
    bool leave{}; // true: leave when the game ends; false: stay after all
    qint64 room_id{};
};
BOOST_DESCRIBE_STRUCT(TLM3_Request, (), (leave, room_id))

// The table starts again: game start, game end.
struct TLM4_Push {
    int code{};
    QList<TLMNUser> list_user;
};
BOOST_DESCRIBE_STRUCT(TLM4_Push, (), (code, list_user))

using TLM6_Push = TLMResponse;
using TLM7_Push = TLMResponse;

struct TLM8_Push {
    int code{};
    QString message;
    QList<int> cards; // the own hand
};
BOOST_DESCRIBE_STRUCT(TLM8_Push, (), (code, message, cards))

struct TLM10_Push {
    int code{};
    QString message;
    QString user_id;
    int remain{}; // cards left in that hand
    QList<int> cards;
};
BOOST_DESCRIBE_STRUCT(TLM10_Push, (), (code, message, user_id, remain, cards))

// The result of one player.
struct TLM11_Push {
    QString user_id;
    QList<int> cards; // what was left in the hand
    int pos{};
    int toi_trang_type{}; // above 0: a winner by the hand that was dealt
    int victory_type{};   // 3: a loser who played no card
    int code{};
    QString message;
    int old_code{};
    bool winner{};
};
BOOST_DESCRIBE_STRUCT(TLM11_Push, (),
                      (user_id, cards, pos, toi_trang_type, victory_type, code, message, old_code, winner))

struct TLM14_Push {
    int code{};
    QString message;
    QString user_id;
    Money amount{};
    Money last_balance{};
};
BOOST_DESCRIBE_STRUCT(TLM14_Push, (), (code, message, user_id, amount, last_balance))

struct TLM15_Push {
    int time{}; // until the next game
    QString user_id;
};
BOOST_DESCRIBE_STRUCT(TLM15_Push, (), (time, user_id))

struct TLM18_Push {
    int code{};
    QString message;
    TLMNInfo info;
    int first_round{};
};
BOOST_DESCRIBE_STRUCT(TLM18_Push, (), (code, message, info, first_round))

struct TLM20_Push {
    QString user_id;
    QList<UserResult> list_user;
};
BOOST_DESCRIBE_STRUCT(TLM20_Push, (), (user_id, list_user))

struct TLM22_Push {
    int code{};
    QString message;
    QString user_id;   // whose turn it is
    int first_round{}; // not 0 when the turn opens a round
    int duration{};
};
BOOST_DESCRIBE_STRUCT(TLM22_Push, (), (code, message, user_id, first_round, duration))

struct TLM25_Push {
    int code{};
    QString message;
    QString user_id; // who passed
};
BOOST_DESCRIBE_STRUCT(TLM25_Push, (), (code, message, user_id))
