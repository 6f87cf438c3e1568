#include "views/lobby/tabbed/table_invitations.h"

#include "config/client_configs.h"
#include "core/player_session.h"
#include "hub/games.h"
#include "hub/lobby.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

TableInvitations::TableInvitations(ControllerOwner* view) : gameInvitePushApi(view)
{
    gameInvitePushApi.handler.add(this, &TableInvitations::GameInvitePush);
}

void TableInvitations::GameInvitePush(const ROM3_Push& invitation)
{
    const bool isPlayable = invitation.moneyType == MoneyType::Main || invitation.moneyType == MoneyType::Second;
    if (isDontShowAgain || !isPlayable || !clientConfigs().User || !Games::has({GameEnum::XocDia}))
        return;
    const auto accept = [this, invitation, session = PlayerSession::Instance().number()](bool dontShowAgain) {
        isDontShowAgain = dontShowAgain;
        if (session == PlayerSession::Instance().number())
            AcceptInvite(invitation);
    };
    DialogManager::ShowPopupDialogWithCheckbox({
        .title = "Mời chơi",
        .content = invitation.message,
        .okCallback = {this, accept},
        .cancelCallback = {this, [this](bool dontShowAgain) { isDontShowAgain = dontShowAgain; }},
        .okText = LanguageManager::LoadKey("ANNOUNCEMENT_CONFIRM_YES"),
        .cancelText = "Không",
    });
}

void TableInvitations::AcceptInvite(const ROM3_Push& invitation)
{
    auto* lobby = SceneManager::active<Lobby>();
    if (!lobby)
        return;
    ClientConfigs& client = clientConfigs();
    client.RoomId = invitation.roomId;
    client.SeatIdInvite = invitation.seatId;
    client.BetType = invitation.moneyType;
    client.IsInvited = true;
    lobby->switchScene("XocDia");
}
