/*
 * Checks that a strip index over round targets finds the same first hit as a plain scan through
 * the list. A generator lays out random targets, the index is built from them, and both ways are
 * asked about the same places, many of them right on a target's edge. The plain scan is the
 * reference, so the answer is the lowest list index, or -1 for none. Input that cannot be indexed
 * must be refused and still be answered correctly.
 */
#include "games/fish/hit_strips.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using namespace fish;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double halfWidth = 17.78 / 2;

// Every other target is taken for dead, as a fish killed earlier in the step is.
bool takes(const Target& target)
{
    // The pointer is read as a number and never followed. Of the values 1, 2 and 3 that targetsOf
    // hands out only 2 is even, so one target in three can be taken.
    return reinterpret_cast<std::uintptr_t>(target.fish) % 2 == 0;
}

int oneByOne(const std::vector<Target>& targets, QPointF at)
{
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (meets(at, targets[i]) && takes(targets[i]))
            return int(i);
    return -1;
}

std::vector<Target> targetsOf(std::mt19937& random, int count)
{
    // Places within and beyond the walls, radii of the smallest fish to a boss's, and some reaches that begin or end
    // right on the edge of a strip.
    std::uniform_real_distribution<double> x(-halfWidth - 3, halfWidth + 3), y(-7, 7), radius(0.05, 3);
    std::uniform_int_distribution<int> edge(0, int(2 * halfWidth));
    std::vector<Target> targets;
    for (int i = 0; i < count; ++i) {
        const double r = radius(random);
        // With i % 5 at 0 the left end of the reach, at - r, falls on a strip border; with 1 the
        // right end, at + r, does.
        const double at = i % 5 == 0   ? -halfWidth + HitStrips::stripWidth * edge(random) + r
                          : i % 5 == 1 ? -halfWidth + HitStrips::stripWidth * edge(random) - r
                                       : x(random);
        targets.push_back({at, y(random), r * r, reinterpret_cast<SeaFish*>(std::uintptr_t(i % 3 + 1))});
    }
    return targets;
}

TEST(HitStrips, FindsTheSameFirstTargetAsReadingThemOneByOne)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-halfWidth - 1, halfWidth + 1), y(-6, 6);
    HitStrips strips;
    for (int round = 0; round < 40; ++round) {
        // Round 0 builds from an empty list, and the same strips serve all 40 rounds, so a build
        // must leave nothing of the one before.
        const std::vector<Target> targets = targetsOf(random, round * 4);
        ASSERT_TRUE(strips.build(targets, halfWidth));
        std::vector<QPointF> places = {{-halfWidth, 0}, {halfWidth, 0}, {0, 0}, {nan, 0}, {0, nan}};
        for (const Target& target : targets) {
            // Right on the edge of each target's reach, where a strip's bounds would first cut it off.
            const double r = std::sqrt(target.radiusSquared);
            places.push_back({target.x + r, target.y});
            places.push_back({target.x - r, target.y});
            // The nearest double outside the reach on either side, to pair with the places exactly
            // on it.
            places.push_back({std::nextafter(target.x - r, -1e9), target.y});
            places.push_back({std::nextafter(target.x + r, 1e9), target.y});
        }
        for (int i = 0; i < 200; ++i)
            places.push_back({x(random), y(random)});
        for (const QPointF at : places)
            ASSERT_EQ(strips.firstMet(targets, at, takes), oneByOne(targets, at))
                << "round " << round << " at " << at.x() << ", " << at.y();
    }
}

TEST(HitStrips, ReadsOneByOneWhereAPlaceOrReachIsNoNumberOrFarOut)
{
    std::mt19937 random(5);
    const auto any = [](const Target&) { return true; };
    const Target odd[] = {
        {nan, 0, 1, nullptr}, {0, nan, 1, nullptr}, {0, 0, nan, nullptr}, {2e6, 0, 1, nullptr}, {0, 0, 1e13, nullptr}};
    for (const Target& each : odd) {
        std::vector<Target> targets = targetsOf(random, 12);
        // The odd target goes in at index 5, with ordinary ones before and after it, so the first
        // hit can lie on either side.
        targets.insert(targets.begin() + 5, each);
        HitStrips strips;
        EXPECT_FALSE(strips.build(targets, halfWidth));
        EXPECT_FALSE(strips.isBuilt());
        for (const QPointF at : {QPointF(0, 0), QPointF(3, 1), QPointF(-halfWidth, 2)}) {
            int first = -1;
            for (std::size_t i = 0; i < targets.size() && first < 0; ++i)
                first = meets(at, targets[i]) ? int(i) : -1;
            EXPECT_EQ(strips.firstMet(targets, at, any), first);
        }
    }
    HitStrips strips;
    EXPECT_FALSE(strips.build(targetsOf(random, 4), 0));
    EXPECT_FALSE(strips.build(targetsOf(random, 4), nan));
}

} // namespace
