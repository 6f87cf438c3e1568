#include "views/lobby/social/missions/daily_mission_item_view.h"

void DailyMissionItemView::bind(const Mission& mission, int index)
{
    setObjectName("mission" + QString::number(index));
    title->setText(mission.name);
    point->setText(QString::number(mission.point) + " điểm");
    resultPoint->setText(QString::number(mission.num) + "/" + QString::number(mission.total));
    if (std::exchange(m_isDone, mission.isDone()) != mission.isDone())
        emit isDoneChanged();
}
