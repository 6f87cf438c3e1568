/*
 * Checks the rules behind the mission pages as plain functions from server data to what is shown,
 * with no view involved: the check-in day, the extra reward line, the points bar, reward texts and
 * where a mission's button leads.
 */
#include "views/lobby/social/missions/mission_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace missions;

TEST(CheckInRules, TheDayShownIsTheOneToTakeOrTheNearestThatExists)
{
    DailyBaoDanhMission state{.active_day = 3, .data = QList<DailyMissionItemData>(7)};
    EXPECT_EQ(checkInDay(state), 3);
    // The seven days are 0 to 6, so 7 falls back to 6 and -2 rises to 0. Without any days there is
    // nothing to clamp to, and no day is given.
    state.active_day = 7; // all taken
    EXPECT_EQ(checkInDay(state), 6);
    state.active_day = -2;
    EXPECT_EQ(checkInDay(state), 0);
    state.data.clear();
    EXPECT_EQ(checkInDay(state), std::nullopt);
}

TEST(CheckInRules, TheExtraLineIsExperienceOrElseABonusThatIsNotNegative)
{
    EXPECT_EQ(extraReward({.kim_bonus = 0}, "Gem"), "Thưởng thêm 0 Gem");
    EXPECT_EQ(extraReward({.kim_bonus = 12345}, "Gem"), "Thưởng thêm 12345 Gem") << "not money-formatted";
    EXPECT_EQ(extraReward({.kim_bonus = -1}, "Gem"), "");
    // Experience wins when both are present, and the bonus is not mentioned.
    EXPECT_EQ(extraReward({.kim_bonus = 500, .exp = 50}, "Gem"), "Thưởng thêm 50 Exp");
}

TEST(PointsBar, OnlyRewardedMultiplesOfTenShowAndThoseBelowThePlayerAreGrey)
{
    const QList<Point> points{{.point = 20}, {.point = 25}, {.point = 50}, {.point = 100}};
    // One icon for every ten points up to 100, so index 1 stands for 20 and index 4 for 50. With
    // 35 points the player is past 20, which turns grey, but not past 50.
    const QList<PointIcon> icons = pointIcons(35, 100, points);
    ASSERT_EQ(icons.size(), 10);
    QList<int> shown;
    for (const PointIcon& icon : icons)
        if (icon.isShown)
            shown.append(icon.points);
    EXPECT_EQ(shown, (QList<int>{20, 50, 100})) << "25 is no multiple of 10";
    EXPECT_FALSE(icons[1].isActive);
    EXPECT_TRUE(icons[4].isActive);
    EXPECT_FALSE(icons[4].isSelected);

    const QList<PointIcon> atThreshold = pointIcons(50, 100, points);
    // Exactly at its points an icon is selected and not yet grey.
    EXPECT_TRUE(atThreshold[4].isSelected && atThreshold[4].isActive);

    EXPECT_TRUE(pointIcons(0, 0, points).isEmpty());
    // Fewer than ten points make no icon, and a huge total is capped, so the server's number
    // cannot create icons without limit.
    EXPECT_TRUE(pointIcons(0, 9, points).isEmpty());
    EXPECT_EQ(pointIcons(0, 1'000'000, points).size(), maxPointIcons);
    EXPECT_EQ(pointsShare(35, 100), 0.35);
    EXPECT_EQ(pointsShare(35, 0), 0) << "an empty bar, not a division by zero";
    EXPECT_EQ(pointsShare(-5, -100), 0);
    EXPECT_EQ(pointsShare(500, 100), 1);
}

TEST(RewardLines, AKindOtherThanMoneyIsDescribed)
{
    EXPECT_EQ(describe({.type = GiftType::Exp, .value = 50, .description = "EXP"}), "50 EXP");
    // The trailing space is part of the expected text.
    EXPECT_EQ(describe({.type = GiftType::Percent, .value = 10, .description = "Bonus"}), "Bonus 10% ");
    EXPECT_EQ(describe({.type = 9, .value = 10, .description = "A hat"}), "A hat");
}

TEST(MissionRows, OnlyAnUnstartedTopUpOrInvitationLeadsSomewhere)
{
    EXPECT_EQ(actionOf({.name = "Nạp tiền lần đầu"}), MissionAction::TopUp);
    // Any progress counts as started, so the same mission no longer leads to the top-up.
    EXPECT_EQ(actionOf({.name = "Nạp tiền lần đầu", .num = 1}), MissionAction::None);
    EXPECT_EQ(actionOf({.name = "SHARE the game"}), MissionAction::Invite);
    EXPECT_EQ(actionOf({.name = "Mời bạn bè"}), MissionAction::Invite);
    EXPECT_EQ(actionOf({.name = "Chơi 10 ván"}), MissionAction::None);
}

} // namespace
