/*
 * Routes the player from the shop to card top-up, cash-out, agents or the web shop. Activation
 * decides which ways out and which discount are visible; a tap then checks the switches for its
 * channel and announces one that is off. Entry with a card goes through ShowPageShop, which
 * requires a logged-in user before it shows the card tab and hands the card to the form found
 * inside the page.
 */
#include "views/lobby/cash/shop_page.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/tracking_events.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "views/lobby/cash/cash_in_card_view.h"
#include "views/lobby/cash/cash_out_page.h"

#include <QUrl>

namespace {

// Whether the player's switches leave a channel open; one that is off says so when it is tapped.
bool isOpen(bool open)
{
    // Returns its argument unchanged, so a caller can announce and decide in a single condition.
    if (!open)
        DialogManager::announce(LanguageManager::LoadKey("SHOP_CHANNEL_OFF"));
    return open;
}

std::optional<ActiveConfig> playerFlags()
{
    // These are the switches on the user's own record, distinct from the server-wide ActiveConfig.
    // Nobody logged in and a user without switches both give an empty result, which the callers
    // treat as off.
    const std::optional<User>& user = loggedInUser();
    return user ? user->activeConfig : std::nullopt;
}

} // namespace

QString ShopPage::shopLink(const QString& pattern, const QString& userId, const QString& sessionId)
{
    // Encoding also protects the second replacement: a user id containing "{1}" becomes "%7B1%7D"
    // and is not taken for the placeholder. With "u={0}&s={1}", the values "a b" and "x/y" give
    // "u=a%20b&s=x%2Fy".
    const auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return QString(pattern).replace("{0}", encoded(userId)).replace("{1}", encoded(sessionId));
}

void ShopPage::AwakeView()
{
    btnNap->onClick.add(this, &ShopPage::OnBtnNapClicked);
    btnTieu->onClick.add(this, &ShopPage::OnBtnTieuClicked);
    btnDL->onClick.add(this, &ShopPage::OnBtnDLClicked);
    btnWeb->onClick.add(this, &ShopPage::OnBtnWebClicked);
    dontShowToday->onValueChanged.add(this, [](bool on) { clientConfigs().DontShowCashInHelp = on; });
}

void ShopPage::onActivated()
{
    WalletTabs::onActivated();
    // A way out is offered only if its screen exists in this build of the hub.
    btnTieu->setVisible(Screens::has(ScreenName::cashOutCard));
    btnDL->setVisible(Screens::has(ScreenName::agents));
    const std::optional<User>& user = loggedInUser();
    objDiscount->setVisible(user && user->discount > 0);
    if (user && user->discount > 0)
        discountValue->setText("+" + QString::number(user->discount) + "%");
    // The help opens at every activation until the player turns it off; the toggle writes that
    // setting directly.
    if (!clientConfigs().DontShowCashInHelp)
        CashinPopUp->ShowDialog();
}

void ShopPage::ShowPageShop(std::optional<Gift> card)
{
    // Comes before the tracking and the tab, so a visit that ends at the login is not counted as
    // an opened shop.
    if (!loggedInUser()) {
        Screens::open(ScreenName::login);
        return;
    }
    TrackingEvents::Instance().Track("Open Shop", true);
    ShowTab(cardTab);
    if (!card)
        return;
    // The form is looked up by name at each call, so renaming "cardForm" in the layout ends in the
    // logged error.
    if (auto* form = findItem<CashInCardView>(this, "cardForm"))
        form->CashinToEmail(*card);
    else
        LogManager::LogError("Exception: the shop has no card form");
}

void ShopPage::ShowPageCashInCard(const Gift& card)
{
    // Called without the card on purpose of the flow: passing it would run CashinToEmail, whereas
    // SetCard below just fills the form.
    ShowPageShop();
    if (auto* form = findItem<CashInCardView>(this, "cardForm"))
        form->SetCard(card);
}

void ShopPage::OnBtnNapClicked()
{
    const std::optional<ActiveConfig> config = playerFlags();
    // The user is tested first, so without one the tap does nothing and announces nothing.
    // Otherwise none_iap must be on together with cashin_card or iap; one of those two is enough.
    if (!loggedInUser() || !isOpen(config && config->none_iap && (config->cashin_card || config->iap)))
        return;
    ShowTab(cardTab);
}

void ShopPage::OnBtnTieuClicked()
{
    Screens::open(ScreenName::cashOutCard);
    // The page is fetched after the open call, since it may not have been made before; a null
    // result leaves the shop's content alone.
    if (auto* page = Screens::made<CashOutPage>())
        ShowOtherPage(page);
}

void ShopPage::OnBtnDLClicked()
{
    const std::optional<ActiveConfig> config = playerFlags();
    // Needs both levels: none_iap from the player's switches and shop from the server's. Without a
    // user the first is missing, so the channel counts as off.
    if (isOpen(config && config->none_iap && serverConfigs().ActiveConfig.shop))
        Screens::open(ScreenName::agents);
}

void ShopPage::OnBtnWebClicked()
{
    const std::optional<User>& user = loggedInUser();
    const QString pattern = serverConfigs().ActiveConfig.shop_link;
    // A missing user and a missing link get the same notice, and the user is dereferenced below
    // only after this test.
    if (!user || pattern.isEmpty())
        return DialogManager::announce(LanguageManager::LoadKey("SHOP_WEB_NONE"));
    OpenUrlStatic::ApplicationOpenURL(shopLink(pattern, user->userId, user->sessionId));
}
