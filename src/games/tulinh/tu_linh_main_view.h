// The Tu Linh page over the lobby: the base hand and four gates of three cards, a strip of past outcomes under each
// gate, the jackpot, the round number and two countdowns. The server runs the rounds; the page joins whenever it
// becomes active, sends bets while betting is open, deals and turns the cards, and shows what the pushes say.
#pragma once

#include "games/common/chip_flights.h"
#include "games/common/chip_pile.h"
#include "games/common/chip_row.h"
#include "games/common/mini_round_api.h"
#include "games/common/mini_round_door.h"
#include "games/common/outcome_strip.h"
#include "games/tulinh/tu_linh_hand.h"
#include "hub/game_page.h"
#include "network/bct.h"
#include "ui/labels/countdown.h"
#include "ui/widgets/ui_toggle.h"

class TuLinhMainView : public GamePage {
    Q_OBJECT
    QML_ELEMENT

public:
    using Api = MiniRoundApi<"bct", BCT11ResultUserResponse>;
    // How long the result stands before the countdown to the next round shows.
    static constexpr double resultPause = 5;
    // The cards are face up by then, and the wins may show.
    static constexpr double revealTime = 0.5;
    // The pause after the base hand is dealt, before the gates are.
    static constexpr double dealPause = 0.5;
    static constexpr int maxItemSize = 17; // dots kept per gate
    static inline const QList<Money> chipValues{1'000, 5'000, 10'000, 50'000, 100'000, 500'000};
    // More chips on one gate would only bury it; its figures tell the rest.
    static constexpr int mostChipsOnAGate = 40;

    void CallReconnect() override { jointApi.sendRequest(); }

    // Gate 1 to 4; nothing while bets are closed.
    void bet(int betSlot);
    void SetBet(Money amount);
    void SetBetAll();
    void Leave();
    void ShowTopHonor();
    void ShowTopVinhDanh();
    void ShowTopJackpot();

    bool isBetEnabled() const { return betEnable; }
    // By gate, oldest first, as the strips show them.
    const QList<QList<bool>>& outcomes() const { return m_outcomes; }

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void JointResponse(const BCT8Response& state);
    void StartResponse(const BCT3StartResponse& start);
    void BetUserResponse(const BCT5BetResponse& bet);
    void BetPushResponse(const BCT6BetPushResponse& bet);
    void ResultPushResponse(const BCT4ResultResponse& result);
    void ResultUserResponse(const BCT11ResultUserResponse& wins);
    Routine StartRound(BCT3StartResponse start);
    Routine EndRound(BCT4ResultResponse result);
    void showWins();
    void showCells(const QString& totals, const QString& counts, const std::optional<QString>& own);
    // Chips for what was staked on the gate since it was last shown: the own from the chip row, the others' from the
    // table's edge.
    void layChips(int gate, Money total, std::optional<Money> own, bool isFlown);
    void clearChips();
    void showOutcomes(int gate);
    void showBalance();
    TuLinhHand* handOf(int group) const { return cardGroups[group].get(); }
    void showChoice();
    MiniRoundDoor* gateOf(int gate) const;

    // The base hand, then those of gates 1 to 4, which lie in their gates.
    Ref<TuLinhHand> cardGroups[BCTGate::groups]{
        {this, "hand0"}, {this, "hand1"}, {this, "hand2"}, {this, "hand3"}, {this, "hand4"}};
    Ref<MiniRoundDoor> gates[BCTGate::count]{{this, "gate1"}, {this, "gate2"}, {this, "gate3"}, {this, "gate4"}};
    Ref<OutcomeStrip> strips[BCTGate::count]{{this, "strip1"}, {this, "strip2"}, {this, "strip3"}, {this, "strip4"}};
    Ref<> chipAreas[BCTGate::count]{{this, "chipArea1"}, {this, "chipArea2"}, {this, "chipArea3"}, {this, "chipArea4"}};
    Ref<> othersSeat{this, "others"}; // where the other players' chips come from
    Ref<Label> roundId{this, "roundId"};
    Ref<Label> jackpot{this, "jackpot"};
    Ref<Label> balance{this, "balance"};
    TimeCountDownUpdater timerObj{this, "timer"};
    TimeCountDownUpdater timerEndObj{this, "timerEnd"};
    Ref<ChipRow> chipRow{this, "chips"};
    Ref<UIToggle> btnBetAll{this, "betAll"};
    Ref<UIButton> btnHistory{this, "tableHistory"};
    Ref<UIButton> btnStats{this, "tableStats"};
    Ref<UIButton> btnTop{this, "tableTop"};
    Ref<UIButton> btnHonors{this, "tableHonors"};
    Ref<UIButton> btnJackpots{this, "tableJackpots"};
    Ref<UIButton> btnLeave{this, "leave"};

    Api::Join jointApi{this, &TuLinhMainView::JointResponse};
    Api::Leave leaveApi{this, [](const EmptyResponse&) {}};
    Api::StartPush startPush{this, &TuLinhMainView::StartResponse};
    Api::ResultPush resultPush{this, &TuLinhMainView::ResultPushResponse};
    Api::Bet betApi{this, &TuLinhMainView::BetUserResponse};
    Api::OwnBetPush betBtc5PushApi{this, &TuLinhMainView::BetUserResponse};
    Api::OtherBetPush betPush{this, &TuLinhMainView::BetPushResponse};
    Api::StatePush jointPush{this, &TuLinhMainView::JointResponse};
    Api::OwnWinsPush resultUserPush{this, &TuLinhMainView::ResultUserResponse};

    Money betValue = 1000;
    bool betEnable = false;
    bool allIn = false;
    int playTime = 0;
    int endTime = 0;
    // The own winnings of the round, held until its cards are face up.
    bool isRevealed = true;
    bool isPaid = false; // a bet reply handled after the payout keeps the payout's balance
    QList<Money> pendingWins;
    Money pendingJackpot = 0;
    QList<QList<bool>> m_outcomes;
    ChipFlights chipFlights{this};
    std::optional<ChipPile> piles[BCTGate::count];
    Money chipsOfAll[BCTGate::count]{}; // what the chips on each gate stand for
    Money chipsOfOwn[BCTGate::count]{};
    // They go on while the page is hidden, and each new round's message ends the last one's.
    RoutineScope m_round;
};
