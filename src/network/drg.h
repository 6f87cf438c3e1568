// Service "drg": dog racing. Six dogs run in a room; each has three slots of its own, and the room has pair slots.
#pragma once

#include "network/common.h"
#include "network/user.h"

struct DrSlotBet {
    int slotId{};
    Money bet{};
};
BOOST_DESCRIBE_STRUCT(DrSlotBet, (), (slotId, bet))

struct DRG0_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(DRG0_Request, (), (roomId))

struct DRG1_Request {
    QList<DrSlotBet> bets;
    QList<DrSlotBet> forestBets;
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(DRG1_Request, (), (bets, forestBets, roomId))

struct DRSlot {
    int rank{};
    int id{};
    float rate{};
    Money totalBet{};     // everyone's
    Money totalUserBet{}; // the player's
};
BOOST_DESCRIBE_STRUCT(DRSlot, (), (rank, id, rate, totalBet, totalUserBet))

// A pair of dogs, by their places in the list.
struct DRForestSlot {
    int rank{};
    int rank1{};
    int id{};
    float rate{};
    Money totalBet{};
    Money totalUserBet{};
};
BOOST_DESCRIBE_STRUCT(DRForestSlot, (), (rank, rank1, id, rate, totalBet, totalUserBet))

struct Dog {
    QString dogName;
    float speed{};
    float acceleration{};
    float control{};
    float strength{};
    float stamina{};
    float avg{};
    int winHistory{};
    int index{};
    int rank{};
    float runTimeAcceleration{};
    float runTimeVelocity{};
};
BOOST_DESCRIBE_STRUCT(Dog, (),
                      (dogName, speed, acceleration, control, strength, stamina, avg, winHistory, index, rank,
                       runTimeAcceleration, runTimeVelocity))

// The dogs and slots of a room; the whole of the bet reply and push.
struct SlotTableInfo {
    QList<DRSlot> drSlots; // three a dog, in the dogs' order
    QList<DRForestSlot> drForestSlots;
    QList<Dog> dogs;
    Money totalUserBet{};
    std::optional<User> user;
};
BOOST_DESCRIBE_STRUCT(SlotTableInfo, (), (drSlots, drForestSlots, dogs, totalUserBet, user))
using DRG1_Response = SlotTableInfo;

namespace DRState {
constexpr auto Bet = "BET";
constexpr auto Race = "RACE";
constexpr auto Result = "RESULT";
} // namespace DRState

struct DRStep {
    QString drState;
    int time{}; // milliseconds
    int index{};
    bool enableTiming{};
    int currentTime{};
};
BOOST_DESCRIBE_STRUCT(DRStep, (), (drState, time, index, enableTiming, currentTime))

struct DRG0_Response {
    int roomId{};
    int moneyType{};
    Money winUserMoney{};
    QList<Money> betValues;
    SlotTableInfo info;
    DRStep step;
};
BOOST_DESCRIBE_STRUCT(DRG0_Response, (), (roomId, moneyType, winUserMoney, betValues, info, step))

// One key of a dog's run: a share of the race's time, and where the dog is then, in track widths behind the line.
struct DogsPosition {
    double timeLine{};
    double position{};
};
BOOST_DESCRIBE_STRUCT(DogsPosition, (), (timeLine, position))

struct TimeLine {
    QList<DogsPosition> dogsPosition;
};
BOOST_DESCRIBE_STRUCT(TimeLine, (), (dogsPosition))

// The race: the dogs in the order that they finish, and each dog's run, in the dogs' order.
struct DRG5_Push {
    QList<int> results;
    QList<TimeLine> timeLine;
};
BOOST_DESCRIBE_STRUCT(DRG5_Push, (), (results, timeLine))

struct SlotWin {
    int rank{};
    int stt{};
    int id{};
    double rate{};
    Money totalBet{};
    Money totalUserBet{};
};
BOOST_DESCRIBE_STRUCT(SlotWin, (), (rank, stt, id, rate, totalBet, totalUserBet))

// The result: the slots that won, the player's balances and winnings.
struct DRG6_Push {
    QList<SlotWin> slotWins;
    std::optional<User> user;
    Money win{};
};
BOOST_DESCRIBE_STRUCT(DRG6_Push, (), (slotWins, user, win))
