// The referral page: the player's own code and link, the naming of whoever invited them, and the players that they
// invited.
#pragma once

#include "controllers/api/ifc.h"
#include "engine/widgets/input_field.h"
#include "ui/request_lock.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/web_board_panel.h"

class InviteFriendView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    bool ValidInput();
    void OnBtnInviteClicked();
    void OnInviteResponse(const MessageResponse& response);

    Ref<Label> lblInviteCode{this, "inviteCode"};
    Ref<Label> lblInviteLink{this, "inviteLink"};
    Ref<InputField> txtDisplayName{this, "referralName"};
    Ref<UIButton> btnSend{this, "sendReferral"};
    Ref<WebBoardPanel> invited{this, "invitedPlayers"};

    InviteFriendApi inviteFriendApi{this, &InviteFriendView::OnInviteResponse};
    RequestLock sendLock{this, {&btnSend}};
};
