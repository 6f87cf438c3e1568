// The page of the second fruit machine: a room of either currency, a credit price to buy in at, and a machine whose
// bets stand on eight fruit slots and three colour slots. The server decides every round; the page runs a light on
// the main ring, one on the colour ring and, after a lucky result, one on the lucky ring, plays out follow-up rounds,
// and runs the tapping bonus that result 12 opens. It leaves its room when it closes, and is discarded then.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/mni.h"
#include "controllers/api/rom.h"
#include "controllers/api/xhk.h"
#include "engine/widgets/toggle.h"
#include "games/slots/fruit/fruit_double_up.h"
#include "games/slots/fruit/fruit_light.h"
#include "games/slots/fruit/fruit_rooms.h"
#include "games/slots/fruit/fruit_rules.h"
#include "games/slots/fruit/fruit_sound.h"
#include "games/slots/fruit/mari_slots_item_view.h"
#include "hub/game_page.h"
#include "ui/labels/countdown.h"
#include "ui/widgets/hold_buttons.h"

#include <queue>

// Owns the widgets, requests and routines of one machine. The handlers run as member functions on
// shared flags, so each has to leave m_isSpinning, currentState and roomData consistent for
// whichever reply or push comes next.
class SlotsMariHKMainView : public GamePage {
    Q_OBJECT
    QML_ELEMENT

public:
    // SCBB lasts from the reply that admits the player to the bonus until endSCBB. A running round
    // does not show here: the state stays at Bet and m_isSpinning tells.
    enum class SlotHKState { Bet = 0, Playing = 1, SCBB = 2 };
    static constexpr int colourSlots = fruit::FruitBets::colourSlots;
    // Waited for the time-out push after the bonus ended here, before the room is asked how it stands.
    static constexpr double pushWait = 3;

    void CallReconnect() override;

    void OnBtnAcceptRoomSelect();
    void OnBtnSelectCreditPriceClicked(int index);
    void OnBtnAcceptCreditPriceClicked();
    void OnBtnBetSlotClicked(int betId);
    void OnBtnBetSlotColorClicked(int betId);
    void OnBtnBetAllClicked();
    void OnBtnCancelBetClicked();
    void OnBtnPlayClicked();
    void OnBtnAutoPlayClicked();
    FruitDoubleUp& doubles() { return m_double; }
    void OnBtnCloseClicked();
    void OnBtnTopPlayerClicked();
    void OnBtnTappingClicked();

    SlotHKState state() const { return currentState; }
    bool isSpinning() const { return m_isSpinning; }
    bool isAutoPlay() const { return isAutoPlay_; }
    bool canBigSmall() const { return m_double.canBigSmall; }

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    Money balance() const;
    // Blocks betting. It is narrower than isBonusOpen, which also covers the panel before the
    // bonus has started and the wait for the push after it.
    bool isBusy() const { return m_isSpinning || currentState == SlotHKState::SCBB; }
    // From the round that opens the bonus until the room says it is over.
    bool isBonusOpen() const;
    void XHKEnterResponse(const XHK0_Response& reply);
    void XHKReconnectResponse(const XHK0_Response& reply);
    void XHKBuyInResponse(const XHK1_Response& reply);
    void XHKPlayResponse(const XHK2_Response& reply);
    void XHKPlayErrorResponse(const ErrorMessage& error);
    void XHKDoubleResponse(const XHK3_Response& reply);
    void XHKDoubleErrorResponse(const ErrorMessage& error);
    void XHKMiniGameEnterResponse(const SLO2_Response& reply);
    void XHKMiniGameEnterErrorResponse(const ErrorMessage& error);
    void XHKMiniGamePlayResponse(const ::XHKMiniGamePlayResponse& reply);
    void XHKMiniGameTimeOutResponse(const ErrorMessage& error);
    void MiniGameTimeoutResponse(const MiniGameTimeout& push);
    void RoomMiniGameOutResponse(const User& user);
    void OnHuUpdate(const HuAll_Response& pots);
    void OnPotProgress(const XHKPot_Response& push);

    // Returns false when the room's prices cannot be bought in at; the caller must then leave the
    // page as it is.
    bool showRoom(const XHK0_Response& reply);
    void UpdateCredits(const std::optional<UserResult>& user = std::nullopt);
    // Credits are signed: negative takes a stake, positive returns it.
    void UpdateUserMoney(Money credits);
    void ClearRound();
    void ClearEffect();
    void CallPlayAction();
    void doubleUp(int big, Money stake);
    void doubleUpShown(const XES3_Response& reply);
    void OpenSCBB(const QString& id);
    void CloseSCBB();
    void endSCBB();
    void sendTap();
    void leave();
    void showBets();
    void showControls();
    // The three figures are kept in m_double, so the page and the double-up work with the same
    // numbers.
    void setTotalCredits(Money credits) { m_double.setTotalCredits(credits); }
    void setTotalBet(Money credits) { m_double.setTotalBet(credits); }
    void setWin(Money credits) { m_double.setWin(credits); }
    void PlaySoundByResult(int result) const;

    // Takes its reply by value: a reference could outlive the handler's argument once the routine
    // waits.
    Routine presentRound(XHK2_Response reply);
    Routine waitForPush();
    Routine sendPlay(int roomId, QList<Slot> bets, QList<Slot> colours);

    Ref<Label> txtBalance{this, "fruitBalance"};

