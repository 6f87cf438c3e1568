// The Tai Xiu table. It draws one room of the window's state and takes the player's bet; it sends nothing itself.
#pragma once

#include "engine/pool.h"
#include "games/common/bet_money_item_view.h"
#include "games/common/bet_pad.h"
#include "games/common/outcome_strip.h"
#include "games/taixiu/tai_xiu_jackpot_panel.h"
#include "games/taixiu/tai_xiu_plate.h"
#include "games/taixiu/tai_xiu_side.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/view_base.h"

class TaiXiuMiniView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Money minimumBet = 5;
    static constexpr int TotalHistoryToShow = 16;

    // Draws the room as it stands, with no animation. The state outlives the view, which shortens the room's history
    // to what it shows.
    void showRoom(TXMEntity& state, int roomId);
    // Drawn once a frame, however many bets it brought.
    void updateBets() { m_areBetsStale = true; }

    // These follow the pushes of either room; a step changes the table only for the shown room.
    void ResetUI();
    void TXMStepPush(const TXM2_Push& push);
    void UpdateTimeView(int secondsLeft);

    // These follow the shown room only.
    void StartBet();
    void CanCua(Money tai, Money xiu);
    void ShowResultAnimation();

    void ShowResultMoney(const QString& text, int roomId);
    void ShowJackpotLongLan(const QString& winner, Money amount) { jackpotPanel->ShowJackpotLongLan(winner, amount); }
    void ShowBetMoney(const TXM3_Response& bet);
    void RemoveAllBetItem() { lstBetItems.despawnAll(); }

    void setAutoOpenBowl(bool isAutomatic) { plate->isAutoOpenBowl = isAutomatic; }
    OutcomeStrip* history() const { return historyStrip; }

    Event<int, Money> onBetConfirmed; // the side and the amount

protected:
    void AwakeView() override;
    void onFrame(double) override;

private:
    TXMRoom& room() const { return m_state->room(currentRoomId); }
    int moneyType() const { return m_state->moneyTypeOf(currentRoomId); }
    TaiXiuSide* side(int slotId) const { return slotId == TXMSide::Big ? sideBig.get() : sideSmall.get(); }

    void UpdateUI();
    void showBets();
    void showJackpotAndStreaks();
    void ShowResultWithoutAnim();
    void ShowResult();
    Routine showOutcome();
    void InitHistory(QList<RoundHistory>& history);
    void RemoveAllScaleAnim();

    void ShowBetPanel(int slotId);
    void HideBetPannel();
    void BtnUserBetAllClicked();
    void BtnUserCancelBetClicked();
    void SendUserBet();
    void showEntries(const QString& text);

    Ref<TaiXiuSide> sideBig{this, "big"};
    Ref<TaiXiuSide> sideSmall{this, "small"};
    Ref<TaiXiuPlate> plate{this, "plate"};
    Ref<TaiXiuJackpotPanel> jackpotPanel{this, "jackpot"};
    Ref<OutcomeStrip> historyStrip{this, "historyStrip"};
    Ref<BetPad> betPanel{this, "betPanel"};
    Ref<Label> txtRoundId{this, "roundId"};
    Ref<Label> txtBalance{this, "tableBalance"};
    Ref<MarkRow> lstWinningStreak{this, "winStreakMarks"};
    Ref<MarkRow> lstLosingStreak{this, "loseStreakMarks"};
    Ref<Label> TextWinningStreak{this, "winStreakCount"};
    Ref<Label> TextLosingStreak{this, "loseStreakCount"};
    Ref<PopUpReceiveMoney> scrollDialog{this, "moneyBanner"};
    Ref<> objSpawnBet{this, "flyingBets"};

    TXMEntity* m_state = nullptr;
    int currentRoomId = TXMRoomId::Kim;
    std::optional<int> betSelected; // the side whose amount is being entered
    Pool<BetMoneyItemView> lstBetItems;
    bool m_areBetsStale = false;
    // Goes on while the table is hidden.
    RoutineScope m_outcome;
};
