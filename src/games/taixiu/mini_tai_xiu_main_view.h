// The Tai Xiu window. It follows both rooms, keeps the player's balances right, and tells the table what to show.
#pragma once

#include "controllers/api/jps.h"
#include "controllers/api/txm.h"
#include "engine/widgets/toggle.h"
#include "games/taixiu/tai_xiu_mini_view.h"
#include "hub/mini_game_select.h"
#include "ui/labels/step_countdown.h"
#include "views/common/chat/chat_pannel.h"

// Receives the server's replies and pushes for both Tai Xiu rooms and passes them to the one table
// on screen. Each API member is bound at construction to a private handler of this class, so
// messages enter there and not through the public methods. The state of both rooms sits in
// txmEntity, and currentRoomId says which of them the table is showing. isShown and shownMoneyType
// join the two, so a handler can place a message without comparing ids itself.
class MiniTaiXiuMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    void showGame() override;
    void CallReconnect() override;
    // Both rooms as the table reads them.
    const TXMEntity& entity() const { return txmEntity; }
    // Only a bet offers to top up; any other failure is the server's message alone.
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override;

protected:
    void AwakeView() override;
    void onDeactivated() override;

private:
    void bindPopups();
    void SwitchView(int newRoomId);
    void SendUserBet(int slotId, Money bet);

    void TXMEnterResponse(const TXM0_Response& reply);
    void TXMStepPush(const TXM2_Push& push);
    void TXMBetResponse(const TXM3_Response& bet);
    void TXMPayPush(const TXM5_Push& push);
    void TXMRefundPush(const TXM4_Push& push);
    void JPSJackpotPush(const JPS1_Push& push);
    void JPSNhanTanLocPush(const JPS2_Push& push);
    // The arguments are taken by value, so the coroutine keeps its own copies across its waits and
    // does not depend on the push that held them.
    Routine announceAfterReveal(int roomId, Money winMoney);

    // Tells whether a message concerns the room on the table; the entity decides the match, not a
    // plain comparison of ids.
    bool isShown(int roomId) const { return txmEntity.isSameRoom(roomId, currentRoomId); }
    int shownMoneyType() const { return txmEntity.moneyTypeOf(currentRoomId); }

    Ref<TaiXiuMiniView> TXMView{this, "table"};
    Ref<ChatPannel> chatPannel{this, "chat"};
    Ref<Label> debugServer{this, "debugServer"};
    Ref<Toggle> tabMoney{this, "roomMain"};
    Ref<Toggle> tabMoneyK{this, "roomSecond"};
    Ref<Toggle> tgByHand{this, "openByHand"};
    Ref<UIButton> btnChat{this, "tableChat"};
    Ref<UIButton> btnHistory{this, "tableHistory"};
    Ref<UIButton> btnGraphs{this, "tableGraphs"};
    Ref<UIButton> btnTopPlayers{this, "tableTop"};
    Ref<UIButton> btnJackpots{this, "tableJackpots"};
    Ref<UIButton> btnWinStreak{this, "winStreak"};
    Ref<UIButton> btnLoseStreak{this, "loseStreak"};

    TXMEnterApi txmEnterAPI{this, &MiniTaiXiuMainView::TXMEnterResponse};
    TXMStepPushApi txmStepPushApi{this, &MiniTaiXiuMainView::TXMStepPush};
    TXMBetApi txmBetAPI{this, &MiniTaiXiuMainView::TXMBetResponse};
    TXMPayPushApi txmPayPushApi{this, &MiniTaiXiuMainView::TXMPayPush};
    // Bet pushes run the same handler as the reply to txmBetAPI, so a change to TXMBetResponse
    // affects both.
    TXMBetPushApi txmBetPushApi{this, &MiniTaiXiuMainView::TXMBetResponse};
    JPSJackpotPushApi jpsJackpotPushApi{this, &MiniTaiXiuMainView::JPSJackpotPush};
    JPSNhanTanLocPushApi jspNhanTanLocPushApi{this, &MiniTaiXiuMainView::JPSNhanTanLocPush};
    TXMRefundPushApi txmRefundPushApi{this, &MiniTaiXiuMainView::TXMRefundPush};

    TXMEntity txmEntity{TXMRoomId::Kim, TXMRoomId::KimKhoa};
    // Starts as the first of the two rooms given to txmEntity.
    int currentRoomId = TXMRoomId::Kim;
    StepCountdown m_countdown;
    // They go on while the window is closed, and end at logout.
    RoutineScope m_payWaits;
};
