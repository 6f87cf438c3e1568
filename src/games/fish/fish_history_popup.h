// The player's own fish history, eight rows a page: kills, and fish coins bought and exchanged.
#pragma once

#include "controllers/api/fis.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"
#include "views/common/tables/table.h"

class FishHistoryPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int pageSize = 8;

    FishHistoryPopup();
    // From the first page each time.
    void ShowHistory();
    static Columns<FIS4_Response> historyColumns();

protected:
    void AwakeView() override;

private:
    void showPage(int page);

    Table<FIS4_Response> table;
    Ref<UIButton> preBtn{this, "historyPrev"};
    Ref<UIButton> nextBtn{this, "historyNext"};
    Ref<Label> pageLabel{this, "historyPage"};
    int index = 0;
};
