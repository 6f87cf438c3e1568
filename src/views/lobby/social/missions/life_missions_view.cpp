#include "views/lobby/social/missions/life_missions_view.h"

#include "network/user.h"
#include "ui/dialog_manager.h"

void LifeMissionsView::AwakeView()
{
    lifeMissions.follow(api);
    api.handlerError.add(this,
                         [this](const ErrorMessage& error) { handleErrorMessage(api.code(), api.type(), error); });
    lifeMissions->OnLoadData.add(this, [this] {
        if (const std::optional<User>& user = loggedInUser())
            api.sendRequest(user->userId);
    });
    lifeMissions.OnBindChildView.add(this, [this](LifeMissionItemView* row, const LifeMissionDataItem&, int) {
        if (!row->callback.has(this))
            row->callback.add(this, &LifeMissionsView::OnConfirmMissionData);
    });
    claimLock.guard(ConfirmApi);
}

void LifeMissionsView::OnConfirmMissionData(const LifeMissionDataItem& item)
{
    const std::optional<User>& user = loggedInUser();
    if (!user || !claimLock.acquire())
        return;
    ConfirmApi.sendRequest(item.id, user->userId);
}

void LifeMissionsView::OnLifeMissionConfirmResponse(const LifeMissionConfirmResponse& response)
{
    DialogManager::ShowNotification(response.message);
    for (QQuickItem* item : lifeMissions->childs()) {
        auto* row = static_cast<LifeMissionItemView*>(item);
        if (row->getData().id == response.id) {
            row->UpdateActive(response.active);
            break;
        }
    }
}
