// Messages of service "tra": top-ups by card and store receipt, the offers, the cash-in history, VIP rewards and the
// exchange of the main currency for the second one.
#pragma once

#include "network/common.h"
#include "network/crt.h"

struct TRA0_Request {
    QString userId;
    QString pin;
    QString serial;
    QString cardType;
    int cardPrice{};
};
BOOST_DESCRIBE_STRUCT(TRA0_Request, (), (userId, pin, serial, cardType, cardPrice))

struct TRA1_Request {
    QString userId;
    QString signedData;
    QString signature;
};
BOOST_DESCRIBE_STRUCT(TRA1_Request, (), (userId, signedData, signature))

struct TRA2_Request {
    QString userId;
    QString signedData;
};
BOOST_DESCRIBE_STRUCT(TRA2_Request, (), (userId, signedData))

struct TRA3_Request {
    QString os = "android"; // whatever the platform: the server lists its store products by it
};
BOOST_DESCRIBE_STRUCT(TRA3_Request, (), (os))

namespace tra {
// Named apart from the hub's offer to top up.
struct CashInRequest {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(CashInRequest, (), (userId))
} // namespace tra

struct VipReceiveRequest {
    int id{};
};
BOOST_DESCRIBE_STRUCT(VipReceiveRequest, (), (id))

struct CashInExchangeRequest {
    QString userId;
    int id{};
};
BOOST_DESCRIBE_STRUCT(CashInExchangeRequest, (), (userId, id))

// Main currency sent to another player, named by display name.
struct TRA12_Request {
    QString displayName;
    QString userId;
    Money money{};
    QString description;
};
BOOST_DESCRIBE_STRUCT(TRA12_Request, (), (displayName, userId, money, description))

// The outcome of a top-up.
struct TRA_Response {
    Money totalKim{};
    Money totalKimK{};
    int level{};
    Money kimReceive{};
    Money kimBonus{};
    Money kimkhoaBonus{};
    int vip{};
    Money price{};
    QString currency;
};
BOOST_DESCRIBE_STRUCT(TRA_Response, (),
                      (totalKim, totalKimK, level, kimReceive, kimBonus, kimkhoaBonus, vip, price, currency))

// One top-up offer; `type` 0 a telco card, 2 an SMS package, 3 a store product.
struct CardType {
    int id{};
    int type{};
    int index{};
    QString name;
    int price{};
    Money kim{};
    Money kimVip{};
    QString productId;

    static constexpr int sms = 2;
    static constexpr int store = 3;
};
BOOST_DESCRIBE_STRUCT(CardType, (), (id, type, index, name, price, kim, kimVip, productId))

// A face value, or an exchange package: `money` its price, `value` what it brings.
struct MenhGia {
    int id{};
    int money{};
    int value{};
    int type{};
};
BOOST_DESCRIBE_STRUCT(MenhGia, (), (id, money, value, type))

struct CashInHistory {
    QString _id;
    int type{};
    Money amount{};
    Money money{};
    Money money_K{};
    qint64 created{};
    QString telco;
};
BOOST_DESCRIBE_STRUCT(CashInHistory, (), (_id, type, amount, money, money_K, created, telco))

// One VIP reward level.
struct Vip {
    int id{};
    QString title;
    QString description;
    Money currentMoney{};
    Money money{};
    bool status{};
    bool active{};
};
BOOST_DESCRIBE_STRUCT(Vip, (), (id, title, description, currentMoney, money, status, active))

using VipReceiveResponse = EmptyEntity;
using CashInExchangeResponse = MessageResponse;
