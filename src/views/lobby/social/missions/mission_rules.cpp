#include "views/lobby/social/missions/mission_rules.h"

namespace missions {

std::optional<int> checkInDay(const DailyBaoDanhMission& state)
{
    if (state.data.isEmpty())
        return std::nullopt;
    return std::clamp(state.active_day, 0, int(state.data.size()) - 1);
}

QString extraReward(const DailyMissionItemData& day, const QString& currencyName)
{
    if (day.exp != 0)
        return "Thưởng thêm " + QString::number(day.exp) + " Exp";
    if (day.kim_bonus >= 0)
        return "Thưởng thêm " + QString::number(day.kim_bonus) + " " + currencyName;
    return {};
}

QList<PointIcon> pointIcons(int currentPoint, int maxPoint, const QList<Point>& points)
{
    QList<PointIcon> icons;
    for (int multiple = 10; multiple <= maxPoint && icons.size() < maxPointIcons; multiple += 10) {
        const bool isShown = thresholdOf(points, multiple) != nullptr;
        icons.append({multiple, isShown, isShown && multiple >= currentPoint, isShown && multiple == currentPoint});
    }
    return icons;
}

double pointsShare(int currentPoint, int maxPoint)
{
    if (maxPoint <= 0)
        return 0;
    return std::clamp(double(currentPoint) / maxPoint, 0.0, 1.0);
}

QString describe(const Gift& gift)
{
    switch (gift.type) {
    case GiftType::Exp:
        return QString::number(gift.value) + " " + gift.description;
    case GiftType::Percent:
        return gift.description + " " + QString::number(gift.value) + "% ";
    default:
        return gift.description;
    }
}

const Point* thresholdOf(const QList<Point>& points, int point)
{
    const auto found = std::ranges::find(points, point, &Point::point);
    return found == points.end() ? nullptr : &*found;
}

MissionAction actionOf(const Mission& mission)
{
    const QString name = mission.name.toLower();
    if (mission.num != 0)
        return MissionAction::None;
    if (name.contains(u"nạp"))
        return MissionAction::TopUp;
    if (name.contains(u"share") || name.contains(u"mời"))
        return MissionAction::Invite;
    return MissionAction::None;
}

} // namespace missions
