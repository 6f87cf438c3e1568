/*
 * Turns an amount into a call of buy or exchange, whichever tab is on. The preset and all buttons
 * only fill the field; the confirm button checks it against the balance and makes the call. The
 * two callbacks and the buy-in state come from outside, and each is tested for null before use.
 * Show stores the two flags, a purchase hands them on unchanged, and Hide clears them.
 */
#include "games/fish/fish_shop_popup.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

// With nobody logged in both balances count as 0.
Money balanceOf(bool buying)
{
    const std::optional<User>& user = loggedInUser();
    return !user ? 0 : buying ? user->money() : user->xu();
}

} // namespace

void FishShopPopup::AwakeView()
{
    UIPopUp::AwakeView();
    enableFrames();
    for (int i = 0; i < presetButtons.size(); ++i) {
        // A button beyond the four presets gets 0, which ClickBuyMoney ignores.
        const Money amount = presets.value(i);
        presetButtons[i]->setText(StringClass::FormatMoney(amount));
        presetButtons[i]->onClick.add(this, [this, amount] { ClickBuyMoney(amount); });
    }
    btnAll->onClick.add(this, &FishShopPopup::ClickBuyAllMoney);
    btnConfirm->onClick.add(this, &FishShopPopup::ClickBuyMoneyCustom);
    btnShopClose->onClick.add(this, &FishShopPopup::Hide);
    tabBuy->onValueChanged.add(this, [this](bool on) {
        if (on)
            selectTab(true);
    });
    tabExchange->onValueChanged.add(this, [this](bool on) {
        if (on)
            selectTab(false);
    });
    autoCashInToggle->onValueChanged.add(this, [this](bool on) {
        if (buyIn)
            buyIn->isOn = on;
    });
}

void FishShopPopup::onFrame(double)
{
    xuLabel->setText(StringClass::FormatFormMoney(balanceOf(false)));
}

void FishShopPopup::Show(bool playNormal, bool hide)
{
    // Read again at each opening, since onShort may have switched it off when the money ran out.
    autoCashInToggle->setOn(buyIn && buyIn->isOn);
    thenPlayNormal = playNormal;
    thenHide = hide;
    // An exchange tab left on from the last opening stays on, unless hide is set, which forces
    // buying.
    if (hide || !tabExchange->isOn())
        tabBuy->setOn(true);
    // When the exchange tab stays on, no toggle is set here, so the hint and the switch are
    // brought in line directly.
    selectTab(tabBuy->isOn());
    ShowDialog();
}

void FishShopPopup::Hide()
{
    thenPlayNormal = false;
    thenHide = false;
    HideDialog();
}

void FishShopPopup::selectTab(bool buying)
{
    autoCashInToggle->setVisible(buying);
    hint->setText(buying
                      ? LanguageManager::LoadKey("FISH_SHOP_BUY_HINT", "1 fish coin for 1 of the main currency")
                      : LanguageManager::LoadKey("FISH_SHOP_EXCHANGE_HINT", "1 of the main currency for 1 fish coin"));
}

void FishShopPopup::ClickBuyMoney(Money amount)
{
    // Plain digits, as the confirm step parses the field and would refuse separators such as
    // 50.000.
    if (amount != 0)
        inputField->setText(QString::number(amount));
}

void FishShopPopup::ClickBuyAllMoney()
{
    if (const Money balance = balanceOf(isBuyTab()); balance != 0)
        inputField->setText(QString::number(balance));
}

void FishShopPopup::ClickBuyMoneyCustom()
{
    const QString text = inputField->text().trimmed();
    const QString enterNumber = LanguageManager::LoadKey("FISH_ENTER_NUMBER", "Please enter number");
    if (text.isEmpty())
        return DialogManager::announce(enterNumber);
    // Emptied before the checks below, so a refused amount has to be entered again.
    inputField->setText("");
    bool isNumber = false;
    // Letters, separators or a number past 64 bits leave isNumber false.
    const Money amount = text.toLongLong(&isNumber);
    if (!isNumber)
        return DialogManager::announce(enterNumber);
    if (isBuyTab()) {
        if (balanceOf(true) < amount)
            return DialogManager::announce(LanguageManager::LoadKey("FISH_NOT_ENOUGH", "Not enough ") +
                                           serverConfigs().Gold);
        // Only a positive amount is kept for the automatic buy-in: it is what it will send.
        if (buyIn && amount > 0)
            buyIn->lastCashIn = amount;
        if (buy)
            buy(amount, thenPlayNormal, thenHide);
    } else {
        if (balanceOf(false) < amount)
            return DialogManager::announce(LanguageManager::LoadKey("FISH_NOT_ENOUGH_COIN", "Not enough coin"));
        if (exchange)
            exchange(amount);
    }
}
