// Records of service "his": past rounds and transactions. Times are Unix seconds.
#pragma once

#include "network/statistics.h"

struct HIS0_Request {
    QString userId;
    QString gameId;
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(HIS0_Request, (), (userId, gameId, moneyType))

struct HIS2_Request {
    QString userId;
    QString gameId;
    QString roundId;
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(HIS2_Request, (), (userId, gameId, roundId, moneyType))

using HIS3_Request = HIS0_Request;

struct HIS6_Request {
    QString userId;
    QString gameId;
};
BOOST_DESCRIBE_STRUCT(HIS6_Request, (), (userId, gameId))

struct HIS8_Request {
    QString userId;
    int page{};
};
BOOST_DESCRIBE_STRUCT(HIS8_Request, (), (userId, page))

struct MyBet {
    int slotId{};
    Money bet{};
};
BOOST_DESCRIBE_STRUCT(MyBet, (), (slotId, bet))

// The Xoc Dia door that the player bought from the dealer.
struct BuySlot {
    int slotId{}; // 0 even, 1 odd
    Money totalBet{};
};
BOOST_DESCRIBE_STRUCT(BuySlot, (), (slotId, totalBet))

// One of the player's own rounds.
struct HIS0_Response {
    QList<MyBet> bets;
    int created{};
    QString roundId;
    Money total{}; // won
    Money refund{};
    QList<int> results;
    std::optional<BuySlot> buySlot;
};
BOOST_DESCRIBE_STRUCT(HIS0_Response, (), (bets, created, roundId, total, refund, results, buySlot))

struct SlotItem {
    int slotId{};
    int total{};
};
BOOST_DESCRIBE_STRUCT(SlotItem, (), (slotId, total))

struct RoundMasterInfo {
    QString roundId;
    QString masterId;
    QList<SlotItem> slotItems;
    int masterWin{};
};
BOOST_DESCRIBE_STRUCT(RoundMasterInfo, (), (roundId, masterId, slotItems, masterWin))

// A dealer's round in full. The dealer history reads only what it shares with HIS0_Response.
struct HIS1_Response {
    QString _id;
    QString roundId;
    QString masterId;
    int moneyType{};
    RoundMasterInfo roundMasterInfo;
    int date{};
    int created{};
    QList<int> results;
    std::optional<BuySlot> buySlot;
};
BOOST_DESCRIBE_STRUCT(HIS1_Response, (),
                      (_id, roundId, masterId, moneyType, roundMasterInfo, date, created, results, buySlot))

struct TXMBetSlot {
    Money bet{};
    Money refund{};
    int timeCreated{};
    QString displayName;
};
BOOST_DESCRIBE_STRUCT(TXMBetSlot, (), (bet, refund, timeCreated, displayName))

// Every bet of one Tai Xiu round.
struct HIS2_Response {
    int created{};
    int date{};
    QList<int> results;
    QList<TXMBetSlot> tai;
    QList<TXMBetSlot> xiu;
    QString roundId;
    QString biggestDisplayName;
    Money biggestWin{};
};
BOOST_DESCRIBE_STRUCT(HIS2_Response, (), (created, date, results, tai, xiu, roundId, biggestDisplayName, biggestWin))

// Every bet of one Long Ho round.
struct LHOHistory {
    int created{};
    int date{};
    QList<QStringList> results; // the dragon's cards, then the tiger's
    QList<TXMBetSlot> tai;
    QList<TXMBetSlot> xiu;
};
BOOST_DESCRIBE_STRUCT(LHOHistory, (), (created, date, results, tai, xiu))

// One of the player's own Long Ho rounds.
struct LhoHistoryResponse {
    QList<MyBet> bets; // slot 0 is the dragon, any other the tiger
    int created{};
    QString roundId;
    Money total{};
    Money refund{};
    QList<QStringList> results;
};
BOOST_DESCRIBE_STRUCT(LhoHistoryResponse, (), (bets, created, roundId, total, refund, results))

// A mini poker hand.
struct HIS3_Response {
    int created{};
    QStringList results;
    Money winMoney{};
    Money bet{};
    Money payHu{}; // the jackpot paid
};
BOOST_DESCRIBE_STRUCT(HIS3_Response, (), (created, results, winMoney, bet, payHu))

struct HIS6Gift {
    int type{};
    int value{};
    QString description;
};
BOOST_DESCRIBE_STRUCT(HIS6Gift, (), (type, value, description))

struct HIS6Result {
    int index{};
    int type{};
    HIS6Gift gift;
};
BOOST_DESCRIBE_STRUCT(HIS6Result, (), (index, type, gift))

// A spin of the lucky wheel.
struct HIS6_Response {
    int created{};
    QString roundId;
    QList<QJsonValue> bets;
    QList<HIS6Result> results;
    int money{};
    int refunds{};
};
BOOST_DESCRIBE_STRUCT(HIS6_Response, (), (created, roundId, bets, results, money, refunds))

struct TransactionHistory {
    QString game_name;
    Money before{};
    Money balance{}; // the change
    Money after{};
    QString room_id;
    QString match_id;
    QString time;
    QString note;
};
BOOST_DESCRIBE_STRUCT(TransactionHistory, (), (game_name, before, balance, after, room_id, match_id, time, note))

using HIS8_Response = WebPage<TransactionHistory>;

// A round of mini Xoc Dia.
struct XDMGameHistory {
    QString round_id;
    QString time;
    QString result;
    QString bet_type;
    Money bet_value{};
    Money win_money{};
    bool is_jp{};
};
BOOST_DESCRIBE_STRUCT(XDMGameHistory, (), (round_id, time, result, bet_type, bet_value, win_money, is_jp))

// A whole answer of mini Xoc Dia's history: a result code, a count and the rounds.
struct HistoryXDMObj {
    int rc{};
    int rs{};
    QList<XDMGameHistory> rows;
};
BOOST_DESCRIBE_STRUCT(HistoryXDMObj, (), (rc, rs, rows))
