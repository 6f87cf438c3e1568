// The page on which a player picks how much to bring to a table.
#pragma once

#include "core/money.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_page.h"

class SelectBuyInView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    // The callback gets the index of the chosen amount. Amounts for which the page has no place are not offered.
    void ShowBuyIn(int moneyType, const QList<Money>& amounts, OwnedCallback<int> callback);

protected:
    void AwakeView() override;

private:
    Refs<Toggle> lstTextBuyIn{this, "buyIn"};
    Ref<UIButton> btnAccept{this, "accept"};

    OwnedCallback<int> selectedCallback;
    int buyIn = 0;
};
