// Tai Xiu's two rankings in one popup: the top players of the game, and the players who won its jackpot.
#pragma once

#include "controllers/api/jps.h"
#include "controllers/api/top.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

class TaiXiuTopView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { players, jackpots };

    TaiXiuTopView();

    // Each showing asks anew.
    void ShowTab(int tab);

protected:
    void AwakeView() override;

private:
    Refs<Toggle> tabs{this, "tab"};
    Table<TopTXResponse> topPlayers;
    Table<JPS3_Response> jackpotWinners;
};
