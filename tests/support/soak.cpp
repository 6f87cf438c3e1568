/*
 * Plays rounds of betting with dropped connections, checking and rejoining in each.
 */
#include "support/soak.h"

#include <gtest/gtest.h>

void soakRounds(sandbox::Sandbox& sandbox, const SoakPlan& plan)
{
    for (int round = 0; round < plan.rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        plan.bet(round);
        for (int step = 0; step < plan.steps; ++step) {
            plan.waitForStep(step);
            // The drop moves on a step each round: with a cycle of 4 and 3 steps, rounds 0 to 2
            // drop at steps 0 to 2, and round 3 not at all.
            if (round % plan.dropCycle == step)
                sandbox.game.dropAll();
            if (step == plan.checkStep) {
                plan.check(round);
                // A fatal failure leaves only the check itself, so the loop has to ask for it.
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
        plan.rejoin();
    }
}
