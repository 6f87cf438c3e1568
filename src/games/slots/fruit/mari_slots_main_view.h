// The page of the online fruit machine: a room of either currency, a credit price to buy in at, and the machine
// itself. It leaves its room when it closes, and is discarded then.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/rom.h"
#include "controllers/api/xes.h"
#include "games/slots/fruit/fruit_machine.h"
#include "hub/game_page.h"

class MariSlotsMainView : public GamePage, public FruitBackend {
    Q_OBJECT
    QML_ELEMENT

public:
    void CallReconnect() override;

    void OnBtnRoomSelect(int moneyType);
    void OnBtnAcceptRoomSelect();
    void OnBtnAcceptCreditPriceClicked();
    void OnBtnCloseClicked();
    void OnBtnTopPlayerClicked();

    FruitMachine& machine() { return m_machine; }

    Money balance() const override;
    int balanceType() const override { return moneyType; }
    void setBalance(Money balance) override;
    void applyBalances(const UserResult& user) override;
    bool canSend() const override;
    void buyIn(int roomId, Money creditPrice) override;
    void play(int roomId, const QList<Slot>& bets) override;
    void doubleUp(int roomId, int big, Money stake) override;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void XESEnterResponse(const XES0_Response& reply);
    void XESReconnectResponse(const XES0_Response& reply);
    void XESBuyInResponse(const XES1_Response& reply) { m_machine.XESBuyInResponse(reply), showPanel(contentGame); }
    void XESPlayResponse(const XES2_Response& reply) { m_machine.XESPlayResponse(reply); }
    void XESPlayErrorResponse(const ErrorMessage& error);
    void XESDoubleResponse(const XES3_Response& reply) { m_machine.XESDoubleResponse(reply); }
    void XESDoubleErrorResponse(const ErrorMessage& error);
    void RoomMiniGameOutResponse(const User& user);
    void OnHuUpdate(const HuAll_Response& pots);
    void UpdateMoneyType();
    void showPanel(QQuickItem* panel);
    void leave();

    Ref<> panelSelectRoom{this, "fruitRooms"};
    Ref<> panelBuyIn{this, "fruitBuyIn"};
    Ref<> contentGame{this, "fruitGame"};
    Ref<Toggle> tgMain{this, "currencyMain"};
    Ref<Toggle> tgSecond{this, "currencySecond"};
    Ref<UIButton> btnEnter{this, "enterRoom"};
    Ref<UIButton> btnBuyIn{this, "buyIn"};
    Ref<UIButton> btnChangeRoom{this, "changeRoom"};
    Ref<UIButton> btnTop{this, "topPlayers"};
    Ref<UIButton> btnLeave{this, "leaveGame"};
    Ref<Label> txtSRMoney{this, "balanceMain"};
    Ref<Label> txtSRMoneyK{this, "balanceSecond"};
    Ref<> objGoldPlayerInfo{this, "goldInfo"};
    Ref<> objSilverPlayerInfo{this, "silverInfo"};
    Ref<Label> txtLoseUserMoney{this, "loseUserMoney"};
    Ref<Label> txtPotPosition{this, "potPosition"};
    Ref<> objTotalCredit{this, "creditsBox"};
    Ref<> objTotalBet{this, "totalBetBox"};
    Ref<Label> txtRoomMoney{this, "roomMoney"};

    XESReconnectApi xesReconnectApi{this, &MariSlotsMainView::XESReconnectResponse};
    XESEnterApi xesEnterApi{this, &MariSlotsMainView::XESEnterResponse};
    XESBuyInApi xesBuyInApi{this, &MariSlotsMainView::XESBuyInResponse};
    XESPlayApi xesPlayApi{this, &MariSlotsMainView::XESPlayResponse, &MariSlotsMainView::XESPlayErrorResponse};
    XESDoubleApi xesDoubleApi{this, &MariSlotsMainView::XESDoubleResponse, &MariSlotsMainView::XESDoubleErrorResponse};
    RoomMiniGameOutApi roomMiniGameOutApi{this, &MariSlotsMainView::RoomMiniGameOutResponse};

    FruitMachine m_machine{this, *this, FruitSound("SlotsMari", "slotsmari"), {}};
    int moneyType = 0;
    bool m_isLeaving = false;
    // The room entered on opening waits for the player's choice; one chosen goes on to the buy-in.
    bool m_wantsBuyIn = false;
};
