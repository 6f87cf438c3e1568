// What the mission pages draw, as plain functions of the server's records.
#pragma once

#include "network/mis.h"

namespace missions {

// The day that a check-in state selects: `active_day`, or the nearest day that there is. Null without days.
std::optional<int> checkInDay(const DailyBaoDanhMission& state);
// The extra line of a check-in day: experience, or else a bonus of the main currency; empty when there is neither.
QString extraReward(const DailyMissionItemData& day, const QString& currencyName);

// An icon of the points bar.
struct PointIcon {
    int points;    // a multiple of 10, which is also its label
    bool isShown;  // a threshold with a reward; the others keep their place unseen
    bool isActive; // not yet passed: at or above the player's points
    bool isSelected;
};
// The most icons that the bar draws.
constexpr int maxPointIcons = 20;
// One icon for each multiple of 10 up to the maximum, at most maxPointIcons of them.
QList<PointIcon> pointIcons(int currentPoint, int maxPoint, const QList<Point>& points);
// From 0 to 1; empty for a maximum of 0 or less.
double pointsShare(int currentPoint, int maxPoint);

// The text of a reward line that names its kind: experience or a counted item, a percentage, or the description.
QString describe(const Gift& gift);

// The first threshold of exactly that many points.
const Point* thresholdOf(const QList<Point>& points, int point);

// Whether a mission row leads somewhere: a top-up, or the social network.
enum class MissionAction { None, TopUp, Invite };
MissionAction actionOf(const Mission& mission);

} // namespace missions
