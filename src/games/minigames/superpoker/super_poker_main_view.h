// The super poker window: the player picks the room's currency, deals five cards for a bet, holds some and draws the
// rest once, and with a winning hand doubles it by guessing big or small, or collects. The server judges every hand
// and every guess; the window walks the states of the game and keeps taps from following too fast.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/pkj.h"
#include "controllers/api/rom.h"
#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/minigames/superpoker/super_poker_rules.h"
#include "hub/mini_game_select.h"
#include "ui/widgets/card_view.h"

// Each request has its own Api member, bound on construction to the handler that takes its reply,
// so a tap only sends and the screen moves on when the answer arrives. Pushes reach their handlers
// through the same kind of member. The Routine methods play the timed parts, and State, together
// with m_showsDeal, is what controlsOf in the rules needs to say which buttons are live.
class SuperPokerMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    void CallReconnect() override;

    void OnBtnRoomSelect(int type);
    void OnBtnAcceptRoomSelect();
    void OnBtnDealClicked();
    void OnBtnDoubleClicked();
    // Both guesses go through guess, so the two buttons differ only in the flag: true for big,
    // false for small.
    void OnBtnBigClicked() { guess(true); }
    void OnBtnSmallClicked() { guess(false); }
    void OnBtnCollectClicked();
    void OnBtnMinClicked() { setLevel(0); }
    // The last level is the list's size less one: five bets give 4, and an empty list gives -1.
    void OnBtnMaxClicked() { setLevel(int(lstBet.size()) - 1); }
    void OnBtnSubClicked();
    void OnBtnPlusClicked();

    PKJGameState state() const { return State; }

protected:
    void AwakeView() override;
    void onActivated() override;
    void OnBtnCloseClick() override;

