// Sharing the game on the social network, and inviting friends there; both are rewarded by the game server.
#pragma once

#include "controllers/api/mis.h"
#include "engine/widgets/input_field.h"
#include "ui/lists/content_management.h"
#include "ui/request_lock.h"
#include "ui/views/ui_pop_up.h"
#include "views/lobby/social/sharing/player_invite_item_view.h"

class UserInviteView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto inviteMessage = "Come play this great game!";

protected:
    void AwakeView() override;
    void StartView() override;

private:
    void OnGetFBFriendSuccess(bool isSuccess, const QList<FBHelper::FacebookInvitableFriend>& friends);
    void OnTextSearchChange(const QString& text);
    void OnSelectedChange(bool isSelected);
    void SetItemSelected(const QString& id, bool isSelected);
    void OnBtnShareClicked();
    void OnBtnInviteClicked();
    void onNetworkAnswer(const SocialNetwork::Result& result, int command, const QString& content);
    Routine reward(int command, QString content);
    void FacebookApiResponse(const OkResponse& response);
    void showFriends();

    Ref<Toggle> cbxSelectAll{this, "selectAll"};
    Ref<InputField> txtSearch{this, "searchFriend"};
    ScrollableView<FBHelper::FacebookInvitableFriend, PlayerInviteItemView> scrollPlayer{this, "friends"};
    Ref<UIButton> btnShare{this, "share"};
    Ref<UIButton> btnInvite{this, "invite"};

    FacebookApi facebookApi{this, &UserInviteView::FacebookApiResponse};
    RequestLock lock{this, {&btnShare, &btnInvite}};

    QList<FBHelper::FacebookInvitableFriend> lstAllFriends;
    QList<FBHelper::FacebookInvitableFriend> lstFriendsFilter;
    // What the reward's answer says, and which list it refreshes: set as its request goes.
    QString fbContent;
    int fbCommand = 0;
};
