// The Long Ho felt. It draws one room of the window's state, deals and turns the hands, and takes the player's bets on
// the dragon and the tiger; it sends nothing itself.
#pragma once

#include "games/common/bet_pad.h"
#include "games/common/outcome_strip.h"
#include "games/common/two_room_state.h"
#include "games/longho/long_ho_card_slot.h"
#include "games/longho/long_ho_figure.h"
#include "network/lho.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/view_base.h"

class LongHoTable : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Money firstChip = 50; // what a submit with nothing prepared stakes, before any chip is tapped

    // Draws the room as it stands: its totals, own stakes and road, and the hands of its payout if it has been paid.
    void showRoom(TXMEntity& state, int roomId, const std::optional<LHO5_Push>& paid);
    void showStakes();
    // A new round: no totals, lights or ranks, and the figures at rest.
    void resetTable();
    // What a step of either room changes on the felt.
    void applyStep(const TXMStep& step);
    void showTimer(const QString& text) { timmer->setText(text); }
    void setRoundId(const QString& roundId) { txtRoundId->setText(roundId.isEmpty() ? QString() : "#" + roundId); }
    void closeBetPanels();
    // Turns both hands card by card, then shows who won.
    void reveal(const LHO5_Push& push);
    void showMessage(const QString& text);
    void showGold(bool isShown) { objGoldEffect->setVisible(isShown); }
    OutcomeStrip* road() const { return historyParent; }

    Event<int, Money> onBetConfirmed; // the side and the amount

protected:
    void AwakeView() override;
    void onDeactivated() override;

private:
    struct Side {
        int slotId;
        BetPad* panel;
        Label* userBet;
        Label* totalBet;
        QList<LongHoCardSlot*> cards;
        LongHoFigure* figure;
        QQuickItem* light;
        Label* result;
    };

    TXMRoom& room() const { return m_state->room(m_roomId); }
    Side& side(int slotId) { return slotId == LhoSide::Dragon ? sides[0] : sides[1]; }
    Money balance() const;

    void bindSide(Side& side);
    void showBetPanel(Side& side);
    void OnSubmitBet(Side& side);
    void OnClearWishBet(Side& side);
    void showHands(const LHO5_Push& push);
    void showResult(const LHO5_Push& push);
    void spinHands();
    Routine spinHand(QList<LongHoCardSlot*> cards);
    Routine revealHands(LHO5_Push push);
    Routine showRanking(Label* label, int resultType);

    Ref<OutcomeStrip> historyParent{this, "road"};
    Ref<Label> timmer{this, "timmer"};
    Ref<Label> txtRoundId{this, "roundId"};
    Ref<Label> txtBalance{this, "tableBalance"};
    Ref<PopUpReceiveMoney> receiveMoney{this, "moneyBanner"};
    Ref<> objGoldEffect{this, "goldEffect"};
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

    TXMEntity* m_state = nullptr;
    int m_roomId = LhoRoomId::Kim;
    std::array<Side, 2> sides{};
    bool m_isShowingResult = false;
    // The hands are dealt and turned while the window is open.
    RoutineScope m_spins;
    RoutineScope m_reveal;
};
