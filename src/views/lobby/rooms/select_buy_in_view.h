// The page on which a player picks how much to bring to a table.
#pragma once

#include "core/money.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_page.h"

struct BuyInOffer {
    int moneyType = MoneyType::Main;
    QList<Money> amounts;
    OwnedCallback<int> onSelected; // gets the index of the chosen amount
};

class SelectBuyInView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    // Amounts for which the page has no place are not offered.
    void ShowBuyIn(const BuyInOffer& offer);

protected:
    void AwakeView() override;

private:
    Refs<Toggle> lstTextBuyIn{this, "buyIn"};
    Ref<> lblEmpty{this, "noBuyIns"};
    Ref<UIButton> btnAccept{this, "accept"};

    OwnedCallback<int> selectedCallback;
    int buyIn = 0;
};
