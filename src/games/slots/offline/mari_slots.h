// The demo hall's fruit machine: the machine of the online one, paid from the hall's purse and answered by its local
// draw. The hall chooses the machine, and so the credit price, before it shows the page.
#pragma once

#include "games/slots/fruit/fruit_machine.h"
#include "games/slots/offline/mari_slots_fake_api.h"
#include "ui/views/ui_page.h"

class MariSlots : public UIPage, public FruitBackend {
    Q_OBJECT
    QML_ELEMENT

public:
    // Where the coins are kept: the hall's purse, which stores every change.
    struct Purse {
        std::function<Money()> coins;
        std::function<void(Money)> set;
        std::function<QList<Money>()> prices;
    };
    void setPurse(Purse purse) { m_purse = std::move(purse); }

    void SetCreditPriceIndex(int index);
    // Settles a round that is being shown and gives back what was bet and not played.
    void settle() { m_machine.leave(); }

    FruitMachine& machine() { return m_machine; }

    // What this page has taken from the purse in played stakes and paid back into it, since it was made.
    struct Ledger {
        Money staked = 0;
        Money paid = 0;
        int rounds = 0;
    };
    const Ledger& ledger() const { return m_ledger; }

    Money balance() const override { return m_purse.coins ? m_purse.coins() : 0; }
    void setBalance(Money balance) override;
    void applyBalances(const UserResult& user) override { setBalance(user.money); }
    void buyIn(int roomId, Money creditPrice) override;
    void play(int roomId, const QList<Slot>& bets) override;
    void doubleUp(int roomId, int big, Money stake) override;

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    Ref<UIButton> btnLeave{this, "leaveGame"};

    offline::MariSlotsFakeAPI m_server;
    FruitMachine m_machine{
        this, *this, FruitSound("SlotsMari", "lobby-all"), {.startsWhereStopped = false, .takesRepeatLocally = true}};
    Purse m_purse;
    Ledger m_ledger;
    int roomIndex = 0;
};
