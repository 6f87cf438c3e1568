/*
 * Registers the social views under screen names and lobby pages, so that callers can open them
 * without knowing their classes. Each screen comes with a callback that receives the view and an
 * untyped argument, and decides how to show it. Apart from the gift popup, these callbacks do
 * nothing without a logged-in user. Mail and missions are registered both as a popup and as a
 * lobby page, with a separate view for each.
 */
#include "views/lobby/social/social_feature.h"

#include "hub/content_pages.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "views/lobby/social/bot_chat/bot_chat_view.h"
#include "views/lobby/social/events/event_view.h"
#include "views/lobby/social/events/new_event_view.h"
#include "views/lobby/social/gift_code/gift_code_view.h"
#include "views/lobby/social/golden_pig/heo_vang_view.h"
#include "views/lobby/social/histories/transaction_history_view.h"
#include "views/lobby/social/histories/user_history_view.h"
#include "views/lobby/social/mail/mail_content_view.h"
#include "views/lobby/social/mail/mail_popup.h"
#include "views/lobby/social/missions/mission_content_view.h"
#include "views/lobby/social/missions/missions_popup.h"
#include "views/lobby/social/missions/pop_up_gift.h"
#include "views/lobby/social/offers/offers_view.h"
#include "views/lobby/social/offers/pop_up_khuyen_mai_offer.h"
#include "views/lobby/social/sharing/invite_friend_view.h"
#include "views/lobby/social/sharing/user_invite_view.h"

namespace {

// A popup that only a player may open.
template <class View>
void addPopup(const char* name)
{
    // The user is checked at each opening, not at registration, so a later login or logout counts.
    // The argument is ignored; views that need one are registered by hand below.
    Screens::add<View>(name, [](View& view, const std::any&) {
        if (loggedInUser())
            view.ShowDialog();
    });
}

} // namespace

void registerSocial()
{
    addPopup<MailPopup>(ScreenName::mail);
    ContentPages::add<MailContentView>(LobbyPage::Mail);
    Screens::add<EventView>(ScreenName::events, [](EventView& view, const std::any& event) {
        if (loggedInUser())
            view.ShowEvent(argumentOr(event, 0));
    });
    // The same view class as the events screen, under a second name and opened through another
    // method, with 1 as the fallback list.
    Screens::add<EventView>(ScreenName::streakEvent, [](EventView& view, const std::any& list) {
        if (loggedInUser())
            view.ShowTopDayTX(argumentOr(list, 1));
    });
    Screens::add<BotChatView>(ScreenName::botChat, [](BotChatView& view, const std::any&) {
        if (loggedInUser())
            view.open();
    });
    addPopup<NewEventView>(ScreenName::newEvents);
    addPopup<GiftCodeView>(ScreenName::giftCode);
    addPopup<UserInviteView>(ScreenName::shareInvite);
    addPopup<InviteFriendView>(ScreenName::inviteFriend);
    addPopup<TransactionHistoryView>(ScreenName::transactionHistory);
    addPopup<UserHistoryView>(ScreenName::userHistory);
    addPopup<MissionsPopup>(ScreenName::missions);
    ContentPages::add<MissionContentView>(LobbyPage::Missions);
    // ShowTab clamps the index, so an argument of 5 opens tab 1 and -1 opens tab 0.
    Screens::add<OffersView>(ScreenName::offers, [](OffersView& view, const std::any& tab) {
        if (loggedInUser())
            view.ShowTab(argumentOr(tab, 0));
    });
    Screens::add<HeoVangView>(ScreenName::heoVang, [](HeoVangView& view, const std::any& isAuto) {
        if (loggedInUser())
            view.ShowHeo(argumentOr(isAuto, false));
    });
    addPopup<PopUpKhuyenMaiOffer>(ScreenName::firstCashInOffer);
    Screens::add<PopUpGift>(ScreenName::gift, [](PopUpGift& view, const std::any& push) {
        // The pointer form of any_cast gives null for an empty argument or another type, so the
        // popup then stays closed instead of throwing. The argument must hold exactly a GiftPush.
        if (const auto* gift = std::any_cast<GiftPush>(&push)) {
            // The data goes in before the popup is shown.
            view.SetupData(*gift);
            view.ShowDialog();
        }
    });
}
