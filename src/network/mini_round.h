// The records of the round games that take bets on numbered doors or gates, with per-door figures in compact text:
// mini Xoc Dia ("xdm") and Tu Linh ("bct") speak the same messages, and only the own jackpot win differs in type.
#pragma once

#include "network/common.h"

namespace mini_round {

// Join type 1, leave type 2, bet type 5; pushes 3 start, 4 result, 5 own bet, 6 another's bet, 8 state, 11 own wins.
struct JoinRequest {
    int roomType{};
};
BOOST_DESCRIBE_STRUCT(JoinRequest, (), (roomType))

struct LeaveRequest {
    Money betValue{};
    int betType{};
};
BOOST_DESCRIBE_STRUCT(LeaveRequest, (), (betValue, betType))

struct BetRequest {
    Money betValue{};
    int betType{}; // the door
};
BOOST_DESCRIBE_STRUCT(BetRequest, (), (betValue, betType))

// Per-door lists such as "1:500|2:0|3:800" are read by position.
struct State {
    QString match_id;
    int play_time{};
    int end_time{};       // ms from a result to the next round
    Money current_time{}; // whole seconds left in the phase
    Money jackPot{};
    int game_state{}; // 0: waiting for the next round; any other: betting
    QString game_bet_type;
    QString total_bet_cell;
    QString total_user_bet_cell;
    QString total_self_bet_cell;
    QString history;
    QString bctllc;
};
BOOST_DESCRIBE_STRUCT(State, (),
                      (match_id, play_time, end_time, current_time, jackPot, game_state, game_bet_type, total_bet_cell,
                       total_user_bet_cell, total_self_bet_cell, history, bctllc))

struct Start {
    Money jackPot{};
    QString mid;
    Money pt{}; // ms of betting
    Money et{};
    QString bctllc;
};
BOOST_DESCRIBE_STRUCT(Start, (), (jackPot, mid, pt, et, bctllc))

struct Result {
    QString result;
    QString top_ten;
    QString gate_win; // door ids, "|" between them
    Money jackPot{};
};
BOOST_DESCRIBE_STRUCT(Result, (), (result, top_ten, gate_win, jackPot))

struct OwnBet {
    QString user_id;
    Money bet_value{};
    Money money{}; // the balance after the bet
    QString bet_type;
    QString total_bet_cell;
    QString total_user_bet_cell;
    QString total_self_bet_cell;
};
BOOST_DESCRIBE_STRUCT(OwnBet, (),
                      (user_id, bet_value, money, bet_type, total_bet_cell, total_user_bet_cell, total_self_bet_cell))

struct OtherBet {
    QString user_id;
    Money bet_value{};
    QString bet_type;
    QString total_bet_cell;
    QString total_user_bet_cell;
};
BOOST_DESCRIBE_STRUCT(OtherBet, (), (user_id, bet_value, bet_type, total_bet_cell, total_user_bet_cell))

// Without the jackpot win, whose type is the game's own.
struct OwnWins {
    Money current_bet{};
    Money win_value{};
    Money return_val{};
    Money money{}; // the balance after the payout
    QString game_bet_type;
    QString result_info; // the own winnings by door
};
BOOST_DESCRIBE_STRUCT(OwnWins, (), (current_bet, win_value, return_val, money, game_bet_type, result_info))

} // namespace mini_round
