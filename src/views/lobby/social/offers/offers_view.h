// The offers popup: the new-user quests on tab 0, the special offers on tab 1.
#pragma once

#include "ui/views/tab_button_manager.h"
#include "ui/views/ui_pop_up.h"

class OffersView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowTab(int index)
    {
        ShowDialog();
        tabs->selectTab(std::clamp(index, 0, 1));
    }

private:
    Ref<TabButtonManager> tabs{this, "offerTabs"};
};
