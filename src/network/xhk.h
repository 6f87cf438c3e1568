// Service "xhk": the second fruit machine. Its bets stand on eight fruit slots and three colour slots; the server
// stops a light on a main ring, one on a colour ring and, after a lucky result, one on a lucky ring, may add
// follow-up rounds, and opens a tapping bonus on result 12. The bonus tap's records are with the bonus records.
#pragma once

#include "network/hux.h"
#include "network/slo_bonus.h"
#include "network/xes.h"

struct XHK0_Request {
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(XHK0_Request, (), (moneyType))

namespace xhk {

// A tapping bonus that is still open in the room.
struct MiniGameInfo {
    QString id;
    qint64 time{};
};
BOOST_DESCRIBE_STRUCT(MiniGameInfo, (), (id, time))

} // namespace xhk

struct XHK2_Response {
    int result{}; // without follow-up rounds, 0 runs the lucky ring and 12 opens the tapping bonus
    int dainhan{};
    Money win{};
    Money winUserMoney{};
    int colorResult{};
    Money payHu{};
    QList<XHK2_Response> turns; // played out one after another after this one
    bool canDouble{};
    int freeCount{};
    std::optional<UserResult> user;
    Money moneyAfterBet{};
    QString miniGameId;
};
BOOST_DESCRIBE_STRUCT(XHK2_Response, (),
                      (result, dainhan, win, winUserMoney, colorResult, payHu, turns, canDouble, freeCount, user,
                       moneyAfterBet, miniGameId))

// The room, as entering and re-joining give it.
struct XHK0_Response {
    QList<int> creditPrices;
    int creditPrice{}; // on re-joining, the price bought in at
    int roomId{};
    int moneyType{};
    Money winUserMoney{};
    int vicePrice{};
    int mainPrice{}; // what bet all places on an empty colour slot
    std::optional<xhk::MiniGameInfo> miniGameInfo;
    std::optional<XHK2_Response> roundInfo;
};
BOOST_DESCRIBE_STRUCT(XHK0_Response, (),
                      (creditPrices, creditPrice, roomId, moneyType, winUserMoney, vicePrice, mainPrice, miniGameInfo,
                       roundInfo))

struct XHK1_Request {
    QString roomId;
    Money creditPrice{};
};
BOOST_DESCRIBE_STRUCT(XHK1_Request, (), (roomId, creditPrice))

struct XHK1_Response {
    std::optional<User> user;
    Money creditPrice{};
};
BOOST_DESCRIBE_STRUCT(XHK1_Response, (), (user, creditPrice))

struct XHK2_Request {
    QString roomId;
    QList<Slot> slotBets;      // fruit slots 0 to 7, only those that hold credits
    QList<Slot> slotColorBets; // colour slots 0 to 2, likewise
};
BOOST_DESCRIBE_STRUCT(XHK2_Request, (), (roomId, slotBets, slotColorBets))

struct XHK3_Request {
    QString roomId;
    int big{}; // 1 big, 0 small
    Money credit{};
};
BOOST_DESCRIBE_STRUCT(XHK3_Request, (), (roomId, big, credit))

struct XHK3_Response {
    std::optional<UserResult> user;
    Money value{};
    Money win{};
    Money winUserMoney{};
    Money moneyAfterBet{};
};
BOOST_DESCRIBE_STRUCT(XHK3_Response, (), (user, value, win, winUserMoney, moneyAfterBet))

// Collecting is defined by the service, though no screen sends it.
struct XHK4_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(XHK4_Request, (), (roomId))

struct XHK4_Response {
    std::optional<User> user;
    Money winMoney{};
    QString userId;
    Money money{};
    Money moneyK{};
    Money userBet{};
};
BOOST_DESCRIBE_STRUCT(XHK4_Response, (), (user, winMoney, userId, money, moneyK, userBet))

struct XHK99_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(XHK99_Request, (), (roomId))
