// Service "fis": fish shooting. Joining the room, one report per bullet hit, buying fish coins and exchanging them
// back, and the read-only lists of the history and honour boards.
#pragma once

#include "network/common.h"

// One kind of fish that may swim in the room. The name is scoped: the engine has nodes of its own.
namespace fis {

struct Fish {
    int id{};     // 0 is the jackpot fish; from 13 up, big fish
    float mul{};  // what a kill pays, as a multiple of the bet
    int bullet{}; // hits the fish takes before it is at zero
};
BOOST_DESCRIBE_STRUCT(Fish, (), (id, mul, bullet))

constexpr int jackpotId = 0;
constexpr int bigFishId = 13;

} // namespace fis

using FIS1_Request = EmptyRequest;

struct FIS1_Response {
    QList<fis::Fish> fishes; // position 0 is the jackpot fish
    QList<Money> betValues;  // the bet of each gun level
};
BOOST_DESCRIBE_STRUCT(FIS1_Response, (), (fishes, betValues))

struct FIS2_Request {
    int id{};
    Money bulletType{};
    int heart{}; // hit points left after this hit; 0 claims the kill
    QString bot; // null for the player's own bullet
    int pos{-1}; // the computer seat that fired, or -1
};
BOOST_DESCRIBE_STRUCT(FIS2_Request, (), (id, bulletType, heart, bot, pos))

struct FIS2_Response {
    Money xu{};     // the player's fish coins after the shot
    Money inc{};    // what the kill won
    int fishId{-1}; // -1 when the fish lives on
    QString bot;    // empty for the player's own shot
    int pos{-1};
};
BOOST_DESCRIBE_STRUCT(FIS2_Response, (), (xu, inc, fishId, bot, pos))

struct FIS3_Push {
    QList<Money> jps;
};
BOOST_DESCRIBE_STRUCT(FIS3_Push, (), (jps))

struct FIS4_Request {
    int offset{};
    int max{};
};
BOOST_DESCRIBE_STRUCT(FIS4_Request, (), (offset, max))

namespace FisHistoryType {
constexpr int Bought = 2;
constexpr int Exchanged = 3; // any other type is a kill
} // namespace FisHistoryType

struct FIS4_Response {
    int fishId{};
    Money bulletType{};
    Money add{};
    QString day;
    int type{};
};
BOOST_DESCRIBE_STRUCT(FIS4_Response, (), (fishId, bulletType, add, day, type))

using FIS5_Request = EmptyRequest;
struct FIS5_Response {
    QString displayName;
    Money win{};
    QString day;
};
BOOST_DESCRIBE_STRUCT(FIS5_Response, (), (displayName, win, day))

using FIS6_Request = EmptyRequest;
struct FIS6_Response {
    QString displayName;
    Money win{};
    QString day;
    Money bulletType{};
};
BOOST_DESCRIBE_STRUCT(FIS6_Response, (), (displayName, win, day, bulletType))

using FIS7_Request = EmptyRequest;
namespace FisWinType {
constexpr int Big = 1;
constexpr int Super = 2;
} // namespace FisWinType

struct FIS7_Response {
    QString userId;
    QString displayName;
    Money win{};
    Money bulletType{};
    qint64 time{};
    QString day;
    int type{};
};
BOOST_DESCRIBE_STRUCT(FIS7_Response, (), (userId, displayName, win, bulletType, time, day, type))

using FIS8_Request = EmptyRequest;
struct FIS8_Response {
    QString userId;
    QString displayName;
    Money win{};
    QString gift;
    QString price;
    qint64 time{};
    QString day;
};
BOOST_DESCRIBE_STRUCT(FIS8_Response, (), (userId, displayName, win, gift, price, time, day))

struct FIS10_Request {
    Money value{}; // of the main currency, turned into fish coins
};
BOOST_DESCRIBE_STRUCT(FIS10_Request, (), (value))

struct FIS10_Response {
    Money money{};
    Money xu{};
};
BOOST_DESCRIBE_STRUCT(FIS10_Response, (), (money, xu))

using FIS11_Request = FIS10_Request; // fish coins, turned back into the main currency
using FIS11_Response = FIS10_Response;

struct FIS0_Response {
    Money xu{};
};
BOOST_DESCRIBE_STRUCT(FIS0_Response, (), (xu))
