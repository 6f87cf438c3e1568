// The invitation to a free seat of the table: it lists the players online, whom the server passes the invitation to,
// and sends it on the player's word. The table's own seats invite at a tap and do not open it.
#pragma once

#include "controllers/api/usr.h"
#include "games/xocdia/xoc_dia_invite_row.h"
#include "ui/lists/content_management.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"

class XocDiaInviteView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(int seatId);
    int seat() const { return m_seatId; }

    // The seat to invite to.
    Event<int> onInvite;

protected:
    void AwakeView() override;

private:
    ContentManagement<UserInvitable, XocDiaInviteRow> players{this, "invitable"};
    Ref<UIButton> btnInvite{this, "inviteSend"};
    GetUserInvitableApi invitableApi{this};
    int m_seatId = 0;
};
