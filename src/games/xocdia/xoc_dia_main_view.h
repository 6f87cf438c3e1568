// The Xoc Dia table, scene "XocDia": the dealer's seat and a ring of eleven seats, six doors, the bowl and its four
// coins, the bottom bar, and the step and error strips. It shows what the table's logic hears from the server, and
// passes the player's taps to it; it decides nothing itself.
#pragma once

#include "controllers/api/inf.h"
#include "controllers/api/sys.h"
#include "controllers/api/xdg.h"
#include "engine/widgets/progress_bar.h"
#include "games/xocdia/xoc_dia_bottom_view.h"
#include "games/xocdia/xoc_dia_door_view.h"
#include "games/xocdia/xoc_dia_game_manager.h"
#include "games/xocdia/xoc_dia_invite_view.h"
#include "games/xocdia/xoc_dia_menu_view.h"
#include "games/xocdia/xoc_dia_seat_view.h"
#include "games/xocdia/xoc_dia_shake_view.h"
#include "games/xocdia/xoc_dia_standing_view.h"
#include "games/xocdia/xoc_dia_time_sheet.h"
#include "session/scene_base.h"

class XocDiaMainView : public SceneBase, public XocDiaUIInterface {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int seatCount = 12; // the dealer's and eleven more
    // The dimming layer's places: below the doors (the felt alone dark), below the countdown (doors, seats and the
    // bottom bar dark, the bowl, its countdown and the controls bright), and below the bowl alone.
    static constexpr int dimBelowDoors = 5;
    static constexpr int dimBelowCountdown = 6;
    static constexpr int dimBelowBowl = 7;

    // The open table, for the screens that put a text into its error strip; null without one.
    static XocDiaMainView* Instance();

    int CurrentStep() const { return m_currentStep; }
    XocDiaGameManager* manager() const { return gameManager; }
    XocDiaInviteView* invitePopup() const { return popupUserInvite; }
    XocDiaSeatView* GetSeatFromUserId(const QString& userId) const;
    XocDiaTimeSheet* timeSheet() const { return sheet; }

    // XocDiaUIInterface
    void UpdateRoomInfo(const xdg::XocDiaGamePlayInfo& info) override;
    void UserJoinRoom(const xdg::XocDiaGamePlayInfo& info) override;
    void UserOutRoom() override;
    void UpdateUserSeatDown(int seatId, const xdg::Player& player) override;
    void UpdateUserStandUp(const QString& userId) override;
    void UpdateUserMoney(int seatId, const xdg::Player& player, Money totalMoneyBet) override;
    void MoveCashToSlot(int slotId, Money bet, int seatId, const QString& userId) override;
    Money MoveCashToSeat(Money bet, Money totalBet, int slotId, const QString& userId) override;
    void UpdatePlayerBet(const xdg::Player& player, const xdg::Bet& bet) override;
    void UpdatePlayerSeat(int seatId, const std::optional<xdg::Player>& player) override;
    void PlayerOpenBowl(const QList<int>& coins, const QString& opener) override;
    void PlayerBuySlot(const xdg::BuySlotPush& purchase) override;
    void NotifyMasterSellSlot(const xdg::Step& step, int slotId) override;
    void BuySlotSuccess(const User& buyer) override;
    void Pay(const xdg::PayResponse& pay) override;
    void NotifyMasterRequested() override;
    void StepChange(const xdg::Step& step) override;
    void NotifyMasterSellSlotSuccess(int slotId) override;
    void PushMasterSellSlotSuccess(int slotId) override;
    void ShowPlayerChatMessage(const QString& userId, const QString& message) override;
    void UpdateNumberPlayerView(int standCount) override;
    void ShowErrorInfomation(const QString& message) override;
    void TweenPosition(int seatId, bool isReconnected) override;
    void ClearChips() override;
    // The dimming layer at one of its places among the table's pieces, shown; what comes after it stays bright.
    void HighlightBowl(int index);
    // Everything lifted above the layer goes back first, so that nothing vanishes with it.
    void DisableHighlight();
    void InvitationSent(int seatId) override;
    void SetListBet(const QList<Money>& values) override;
    void ShowBtnDatLai(bool isShown) override { bottomBar->ShowBtnDatLai(isShown); }
    void SetCurrentBet(Money even, Money odd) override { bottomBar->SetCurrentBet(even, odd); }
    void UpdateOwnMoney(Money money, Money totalMoneyBet) override { bottomBar->UpdateUserMoney(money, totalMoneyBet); }

protected:
    void AwakeView() override;
    void StartView() override;
    void onDestroyed() override;

private:
    void bindControls();
    void showDimmer() { objBlackBackground->setVisible(true); }
    void lowerFromDimmer();
    void UpdateUserStage(UserStage stage);
    void OnBtnSeatClicked(XocDiaSeatView* seat);
    void OnDoorClicked(int door);
    void ShowStepInfomation(const QString& message);
    void showStrip(QQuickItem* strip, Label* text, const QString& message, double hold);
    void ShowStepTimeCountdown(double stepTime, double totalTime);
    Routine countDown(double startedAt, double total);
    void MasterCanCua(const xdg::Step& step);
    void ResetTable();
    void ShowPanelMuaCua(bool isShown, int slotId, bool isMaster);
    void TweenSeatToSlot(const QString& userId, int slotId);
    void UpdateAllPlayerMoney(const QList<xdg::PlayerResult>& results);
    void showDealerPanel(Money money);
    void showRules();
    Routine shakeBowl(double length);
    Routine openBowl(QList<int> coins);
    Routine payOut(xdg::PayResponse pay);
    Routine walkRing(QPointer<XocDiaSeatView> seat, QList<QPointF> path, double leg);
    QQuickItem* dealerPlace(const std::optional<xdg::MasterChipInfo>& info) const;
    XocDiaSeatView* seatAt(int seatId) const { return seatId >= 0 && seatId < seats.size() ? seats[seatId] : nullptr; }
    XocDiaDoorView* doorAt(int door) const { return door >= 0 && door < doors.size() ? doors[door] : nullptr; }
    bool isOwn(const QString& userId) const;
    bool ownIsDealer() const { return seats[0] && seats[0]->isOwn(); }

