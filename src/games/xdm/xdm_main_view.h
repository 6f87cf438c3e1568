// The mini Xoc Dia window: six doors, the bowl, two countdowns and the road. The server runs the rounds; the window
// joins whenever it becomes active, sends bets while betting is open, and shows what the pushes say.
#pragma once

#include "games/common/bct_helper.h"
#include "games/common/mini_round_api.h"
#include "games/common/mini_round_door.h"
#include "games/xdm/xdm_bowl.h"
#include "games/xdm/xdm_road_view.h"
#include "hub/mini_game_select.h"
#include "network/xdm.h"
#include "ui/widgets/ui_toggle.h"

// Holds the widgets, the server calls and the state of the current round. Each Api member ties one
// request or push to its handler, and several share a handler where the message has the same
// shape. The handlers work together through betEnable, roundSerial, isRevealed and pendingWins.
class XDMMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    using Api = MiniRoundApi<"xdm", XDM11ResultUserResponse>;
    // Seconds from a result push until the table is covered and cleared.
    static constexpr double waitTimeToShowNewRound = 7;

    // A new join is enough after a reconnect, since its reply replaces the round's state.
    void CallReconnect() override { jointApi.sendRequest(); }

    void bet(int door);
    void SetBet(Money amount);
    void SetBetAll();
    void Leave();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void JointResponse(const XDM8Response& state);
    void StartRound(const XDM3StartResponse& start);
    void StartRoundAfterAnim(const XDM3StartResponse& start);
    void BetUserResponse(const XDM5BetResponse& bet);
    void BetPushResponse(const XDM6BetPushResponse& bet);
    void ResultPushResponse(const XDM4ResultResponse& result);
    void onResultEffectSuccess(const XDM4ResultResponse& result);
    void ResultUserResponse(const XDM11ResultUserResponse& wins);
    void showWins();
    // An empty optional for own means that the message does not carry the player's bets.
    void showCells(const QString& totals, const QString& counts, const std::optional<QString>& own);
    MiniRoundDoor* doorOf(int id) const;
    void startBetting(double seconds);
    void startWaiting(double seconds);
    void stopCountdowns();
    Routine countDown(Label* label, double seconds);
    Routine waitTimeNewRound();
    void showStakes();

    Ref<XdmBowl> batDiaController{this, "xdmBowl"};
    Ref<XdmRoadView> soiCau{this, "xdmRoad"};
    // By door id, from 1.
    Ref<MiniRoundDoor> cardGroups[XDMDoor::count]{{this, "xdmDoor1"}, {this, "xdmDoor2"}, {this, "xdmDoor3"},
                                                  {this, "xdmDoor4"}, {this, "xdmDoor5"}, {this, "xdmDoor6"}};
    Ref<Label> roundId{this, "xdmRound"};
    Ref<Label> timer{this, "xdmTimer"};
    Ref<Label> timerEnd{this, "xdmNextRound"};
    Ref<UIToggle> btnAllIn{this, "xdmAllIn"};
    Ref<UIButton> btnHistory{this, "xdmHistory"};
    Ref<UIButton> btnTopHonor{this, "xdmTopHonor"};
    Ref<UIButton> btnTopTDN{this, "xdmTopTDN"};
    Ref<UIToggle> stakes[4]{
        {this, "xdmStake1000"}, {this, "xdmStake10000"}, {this, "xdmStake100000"}, {this, "xdmStake1000000"}};
    Ref<UIButton> btnClose{this, "close"};

    Api::Join jointApi{this, &XDMMainView::JointResponse};
    Api::Leave leaveApi{this, [](const EmptyResponse&) {}};
    Api::StartPush startPush{this, &XDMMainView::StartRound};
    Api::ResultPush resultPush{this, &XDMMainView::ResultPushResponse};
    Api::Bet betApi{this, &XDMMainView::BetUserResponse};
    // Same handler as the reply to a bet, so the balance and cells update either way.
    Api::OwnBetPush betBtc5PushApi{this, &XDMMainView::BetUserResponse};
    Api::OtherBetPush betPush{this, &XDMMainView::BetPushResponse};
    Api::StatePush jointPush{this, &XDMMainView::JointResponse};
    Api::OwnWinsPush resultUserPush{this, &XDMMainView::ResultUserResponse};

    Money betValue = 1000;
    // True only between the opening of betting and the result; bet checks it before sending.
    bool betEnable = false;
    bool allIn = false;
    // Milliseconds, taken from the last joined state and read when the reset wait ends.
    int endTime = 0;
    int roundSerial = 0; // so that a late continuation of an earlier round changes nothing
    // False from a result push until the cover is off; wins that arrive meanwhile stay in
    // pendingWins.
    bool isRevealed = true;
    QList<SlotGameWin> pendingWins;
    // They go on while the window is closed.
    RoutineScope m_countdowns;
    // Kept apart from m_countdowns because waitTimeNewRound calls stopCountdowns, which would
    // otherwise stop the routine it runs in.
    RoutineScope m_newRoundWait;
};
