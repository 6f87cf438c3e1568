// The fish-coin shop: fish coins bought with the main currency, or exchanged back, and the switch of the automatic
// buy-in. It sends nothing itself: the room buys and exchanges.
#pragma once

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/fish/fish_rules.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"

class FishShopPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QList<Money> presets{10'000, 50'000, 100'000, 500'000};

    // The room's: buy with the flags, exchange.
    std::function<void(Money, bool, bool)> buy;
    std::function<void(Money)> exchange;
    fish::AutoBuyIn* buyIn = nullptr;

    void Show(bool thenPlayNormal, bool thenHide);
    void Hide();
    bool isBuyTab() const { return tabBuy->isOn(); }

    bool thenPlayNormal = false;
    bool thenHide = false;

protected:
    void AwakeView() override;
    void onFrame(double) override;

private:
    void ClickBuyMoney(Money amount);
    void ClickBuyAllMoney();
    void ClickBuyMoneyCustom();
    void selectTab(bool buying);

    Ref<Label> xuLabel{this, "shopXu"};
    Ref<InputField> inputField{this, "shopAmount"};
    Ref<Toggle> tabBuy{this, "shopBuyTab"};
    Ref<Toggle> tabExchange{this, "shopExchangeTab"};
    Ref<Toggle> autoCashInToggle{this, "shopAutoBuy"};
    Ref<UIButton> btnAll{this, "shopAll"};
    Ref<UIButton> btnConfirm{this, "shopConfirm"};
    Ref<UIButton> btnShopClose{this, "shopClose"};
    Refs<UIButton> presetButtons{this, "shopPreset"};
    Ref<Label> hint{this, "shopHint"};
};
