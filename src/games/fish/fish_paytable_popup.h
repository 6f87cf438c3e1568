// What each kind of fish of the room pays, as the room lists them.
#pragma once

#include "controllers/api/fis.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"
#include "views/common/tables/table.h"

class FishPaytablePopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    FishPaytablePopup();
    // Asks the room for its fish each time.
    void ShowPaytable();
    static QString mulText(const fis::Fish& fish);

private:
    void OnJoinRoomResponse(const FIS1_Response& reply);

    Table<fis::Fish> table;
    FISJoinRoomApi fisJoinRoomApi{this, &FishPaytablePopup::OnJoinRoomResponse};
};
