// The offline demo's slot hall. It says what the demo is and why it opened, keeps a coin purse across restarts, opens
// three fruit machines, the higher two once the purse holds enough, and earns coins by a rewarded video or buys them
// as store packs where the device has them. It sends nothing to the game server.
#pragma once

#include "engine/widgets/label.h"
#include "games/slots/offline/mari_slots.h"
#include "platform/ads.h"
#include "platform/store.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class LobbyAllView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const std::array<Money, 3> MoneyBet{100, 200, 500};
    // Machine i from 1 on opens at MoneyTarget[i - 1] coins.
    static inline const std::array<Money, 2> MoneyTarget{5000, 20000};
    static inline const QString videoPlacement = "rewardedVideo";

    static QPointer<LobbyAllView> Instance;

    Money money() const { return Money_; }
    // Every gain and loss of the purse comes here, and is stored at once.
    void UpdateMoney(Money increase);
    void setMoney(Money coins);

    void OnSlotGameClicked(int index);
    void OnBtnVideoAdsClicked();
    void OnBtnIAPClicked(int index);
    void OnBtnCloseClicked();

protected:
    void AwakeView() override;
    void onDestroyed() override;

private:
    void refresh();
    void fillShop();
    void initStore();
    void BuyProductID(const QString& productId);
    void ProcessPurchase(const Store::Purchase& purchase);
    void HandleVideoAdsShowResult(Ads::Result result);
    static void message(const QString& text);
    Routine runClock();

    Ref<Label> lblReason{this, "demoReason"};
    Ref<Label> txtMoney{this, "hallPurse"};
    Ref<Label> txtSlotMoney{this, "fruitBalance"};
    Ref<Label> txtTimePlay{this, "hallClock"};
    Refs<UIButton> lstMachineButtons{this, "machine"};
    Refs<> lstMachine{this, "machineLock"};
    Refs<Label> lstMachinePrice{this, "machinePrice"};
    Ref<MariSlots> mariSlot{this, "mariSlot"};
    Ref<UIButton> btnQuit{this, "quit"};
    Ref<UIButton> btnFish{this, "hallFish"}; // the fish game's practice, which needs no server
    Ref<> panelShop{this, "hallShop"};
    Ref<UIButton> btnCloseShop{this, "closeShop"};
    Ref<UIButton> btnVideo{this, "watchVideo"};
    Ref<Label> videoGold{this, "videoGold"};
    Ref<Label> txtVideoMark{this, "shopVideoGold"};
    Refs<UIButton> lstIAP{this, "pack"};
    Refs<Label> lstIAPGold{this, "packGold"};
    Refs<Label> lstIAPPrice{this, "packPrice"};

    Money Money_ = 0;
};

void registerDemoHall();
