// The shop: the player's balances, the ways to top up as tabs, and the ways out to cashing out, agents and the web
// shop. Its first tab holds the card form.
#pragma once

#include "engine/widgets/label.h"
#include "network/mis.h"
#include "ui/views/ui_pop_up.h"
#include "views/lobby/cash/wallet_tabs.h"

class ShopPage : public WalletTabs {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto cardTab = "Card";
    static constexpr auto agentsTab = "Agents";
    static constexpr auto storeTab = "Store";

    // Also without a user: the page then opens the login instead.
    void ShowPageShop(std::optional<Gift> card = {});
    // Fills the card form with the card and leaves it to the player to send.
    void ShowPageCashInCard(const Gift& card);

    void OnBtnNapClicked();
    void OnBtnTieuClicked();
    void OnBtnDLClicked();
    void OnBtnWebClicked();

    // The web shop's address for the player, its values percent-encoded.
    static QString shopLink(const QString& pattern, const QString& userId, const QString& sessionId);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    Ref<> objDiscount{this, "shopDiscount"};
    Ref<Label> discountValue{this, "shopDiscountValue"};
    Ref<UIButton> btnNap{this, "shopTopUp"};
    Ref<UIButton> btnTieu{this, "shopCashOut"};
    Ref<UIButton> btnDL{this, "shopAgents"};
    Ref<UIButton> btnWeb{this, "shopWeb"};
    Ref<UIPopUp> CashinPopUp{this, "cashInHelp"};
    Ref<Toggle> dontShowToday{this, "cashInHelpDontShow"};
};
