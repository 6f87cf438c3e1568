/*
 * Adds the name and the main balance to the picture of UserAvatar, and fills them on activation
 * and at each broadcast.
 */
#include "views/common/player/avatar_view.h"

#include "config/client_configs.h"
#include "core/broadcast.h"

namespace {

constexpr double countTime = 0.2;

} // namespace

void AvatarView::onCreated()
{
    // The base class registers for picture changes here; without this call the avatar would follow
    // none while active.
    UserAvatar::onCreated();
    Broadcast::RegisterUpdateMoney(this, &AvatarView::UpdateMoney);
    Broadcast::RegisterUpdateUserInfo(this, &AvatarView::UpdateInfo);
}

void AvatarView::onActivated()
{
    UserAvatar::onActivated();
    UpdateInfo();
}

void AvatarView::UpdateInfo()
{
    if (const std::optional<User>& user = clientConfigs().User) {
        name->setText(user->displayName);
        UpdateMoney(user->money(), MoneyType::Main);
    } else {
        name->setText({});
        moneyView.ClearValue();
    }
}

void AvatarView::UpdateMoney(Money money, int moneyType)
{
    // News of the second balance must not overwrite the main one.
    if (moneyType == MoneyType::Main)
        moneyView.Tween(money, countTime);
}
