// The popup of every web history and ranking: a title, a tab for each list of its board, and the table.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/web_table.h"

struct WebBoard {
    QString title;
    GameKey game;
    QList<WebList> lists; // a single one has no tab
};

class WebListPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // Opens the popup if need be, and loads the first page of that tab; an index without a tab means the first.
    void ShowBoard(WebBoard board, int tab = 0);

protected:
    void AwakeView() override;

private:
    void ChangeTab(int index);

    Ref<Label> title{this, "title"};
    Refs<Toggle> tabs{this, "tab"};
    Ref<WebTable> webTable{this, "webTable"};
    WebBoard m_board;
};
