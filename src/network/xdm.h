// Service "xdm": mini Xoc Dia, four coins under a bowl and six doors, in timed rounds run by the server.
#pragma once

#include "network/mini_round.h"

// Doors 1 to 6, in the order of the window's doors.
namespace XDMDoor {
constexpr int Even = 1;
constexpr int Odd = 2;
constexpr int FourOnes = 3;   // four coins of face 1
constexpr int FourZeros = 4;  // four coins of face 0
constexpr int ThreeOnes = 5;  // three of face 1 and one of face 0
constexpr int ThreeZeros = 6; // three of face 0 and one of face 1
constexpr int count = 6;
} // namespace XDMDoor

using XDM1JointRequest = mini_round::JoinRequest;
// What a join could say of the room; the join is answered with the round's state instead.
struct XDM1JointResponse {
    int roomType{};
};
BOOST_DESCRIBE_STRUCT(XDM1JointResponse, (), (roomType))
using XDM2LeaveRequest = mini_round::LeaveRequest;
using XDM5BetRequest = mini_round::BetRequest;
using XDM8Response = mini_round::State;
using XDM3StartResponse = mini_round::Start;
using XDM4ResultResponse = mini_round::Result;
using XDM5BetResponse = mini_round::OwnBet;
using XDM6BetPushResponse = mini_round::OtherBet;

struct XDM11ResultUserResponse : mini_round::OwnWins {
    QString win_jackpot;
};
BOOST_DESCRIBE_STRUCT(XDM11ResultUserResponse, (mini_round::OwnWins), (win_jackpot))
