// The rooms of the online fruit machines: the choice of a room by its currency, with the player's balance in it,
// the buy-in at one of the room's credit prices, the panel shown of the three, and the machine's figures of winners,
// losers and the pot, shown as the server allows.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "network/hux.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

#include <functional>

// A room's credit prices as toggles, the chosen one on. The offline machine shows them too.
class FruitPrices {
public:
    explicit FruitPrices(Node* page);

    // Wires the toggles to the page's choice.
    void awake(std::function<void(int index)> chosen);
    // A room can be bought into when it has a price, and none of 0 or less.
    static bool canBuyIn(const QList<int>& prices);
    // A toggle for each price, the others hidden.
    void show(const QList<int>& prices);
    void choose(int index);

private:
    Node* m_page;
    Refs<Toggle> lstCreditPrice;
};

class FruitRooms {
public:
    enum class Panel { Rooms, BuyIn, Game };
    struct Hooks {
        std::function<void()> enter;
        std::function<void()> buyIn;
        std::function<void()> topPlayers;
        std::function<void()> leave;
        // The room's currency changed: the credits are counted in it.
        std::function<void()> currencyChanged;
    };

    FruitRooms(Node* page, Hooks hooks);

    // Whether a request would reach the server now: while the session is being resumed it would be refused.
    static bool canSend();
    // A refused play: too little money offers the cash-in page, too few credits and anything else say why.
    static void showPlayRefusal(ViewBase& page, const QString& service, const ErrorMessage& error);
    static constexpr int notEnoughCredit = 4;

    void awake();
    // Each time the page is shown: the player's balances, and the figures that the server lets it show.
    void activated();

    void OnBtnRoomSelect(int moneyType);
    int moneyType() const { return m_moneyType; }
    // The currency of a room that was entered or re-joined.
    void setMoneyType(int moneyType);
    // The currency's panels and names, shown again.
    void applyCurrency();

    // The player's balance in the room's currency; never below nothing when set.
    Money balance() const;
    void setBalance(Money balance) const;
    // Both of the player's balances, as a reply gives them.
    static void applyBalances(const UserResult& balances);

    void show(Panel panel);
    bool isShown(Panel panel) const;
    // The figures of the machine's pot entry at the bet level.
    void showPots(const HuAll_Response& pots, const QString& gameId, int level);

private:
    QQuickItem* panel(Panel panel) const;

    Node* m_page;
    Hooks m_hooks;
    int m_moneyType = 0;
    Ref<> panelSelectRoom;
    Ref<> panelBuyIn;
    Ref<> contentGame;
    Ref<Toggle> tgMain;
    Ref<Toggle> tgSecond;
    Ref<UIButton> btnEnter;
    Ref<UIButton> btnBuyIn;
    Ref<UIButton> btnChangeRoom;
    Ref<UIButton> btnTop;
    Ref<UIButton> btnLeave;
    Ref<Label> txtSRMoney;
    Ref<Label> txtSRMoneyK;
    Ref<> objGoldPlayerInfo;
    Ref<> objSilverPlayerInfo;
    Ref<Label> txtRoomMoney;
    Ref<Label> txtWinUserMoney;
    Ref<Label> txtLoseUserMoney;
    Ref<Label> txtPotPosition;
    Ref<> objTotalCredit;
    Ref<> objTotalBet;
};
