// Messages of service "cas": cashing the main currency out into phone cards, guarded by a one-time code.
#pragma once

#include "network/common.h"

struct CashOutRequest {
    QString userId;
    int id{};
};
BOOST_DESCRIBE_STRUCT(CashOutRequest, (), (userId, id))

struct CashOutConfirmRequest {
    QString userId;
    QString cardType;
    int cardValue{};
    int amount = 1;
    QString otp;
    QString token;
};
BOOST_DESCRIBE_STRUCT(CashOutConfirmRequest, (), (userId, cardType, cardValue, amount, otp, token))

struct CashOutHistory {
    QString cardType;
    int amount{};
    int money{};
    QString pin;
    QString serial;
    qint64 created{};
};
BOOST_DESCRIBE_STRUCT(CashOutHistory, (), (cardType, amount, money, pin, serial, created))

struct IAPCard {
    int value{};
    int id{};
};
BOOST_DESCRIBE_STRUCT(IAPCard, (), (value, id))

struct CashOutListReponse {
    int remainingTime{};
    QList<IAPCard> data;
};
BOOST_DESCRIBE_STRUCT(CashOutListReponse, (), (remainingTime, data))

struct CashOutDetailResponse {
    QList<QString> type;
    int money{};
    int cost{};
    int max{};
};
BOOST_DESCRIBE_STRUCT(CashOutDetailResponse, (), (type, money, cost, max))

using CashOutConfirmRespone = MessageResponse;
