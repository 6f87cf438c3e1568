#include "views/lobby/social/missions/check_in_view.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/social/missions/mission_rules.h"

void CheckInView::AwakeView()
{
    BtnNhan->onClick.add(this, &CheckInView::receiveMission);
    claimLock.guard(_baoDanhApi);
    effectLoading->onRetry.add(this, &CheckInView::OnLoadData);
    api.handlerError.add(this, [this](const ErrorMessage& error) {
        handleErrorMessage(api.code(), api.type(), error);
        effectLoading->showFailed();
    });
}

void CheckInView::onActivated()
{
    ViewBase::onActivated();
    OnLoadData();
}

void CheckInView::OnLoadData()
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    api.sendRequest(user->userId);
    effectLoading->showLoading();
    missionContent->setVisible(false);
}

void CheckInView::OnMissionResult(const DailyBaoDanhMission& state)
{
    effectLoading->showLoaded(1);
    missionContent->setVisible(true);
    data = state;
    tvDayProgress->setText(QString::number(data.active_day) + "/7 Ngày điểm danh");
    Slider->setValue(data.active_day / 7.0);
    for (int i = 0; i < lstMissionItem.size(); ++i) {
        DayIconView* icon = lstMissionItem[i];
        icon->Init(i < data.active_day, i == data.active_day, i, {this, &CheckInView::OnItemSlectionChanged});
        icon->setShown(i < data.data.size());
        icon->setTitle(formatText(LanguageManager::LoadKey("MISSIONS_DAY"), i + 1));
    }
    if (const std::optional<int> day = missions::checkInDay(data))
        OnItemSlectionChanged(*day);
    else
        setClaimGrey(true);
}

void CheckInView::OnItemSlectionChanged(int index)
{
    if (index < 0 || index >= data.data.size())
        return;
    for (int i = 0; i < lstMissionItem.size(); ++i)
        lstMissionItem[i]->SetEffect(i == index);
    itemData = data.data[index];
    tvKimReceived->setText(StringClass::FormatFormMoney(itemData->money));
    kimKContainer->setVisible(itemData->money_k != 0);
    tvKimKReceived->setText(StringClass::FormatFormMoney(itemData->money_k));
    tvDescription->setText(itemData->description);
    const QString extra = missions::extraReward(*itemData, serverConfigs().Gold);
    thirdBonusContainer->setVisible(!extra.isEmpty());
    tvThirdReceived->setText(extra);
    // An active_day beyond the last day selects the last one, which cannot be taken.
    setClaimGrey(index != data.active_day);
    LogManager::LogError("itemdata " + QString::number(index) + " " + QString::number(data.active_day));
}

void CheckInView::receiveMission()
{
    const std::optional<User>& user = loggedInUser();
    if (!user || !itemData || itemData->active != 0 || !claimLock.acquire())
        return;
    _baoDanhApi.sendRequest(user->userId);
}

void CheckInView::BaoDanhResponse(const DailyMissionBaoDanhResponse& response)
{
    DialogManager::ShowNotification(response.message);
    OnMissionResult(response.info);
    setClaimGrey(true);
}

void CheckInView::setClaimGrey(bool isGrey)
{
    if (std::exchange(m_isClaimGrey, isGrey) != isGrey)
        emit claimLookChanged();
}
