// A page with toggles "tab0", "tab1", ... and one content object "page0", "page1", ... for each.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/views/ui_page.h"

class TabView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    // Also shows the page, as a root page, if it is not showing. An index without a tab does nothing.
    void ShowTab(int index);

protected:
    void onCreated() override;

    Refs<Toggle> tabs{this, "tab"};
    Refs<> objs{this, "page"};
};
