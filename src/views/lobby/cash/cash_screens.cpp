/*
 * Ties each wallet screen name to a page class and to a short opener that gets the page and an
 * optional argument. Several names share one class and differ in the tab or content they choose.
 * The login test sits in the openers, so a caller can open a name without testing first: the
 * account pages then show nothing, while the shop still appears.
 */
#include "views/lobby/cash/cash_screens.h"

#include "hub/content_pages.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "views/lobby/cash/agents_page.h"
#include "views/lobby/cash/card_exchange_page.h"
#include "views/lobby/cash/cash_out_page.h"
#include "views/lobby/cash/change_bank_info_view.h"
#include "views/lobby/cash/exchange_content_view.h"
#include "views/lobby/cash/exchange_page.h"
#include "views/lobby/cash/quick_cash_in.h"
#include "views/lobby/cash/shop_page.h"
#include "views/lobby/cash/sms_views.h"
#include "views/lobby/cash/store_receipts.h"
#include "views/lobby/cash/transfer_to_bank_view.h"
#include "views/lobby/cash/vault_page.h"

void registerCashScreens()
{
    StoreReceipts::followLogins();
    Screens::add<ShopPage>(ScreenName::shop, [](ShopPage& page, const std::any& card) {
        // The pointer form of any_cast gives null for an empty or differently typed argument,
        // where the reference form would throw. An opening without a gift thus reaches the plain
        // shop.
        const Gift* gift = std::any_cast<Gift>(&card);
        page.ShowPageShop(gift ? std::optional(*gift) : std::nullopt);
    });
    Screens::add<ShopPage>(ScreenName::cashIn, [](ShopPage& page, const std::any& card) {
        // A gift goes straight to the card form here, while the shop name above hands the same
        // gift to the shop page.
        if (const Gift* gift = std::any_cast<Gift>(&card))
            page.ShowPageCashInCard(*gift);
        else
            page.ShowPageShop();
    });
    Screens::add<CashOutPage>(ScreenName::cashOut, [](CashOutPage& page, const std::any&) {
        if (loggedInUser())
            page.ShowTab(0);
    });
    Screens::add<CashOutPage>(ScreenName::cashOutCard, [](CashOutPage& page, const std::any&) {
        // Chosen by name, so it holds if the tabs are reordered; the plain cash-out above takes
        // whichever tab is first.
        if (loggedInUser())
            page.ShowTab(CashOutPage::cardTab);
    });
    Screens::add<VaultPage>(ScreenName::vault, [](VaultPage& page, const std::any&) {
        if (loggedInUser())
            page.ShowVault();
    });
    Screens::add<AgentsPage>(ScreenName::agents, [](AgentsPage& page, const std::any&) {
        if (loggedInUser())
            page.ShowTab(0);
    });
    Screens::add<ShopPage>(ScreenName::agentsTab, [](ShopPage& page, const std::any&) {
        // The shop comes first and the tab second, so a player who is not logged in still gets the
        // shop, only without the agents tab.
        page.ShowPageShop();
        if (loggedInUser())
            page.ShowTab(ShopPage::agentsTab);
    });
    // CashOutPage opens this name and then asks Screens for a TransferToBankView, so the class
    // must change in both places together. The same holds for the bank details below.
    Screens::add<TransferToBankView>(ScreenName::bankTransfer, [](TransferToBankView& page, const std::any&) {
        if (loggedInUser())
            page.ShowPage();
    });
    Screens::add<ChangeBankInfoView>(ScreenName::bankInfo, [](ChangeBankInfoView& page, const std::any&) {
        if (loggedInUser())
            page.ShowPage();
    });
    Screens::add<ShopPage>(ScreenName::storeTopUp, [](ShopPage& page, const std::any&) {
        page.ShowPageShop();
        if (loggedInUser())
            page.ShowTab(ShopPage::storeTab);
    });
    // With a package, or the price of one; a price that no package has leaves it closed.
    Screens::add<SmsPopUp>(ScreenName::smsTopUp, [](SmsPopUp& popup, const std::any& argument) {
        if (!loggedInUser())
            return;
        // The package is tried first, and any_cast matches the exact type. An opening with no
        // argument falls back to the price 20'000.
        if (const auto* package = std::any_cast<SmsType>(&argument))
            popup.Init(*package);
        else
            popup.Init(argumentOr<int>(argument, 20'000));
    });
    Screens::add<ExchangePage>(ScreenName::buySilver, [](ExchangePage& page, const std::any&) {
        if (loggedInUser())
            page.ShowTab(0);
    });
    Screens::add<QuickCashIn>(ScreenName::quickCashIn, [](QuickCashIn& popup, const std::any&) {
        if (loggedInUser())
            popup.ShowDialog();
    });
    Screens::add<CardExchangePage>(ScreenName::cardExchange, [](CardExchangePage& page, const std::any&) {
        if (loggedInUser())
            page.ShowPage();
    });
    // Registered as lobby content under a LobbyPage, not as a screen, so it has no screen name and
    // no opener.
    ContentPages::add<ExchangeContentView>(LobbyPage::Exchange);
}
