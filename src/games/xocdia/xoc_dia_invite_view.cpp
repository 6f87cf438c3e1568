/*
 * Showing the dialog stores the seat and tells the list to load, which sends the request for the
 * current game; the send button hides the dialog, then fires that stored seat.
 */
#include "games/xocdia/xoc_dia_invite_view.h"

#include "config/client_configs.h"
#include "engine/text_format.h"
#include "ui/language_manager.h"

void XocDiaInviteView::AwakeView()
{
    players.follow(invitableApi);
    players->OnLoadData.add(this, [this] { invitableApi.sendRequest(clientConfigs().GameId()); });
    btnInvite->onClick.add(this, [this] {
        HideDialog();
        onInvite.fire(m_seatId);
    });
}

void XocDiaInviteView::Show(int seatId)
{
    m_seatId = seatId;
    if (dialogPopup)
        dialogPopup->setProperty("title", formatText(LanguageManager::LoadKey("XOCDIA_INVITE_TITLE"), seatId));
    ShowDialog();
    players->LoadData();
}
