/*
 * Shows the player's referral name and link, loads the board of invited players, and sends the
 * typed name of an inviter. The button and the field's submit share one handler, which checks the
 * lock and the text before it sends.
 */
#include "views/lobby/social/sharing/invite_friend_view.h"

#include "config/server_configs.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

namespace {

// Called on each activation, so the titles are looked up again every time the page shows.
WebBoard invitedPlayers()
{
    using Invited = InviteFriendResponse;
    // The row's place, whatever the server numbered it.
    const auto place = [](const Invited&, int index) { return Cell{.text = QString::number(index + 1), .bold = true}; };
    const WebList list(
        ServerConfigs::InviteFriend + QString("{token}{user_id}"),
        Columns<Invited>{
            {{"place", LanguageManager::LoadKey("COLUMN_RANK"), 1}, place},
            columns::text("player", LanguageManager::LoadKey("COLUMN_PLAYER"), &Invited::display_name, 4),
            columns::time(LanguageManager::LoadKey("COLUMN_TIME"), &Invited::time),
            columns::money("bonus", LanguageManager::LoadKey("COLUMN_PRIZE"), &Invited::bonus),
        });
    return {LanguageManager::LoadKey("REFERRAL_TITLE"), {}, {list}};
}

} // namespace

void InviteFriendView::AwakeView()
{
    btnSend->onClick.add(this, &InviteFriendView::OnBtnInviteClicked);
    txtDisplayName->onSubmit.add(this, &InviteFriendView::OnBtnInviteClicked);
    sendLock.guard(inviteFriendApi);
}

void InviteFriendView::onActivated()
{
    UIPopUp::onActivated();
    const QString name = loggedInUser().value_or(User()).displayName;
    // The display name is the player's own, but it is still escaped.
    lblInviteCode->setMarkup("Mã giới thiệu của bạn:\n<color=cyan>{0}</color>", name);
    // The name follows the address with nothing between: an InviteUrl ending in "ref=" and the
    // name "lan" give "ref=lan".
    lblInviteLink->setMarkup("Link giới thiệu của bạn:\n<color=cyan>{0}{1}</color>", serverConfigs().InviteUrl, name);
    invited->showBoard(invitedPlayers());
}

// A name of spaces alone counts as empty, as the sent text is trimmed the same way.
bool InviteFriendView::ValidInput()
{
    if (!txtDisplayName->text().trimmed().isEmpty())
        return true;
    DialogManager::announce(LanguageManager::LoadKey("LOGIN_ERROR_EMPTY_FEILD_NICKNAME"));
    return false;
}

void InviteFriendView::OnBtnInviteClicked()
{
    // The order matters: a tap during a running request stops before the empty-name message, and
    // the lock is taken last so that a rejected name does not leave it held.
    if (sendLock.isLocked() || !ValidInput() || !sendLock.acquire())
        return;
    DialogManager::ShowLoading(true);
    inviteFriendApi.sendRequest(txtDisplayName->text().trimmed());
}

void InviteFriendView::OnInviteResponse(const MessageResponse& response)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(response.message);
}
