/*
 * Checks the money and chance rules of the fish game and of its computer seats. Fixed tables give
 * the expected results for multipliers, bets and purses, including NaN, negative and oversized
 * values. Rules that draw from a random source are run many times against bounds that must hold
 * for each draw. The automatic buy-in is one object carried through a sequence of calls, so its
 * checks depend on their order.
 */
#include "engine/random.h"
#include "games/fish/fish_bots.h"
#include "games/fish/fish_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace fish;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST(FishRules, KillRollCoinsAndPay)
{
    // Luck adds to the range: a multiplier of 1 gives 2 at luck 0 and 5 at luck 3. It does not
    // lift a multiplier of 0.5 off 0.
    const struct {
        float mul;
        int luck;
        int range;
    } rolls[] = {{2, 0, 2}, {10, 0, 4}, {100, 0, 10}, {1, 3, 5}, {1, 0, 2}, {0.5f, 2, 0}, {nan, 0, 0}, {-4, 0, 0}};
    for (const auto& [mul, luck, range] : rolls)
        EXPECT_EQ(killRange(mul, luck), range) << mul << " at luck " << luck;
    Random random(7);
    EXPECT_TRUE(rollKill(0.5f, 3, random)) << "below 1 always dies";

    const struct {
        fis::Fish fish;
        int coins;
    } kills[] = {{{3, 2.9f, 1}, 2}, {{4, 20, 1}, 6}, {{0, 0, 1}, 6}, {{5, nan, 1}, 0}, {{5, -3, 1}, 0}};
    for (const auto& [fish, coins] : kills)
        EXPECT_EQ(coinCount(fish), coins) << fish.mul;

    EXPECT_EQ(payout(10, 3), 30);
    EXPECT_EQ(payout(10, 2.5f), 25);
    EXPECT_EQ(payout(-10, 3), 0);
    EXPECT_EQ(payout(10, nan), 0);
    EXPECT_EQ(payout(maxBet + 1, 2), 0);
}

TEST(FishRules, LevelsStayInTheListAndAnUnusableListIsRefused)
{
    // A level is an index into the list and starts at 1, so four bets give levels 1 to 3, and
    // asking for 9 reads the last bet, 10000. A list of one bet has no entry for level 1.
    const BetLevels levels({10, 100, 1000, 10000});
    EXPECT_TRUE(levels.isPlayable());
    for (const auto& [asked, got] : {std::pair{0, 1}, {1, 1}, {3, 3}, {7, 3}, {-5, 1}})
        EXPECT_EQ(levels.clamp(asked), got) << asked;
    EXPECT_EQ(levels.bet(9), 10000);
    for (const QList<Money>& bets : {QList<Money>{}, QList<Money>{10}, QList<Money>{10, -1}, QList<Money>{10, 0}})
        EXPECT_FALSE(BetLevels(bets).isPlayable()) << bets.size();
    EXPECT_EQ(BetLevels().bet(1), 0);
}

TEST(FishRules, AutomaticBuyInSpacesItsBuysAndGivesWayToTheShop)
{
    AutoBuyIn buyIn;
    buyIn.lastCashIn = 20'000;
    const AutoBuyIn::Decision first = buyIn.onShort(5'000, 10);
    EXPECT_EQ(first.step, AutoBuyIn::Step::Buy);
    EXPECT_EQ(first.amount, 5'000) << "no more than the money";
    // Waiting does not restart the clock: time still counts from the buy at 10, so 12.1 is late
    // enough. The smaller buy did not change lastCashIn either, hence 20'000 below.
    EXPECT_EQ(buyIn.onShort(5'000, 11).step, AutoBuyIn::Step::Wait);
    EXPECT_EQ(buyIn.onShort(5'000, 12).step, AutoBuyIn::Step::Wait) << "2 s are not more than 2 s";
    EXPECT_EQ(buyIn.onShort(50'000, 12.1).amount, 20'000);

    EXPECT_EQ(buyIn.onShort(0, 20).step, AutoBuyIn::Step::OpenShop);
    EXPECT_FALSE(buyIn.isOn) << "with no money it switches itself off";
    EXPECT_EQ(buyIn.onShort(50'000, 30).step, AutoBuyIn::Step::OpenShop);

    // A restart must also forget the time of the last buy, or time 0 would come too early after
    // 12.1.
    buyIn.restart();
    EXPECT_TRUE(buyIn.isOn);
    EXPECT_EQ(buyIn.lastCashIn, 1000);
    EXPECT_EQ(buyIn.onShort(50'000, 0).step, AutoBuyIn::Step::Buy);
}

TEST(FishRules, NoPracticeFishPaysBackMoreThanItsHitsCost)
{
    constexpr Money bet = 10;
    for (const fis::Fish& fish : practiceFishes()) {
        // The practice jackpot would have to grow two hundred times over.
        const double pays = fish.id == fis::jackpotId ? 1'000'000'000.0 : double(payout(bet, fish.mul));
        EXPECT_LE(pays, bet * practiceHits(fish)) << fish.id;
        EXPECT_TRUE(isUsable(fish));
    }
}

} // namespace

namespace {

using namespace fish;

TEST(FishComputerSeats, CoinsNamesLevelsAndLeaving)
{
    Random random(3);
    const struct {
        Money player;
        Money low;
        Money high;
    } purses[] = {{10'000, 5'000, 11'990}, {500'000'000, 1'000'000, 19'999'990}};
    for (const auto& [player, low, high] : purses)
        for (int i = 0; i < 200; ++i) {
            const Money coins = bots::startingCoins(player, random);
            EXPECT_GE(coins, low);
            EXPECT_LE(coins, high);
            EXPECT_EQ(coins % 10, 0);
        }
    EXPECT_EQ(bots::startingCoins(100, random), 10'000) << "a purse drawn below 1.000";

    const qint64 second = 1'700'000'003;
    const qsizetype count = bots::names().size();
    // The second plus ten per seat, modulo the number of names, picks the name. For seat 3 that is
    // 30 on; when it is worn the next, 31 on, is taken, and with all worn the first choice stands.
    EXPECT_EQ(bots::nameFor(second, 1), bots::names()[(second + 10) % count]);
    EXPECT_EQ(bots::nameFor(second, 3), bots::names()[(second + 30) % count]);
    const QString second3 = bots::names()[(second + 31) % count];
    EXPECT_EQ(bots::nameFor(second, 3, {bots::nameFor(second, 3)}), second3) << "the next name that nobody wears";
    EXPECT_EQ(bots::nameFor(second, 3, bots::names()), bots::nameFor(second, 3)) << "all taken";
    EXPECT_TRUE(std::ranges::all_of(bots::names(), [](const QString& name) { return name.startsWith("Bot "); }));

    const QList<Money> bets{10, 100, 1000, 10000};
    EXPECT_EQ(bots::affordableLevel(5, 30, bets), 0) << "below every bet";
    EXPECT_EQ(bots::affordableLevel(30 * 100, 30, bets), 1);
    // 30'000'000 / 30 is 1'000'000, which covers even the 10000 at index 3, yet the answer stops
    // at 2.
    EXPECT_EQ(bots::affordableLevel(30 * 1'000'000, 30, bets), 2) << "never past level 2";

    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(bots::leavesAfterWin(5'000, 1'000, random));
        EXPECT_FALSE(bots::leavesAfterWin(2'999, 1'000, random));
        EXPECT_FALSE(bots::leavesAfterWin(5'000, 0, random)) << "no purse to compare with";
    }
    EXPECT_EQ(killRange(1, 3), 5) << "seat 3 claims a kill of a fish of 1 one time in five";
}

} // namespace
