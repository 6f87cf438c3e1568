// The bar along the top of the tabbed lobby. It holds the player's bar or the visitor's login form.
#pragma once

#include "views/lobby/tabbed/top_logged_view.h"

class TopPanelView : public SlidingBar {
    Q_OBJECT
    QML_ELEMENT

public:
    TopPanelView();

    void Show(Action callback) override;
    // Slides out, and in again with the bar that fits the login state.
    void UpdateHasUser();

    Ref<TopLoggedView> topLoggedView{this, "topLogged"};

private:
    Ref<> topNotLoggedView{this, "topNotLogged"};
};