    void PlayerInfoPush(const INF0_Push& push);
    void OnServerPushSuggestCash(const ServerMessage& push);
    void PlayerStandResponse(const QList<xdg::Player>& players);

    Ref<XocDiaGameManager> gameManager{this, "gameManager"};
    Refs<XocDiaSeatView> seats{this, "seat"};
    Refs<XocDiaDoorView> doors{this, "door"};
    Ref<XocDiaBottomView> bottomBar{this, "bottomBar"};
    Ref<> UserLeftHolder{this, "standingPlace"};
    Ref<> groupNotification{this, "stepStrip"};
    Ref<Label> notificationText{this, "stepText"};
    Ref<> groupErrorNotification{this, "errorStrip"};
    Ref<Label> errorNotificationText{this, "errorText"};
    Ref<> objCountDown{this, "countdown"};
    Ref<ProgressBar> countDownFill{this, "countdownFill"};
    Ref<Label> countDownText{this, "countdownText"};
    Ref<> batFake{this, "bowl"};
    Ref<> napBat{this, "lid"};
    Refs<Picture> lstResultImage{this, "coin"};
    Ref<Label> debug{this, "debug"};
    Ref<> PanelMuaCua{this, "purchasePanel"};
    Ref<UIButton> btnMuaChan{this, "buyEven"};
    Ref<UIButton> btnMuaLe{this, "buyOdd"};
    Ref<> objHighlightChan{this, "purchaseEven"};
    Ref<> objHighlightLe{this, "purchaseOdd"};
    Ref<> objBlackBackground{this, "tableDimmer"};
    Ref<XocDiaShakeView> popupTimeShake{this, "shakePopup"};
    Ref<XocDiaMenuView> menu{this, "menuPopup"};
    Ref<XocDiaInviteView> popupUserInvite{this, "invitePopup"};
    Ref<UIButton> btnMenu{this, "tableMenu"};
    Ref<UIButton> btnChat{this, "seatChat"};
    Ref<UIButton> btnCashIn{this, "tableCashIn"};
    Ref<UIButton> btnStandingLeft{this, "standingLeft"};
    Ref<UIButton> btnStandingRight{this, "standingRight"};
    Ref<XocDiaStandingView> standingPopup{this, "standingPopup"};
    Ref<XocDiaTimeSheet> sheet{this, "timeSheet"};

    SuggestCashPushApi suggestCashPushApi{this, &XocDiaMainView::OnServerPushSuggestCash};
    PlayerInfoPushApi playerInfoPushApi{this, &XocDiaMainView::PlayerInfoPush};
    XDGPlayerStandApi playerStandApi{this, &XocDiaMainView::PlayerStandResponse};

    ChipFlights chipFlights{this};
    Pool<ChatPopupItem> bubbles;
    Pool<XocDiaMoneyEffect> moneyEffects;
    QList<int> rates; // by door, from the last snapshot
    int m_currentStep = 0;
    bool IsMasterRegisted = false;
    int currentCenterPos = 0;
    int slotToBuy = 0;
    bool isStandingLeft = true;
    QPointer<XocDiaSeatView> seatMoveToSlot;
    QPointF oldPosOfSeatMoveToSlot;
    RoutineHandle m_payout;
};
