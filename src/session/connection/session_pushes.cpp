/*
 * Connects pushes from the server to the player's record, the dialogs, the game marks and the mail
 * flag. Handlers for user data first check that the record belongs to the logged-in player, then
 * change that player in place and broadcast the change so that displays can follow.
 */
#include "session/connection/session_pushes.h"

#include "config/client_configs.h"
#include "config/game_message.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/tracking_events.h"
#include "hub/top_manager.h"
#include "session/connection/maintenance.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"

namespace {

// The logged-in player if the record is about them, otherwise null.
User* playerOf(const User& record)
{
    // A reference, so the pointer returned leads to the stored player and not to a copy. It must
    // not be kept, since logging out empties the optional.
    std::optional<User>& player = clientConfigs().User;
    return player && player->userId == record.userId ? &*player : nullptr;
}

void HandleUserInfoPush(const INF0_Push& push)
{
    User* player = playerOf(push.user);
    if (!player)
        return;
    LogManager::LogNormal(formatText("Handle User Info Push, current VP: {0}", player->vipPoint));
    player->UpdateUser(push.user);
    Broadcast::UpdateUserInfo();
    LogManager::LogNormal(formatText("After Handle User Info Push, current VP: {0}", player->vipPoint));
}

void handleGetUserInfo(const User& user)
{
    User* player = playerOf(user);
    if (!player)
        return;
    // Takes over just these fields; the rest of the player, such as the VIP points, stays as it
    // was.
    player->avatar = user.avatar;
    player->setMoney(user.money());
    player->setMoney_k(user.money_k());
    player->level = user.level;
    player->vip = user.vip;
    Broadcast::UpdateUserInfo();
}

void HandleForceLogout(const ServerMessage& push)
{
    // A push without a text of its own gets the standard message, so the player is told why the
    // session ended.
    DialogManager::announce(push.message.isEmpty() ? GameMessage::ForceLogout : push.message);
    NetworkProcessor::LogoutPlayer();
}

void OnHEVHasOfferPush(const HEV0_Push&)
{
    TrackingEvents::Instance().Track("HeoAuto");
    TopManager::ShowHeoVangAuto();
}

} // namespace

// The handlers live as long as this object, each registered with the same owner. The mail flag
// follows the latest total, so a push with a total of 0 clears it.
SessionPushes::SessionPushes(ViewBase* owner)
    : userInfoPushApi(owner, &HandleUserInfoPush),
      userInfoApi(owner, &handleGetUserInfo),
      forceLogOutPushApi(owner, &HandleForceLogout),
      receiveGiftApi(owner, [](const GiftPush& gift) { TopManager::ShowPopUpGift(gift); }),
      serverPushMessageApi(owner, [](const ServerMessage& push) { DialogManager::announce(push.message); }),
      gameMaintenancePushApi(owner, [](const SYS10_Response& push) { maintenance::begin(push.gameIds); }),
      gameFinishMaintenancePushApi(owner, [](const SYS11_Response& push) { maintenance::end(push.gameIds); }),
      hasOfferPush(owner, &OnHEVHasOfferPush),
      mailPushApi(owner, [](const TML3_Push& push) { clientConfigs().HasNewMail = push.total > 0; })
{
}
