#include "views/lobby/tabbed/top_logged_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "hub/content_pages.h"
#include "hub/top_manager.h"
#include "platform/platform.h"
#include "ui/links.h"
#include "views/common/fb_helper.h"

namespace {

constexpr double hiddenY = 80;

void OnBtnSupportClicked()
{
    CallUtils::MakeACall("tel://" + QString(clientConfigs().Hotline).remove('.').remove(' '));
}

void OnFanpageClicked()
{
    const ServerConfigs& server = serverConfigs();
    const bool hasChat = server.ActiveConfig.support && server.WebConfig && !server.WebConfig->fbLiveChat.isEmpty();
    OpenUrlStatic::ApplicationOpenURL(hasChat ? server.WebConfig->fbLiveChat : clientConfigs().FacebookLink);
}

} // namespace

TopLoggedView::TopLoggedView() : SlidingBar(hiddenY) {}

void TopLoggedView::AwakeView()
{
    btnMail->onClick.add(this, [this] { onMailClicked.fire(); });
    btnInviteFriend->onClick.add(this, &TopLoggedView::OnBtnInviteFriendClicked);
    btnSupport->onClick.add(this, &OnBtnSupportClicked);
    btnFanpage->onClick.add(this, &OnFanpageClicked);
    Screens::bind(btnChat, ScreenName::chatList);
    btnMail->setVisible(ContentPages::has(LobbyPage::Mail) || Screens::has(ScreenName::mail));
    btnInviteFriend->setVisible(Screens::has(ScreenName::shareInvite));
}

void TopLoggedView::onActivated()
{
    SlidingBar::onActivated();
    updateMailBadge();
}

void TopLoggedView::MailPush(const TML3_Push& push)
{
    clientConfigs().HasNewMail = push.total > 0;
    updateMailBadge();
}

void TopLoggedView::updateMailBadge()
{
    objNewMail->setVisible(clientConfigs().HasNewMail);
}

void TopLoggedView::OnBtnInviteFriendClicked()
{
    // Sharing and invitations, not the referral page.
    if (platform().social->isLoggedIn())
        Screens::open(ScreenName::shareInvite);
    else
        FBHelper::Login({this, [](const QString&) { Screens::open(ScreenName::shareInvite); }});
}
