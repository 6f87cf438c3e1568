// A board of web lists shown in place: a tab for each list, and the table. Its layout names the tabs as it likes:
//
//     WebBoardPanel {
//         Row { objectName: "boardTabs"; Tab { objectName: "historyPlay" } Tab { objectName: "historyCash" } }
//         WebTableLayout { ... }
//     }
//
// A tab beyond the board's lists is hidden, and so are all of them for a board of one list.
#pragma once

#include "engine/widgets/toggle.h"
#include "views/common/tables/web_list_popup.h"

class WebBoardPanel : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Keeps the tabs as the layout has them, for a board that is always the same.
    Q_PROPERTY(bool keepsTabTitles MEMBER m_keepsTabTitles)

public:
    // Loads the first page of that tab; an index without a list means the first.
    void showBoard(WebBoard board, int tab = 0);
    // For an owner whose own buttons choose among the lists.
    void setTabsShown(bool isShown) { m_tabsShown = isShown; }
    void ChangeTab(int index);
    int currentTab() const { return m_tab; }

protected:
    void onCreated() override;

private:
    Ref<> tabRow{this, "boardTabs"};
    Ref<WebTable> webTable{this, "webTable"};
    QList<Toggle*> m_tabs;
    WebBoard m_board;
    int m_tab = 0;
    bool m_keepsTabTitles = false;
    bool m_tabsShown = true;
};
