// The Bau Tom scene, "BCC": six slots, one for each face of the three picture dice, the covered dish and the throw,
// the strip of past throws, the chips, the chat, the rankings and the money history. The server runs the rounds in
// three steps; the scene enters its one room as soon as it is made, sends bets while betting is open, and shows what
// the pushes say.
#pragma once

#include "controllers/api/bcc.h"
#include "controllers/api/rom.h"
#include "games/bautom/bau_tom_rules.h"
#include "games/bautom/bcc_chat_panel.h"
#include "games/bautom/bcc_history_item_view.h"
#include "games/bautom/money_result.h"
#include "games/common/chip_pile.h"
#include "games/common/chip_row.h"
#include "games/common/mini_round_door.h"
#include "session/scene_base.h"
#include "ui/labels/countdown.h"
#include "ui/widgets/ui_toggle.h"
#include "views/common/chat/mini_chat.h"

class BCCMainView : public SceneBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto sceneName = "BCC";
    // The strip keeps only the throws that it shows.
    static constexpr int stripPlaces = 8;

    void OnReconnect() override { CallReconnect(); }
    void CallReconnect() { enterAPI.sendRequest(); }

    void onSelectBet(int index);
    void allIn();
    void onBet(int slotId);
    void reBet();
    void x2();
    void toggleChat();
    void OnBtnBackToLobby();

    int currentStep() const { return m_currentStep; }
    const bau_tom::Stakes& stakes() const { return m_stakes; }

protected:
    void AwakeView() override;

private:
    void EnterResponse(const bcc::RoomInfo& reply);
    void StepPush(const TXM2_Push& push);
    void BetResponse(const TXM3_Response& bet);
    void BetPush(const TXM3_Response& bet);
    void PayPush(const bcc::BauTomResult& pay);
    void LeaveResponse(const OkResponse& reply);

    void idleStep(const TXMStep& step);
    void bettingStep(const TXMStep& step);
    void clearSlots();
    void payingStep(const QList<int>& dice, const QList<bcc::BCCSlotWin>& wins, Money balance);
    void startCountdown(qint64 milliseconds, const char* key);
    void showStrip();
    void addToStrip(const QList<int>& dice);
    void send(int slotId, Money amount);
    void setAllIn(bool isOn);
    void showBalance();
    // Chips fly from the row to the slot for the player's own bets, from the crowd for the others'.
    void flyChips(int slotId, Money amount, bool isOwn);
    void settleChips(const std::array<int, bcc::faces>& counts);
    void clearChips();
    void showMarks(int slotId, bau_tom::Mark mark);
    MiniRoundDoor* slotAt(int slotId) const { return bcc::isFace(slotId) ? slotViews[slotId] : nullptr; }

    Ref<Label> roundId{this, "roundId"};
    Ref<Label> timeLabel{this, "timeLabel"};
    TimeCountDownUpdater timeRemain{this, "timeRemain"};
    Ref<> disk{this, "disk"};
    Ref<MoneyResult> resultMoneyEffect{this, "resultMoneyEffect"};
    Ref<BCCHistoryItemView> resultController{this, "result"};
    Refs<BCCHistoryItemView> strip{this, "throw"};
    Ref<MiniChat> miniChat{this, "miniChat"};
    Ref<BCCChatPanel> chatPanel{this, "chatPanel"};
    Ref<ChipRow> betButtons{this, "chips"};
    Refs<MiniRoundDoor> slotViews{this, "slot"};
    Refs<> doubleMarks{this, "markTwo"};
    Refs<> tripleMarks{this, "markThree"};
    Refs<> chipAreas{this, "chipArea"};
    Ref<UIToggle> btnAllIn{this, "betAll"};
    Ref<UIButton> btnReBet{this, "reBet"};
    Ref<UIButton> btnx2{this, "double"};
    Ref<UIButton> btnChat{this, "tableChat"};
    Ref<UIButton> btnTop{this, "tableTop"};
    Ref<UIButton> btnJackpots{this, "tableJackpots"};
    Ref<UIButton> btnHistory{this, "tableHistory"};
    Ref<UIButton> btnLeave{this, "leave"};
    Ref<Label> balance{this, "balance"};
    Ref<> crowd{this, "crowd"};

    BCCEnterApi enterAPI{this, &BCCMainView::EnterResponse};
    BCCBetApi betAPI{this, &BCCMainView::BetResponse};
    BCCBetPushApi betPushAPI{this, &BCCMainView::BetPush};
    BCCStepPushApi stepAPI{this, &BCCMainView::StepPush};
    BCCPayPushApi payAPI{this, &BCCMainView::PayPush};
    RoomOutApi roomOutApi{this, &BCCMainView::LeaveResponse};

    std::optional<bcc::RoomInfo> roomInfo;
    int m_currentStep = bcc::Step::idle;
    int currentSlot = 0;
    bool isAllIn = false;
    bool newRound = false;
    bau_tom::Stakes m_stakes;
    QList<QList<int>> m_strip; // the newest first

    ChipFlights chipFlights{this};
    std::vector<ChipPile> piles;
};
