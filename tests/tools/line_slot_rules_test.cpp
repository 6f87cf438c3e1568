#include "network/line_slot_rules.h"
#include "sandbox/services/line_slot_service.h"
#include "support/printers.h"

namespace {

using namespace line_slot;

// Rows top to bottom, as a player reads the reels.
QList<QList<int>> faces(const std::array<std::array<int, reelCount>, rowCount>& rows)
{
    QList<QList<int>> reels(reelCount);
    for (int reel = 0; reel < reelCount; ++reel)
        for (int row = 0; row < rowCount; ++row)
            reels[reel] << rows[row][reel];
    return reels;
}

} // namespace

TEST(LineSlotRules, LinesPayFromTheFirstReelWithWildsStandingIn)
{
    const QList<int> allLines = [] {
        QList<int> lines;
        for (int line = 0; line < lineCount; ++line)
            lines << line;
        return lines;
    }();
    const struct {
        const char* what;
        QString code;
        std::array<std::array<int, reelCount>, rowCount> rows;
        QList<int> lines;
        Money win;
        QList<int> winningLines;
        bool jackpot = false;
        int freeSpins = 0;
        bool bonus = false;
    } cases[] = {
        {"three of 1 on the middle row",
         "slo",
         {{{2, 3, 4, 5, 6}, {1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}}},
         {0},
         8 * 100,
         {0}},
        {"a wild in the middle", "slo", {{{2, 3, 4, 5, 6}, {7, 0, 7, 7, 3}, {4, 5, 6, 3, 2}}}, {0}, 200 * 100, {0}},
        {"a wild first names nothing",
         "slo",
         {{{2, 3, 4, 5, 6}, {0, 6, 6, 2, 3}, {4, 5, 3, 7, 2}}},
         {0},
         40 * 100,
         {0}},
        {"not bet on", "slo", {{{2, 3, 4, 5, 6}, {1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}}}, {1, 2}, 0, {}},
        {"a broken run", "s45", {{{2, 3, 4, 5, 6}, {1, 1, 2, 1, 1}, {4, 5, 6, 7, 2}}}, {0}, 0, {}},
        {"jackpot on a line", "slo", {{{2, 3, 4, 5, 6}, {10, 10, 10, 10, 10}, {4, 5, 6, 7, 2}}}, {0}, 0, {0}, true},
        {"scatters anywhere", "s20", {{{12, 3, 4, 5, 6}, {1, 2, 12, 4, 3}, {4, 5, 6, 7, 12}}}, {}, 0, {}, false, 5},
        {"bonus symbols anywhere",
         "slo",
         {{{8, 3, 4, 5, 6}, {1, 2, 8, 4, 3}, {4, 8, 6, 7, 2}}},
         {},
         0,
         {},
         false,
         0,
         true},
        {"a bonus symbol breaks a line", "slo", {{{2, 3, 4, 5, 6}, {1, 1, 8, 1, 1}, {4, 5, 6, 7, 2}}}, allLines, 0, {}},
    };
    for (const auto& c : cases) {
        const Outcome outcome = evaluate(c.code, faces(c.rows), c.lines, 100);
        EXPECT_EQ(outcome.win, c.win) << c.what;
        QList<int> winning;
        for (const LineResult& line : outcome.lines)
            winning << line.lineId;
        EXPECT_EQ(winning, c.winningLines) << c.what;
        EXPECT_EQ(outcome.isJackpot, c.jackpot) << c.what;
        EXPECT_EQ(outcome.freeSpins, c.freeSpins) << c.what;
        EXPECT_EQ(outcome.opensBonus, c.bonus) << c.what;
    }
    EXPECT_EQ(evaluate("slo", {{1, 1, 1}}, {0}, 100).win, 0) << "a face of the wrong shape";
    EXPECT_EQ(evaluate("slo", faces({{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}}), {-1, 20, 99}, 100).win, 0);
}

TEST(LineSlotRules, TheReelsPayBackLessThanTheyTake)
{
    Random random(7);
    const QList<int> allLines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (const QString code : {"slo", "s45"}) {
        constexpr int spins = 10'000;
        Money paid = 0;
        int freeSpins = 0;
        for (int spin = 0; spin < spins; ++spin) {
            const Outcome outcome = evaluate(code, sandbox::drawLineFaces(random, code), allLines, 1);
            paid += outcome.win;
            freeSpins += outcome.freeSpins;
        }
        // Free spins pay as paid ones do; the bonus games add a little on top.
        const double back = double(paid) * (1 + double(freeSpins) / spins) / (spins * lineCount);
        EXPECT_LT(back, 0.97) << code.toStdString();
        EXPECT_GT(back, 0.5) << code.toStdString();
    }
}
