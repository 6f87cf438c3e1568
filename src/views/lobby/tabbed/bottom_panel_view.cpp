/*
 * Connects the bottom bar's buttons: page buttons fire an event for the owner, while screen
 * buttons are bound straight to their screens. Buttons for pages that cannot be opened are hidden.
 * The cash-in caption and the discount badge follow the user's data, refreshed on activation and
 * whenever UserMerged is broadcast.
 */
#include "views/lobby/tabbed/bottom_panel_view.h"

#include "config/client_configs.h"
#include "core/broadcast_manager.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"
#include "views/common/cash_in_view.h"
#include "views/lobby/tabbed/page_switcher.h"

namespace {
constexpr double hiddenY = -146.5;
// The one discount shown as a number; the others get a general text.
constexpr int namedDiscount = 10;
} // namespace

BottomPanelView::BottomPanelView() : SlidingBar(hiddenY) {}

void BottomPanelView::AwakeView()
{
    bindPage(btnHome, LobbyPage::Home);
    bindPage(btnRooms, LobbyPage::Rooms);
    bindPage(btnEvent, LobbyPage::Missions);
    bindPage(btnRanking, LobbyPage::Ranking);
    bindPage(btnWheel, LobbyPage::Wheel);
    bindPage(btnCashIn, LobbyPage::CashIn);
    bindPage(btnExchangeCards, LobbyPage::Exchange);
    btnProfile->onClick.add(this, &TopManager::ShowUserInfo);

    Screens::bind(btnCashOut, ScreenName::cashOut);
    Screens::bind(btnVault, ScreenName::vault);
    Screens::bind(btnAgents, ScreenName::agents);
    btnExchange->onClick.add(this, &BottomPanelView::OnBtnExchangeClicked);
    // The menu's button stays as long as at least one of its four destinations exists.
    btnExchange->setVisible(PageSwitcher::canOpen(LobbyPage::Exchange) || Screens::has(ScreenName::cashOut) ||
                            Screens::has(ScreenName::vault) || Screens::has(ScreenName::agents));

    BroadcastManager<UserMerged>::BroadcastRegister(this, [this](const UserMerged&) {
        btnCashIn->setText(CashInView::cashInText());
        UpdateDiscount();
    });
}

void BottomPanelView::onActivated()
{
    SlidingBar::onActivated();
    ShowPlayerInfo(clientConfigs().User.has_value());
}

// Records the button for markPage, reports its taps with the page, and hides it if the page cannot
// be opened.
void BottomPanelView::bindPage(UIButton* button, LobbyPage page)
{
    m_pageButtons[page] = button;
    button->onClick.add(this, [this, page] { onPageClicked.fire(page); });
    button->setVisible(PageSwitcher::canOpen(page));
}

// Sets the property on every recorded button, so the previous one goes dark. A page without a
// button here, such as Mail, leaves none lit.
void BottomPanelView::markPage(LobbyPage page)
{
    for (const auto& [buttonPage, button] : m_pageButtons)
        button->setProperty("selected", buttonPage == page);
}

// A guest gets the login instead of the menu, provided that the active scene is a lobby.
void BottomPanelView::OnBtnExchangeClicked()
{
    if (clientConfigs().User)
        exchangePanel->toggle();
    else if (auto* lobby = SceneManager::active<Lobby>())
        lobby->showLogin();
}

void BottomPanelView::ShowPlayerInfo(bool isShow)
{
    playerInfoPanel->setVisible(isShow);
    btnCashIn->setText(CashInView::cashInText());
    UpdateDiscount();
}

// Without a user the discount counts as 0 and the badge is hidden. A discount of 10 reads "10%",
// while 25 shows the TABBED_DISCOUNT text.
void BottomPanelView::UpdateDiscount()
{
    const int discount = clientConfigs().User ? clientConfigs().User->discount : 0;
    objDiscount->setVisible(discount > 0);
    objDiscount->setText(discount == namedDiscount ? QString("%1%").arg(discount)
                                                   : LanguageManager::LoadKey("TABBED_DISCOUNT"));
}
