// Records of service "top": the rankings that the game server keeps.
#pragma once

#include "core/json.h"
#include "core/money.h"

// A caller gives as many values as it has; the rest go out as null or 0.
struct TopRequest {
    QString userId;
    QString gameId;
    QString subGameId;
    int betType{};
    QString date;
};
BOOST_DESCRIBE_STRUCT(TopRequest, (), (userId, gameId, subGameId, betType, date))

// The same request for the lists that name Xoc Dia when they are given no game.
struct TopGameRequest : TopRequest {
    explicit TopGameRequest(QString user = {}, QString game = "XDG") : TopRequest{std::move(user), std::move(game)} {}
};
BOOST_DESCRIBE_STRUCT(TopGameRequest, (TopRequest), ())

// Another player's record, private members included, so it is never logged.
struct UserTop {
    QString userId;
    QString displayName;
    QString userName;
    QString email;
    QString phone;
    QString fullName;
    QString birthday;
    QString sex;
    QString city;
    QString channel;
    QString avatar;
    QString avatarDefault;
    int exp{};
    bool verified{};
    Money money{};
    Money money_k{};
    int level{};
    int vip{};
    int win{};
    QString sessionId;
    QString gameId;
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(UserTop, (),
                      (userId, displayName, userName, email, phone, fullName, birthday, sex, city, channel, avatar,
                       avatarDefault, exp, verified, money, money_k, level, vip, win, sessionId, gameId, roomId))

struct TopPlayerResponse {
    int stt{};
    std::optional<UserTop> user;
};
BOOST_DESCRIBE_STRUCT(TopPlayerResponse, (), (stt, user))

struct TopHonorResponse {
    int stt{};
    QString displayName;
    Money money{};
    QString note;
};
BOOST_DESCRIBE_STRUCT(TopHonorResponse, (), (stt, displayName, money, note))

struct TopTXResponse {
    int stt{};
    QString displayName;
    Money money{};
};
BOOST_DESCRIBE_STRUCT(TopTXResponse, (), (stt, displayName, money))

struct TopJPResponse {
    int stt{};
    QString displayName;
    Money money{};
    QString note;
    QString time;
    qint64 timeCreated{}; // Unix seconds, or 0 and less where only `time` is known
};
BOOST_DESCRIBE_STRUCT(TopJPResponse, (), (stt, displayName, money, note, time, timeCreated))
