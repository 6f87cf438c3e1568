// The Xoc Dia history: the player's own rounds, and the rounds that they ran as the dealer, of the current game and
// money type. Each tab keeps its own rounds.
#pragma once

#include "controllers/api/his.h"
#include "engine/widgets/toggle.h"
#include "ui/lists/content_management.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/history/xoc_dia_history_item_view.h"

class XocDiaHistoryView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    using Rounds = ScrollableView<HIS0_Response, XocDiaHistoryItemView>;
    void showTab(bool isDealer);
    void request(Rounds& list, auto& api);

    Ref<Toggle> tgTabHistory{this, "xocDiaPlays"};
    Ref<Toggle> tgTabMasterHistory{this, "xocDiaDealer"};
    Rounds playRounds{this, "playRounds"};
    Rounds dealerRounds{this, "dealerRounds"};
    HistoryApi historyApi{this};
    MasterHistoryApi masterHistoryApi{this};
};