    Refs<MariSlotsItemView> lstSlots{this, "fruitCell"};
    Refs<MariSlotsItemView> lstSlotsColor{this, "colourCell"};
    Refs<MariSlotsItemView> lstSlotsLucky{this, "luckyCell"};
    Refs<UIButton> lstSlotButtons{this, "fruitSlot"};
    Refs<UIButton> lstColourButtons{this, "colourSlot"};
    Refs<Label> lstBet{this, "fruitBet"};
    Refs<Label> lstBetColor{this, "colourBet"};
    Ref<Label> txtBetMoney{this, "creditPrice"};
    Ref<Label> txtWinUserMoney{this, "winUserMoney"};
    Ref<> potSlider{this, "potProgress"};
    Ref<Label> txtPotProgress{this, "potPercent"};
    Ref<UIButton> btnBetAll{this, "betAll"};
    Ref<UIButton> btnCancel{this, "cancelBets"};
    Ref<UILongPressButton> btnPlay{this, "play"};
    Ref<> objAuto{this, "autoMark"};
    Ref<> tappingPanel{this, "tapPanel"};
    Ref<> objTappingTimer{this, "tapTimer"};
    Ref<> objTappingHelper{this, "tapHelper"};
    Ref<UIButton> btnTapping{this, "tapBonus"};
    Ref<Label> txtTapWon{this, "tapWon"};
    UITimer tappingTimer{this, "tapSeconds", {.digits = 2}};

    // Shared by three paths: opening the page with a stored room, a restored connection, and a
    // bonus whose end push did not come.
    XHKReconnectApi xhkReconnectApi{this, &SlotsMariHKMainView::XHKReconnectResponse};
    XHKEnterApi xhkEnterApi{this, &SlotsMariHKMainView::XHKEnterResponse};
    XHKBuyInApi xhkBuyInApi{this, &SlotsMariHKMainView::XHKBuyInResponse};
    XHKPlayApi xhkPlayApi{this, &SlotsMariHKMainView::XHKPlayResponse, &SlotsMariHKMainView::XHKPlayErrorResponse};
    XHKDoubleApi xhkDoubleApi{this, &SlotsMariHKMainView::XHKDoubleResponse,
                              &SlotsMariHKMainView::XHKDoubleErrorResponse};
    XHKMiniGameEnterApi xhkMiniGameEnterApi{this, &SlotsMariHKMainView::XHKMiniGameEnterResponse,
                                            &SlotsMariHKMainView::XHKMiniGameEnterErrorResponse};
    XHKMiniGamePlayApi xhkMiniGamePlayApi{this};
    MiniGameTimeoutPush miniGameTimeoutPush{this, &SlotsMariHKMainView::MiniGameTimeoutResponse};
    XESPotPushApi potPushApi{this, &SlotsMariHKMainView::OnPotProgress};
    RoomMiniGameOutApi roomMiniGameOutApi{this, &SlotsMariHKMainView::RoomMiniGameOutResponse};

    // Declared above m_double, which receives it by reference, since members are built in the
    // order of declaration.
    FruitSound m_sound{"SlotsMariHK", "slotsmarihk"};
    fruit::SpinTiming m_timing;
    FruitPrices m_prices{this};
    FruitRooms m_rooms{this,
                       {.enter = [this] { OnBtnAcceptRoomSelect(); },
                        .buyIn = [this] { OnBtnAcceptCreditPriceClicked(); },
                        .topPlayers = [this] { OnBtnTopPlayerClicked(); },
                        .leave = [this] { OnBtnCloseClicked(); },
                        .currencyChanged = [this] { UpdateCredits(); }}};
    // The callbacks read roomData and creditPrice, which are declared below and not yet built
    // while m_double is constructed, so they must not be called from its constructor.
    FruitDoubleUp m_double{this,
                           m_sound,
                           {.isBusy = [this] { return isBusy() || !roomData; },
                            .coveredCredits = [this] { return fruit::creditsOf(balance(), creditPrice); },
                            .send = [this](int big, Money stake) { doubleUp(big, stake); },
                            .shown = [this](const XES3_Response& reply) { doubleUpShown(reply); }}};
    // Empty until an enter or reconnect reply is accepted, and emptied at each activation.
    // Betting, playing and tapping all require it.
    std::optional<XHK0_Response> roomData;
    // Money per credit. It turns placed credits into balance changes, so it must be set before any
    // figure in credits is drawn.
    Money creditPrice = 0;
    // Position in the room's price list; it also tells m_rooms which pots to show.
    int currentBetIndex = 0;
    // Bets stay on the table after a round. Its totalBetCredit covers only credits taken since the
    // last play, which is what a cancel or a refusal gives back.
    fruit::FruitBets m_bets{.stand = true};
    // The page's lock for a play or a double-up. It is set before the request is sent and stays
    // set through a bonus that the round opens.
    bool m_isSpinning = false;
    SlotHKState currentState = SlotHKState::Bet;
    // Outlives rounds and bonuses: it also enters the bonus, sends the taps and plays on after the
    // end. A press on play, a refused play or too few credits turns it off.
    bool isAutoPlay_ = false;
    // True only while a tap may be sent: set on entering and after each pause, cleared by a tap
    // and by the end of the bonus.
    bool canBetSCBB = false;
    QString miniGameId;
    // First in, first out: the turn received first is shown first.
    std::queue<XHK2_Response> stackTurns;
    // Set when a room is accepted, and read and cleared in one step when the reply opens the
    // buy-in panel.
    bool m_wantsBuyIn = false;
    // True between the request to leave and its answer.
    bool m_isLeaving = false;
    // The three handles are kept so that a running routine can be stopped before another takes its
    // place. m_pushWait is also read as state: while it runs, the bonus counts as open.
    RoutineHandle m_presentation;
    RoutineHandle m_pushWait;
    RoutineHandle m_sending;
};
