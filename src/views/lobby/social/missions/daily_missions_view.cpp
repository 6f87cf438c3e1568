#include "views/lobby/social/missions/daily_missions_view.h"

#include "core/broadcast_manager.h"
#include "engine/tween.h"
#include "hub/lobby.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/effect_configs.h"
#include "ui/scene_manager.h"
#include "views/common/fb_helper.h"
#include "views/common/wallet_notices.h"
#include "views/lobby/social/missions/mission_rules.h"

void DailyMissionsView::AwakeView()
{
    btnClaim->onClick.add(this, &DailyMissionsView::OnPointClick);
    claimLock.guard(_api);
    effect->onRetry.add(this, &DailyMissionsView::loadData);
    _infoApi.handlerError.add(this, [this](const ErrorMessage& error) {
        handleErrorMessage(_infoApi.code(), _infoApi.type(), error);
        effect->showFailed();
    });
    listView.itemClickCallback.add(this, &DailyMissionsView::OnMissionClicked);
    // A top-up, or a share or invitation, may have finished a mission.
    const auto reloadIfShown = [this](const auto&) {
        if (isActive())
            loadData();
    };
    BroadcastManager<DailyMissionsStale>::BroadcastRegister(this, reloadIfShown);
    BroadcastManager<TopUpCredited>::BroadcastRegister(this, reloadIfShown);
    BroadcastManager<SmsTopUpHandedOver>::BroadcastRegister(this, reloadIfShown);
}

void DailyMissionsView::onActivated()
{
    ViewBase::onActivated();
    loadData();
}

void DailyMissionsView::loadData()
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    _infoApi.sendRequest(user->userId);
    effect->showLoading();
    content->setVisible(false);
}

void DailyMissionsView::DailyMissionInfoResponse(const ::DailyMissionInfoResponse& state)
{
    data = state;
    tvDayProgress->setText(QString::number(data.currentPoint) + "/" + QString::number(data.maxPoint) +
                           " điểm kèo ngày");
    drawPoints();
    listView.replace(data.missions);
    effect->showLoaded(1);
    content->setVisible(true);
    OnPointSelected(data.maxPoint);
}

void DailyMissionsView::drawPoints()
{
    slider->setValue(missions::pointsShare(data.currentPoint, data.maxPoint));
    const QList<missions::PointIcon> icons = missions::pointIcons(data.currentPoint, data.maxPoint, data.points);
    for (int i = 0; i < pointSlots.size(); ++i) {
        DayIconView* slot = pointSlots[i];
        const bool isShown = i < icons.size() && icons[i].isShown;
        slot->setShown(isShown);
        slot->setObjectName(isShown ? "point" + QString::number(icons[i].points) : "pointSlot" + QString::number(i));
        if (!isShown)
            continue;
        const missions::PointIcon& icon = icons[i];
        slot->setTitle(QString::number(icon.points));
        slot->Init(icon.isActive, icon.isSelected, icon.points, {this, &DailyMissionsView::OnPointSelected});
        // Along the bar, as far as its share of the day's most.
        slot->setProperty("share", missions::pointsShare(icon.points, data.maxPoint));
    }
}

void DailyMissionsView::OnPointSelected(int points)
{
    const Point* threshold = missions::thresholdOf(data.points, points);
    if (!threshold) {
        point.reset();
        giftView->setVisible(false);
        return;
    }
    point = *threshold;
    giftTitle->setText(QString::number(point->point) + " điểm");
    if (!giftView->isVisible()) {
        giftView->setOpacity(0);
        giftView->setVisible(true);
        tween::fadeTo(giftView, 1, EffectConfigs::TransformViewItemDelay);
    }
    giftRows.replace(point->gifts);
    if (std::exchange(m_isClaimGrey, point->status) != point->status)
        emit claimLookChanged();
}

void DailyMissionsView::OnPointClick()
{
    const std::optional<User>& user = loggedInUser();
    if (!user || !point || !claimLock.acquire())
        return;
    _api.sendRequest(user->userId, point->point);
}

void DailyMissionsView::OnDailyMissionResponse(const DailyMissionResponse& response)
{
    DialogManager::ShowNotification(response.message);
    DailyMissionInfoResponse(response.info);
}

void DailyMissionsView::OnMissionClicked(const Mission& mission, int)
{
    switch (missions::actionOf(mission)) {
    case missions::MissionAction::TopUp:
        if (auto* lobby = SceneManager::active<Lobby>())
            lobby->openCashIn();
        break;
    case missions::MissionAction::Invite:
        if (platform().social->isLoggedIn())
            Screens::open(ScreenName::shareInvite);
        else
            FBHelper::Login({this, [](const QString&) { Screens::open(ScreenName::shareInvite); }});
        break;
    case missions::MissionAction::None:
        break;
    }
}
