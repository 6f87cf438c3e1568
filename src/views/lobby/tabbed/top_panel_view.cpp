#include "views/lobby/tabbed/top_panel_view.h"

#include "config/client_configs.h"

namespace {
constexpr double hiddenY = 130;
} // namespace

TopPanelView::TopPanelView() : SlidingBar(hiddenY) {}

void TopPanelView::Show(Action callback)
{
    const bool hasUser = clientConfigs().User.has_value();
    topLoggedView->setVisible(hasUser);
    topNotLoggedView->setVisible(!hasUser);
    SlidingBar::Show(std::move(callback));
}

void TopPanelView::UpdateHasUser()
{
    // A reconnect must not wipe what a visitor is typing.
    if (clientConfigs().User || !topNotLoggedView->isVisible())
        Hide([this] { Show({}); });
}
