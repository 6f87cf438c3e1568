// The Long Ho window. It follows both rooms, shows one, takes bets on the dragon and the tiger, turns the hands card by
// card when a round is paid, and keeps the player's balances right.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/lho.h"
#include "controllers/api/rom.h"
#include "engine/widgets/toggle.h"
#include "games/common/bet_pad.h"
#include "games/common/outcome_strip.h"
#include "games/common/two_room_state.h"
#include "games/longho/long_ho_card_slot.h"
#include "games/longho/long_ho_figure.h"
#include "hub/mini_game_select.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/labels/step_countdown.h"

class LongHoMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Money firstChip = 50; // what a submit with nothing prepared stakes, before any chip is tapped

    void showGame() override;
    void CallReconnect() override;

    const TXMEntity& entity() const { return roomInfo; }
    int shownMoneyType() const { return moneyType; }

protected:
    void AwakeView() override;
    void onDeactivated() override;
    void OnBtnCloseClick() override;

private:
    struct Side {
        LongHoMainView* view;
        int slotId;
        BetPad* panel;
        Label* userBet;
        Label* totalBet;
        QList<LongHoCardSlot*> cards;
        LongHoFigure* figure;
        QQuickItem* light;
        Label* result;
    };

    int shownRoomId() const { return moneyType == MoneyType::Main ? LhoRoomId::Kim : LhoRoomId::KimKhoa; }
    bool isShown(int roomId) const { return roomInfo.isSameRoom(roomId, shownRoomId()); }
    TXMRoom& shownRoom() { return roomInfo.room(shownRoomId()); }
    Side& side(int slotId) { return slotId == LhoSide::Dragon ? sides[0] : sides[1]; }
    Money balance() const;

    void bindSide(Side& side);
    void showBetPanel(Side& side);
    void closeBetPanels();
    void OnSubmitBet(Side& side);
    void OnClearWishBet(Side& side);
    void showPrepared(Side& side, Money amount);
    void SwitchMoneyType(int newType);
    // Totals, own stakes, road, hands and lock marks of the shown room, as they stand.
    void showRoom();
    void showStakes();
    void resetTable();
    void OnBtnBaoBaoClicked();

    void EnterResponse(const TXM0_Response& reply);
    void StepPush(const TXM2_Push& push);
    void applyStep(const TXMStep& step);
    void BetResponse(const TXM3_Response& bet);
    void BetPush(const TXM3_Response& bet);
    void showBet(const TXM3_Response& bet, bool isOwn);
    void PayPush(const LHO5_Push& push);
    void HuInfoReceived(const HuInfo& info);
    void LeaveResponse(const User& user);

    void spinHands();
    Routine spinHand(QList<LongHoCardSlot*> cards);
    Routine reveal(LHO5_Push push);
    void showResult(const LHO5_Push& push);
    Routine showRanking(Label* label, int resultType);
    Routine afterPayout(LHO5_Push push);
    void showTimer(const QString& text);
    void UpdateTimeView(int secondsLeft);

    Ref<OutcomeStrip> historyParent{this, "road"};
    Ref<Label> timmer{this, "timmer"};
    Ref<Label> txtRoundId{this, "roundId"};
    Ref<Label> txtPot{this, "pot"};
    Ref<Label> winUserMoney{this, "debugServer"};
    Ref<Label> txtBalance{this, "tableBalance"};
    Ref<PopUpReceiveMoney> receiveMoney{this, "moneyBanner"};
    Ref<> objGoldEffect{this, "goldEffect"};
    Refs<> lstLockBetItems{this, "lockMark"};
    Ref<> btnRoomTypeParent{this, "roomSwitch"};
    Ref<Toggle> btnPhinh{this, "roomMain"};
    Ref<Toggle> btnXu{this, "roomSecond"};
    Ref<UIButton> btnStorm{this, "storm"};
    Ref<UIButton> btnHistory{this, "tableHistory"};
    Ref<UIButton> btnDragon{this, "betDragon"};
    Ref<UIButton> btnTiger{this, "betTiger"};
    Ref<BetPad> longPanel{this, "longPanel"};
    Ref<BetPad> hoPanel{this, "hoPanel"};
    Ref<Label> userBetLong{this, "userBetLong"};
    Ref<Label> userBetHo{this, "userBetHo"};
    Ref<Label> totalBetLong{this, "totalBetLong"};
    Ref<Label> totalBetHo{this, "totalBetHo"};
    Refs<LongHoCardSlot> lstLongCardView{this, "longCard"};
    Refs<LongHoCardSlot> lstHoCardView{this, "hoCard"};
    Ref<LongHoFigure> LongAnimator{this, "dragon"};
    Ref<LongHoFigure> HoAnimator{this, "tiger"};
    Ref<> cardLightLong{this, "longLight"};
    Ref<> cardLightHo{this, "hoLight"};
    Ref<Label> groupLongResult{this, "longRanking"};
    Ref<Label> groupHoResult{this, "hoRanking"};

    LhoEnterApi lhoEnterApi{this, &LongHoMainView::EnterResponse};
    LhoReconnectApi lhoReconnectApi{this, &LongHoMainView::EnterResponse};
    LHOBetApi lhoBetApi{this, &LongHoMainView::BetResponse};
    LHOStepPushApi lhoStepPushApi{this, &LongHoMainView::StepPush};
    LHOPayPushApi lhoPayPushApi{this, &LongHoMainView::PayPush};
    LHOBetPushApi lhoBetPushApi{this, &LongHoMainView::BetPush};
    HuApi huApi{this, &LongHoMainView::HuInfoReceived};
    HuPushApi huPushApi{this, &LongHoMainView::HuInfoReceived};
    StormRegisterApi stormRegisterApi{this, [this](const StormRegisterResponse&) { isRegistedStorm = true; }};
    RoomMiniGameOutApi roomMiniGameOutApi{this, &LongHoMainView::LeaveResponse};

    int moneyType = MoneyType::Main;
    TXMEntity roomInfo{LhoRoomId::Kim,
                       LhoRoomId::KimKhoa,
                       {.isSecondAnyOtherRoom = true, .stepMovesBothRooms = true, .needsEntry = true}};
    std::array<Side, 2> sides{};
    // The last payout of each room, by money type, until the next round.
    std::array<std::optional<LHO5_Push>, 2> m_paid;
    bool isRegistedStorm = false;
    bool m_isShowingResult = false;
    StepCountdown m_countdown;
    // The hands are dealt and turned while the window is open.
    RoutineScope m_spins;
    RoutineScope m_reveal;
    // The win, its balance, its road dot and the gold come later, also while the window is closed; they end at logout.
    RoutineScope m_payWaits;
};
