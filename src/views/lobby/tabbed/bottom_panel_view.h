// The bar along the bottom of the tabbed lobby: the player, a button for each page, and the exchange menu.
#pragma once

#include "engine/widgets/label.h"
#include "hub/content_pages.h"
#include "views/lobby/tabbed/bar_menu.h"
#include "views/lobby/tabbed/sliding_bar.h"

// Reports page taps but does not switch pages itself: the owner listens to onPageClicked and calls
// markPage when it shows a page, so a refused tap leaves the old button lit.
class BottomPanelView : public SlidingBar {
    Q_OBJECT
    QML_ELEMENT

public:
    BottomPanelView();

    // Lights the button of that page.
    void markPage(LobbyPage page);
    // Can be called at any time, as closing a closed menu does nothing.
    void HidePanel() { exchangePanel->close(); }
    // Also refreshes the cash-in caption and the discount, so call it after the user changes.
    void ShowPlayerInfo(bool isShow);

    Event<LobbyPage> onPageClicked;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void bindPage(UIButton* button, LobbyPage page);
    void OnBtnExchangeClicked();
    void UpdateDiscount();

    Ref<> playerInfoPanel{this, "playerInfo"};
    Ref<UIButton> btnProfile{this, "openProfile"};
    Ref<UIButton> btnHome{this, "openHome"};
    Ref<UIButton> btnRooms{this, "openRooms"};
    Ref<UIButton> btnEvent{this, "openMissions"};
    Ref<UIButton> btnWheel{this, "openWheel"};
    Ref<UIButton> btnRanking{this, "openRanking"};
    Ref<UIButton> btnCashIn{this, "openShop"};
    Ref<Label> objDiscount{this, "discountBadge"};

    Ref<UIButton> btnExchange{this, "openExchange"};
    Ref<BarMenu> exchangePanel{this, "exchangeMenu"};
    Ref<UIButton> btnExchangeCards{this, "openCardExchange"};
    Ref<UIButton> btnCashOut{this, "openCashOut"};
    Ref<UIButton> btnVault{this, "openVault"};
    Ref<UIButton> btnAgents{this, "openAgents"};

    // Filled by bindPage and read by markPage; the pointers refer to the buttons bound above.
    std::map<LobbyPage, UIButton*> m_pageButtons;
};
