/*
 * Shows live betting totals in the lobby without the game being opened. Entering the room brings
 * the first totals; after that, step pushes reset them, bet pushes roll one side forward and the
 * payout push sets both. Nothing is requested where the game is not on offer.
 */
#include "views/lobby/tile/lobby_tx_icon_view.h"

#include "core/log_manager.h"
#include "hub/game_downloads.h"

namespace {

constexpr GameKey taiXiu{GameEnum::TaiXiu};
constexpr double tweenTime = 1.5;

} // namespace

void LobbyTXIconView::AwakeView()
{
    setVisible(Games::has(taiXiu));
    btnOpen->onClick.add(this, [] { GameDownloads::press(taiXiu); });
}

void LobbyTXIconView::enterRoom()
{
    if (Games::has(taiXiu))
        txmEnterAPI.sendRequest(TXMRoomId::Kim);
}

void LobbyTXIconView::TXMEnterResponse(const TXM0_Response& room)
{
    showTotals(room.totalBetBig, room.totalBetSmall);
}

// The player asked for nothing, so this is worth no dialog.
void LobbyTXIconView::onEnterRefused(const ErrorMessage& error)
{
    LogManager::LogError("Tai Xiu totals: " + error.message);
}

// The game's window also enters the second currency's room, whose pushes come here too.
void LobbyTXIconView::TXMStepPush(const TXM2_Push& push)
{
    if (push.roomId == TXMRoomId::KimKhoa)
        return;
    // A new round leaves both totals blank, and they start from 0 only once betting opens.
    if (push.step.state == TXMState::NewRound) {
        txtBetBig.ClearValue();
        txtBetSmall.ClearValue();
    } else if (push.step.state == TXMState::Bet) {
        showTotals(0, 0);
    }
}

void LobbyTXIconView::TXMPayPush(const TXM5_Push& push)
{
    if (push.roomId != TXMRoomId::KimKhoa)
        showTotals(push.tai, push.xiu);
}

void LobbyTXIconView::TXMBetPush(const TXM3_Response& push)
{
    // totalBet is the side's whole total and not an increment, so the label rolls to it and
    // nothing is added up.
    if (push.roomId != TXMRoomId::KimKhoa)
        (push.slotId == TXMSide::Big ? txtBetBig : txtBetSmall).Tween(push.totalBet, tweenTime);
}

void LobbyTXIconView::showTotals(Money big, Money small)
{
    txtBetBig.SetValue(big);
    txtBetSmall.SetValue(small);
}
