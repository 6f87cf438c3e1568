// The top bar of a player: the notices, the mail badge, and the ways to friends and support.
#pragma once

#include "controllers/api/tml.h"
#include "ui/widgets/ui_button.h"
#include "views/common/lobby_notification.h"
#include "views/lobby/tabbed/sliding_bar.h"

class TopLoggedView : public SlidingBar {
    Q_OBJECT
    QML_ELEMENT

public:
    TopLoggedView();

    void fetchNotices() { marquee->fetchNotices(); }
    void updateMailBadge();

    Event<> onMailClicked;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void MailPush(const TML3_Push& push);
    void OnBtnInviteFriendClicked();

    Ref<LobbyNotification> marquee{this, "marquee"};
    Ref<UIButton> btnMail{this, "openMail"};
    Ref<> objNewMail{this, "mailBadge"};
    Ref<UIButton> btnChat{this, "openChat"};
    Ref<UIButton> btnInviteFriend{this, "inviteFriend"};
    Ref<UIButton> btnSupport{this, "support"};
    Ref<UIButton> btnFanpage{this, "fanpage"};
    MailPushApi mailPushApi{this, &TopLoggedView::MailPush};
};
