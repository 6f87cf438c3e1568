// The agents that the server offers, by region, and the purchase order that a player leaves with one of them.
#pragma once

#include "controllers/api/dli.h"
#include "ui/lists/content_management.h"
#include "views/lobby/cash/dl_item_view.h"
#include "views/lobby/cash/order_buy_view.h"

class DLView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dlType MEMBER dlType)

public:
    void RequestDL(int region);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void JoinClan(const QString& agentId);
    void OnJoinResponse(const DLI1_Response& response);
    void transfer(const QString& agentId, const QString& agentName);

    Refs<UIButton> regions{this, "region"};
    ContentManagement<DLI0_Response, DLItemView> list{this, "agentList"};
    Ref<OrderBuyView> orderBuyView{this, "orderPopup"};
    GetDLApi getDLApi{this};
    JoinClanApi joinClanApi{this, &DLView::OnJoinResponse};
    int dlType = 1;
};
