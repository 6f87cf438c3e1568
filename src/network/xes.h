// Service "xes": the fruit machine. Credits are bought at a price in one currency and bet on eight slots; the server
// stops a light on a ring of fruit and pays the slot of that fruit. The offline machine answers in the same records.
#pragma once

#include "network/common.h"
#include "network/user.h"

// One bet: credits on a slot. The slots are Bar, Seven, Star, Watermelon, Bell, Mango, Orange and Apple, by slotId.
struct Slot {
    int slotId{};
    Money credit{};

    auto operator<=>(const Slot&) const = default;
};
BOOST_DESCRIBE_STRUCT(Slot, (), (slotId, credit))

struct XES0_Request {
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(XES0_Request, (), (moneyType))

struct XES2_Response {
    std::optional<UserResult> user; // the balances once the round has been shown
    int runType{};                  // 1 to 4: the Lucky cells light one by one
    int result{};                   // the ring cell on which the light stops
    int bigMultip{};
    int smallMultip{};
    QList<int> luckys;
    int win{};
    bool canDouble{};
    Money winUserMoney{};
    Money moneyAfterBet{};
    Money payHu{};
};
BOOST_DESCRIBE_STRUCT(XES2_Response, (),
                      (user, runType, result, bigMultip, smallMultip, luckys, win, canDouble, winUserMoney,
                       moneyAfterBet, payHu))

// The room, as entering and re-joining give it.
struct XES0_Response {
    int creditPrice{}; // on re-joining, the price bought in at
    QList<int> creditPrices;
    int fixBar{};
    int fixApple{};
    QList<int> bigMultiple;
    QList<int> smallMultiple;
    int roomId{}; // none is held at 0 or less
    int moneyType{};
    Money winUserMoney{};
    std::optional<XES2_Response> roundInfo; // the last round, with a double-up that may be pending
};
BOOST_DESCRIBE_STRUCT(XES0_Response, (),
                      (creditPrice, creditPrices, fixBar, fixApple, bigMultiple, smallMultiple, roomId, moneyType,
                       winUserMoney, roundInfo))

struct XES1_Request {
    QString roomId;
    Money creditPrice{};
};
BOOST_DESCRIBE_STRUCT(XES1_Request, (), (roomId, creditPrice))

struct XES1_Response {
    std::optional<User> user;
    Money creditPrice{};
};
BOOST_DESCRIBE_STRUCT(XES1_Response, (), (user, creditPrice))

struct XES2_Request {
    QString roomId;
    QList<Slot> slotBets; // by slotId, only slots that hold credits
};
BOOST_DESCRIBE_STRUCT(XES2_Request, (), (roomId, slotBets))

struct XES3_Request {
    QString roomId;
    int big{}; // 1 big, 0 small
    Money credit{};
};
BOOST_DESCRIBE_STRUCT(XES3_Request, (), (roomId, big, credit))

struct XES3_Response {
    std::optional<UserResult> user;
    Money value{}; // 1 to 12; small is 1 to 6
    Money win{};
    Money winUserMoney{};
    Money moneyAfterBet{};
};
BOOST_DESCRIBE_STRUCT(XES3_Response, (), (user, value, win, winUserMoney, moneyAfterBet))

// Collecting is defined by the service, though no screen sends it.
struct XES4_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(XES4_Request, (), (roomId))

struct XES4_Response {
    Money winMoney{};
    QString userId;
    Money money{};
    Money moneyK{};
    Money userBet{};
};
BOOST_DESCRIBE_STRUCT(XES4_Response, (), (winMoney, userId, money, moneyK, userBet))

struct XES99_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(XES99_Request, (), (roomId))
