// A table that fetches its rows from the statistics web API, page by page if the list has pages.
#pragma once

#include "hub/games.h"
#include "views/common/tables/data_table.h"
#include "views/common/tables/pager.h"
#include "views/common/tables/web_list.h"

// A fetch ends when the table goes inactive, and is dropped when another replaces it.
class WebTable : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Goes to the list's first page without fetching it.
    void setList(WebList list, GameKey game = {});
    // Fetches the current page.
    void reload();

protected:
    void onCreated() override;

private:
    Routine RequestHistory();

    Ref<DataTable> table{this, "table"};
    Ref<Pager> pager{this, "pager"};
    WebList m_list;
    GameKey m_game;
    RoutineHandle m_request;
};
