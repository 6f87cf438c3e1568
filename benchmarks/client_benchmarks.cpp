// The benchmarks of a logged-in client on the test clock: its frames under a flood of bets, the first opening of each
// screen, and its memory over a long session.
#include "engine/clock.h"
#include "frame_timing.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "journeys/tai_xiu_journey.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"

namespace {

constexpr int repeats = 3;

class Bench : public bench::FrameTiming<TaiXiuJourney> {
protected:
    // The 99th percentile of the work per frame, over a whole round, with that many bets of other players pushed a
    // second.
    double busyFrameMs(int betsPerSecond)
    {
        constexpr double length = 60;
        const int betsPerFrame = betsPerSecond / Clock::framesPerSecond;
        QList<double> work;
        Money total = 0;
        for (int frame = 0; frame < length * Clock::framesPerSecond; ++frame) {
            for (int bet = 0; bet < betsPerFrame; ++bet) {
                const int at = frame * betsPerFrame + bet;
                total += 1000;
                server().push("txm", 3,
                              TXM3_Response{.slotName = at % 2 ? "TAI" : "XIU",
                                            .userId = QString::number(500'000 + at % 3000),
                                            .userName = "player" + QString::number(at % 3000),
                                            .slotId = at % 2,
                                            .bet = 1000,
                                            .totalUserBet = 1000,
                                            .totalUserInSlotBet = 1000,
                                            .totalBet = total,
                                            .roomId = TXMRoomId::Kim,
                                            .userBetCount = 1});
            }
            work.append(timedFrame());
        }
        return bench::percentile(work, 0.99);
    }
};

// The limit is on the value: a quarter of a frame.
TEST_F(Bench, busy_frame)
{
    sitDown();
    QList<double> values;
    QList<double> floors;
    for (int run = 0; run < repeats; ++run) {
        floors.append(busyFrameMs(0));
        values.append(busyFrameMs(2000));
    }
    bench::report({{"value", bench::median(values)}, {"floor", bench::median(floors)}});
}

// The slowest first opening of a registered screen: the call that opens it and the frame that first shows it, drawing
// aside. Beside it, the median frame of the lobby at rest. The limit is on the value: four frames.
TEST_F(Bench, open_screen)
{
    startLoggedIn();
    QList<double> idle;
    for (int frame = 0; frame < 200; ++frame)
        idle.append(timedFrame());

    double slowest = 0;
    QString slowestName;
    for (const QString& name : Screens::names()) {
        frames(0);
        const qint64 start = bench::nowNs();
        EXPECT_TRUE(Screens::open(name));
        Clock::Instance().advance();
        Driver::layOut();
        const double ms = bench::millisecondsSince(start);
        std::fprintf(stderr, "%s: %.1f ms\n", qPrintable(name), ms);
        if (ms > slowest) {
            slowest = ms;
            slowestName = name;
        }
        wait(2);
        Screens::closeAll();
        DialogManager::HideDialog();
        TopManager::DeleteAllMiniGame();
        wait(1);
    }
    bench::report({{"value", slowest}, {"floor", bench::median(idle)}, {"slowest", slowestName}});
}

// Resident memory after a thousand rounds of Tai Xiu, with the bots betting and the connection dropped every fifth
// round, beside that after the first hundred.
TEST_F(Bench, soak)
{
    startLoggedIn();
    TopManager::ShowGameMiniTaiXiu();
    ASSERT_TRUE(waitFor("betBig"));
    double afterHundred = 0;
    for (int round = 1; round <= 1000; ++round) {
        const QString roundId = table.roundId();
        ASSERT_TRUE(waitUntil([&] { return table.roundId() != roundId; }, 120));
        if (round % 5 == 0) {
            sandbox.game.dropAll();
            ASSERT_TRUE(waitUntil([&] { return !sandbox.game.connections("txm").isEmpty(); }, 60));
        }
        if (round % 100 == 0)
            std::fprintf(stderr, "Round %d: %.1f MiB\n", round, bench::residentMiB());
        if (round == 100) {
            bench::releaseFreeMemory();
            afterHundred = bench::residentMiB();
        }
    }
    ASSERT_TRUE(isShown("betBig"));
    bench::releaseFreeMemory();
    bench::report({{"value", bench::residentMiB()}, {"floor", afterHundred}});
}

} // namespace
