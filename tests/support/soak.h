// The shape of the balance soaks of the round games: many rounds of a game's steps, the connection dropped in another
// step each round, and the balances compared with the sandbox's once every drop has healed. A game with two rooms
// switches them in its bet.
//
//     soakRounds(sandbox, {.steps = 4, .dropCycle = 5, .checkStep = 2, .bet = ..., .waitForStep = ..., ...});
#pragma once

#include "sandbox/sandbox.h"

#include <functional>

struct SoakPlan {
    int rounds = 200;
    int steps = 1; // a round's, from 0
    // The connection drops in step `round % dropCycle`; in a round with no such step it stays.
    int dropCycle = 1;
    // After the wait for this step the balances are checked.
    int checkStep = 0;

    // At the start of a round, while bets are taken.
    std::function<void(int round)> bet;
    // Until the server is in that step and the client has heard of it.
    std::function<void(int step)> waitForStep;
    // Waits for the drops to heal and compares the balances; a fatal failure ends the soak.
    std::function<void(int round)> check;
    // Until the client is back in the game and bets are taken again.
    std::function<void()> rejoin;
};

void soakRounds(sandbox::Sandbox& sandbox, const SoakPlan& plan);
