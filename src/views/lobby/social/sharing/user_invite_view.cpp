/*
 * Loads the friends who can be invited, filters and ticks them, and sends shares and invitations
 * to the social network. Two copies of the list are kept, all friends and those the search shows,
 * and ticks are written to both. A share or invitation takes the lock, waits for the network's
 * answer, then for the game connection, and only then asks the game server for the reward.
 */
#include "views/lobby/social/sharing/user_invite_view.h"

#include "config/client_configs.h"
#include "config/game_message.h"
#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/wallet_notices.h"

namespace {

constexpr double connectionCheckInterval = 0.1;

} // namespace

void UserInviteView::AwakeView()
{
    btnShare->onClick.add(this, &UserInviteView::OnBtnShareClicked);
    btnInvite->onClick.add(this, &UserInviteView::OnBtnInviteClicked);
    cbxSelectAll->onClick.add(this, [this] { OnSelectedChange(cbxSelectAll->isOn()); });
    txtSearch->onValueChanged.add(this, &UserInviteView::OnTextSearchChange);
    // Rows may be bound again for another friend, so the handler is added only if this view has
    // none on the row yet.
    scrollPlayer.OnBindChildView.add(this, [this](PlayerInviteItemView* row, const auto&, int) {
        if (!row->onSelected.has(this))
            row->onSelected.add(this, &UserInviteView::SetItemSelected);
    });
    lock.guard(facebookApi);
}

void UserInviteView::StartView()
{
    UIPopUp::StartView();
    // Once for the view: later openings keep the list, the ticks and the search.
    scrollPlayer->showLoading();
    FBHelper::LoadInvitableFriends({this, &UserInviteView::OnGetFBFriendSuccess});
}

void UserInviteView::OnGetFBFriendSuccess(bool isSuccess, const QList<FBHelper::FacebookInvitableFriend>& friends)
{
    if (!isSuccess) {
        scrollPlayer->showFailed();
        DialogManager::ShowPopupDialog({.title = "Error", .content = "Get facebook friends error!"});
        return;
    }
    // Cleared before the lists are stored: should this set off a search, its result is overwritten
    // by the full list below.
    txtSearch->setText({});
    lstAllFriends = friends;
    lstFriendsFilter = friends;
    showFriends();
}

void UserInviteView::showFriends()
{
    scrollPlayer->DespawnAll();
    scrollPlayer.add(lstFriendsFilter);
}

// Filters from the full list each time, not from the last result, so deleting letters brings
// friends back. Case is ignored: "an" finds "Lan" and "ANH" but not "Minh".
void UserInviteView::OnTextSearchChange(const QString& text)
{
    lstFriendsFilter.clear();
    for (const FBHelper::FacebookInvitableFriend& player : lstAllFriends)
        if (text.isEmpty() || player.FacebookName.toLower().contains(text.toLower()))
            lstFriendsFilter.append(player);
    showFriends();
}

// Ticks or clears just the friends that the search shows; those filtered out keep their state. The
// list is then redrawn, because only the data was changed.
void UserInviteView::OnSelectedChange(bool isSelected)
{
    for (FBHelper::FacebookInvitableFriend& player : lstFriendsFilter)
        SetItemSelected(player.Id, isSelected);
    showFriends();
}

// Both copies must change together. A tick missing from the full list would vanish at the next
// search, and one missing from the filtered list would be left out of the invitation.
void UserInviteView::SetItemSelected(const QString& id, bool isSelected)
{
    for (QList<FBHelper::FacebookInvitableFriend>* list : {&lstAllFriends, &lstFriendsFilter})
        for (FBHelper::FacebookInvitableFriend& player : *list)
            if (player.Id == id)
                player.isSelected = isSelected;
}

void UserInviteView::OnBtnShareClicked()
{
    // Sharing and inviting use the same lock, so neither can start while the other is under way.
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    FBHelper::ShareLink(clientConfigs().FacebookLink, GameMessage::FBShareTitle, GameMessage::FBShareFriend, {},
                        {this, [this](const SocialNetwork::Result& result) {
                             onNetworkAnswer(result, FacebookAction::Share, "Chia sẻ thành công");
                         }});
}

void UserInviteView::OnBtnInviteClicked()
{
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    // Only the ticked friends that the search shows.
    QStringList ids;
    for (const FBHelper::FacebookInvitableFriend& player : lstFriendsFilter)
        if (player.isSelected)
            ids.append(player.Id);
    FBHelper::InviteFBFriend(inviteMessage, ids, {this, [this](const SocialNetwork::Result& result) {
                                                      onNetworkAnswer(result, FacebookAction::Invite,
                                                                      "Mời chơi thành công");
                                                  }});
}

void UserInviteView::onNetworkAnswer(const SocialNetwork::Result& result, int command, const QString& content)
{
    if (!result.ok) {
        // Cancelled, failed, or no social network here: nothing is rewarded, and nothing keeps the player waiting.
        lock.release();
        DialogManager::ShowLoading(false);
        LogManager::LogError((command == FacebookAction::Share ? "ShareLink Error: " : "Invite Error: ") +
                             result.error);
        if (!result.cancelled)
            DialogManager::ShowNotification(result.error);
        return;
    }
    // The lock and the loading screen stay in place here, as the reward is still to be asked for.
    start(reward(command, content));
}

// The text is taken by value because the routine can outlive its caller, whose reference would no
// longer be valid after the wait.
Routine UserInviteView::reward(int command, QString content)
{
    co_await until([] { return NetworkProcessor::state() == NetWorkState::CONNECTED; }, connectionCheckInterval);
    // Set after the wait and just before sending, since the reply handler receives no text of its
    // own and announces this one.
    fbContent = content;
    fbCommand = command;
    facebookApi.sendRequest(command);
}

void UserInviteView::FacebookApiResponse(const OkResponse&)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(fbContent);
    // The day's missions count shares and invitations.
    BroadcastManager<DailyMissionsStale>::BroadcastMessage({});
}
