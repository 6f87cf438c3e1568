// The life missions, with their progress and rewards, and the claim of a finished one.
#pragma once

#include "controllers/api/mis.h"
#include "ui/lists/content_management.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "views/lobby/social/missions/life_mission_item_view.h"

class LifeMissionsView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    void OnConfirmMissionData(const LifeMissionDataItem& item);
    void OnLifeMissionConfirmResponse(const LifeMissionConfirmResponse& response);

    ContentManagement<LifeMissionDataItem, LifeMissionItemView> lifeMissions{this, "lifeMissions"};
    LifeMissionApi api{this};
    LifeMissionConfirmApi ConfirmApi{this, &LifeMissionsView::OnLifeMissionConfirmResponse};
    // The rows' claim buttons come and go with the rows, so a second tap is only ignored.
    RequestLock claimLock{this, {}};
};
