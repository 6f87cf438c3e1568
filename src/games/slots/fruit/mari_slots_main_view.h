// The page of the online fruit machine: a room of either currency, a credit price to buy in at, and the machine
// itself. It leaves its room when it closes, and is discarded then.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/rom.h"
#include "controllers/api/xes.h"
#include "games/slots/fruit/fruit_machine.h"
#include "games/slots/fruit/fruit_rooms.h"
#include "hub/game_page.h"

// Serves as the machine's backend: m_machine reaches the server and the balance only through the
// overrides below, while the private handlers take the replies and pass them on. The balance
// itself is kept behind m_rooms, in the currency chosen there.
class MariSlotsMainView : public GamePage, public FruitBackend {
    Q_OBJECT
    QML_ELEMENT

public:
    void CallReconnect() override;

    void OnBtnAcceptRoomSelect();
    void OnBtnAcceptCreditPriceClicked();
    void OnBtnCloseClicked();
    void OnBtnTopPlayerClicked();

    FruitMachine& machine() { return m_machine; }

    Money balance() const override;
    int balanceType() const override { return m_rooms.moneyType(); }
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
    void XESBuyInResponse(const XES1_Response& reply)
    {
        // The machine takes the reply before the panel is shown, so the game never appears in its
        // state from before the buy-in.
        m_machine.XESBuyInResponse(reply);
        m_rooms.show(FruitRooms::Panel::Game);
    }
    void XESPlayResponse(const XES2_Response& reply) { m_machine.XESPlayResponse(reply); }
    void XESPlayErrorResponse(const ErrorMessage& error);
    void XESDoubleResponse(const XES3_Response& reply) { m_machine.XESDoubleResponse(reply); }
    void XESDoubleErrorResponse(const ErrorMessage& error);
    void RoomMiniGameOutResponse(const User& user);
    void OnHuUpdate(const HuAll_Response& pots);
    void leave();

    XESReconnectApi xesReconnectApi{this, &MariSlotsMainView::XESReconnectResponse};
    XESEnterApi xesEnterApi{this, &MariSlotsMainView::XESEnterResponse};
    XESBuyInApi xesBuyInApi{this, &MariSlotsMainView::XESBuyInResponse};
    // Play and double-up are the two requests with an error handler of their own, because the
    // machine is waiting on them and must be released when they are refused.
    XESPlayApi xesPlayApi{this, &MariSlotsMainView::XESPlayResponse, &MariSlotsMainView::XESPlayErrorResponse};
    XESDoubleApi xesDoubleApi{this, &MariSlotsMainView::XESDoubleResponse, &MariSlotsMainView::XESDoubleErrorResponse};
    RoomMiniGameOutApi roomMiniGameOutApi{this, &MariSlotsMainView::RoomMiniGameOutResponse};

    // Declared before m_rooms, so it is built first and destroyed last, and outlives the
    // currencyChanged callback that uses it. For the same reason its constructor must not ask for
    // the balance or its type: both read m_rooms, which does not exist yet at that point.
    FruitMachine m_machine{this, *this, FruitSound("SlotsMari", "slotsmari"), {}};
    // The panels' buttons come back to the page through these callbacks. A change of currency
    // changes the balance that credits are counted from, so the machine has to count them again.
    FruitRooms m_rooms{this,
                       {.enter = [this] { OnBtnAcceptRoomSelect(); },
                        .buyIn = [this] { OnBtnAcceptCreditPriceClicked(); },
                        .topPlayers = [this] { OnBtnTopPlayerClicked(); },
                        .leave = [this] { OnBtnCloseClicked(); },
                        .currencyChanged = [this] { m_machine.UpdateCredits(); }}};
    // True from the leave request until its reply.
    bool m_isLeaving = false;
    // The room entered on opening waits for the player's choice; one chosen goes on to the buy-in.
    bool m_wantsBuyIn = false;
};
