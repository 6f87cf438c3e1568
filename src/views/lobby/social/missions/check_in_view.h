// The seven-day check-in: a row of days with a bar of those taken, the rewards of the chosen day, and today's claim.
#pragma once

#include "controllers/api/mis.h"
#include "engine/widgets/progress_bar.h"
#include "ui/lists/list_status.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "views/lobby/social/missions/day_icon_view.h"

class CheckInView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    // Only a look: the claim still goes when the chosen day is open.
    Q_PROPERTY(bool isClaimGrey MEMBER m_isClaimGrey NOTIFY claimLookChanged)

public:
    void OnLoadData();

signals:
    void claimLookChanged();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnMissionResult(const DailyBaoDanhMission& state);
    void OnItemSlectionChanged(int index);
    void receiveMission();
    void BaoDanhResponse(const DailyMissionBaoDanhResponse& response);
    void setClaimGrey(bool isGrey);

    Ref<ListStatus> effectLoading{this, "checkInStatus"};
    Ref<> missionContent{this, "checkInContent"};
    Ref<> kimKContainer{this, "checkInMoneyKLine"};
    Ref<> thirdBonusContainer{this, "checkInExtraLine"};
    Ref<Label> tvDayProgress{this, "checkInProgress"};
    Ref<Label> tvKimReceived{this, "checkInMoney"};
    Ref<Label> tvKimKReceived{this, "checkInMoneyK"};
    Ref<Label> tvThirdReceived{this, "checkInExtra"};
    Ref<Label> tvDescription{this, "checkInDescription"};
    Ref<ProgressBar> Slider{this, "checkInBar"};
    Ref<UIButton> BtnNhan{this, "claimCheckIn"};
    Refs<DayIconView> lstMissionItem{this, "day"};

    DailyMissionBaoDanhInfoApi api{this, &CheckInView::OnMissionResult};
    DailyMissionBaoDanhApi _baoDanhApi{this, &CheckInView::BaoDanhResponse};
    RequestLock claimLock{this, {&BtnNhan}};

    DailyBaoDanhMission data;
    std::optional<DailyMissionItemData> itemData;
    bool m_isClaimGrey = true;
};
