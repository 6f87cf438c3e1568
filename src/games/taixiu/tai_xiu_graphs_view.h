// The statistics of the latest Tai Xiu rounds in four graphs: their sides in order, the road of runs, the totals,
// and each die, whose lines the player switches on and off. Each showing asks for the rounds anew.
#pragma once

#include "controllers/api/txm.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/taixiu/tai_xiu_graph.h"
#include "games/taixiu/tai_xiu_rules.h"
#include "ui/views/ui_pop_up.h"

class TaiXiuGraphsView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowGraphs();

protected:
    void AwakeView() override;

private:
    void TXMHistoryResponse(const QList<TXMHistory>& history);
    void showDiceLines();

    Ref<Label> txtTitle{this, "graphTitle"};
    Ref<Label> lbTai{this, "bigCount"};
    Ref<Label> lbXiu{this, "smallCount"};
    Ref<TaiXiuGraph> graphTotal{this, "sequence"};
    Ref<TaiXiuGraph> graphTotalBigSmall{this, "road"};
    Ref<TaiXiuGraph> graphTotalPoint{this, "totals"};
    Refs<TaiXiuGraph> graphDices{this, "dieLine"};
    Refs<Toggle> lstCheckbox{this, "dieToggle"};
    Ref<> objLoading{this, "graphLoading"};
    TXMHistoryApi txmHistoryApi{this, &TaiXiuGraphsView::TXMHistoryResponse};
    QList<TaiXiuGraphs::Round> m_rounds;
};
