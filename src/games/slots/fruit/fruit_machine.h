// The fruit machine that the first online machine and the offline one share: the credits bought at a price, bets on
// eight slots, a repeat of the last round, the running light on the ring, the two rows of multiplier lights, the
// Lucky cells and the big/small double-up of a win. Who answers its requests, and where the money is kept, is the
// backend's affair: the game server, or the hall's purse and its local draw.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/slots/fruit/fruit_double_up.h"
#include "games/slots/fruit/fruit_light.h"
#include "games/slots/fruit/fruit_rooms.h"
#include "games/slots/fruit/fruit_rules.h"
#include "games/slots/fruit/fruit_sound.h"
#include "games/slots/fruit/mari_slots_item_view.h"
#include "ui/widgets/hold_buttons.h"
#include "ui/widgets/ui_button.h"

class FruitBackend {
public:
    virtual ~FruitBackend() = default;

    // The balance of the room's currency, or the purse.
    virtual Money balance() const = 0;
    // Which coin the balance is shown with.
    virtual int balanceType() const { return MoneyType::Main; }
    virtual void setBalance(Money balance) = 0;
    virtual void applyBalances(const UserResult& user) = 0;

    // Whether a request would reach the server now; while the session is being resumed it would be refused.
    virtual bool canSend() const { return true; }
    virtual void buyIn(int roomId, Money creditPrice) = 0;
    virtual void play(int roomId, const QList<Slot>& bets) = 0;
    virtual void doubleUp(int roomId, int big, Money stake) = 0;
};

struct FruitOptions {
    // The first online machine starts each light where the last one stopped; the offline one at cell 0.
    bool startsWhereStopped = true;
    // The offline machine takes the price of a repeated round from the purse itself, and checks that it has it.
    bool takesRepeatLocally = false;
};

class FruitMachine {
public:
    FruitMachine(Node* page, FruitBackend& backend, FruitSound sound, FruitOptions options);

    // Wires the widgets; from the page's AwakeView.
    void awake();
    // Clears the round and the figures of the last room.
    void reset();

    void OnBtnSelectCreditPriceClicked(int index);
    void OnBtnBetSlotClicked(int betId);
    void OnBtnBetAllClicked();
    void OnBtnCancelBetClicked();
    void OnBtnPlayClicked();
    void OnBtnAutoPlayClicked();
    FruitDoubleUp& doubles() { return m_double; }

    // The room as entering or re-joining gives it: its prices, multipliers and figures. False when it has no price.
    bool showRoom(const XES0_Response& room);
    // Re-joining: the price bought in at, and a double-up that is pending.
    void resumeRoom(const XES0_Response& room);
    void XESBuyInResponse(const XES1_Response& reply);
    void XESPlayResponse(const XES2_Response& reply);
    void XESPlayError();
    void XESDoubleResponse(const XES3_Response& reply);
    void XESDoubleError();
    // The connection was lost with a play or a double-up unanswered: the page is freed, and the balances come with
    // the resumed session. Auto play goes on.
    void abandonRequest();
    bool isAwaitingReply() const { return m_isAwaitingReply; }
    // Ends a round or a double-up that is being shown, as its end would: the stake stays spent and the win is paid.
    void settleNow();

    // Settles what is being shown, and gives back the credits placed and not played.
    void leave();

    void UpdateCredits(const std::optional<UserResult>& user = std::nullopt);
    void UpdateUserMoney(Money increase);
    void ClearRound();

    const std::optional<XES0_Response>& room() const { return m_room; }
    int currentBetIndex() const { return m_betIndex; }
    Money creditPrice() const { return m_creditPrice; }
    void setCreditPrice(Money price) { m_creditPrice = price; }
    bool isSpinning() const { return m_isSpinning; }
    bool isAutoPlay() const { return m_isAutoPlay; }
    bool canBigSmall() const { return m_double.canBigSmall; }
    Money totalCredits() const { return m_double.totalCredits(); }
    const fruit::FruitBets& bets() const { return m_bets; }
    int currentResultIndex() const { return m_currentResultIndex; }

    Ref<Label> txtBetMoney;
    Ref<Label> txtWinUserMoney;

private:
    void CallPlayAction();
    void doubleUp(int big, Money stake);
    void doubleUpShown(const XES3_Response& reply);
    void setTotalCredits(Money credits) { m_double.setTotalCredits(credits); }
    void setTotalBet(Money credits) { m_double.setTotalBet(credits); }
    void setWin(Money credits) { m_double.setWin(credits); }
    void addTotalWin(Money credits);
    void showBets();
    void showBalance();
    void showControls();
    void stopCells();
    bool isOpen(int slot) const;
    void PlaySoundByResult(int result) const;
    void TurnOnLight(const Refs<>& lights, int index) const;
    void endRound(const XES2_Response& reply);

    // Sends the play, or the double-up, once the server can take it.
    void send(std::function<void()> request);
    Routine sendWhenReady(std::function<void()> request);
    Routine SpinSlots(XES2_Response reply);
    Routine ShowLuckyResult(XES2_Response reply);
    Routine SpinLight(const Refs<>* lights, int value);

    Node* m_page;
    FruitBackend& m_backend;
    FruitSound m_sound;
    FruitOptions m_options;
    fruit::SpinTiming m_timing;
    FruitDoubleUp m_double;

    Refs<MariSlotsItemView> lstSlots;
    Refs<UIButton> lstSlotButtons;
    Refs<Label> lstBet;
    Refs<Label> lstBetResult;
    FruitPrices m_prices;
    Refs<> lstLightBig;
    Refs<> lstLightSmall;
    Ref<Label> txtTotalWinMoney;
    Ref<Label> txtBalance;
    Ref<UIButton> btnBetAll;
    Ref<UIButton> btnCancel;
    Ref<UILongPressButton> btnPlay;
    Ref<> objAuto;

    std::optional<XES0_Response> m_room;
    std::array<int, fruit::slotCount> m_multipliers{};
    int m_betIndex = 0;
    Money m_creditPrice = 0;
    fruit::FruitBets m_bets;
    Money totalWinCredit = 0;
    bool m_isSpinning = false;
    bool m_isAutoPlay = false;
    bool m_isAwaitingReply = false;
    int m_currentResultIndex = 0;
    // The balances of the round or double-up being shown, until its end applies them.
    std::optional<UserResult> m_unsettled;
    bool m_unsettledCanDouble = false;
    RoutineHandle m_presentation;
    RoutineHandle m_sending;
};
