// The day's point missions: the points against the day's most on a bar with an icon for each rewarded threshold, the
// missions with their progress, and the rewards of the chosen threshold with its claim.
#pragma once

#include "controllers/api/mis.h"
#include "engine/widgets/progress_bar.h"
#include "ui/lists/content_management.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "views/lobby/social/missions/daily_mission_item_view.h"
#include "views/lobby/social/missions/day_icon_view.h"
#include "views/lobby/social/missions/gift_row_view.h"

class DailyMissionsView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isClaimGrey MEMBER m_isClaimGrey NOTIFY claimLookChanged)

public:
    // Asks for the day's state again; after a top-up, a share or an invitation.
    void loadData();

signals:
    void claimLookChanged();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void DailyMissionInfoResponse(const ::DailyMissionInfoResponse& state);
    void drawPoints();
    void OnPointSelected(int points);
    void OnPointClick();
    void OnDailyMissionResponse(const DailyMissionResponse& response);
    void OnMissionClicked(const Mission& mission, int index);

    Ref<ListStatus> effect{this, "dailyStatus"};
    Ref<> content{this, "dailyContent"};
    Ref<Label> tvDayProgress{this, "dailyProgress"};
    Ref<ProgressBar> slider{this, "pointsBar"};
    Refs<DayIconView> pointSlots{this, "pointSlot"};
    ContentManagement<Mission, DailyMissionItemView> listView{this, "dailyMissions"};
    Ref<> giftView{this, "giftPanel"};
    Ref<Label> giftTitle{this, "giftTitle"};
    ContentManagement<Gift, GiftRowView> giftRows{this, "giftRows"};
    Ref<UIButton> btnClaim{this, "claimPoint"};

    DailyMissionInfoApi _infoApi{this, &DailyMissionsView::DailyMissionInfoResponse};
    DailyMissionApi _api{this, &DailyMissionsView::OnDailyMissionResponse};
    RequestLock claimLock{this, {&btnClaim}};

    ::DailyMissionInfoResponse data;
    std::optional<Point> point; // the threshold shown
    bool m_isClaimGrey = false;
};
