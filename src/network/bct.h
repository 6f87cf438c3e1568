// Service "bct": Tu Linh, a base hand and four gates of three cards each, in timed rounds run by the server.
#pragma once

#include "network/mini_round.h"

// The page's five groups of cards: the base hand, then the gates, whose numbers are their bet types.
namespace BCTGate {
constexpr int Dragon = 1;
constexpr int Kylin = 2;
constexpr int Turtle = 3;
constexpr int Phoenix = 4;
constexpr int count = 4;
constexpr int groups = count + 1; // with the base hand, group 0
constexpr int cardsPerGroup = 3;
} // namespace BCTGate

using BCT0JointRequest = mini_round::JoinRequest;
using BCT2LeaveRequest = mini_round::LeaveRequest;
using BCT5BetRequest = mini_round::BetRequest;
using BCT8Response = mini_round::State;
using BCT3StartResponse = mini_round::Start;
using BCT4ResultResponse = mini_round::Result;
using BCT5BetResponse = mini_round::OwnBet;
using BCT6BetPushResponse = mini_round::OtherBet;

struct BCT11ResultUserResponse : mini_round::OwnWins {
    Money win_jackpot{}; // the own jackpot win; shown when above 0
};
BOOST_DESCRIBE_STRUCT(BCT11ResultUserResponse, (mini_round::OwnWins), (win_jackpot))

struct BCT0JointResponse {
    int roomType{};
};
BOOST_DESCRIBE_STRUCT(BCT0JointResponse, (), (roomType))