private:
    void PKJEnterResponse(const PKJ0_Response& reply);
    void PKJDealResponse(const PKJ1_Response& reply);
    void PKJHoldResponse(const PKJ8_Response& reply);
    void PKJDoubleResponse(const PKJ6_Response& reply);
    void PKJBigOrSmallResponse(const PKJ7_Response& reply);
    void PKJCollectResponse(const PKJ9_Response& reply);
    void PKJStepPush(const PKJ2_Push& push);
    void OnHuUpdate(const HuInfo& pot);
    void RoomMiniGameOutResponse(const User& user);

    void SetState(PKJGameState state);
    void UpdateCredit();
    // Either balance may be absent, so a caller can pass on a reply that carries only one of the
    // two.
    void UpdateBalances(const std::optional<Money>& money, const std::optional<Money>& moneyK);
    void UpdateBetRewards(Money bet);
    void setLevel(int level);
    void guess(bool big);
    void CardHoldCallback(int position);
    void SetHoldCard(const QList<int>& positions);
    void showMarks(const Refs<>& marks, const QList<int>& positions);
    void lightResult(int resultType, int fromType);
    void ShowResultImage(int index);
    bool startGuard(double seconds);
    void showRoomChoice(int moneyType);

    // The cards come by value, not by reference: a routine runs on after its caller has returned,
    // and its own copy must outlive the reply that the cards came from.
    Routine ShowDealCards(QStringList cards, Money win);
    Routine ShowHoldCards(QStringList cards, Money win);
    Routine ShowDoubleCards(QStringList cards, Money win);
    Routine ShowResult(Money win);
    Routine ShowGoldEffect();
    // Static, with a QPointer in place of this, so that the wait can end after the window has been
    // destroyed. The pointer reads null by then and has to be tested after each wait.
    static Routine CheckWaitingTime(QPointer<SuperPokerMainView> view, double seconds);

    Ref<> panelSelectRoom{this, "superRooms"};
    Ref<Toggle> tgMain{this, "superMain"};
    Ref<Toggle> tgSecond{this, "superSecond"};
    Ref<UIButton> btnEnter{this, "superEnter"};
    Ref<Label> txtWinMoney{this, "superWin"};
    Ref<Label> txtBetMoney{this, "superBet"};
    Ref<Label> txtAllMoney{this, "superBalance"};
    Ref<Label> txtWinUserMoney{this, "winUserMoney"};
    Ref<Label> txtPot{this, "pot"};
    Refs<UIButton> lstCards{this, "superCard"};
    Refs<CardView> lstFaces{this, "superFace"};
    Refs<> lstHeld{this, "superHeld"};
    Refs<> lstWon{this, "superWon"};
    Refs<Label> lstBetResult{this, "superPay"};
    Refs<> lstLight{this, "superLight"};
    Ref<> groupResult{this, "superResultGroup"};
    // From the lowest paying hand up.
    Refs<> lstResultImage{this, "superResult"};
    Ref<> objGoldEffect{this, "superGold"};
    Ref<> goldRays{this, "superGoldRays"};
    Ref<> sparkLayer{this, "superSparks"};
    Pool<QQuickItem> m_sparks{"GoldSpark"};
    Ref<> dealButtons{this, "superDealButtons"};
    Ref<> doubleButtons{this, "superDoubleButtons"};
    Ref<UIButton> btnDeal{this, "superDeal"};
    Ref<UIButton> btnDouble{this, "superDouble"};
    Ref<UIButton> btnBig{this, "superBig"};
    Ref<UIButton> btnSmall{this, "superSmall"};
    Ref<UIButton> btnCollect{this, "superCollect"};
    Ref<UIButton> btnMin{this, "superMin"};
    Ref<UIButton> btnMax{this, "superMax"};
    Ref<UIButton> btnSub{this, "superDown"};
    Ref<UIButton> btnPlus{this, "superUp"};

    PKJEnterApi pkjEnterApi{this, &SuperPokerMainView::PKJEnterResponse};
    // A reconnect is answered by the same handler as an enter, so PKJEnterResponse has to be able
    // to set up the window in either case.
    PKJReconnectApi pkjReconnectApi{this, &SuperPokerMainView::PKJEnterResponse};
    PKJDealApi pkjDealApi{this, &SuperPokerMainView::PKJDealResponse};
    PKJHoldApi pkjHoldApi{this, &SuperPokerMainView::PKJHoldResponse};
    PKJDoubleApi pkjDoubleApi{this, &SuperPokerMainView::PKJDoubleResponse};
    PKJBigOrSmallApi pkjBigOrSmallApi{this, &SuperPokerMainView::PKJBigOrSmallResponse};
    PKJCollectApi pkjCollectApi{this, &SuperPokerMainView::PKJCollectResponse};
    PKJStepPushApi pkjStepPushApi{this, &SuperPokerMainView::PKJStepPush};
    HuApi huApi{this, &SuperPokerMainView::OnHuUpdate};
    // The pot that was asked for and the pot that is pushed end in the same handler, so a later
    // update replaces an earlier one whichever way it came.
    HuPushApi huPushApi{this, &SuperPokerMainView::OnHuUpdate};
    RoomMiniGameOutApi roomMiniGameOutApi{this, &SuperPokerMainView::RoomMiniGameOutResponse};

    std::optional<int> currentRoomId; // once a room is entered
    int moneyType = 0;
    // DEAL and a true m_showsDeal belong together: controlsOf gives showsDeal as true for DEAL
    // whatever it is passed.
    PKJGameState State = PKJGameState::DEAL;
    // Positions count from 0. The rules' heldPositions brings such a list into order: 3, 1, 3 on a
    // hand of five becomes 1, 3.
    QList<int> lstCardHold;
    QList<Money> lstBet;
    QList<float> lstWinRates;
    // An index into lstBet. The rules' stepLevel keeps such an index between 0 and the count less
    // one.
    int currentBetIndex = 0;
    bool isWaitingTime = false;
    // Has to be remembered between states, because HOLD, BIG_OR_SMALL and PAY do not decide it
    // themselves: controlsOf hands back the value it was given.
    bool m_showsDeal = true;
};
