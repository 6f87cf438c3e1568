// Service "pkm": mini poker, five cards dealt and paid by the server. Times are milliseconds.
#pragma once

#include "network/common.h"

struct PKMStepInfo {
    QString name;
    qint64 time{};
    int index{};
    qint64 currentTime{};
    Money winUserMoney{};
};
BOOST_DESCRIBE_STRUCT(PKMStepInfo, (), (name, time, index, currentTime, winUserMoney))

// The room of one currency.
struct PKMInfo {
    QList<Money> betValues;
    QList<PKMStepInfo> steps;
    int currentStep{};
    int roomId{};
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(PKMInfo, (), (betValues, steps, currentStep, roomId, moneyType))

// The reply of entering and of resuming. Bets go to the room of infoK, whichever the currency.
struct PKM0_Response {
    std::optional<PKMInfo> info;
    std::optional<PKMInfo> infoK;
};
BOOST_DESCRIBE_STRUCT(PKM0_Response, (), (info, infoK))

struct PKM3_Request {
    int roomId{};
    Money bet{};
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(PKM3_Request, (), (roomId, bet, moneyType))

struct PKM3_Response {
    std::optional<UserResult> user; // the balances once the result is shown
    Money userReceived{};
    QStringList cards;
    int moneyType{};
    int result{}; // the hand's class; its picture is result + 1
    std::optional<Money> moneyAfterBet;
    Money payHu{};
};
BOOST_DESCRIBE_STRUCT(PKM3_Response, (), (user, userReceived, cards, moneyType, result, moneyAfterBet, payHu))

struct PKM99_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(PKM99_Request, (), (roomId))

struct PKMStep {
    QString state;
    qint64 time{};
    int index{}; // 0: a new play may start
    qint64 currentTime{};
};
BOOST_DESCRIBE_STRUCT(PKMStep, (), (state, time, index, currentTime))

struct PKM2_Push {
    PKMStep step;
    int roomId{};
    Money winUserMoney{};
    QString roundId;
};
BOOST_DESCRIBE_STRUCT(PKM2_Push, (), (step, roomId, winUserMoney, roundId))
