/*
 * Checks `evaluate`, the pay rule of the line slots, in three ways: on hand-made faces, on many
 * random spins to see what share of the stakes comes back, and against the shipped list of trial
 * spins. The faces are written as rows, and `faces` turns them into the reels that `evaluate`
 * takes. The hand-made cases bet 100 a line, the other two tests bet 1, which makes their wins
 * plain multiples of the stake.
 */
#include "games/slots/line/try_play.h"
#include "network/line_slot_rules.h"
#include "sandbox/services/line_slot_service.h"
#include "support/printers.h"

namespace {

using namespace line_slot;

// Rows top to bottom, as a player reads the reels.
QList<QList<int>> faces(const std::array<std::array<int, reelCount>, rowCount>& rows)
{
    // Transposes the rows: the first symbol of the middle row, rows[1][0], becomes reels[0][1].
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
        // A jackpot line is listed here although `win` stays 0: the pot is flagged, not counted as
        // a line's prize.
        QList<int> winningLines;
        bool jackpot = false;
        // Scatter and bonus symbols count wherever they stand and need no bet on a line, which is
        // why their cases pass an empty list of lines.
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
        // Compares the ids in the order in which `evaluate` reports them, so a case with several
        // winning lines has to list them in that order.
        QList<int> winning;
        for (const LineResult& line : outcome.lines)
            winning << line.lineId;
        EXPECT_EQ(winning, c.winningLines) << c.what;
        EXPECT_EQ(outcome.isJackpot, c.jackpot) << c.what;
        EXPECT_EQ(outcome.freeSpins, c.freeSpins) << c.what;
        EXPECT_EQ(outcome.opensBonus, c.bonus) << c.what;
    }
    EXPECT_EQ(evaluate("slo", {{1, 1, 1}}, {0}, 100).win, 0) << "a face of the wrong shape";
    // This face would pay on any real line, so a win of 0 shows that ids outside 0 to 19 are
    // skipped.
    EXPECT_EQ(evaluate("slo", faces({{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}}), {-1, 20, 99}, 100).win, 0);
}

TEST(LineSlotRules, TheReelsPayBackLessThanTheyTake)
{
    // The fixed seed makes each run draw the same spins, so the bounds below cannot fail by bad
    // luck. Both slots draw from the one generator, so changing the first one's draws changes the
    // second one's too.
    Random random(7);
    const QList<int> allLines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (const QString code : {"slo", "s45"}) {
        constexpr int spins = 10'000;
        Money paid = 0;
        int freeSpins = 0;
        for (int spin = 0; spin < spins; ++spin) {
            // With a stake of 1 on each line a spin costs `lineCount`, the divisor used below.
            const Outcome outcome = evaluate(code, sandbox::drawLineFaces(random, code), allLines, 1);
            paid += outcome.win;
            freeSpins += outcome.freeSpins;
        }
        // Free spins pay as paid ones do; the bonus games add a little on top.
        const double back = double(paid) * (1 + double(freeSpins) / spins) / (spins * lineCount);
        // For example, 160,000 paid over 10,000 spins of 20 lines is 0.8, and 1,000 free spins
        // raise it to 0.8 * 1.1 = 0.88. The bonus games are not in the sum, so the upper bound
        // stays below 1 to leave them room. The lower bound catches reels that hardly pay.
        EXPECT_LT(back, 0.97) << code.toStdString();
        EXPECT_GT(back, 0.5) << code.toStdString();
    }
}

// Trial play draws from the shipped list alone, so the list must be fair and plain: each entry pays what the pay table
// says, none opens anything, and the whole list pays back no more than it takes on all twenty lines.
TEST(TrialPlayList, EveryEntryIsAPlainSpinAndTheListPaysBackNoMoreThanItTakes)
{
    const TryPlayData& data = tryPlayData();
    QList<int> allLines;
    for (int line = 0; line < lineCount; ++line)
        allLines << line;
    // Pointers, so that the check below can compare addresses: `tryPlayResponses` must hand out
    // this very list, not an equal copy or another family's.
    const std::pair<QString, const QList<SLO1_Response>*> families[] = {
        {"SLO", &data.slo}, {"S20", &data.s20}, {"S45", &data.s45}};
    for (const auto& [code, spins] : families) {
        ASSERT_GE(spins->size(), 20) << code.toStdString();
        EXPECT_EQ(&tryPlayResponses(GameHelper::GetGameEnumFromId(code).value()), spins) << code.toStdString();
        Money paid = 0;
        int wins = 0;
        for (const SLO1_Response& spin : *spins) {
            const Outcome outcome = evaluate(code, spin.results, allLines, 1);
            ASSERT_EQ(spin.results.size(), reelCount);
            for (const QList<int>& reel : spin.results) {
                ASSERT_EQ(reel.size(), rowCount);
                // Symbols are numbered with the ordinary ones lowest, so one upper bound shuts out
                // the special ones and still lets the wild, 0, through.
                for (const int symbol : reel)
                    EXPECT_LE(symbol, symbolsOf(code).ordinary) << "no bonus, scatter or jackpot symbol";
            }
            // The stored win must equal what the rule gives for a stake of 1 on every line; a
            // change to the pay table therefore needs a new list.
            EXPECT_EQ(spin.win, outcome.win);
            EXPECT_EQ(spin.lineResults.size(), outcome.lines.size());
            EXPECT_FALSE(outcome.isJackpot || outcome.opensBonus || outcome.freeSpins > 0);
            EXPECT_TRUE(spin.miniGameId.isEmpty() && spin.payHu == 0 && spin.freeCount == 0);
            paid += outcome.win;
            wins += outcome.win > 0 ? 1 : 0;
        }
        // The list is judged as a whole, as if each entry were played once: 30 entries cost 600
        // stakes and may pay at most 600.
        EXPECT_LE(paid, Money(spins->size()) * lineCount) << code.toStdString();
        EXPECT_GE(wins, 3) << "trial play shows what a win looks like";
    }
}
