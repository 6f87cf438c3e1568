/*
 * Fills the toggles from an offer and reports the chosen amount by its index. The click handlers
 * are attached once and read the current members, so a new offer only has to replace those.
 */
#include "views/lobby/rooms/select_buy_in_view.h"

#include "core/string_class.h"

void SelectBuyInView::AwakeView()
{
    for (int i = 0; i < lstTextBuyIn.size(); ++i)
        lstTextBuyIn[i]->onClick.add(this, [this, i] { buyIn = i; });
    btnAccept->onClick.add(this, [this] { selectedCallback(buyIn); });
}

void SelectBuyInView::ShowBuyIn(const BuyInOffer& offer)
{
    const auto& [moneyType, amounts, onSelected] = offer;
    selectedCallback = onSelected;
    for (int i = 0; i < lstTextBuyIn.size(); ++i) {
        lstTextBuyIn[i]->setVisible(i < amounts.size());
        // Past the end value() gives a default amount, so hidden toggles need no separate branch.
        lstTextBuyIn[i]->setText(StringClass::FormatFormMoney(amounts.value(i)));
        lstTextBuyIn[i]->setProperty("icon", moneyType == MoneyType::Main ? "builtin/coin" : "builtin/gem");
    }
    // Accepting without a click must report the first amount, not the choice left from an earlier
    // offer.
    buyIn = 0;
    lstTextBuyIn[buyIn]->setOn(true);
    btnAccept->setInteractable(!amounts.isEmpty());
    lblEmpty->setVisible(amounts.isEmpty());
    ShowPage();
}
