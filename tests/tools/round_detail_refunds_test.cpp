#include "sandbox/services/history_service.h"
#include "sandbox/services/play_log.h"

#include <gtest/gtest.h>

namespace {

QList<Money> refundsOf(const QList<TXMBetSlot>& side)
{
    QList<Money> refunds;
    for (const TXMBetSlot& bet : side)
        refunds.append(bet.refund);
    return refunds;
}

// As settling gives it back: from the larger side only, the latest bets first.
TEST(RoundDetailRefunds, FallOnTheLargerSidesLatestBets)
{
    sandbox::PlayedRound round;
    round.plays = {{.userId = "1", .bets = {{0, 100}, {1, 20}, {0, 50}}, .refund = 80},
                   {.userId = "2", .bets = {{1, 50}}}};
    EXPECT_EQ(refundsOf(sandbox::betsOnSide(round, true)), QList<Money>({30, 50}));
    EXPECT_EQ(refundsOf(sandbox::betsOnSide(round, false)), QList<Money>({0, 0}));
}

} // namespace
