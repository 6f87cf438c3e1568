// The honour boards of the fish game: jackpot winners, big wins and the event's standings.
#pragma once

#include "controllers/api/fis.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"
#include "views/common/tables/table.h"

class FishHonoursPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    FishHonoursPopup();
    void ShowHonours();
    static QString winLabel(int type);

protected:
    void AwakeView() override;

private:
    Table<FIS6_Response> jackpots;
    Table<FIS7_Response> bigWins;
    Table<FIS8_Response> event;
    Ref<Toggle> tabJackpots{this, "honourJackpots"};
    Ref<Toggle> tabBigWins{this, "honourBigWins"};
    Ref<Toggle> tabEvent{this, "honourEvent"};
};
