// A purchase order left with an agent.
#pragma once

#include "controllers/api/dli.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/request_lock.h"
#include "ui/views/ui_pop_up.h"

// The amount, a phone to call back on and a note, for one agent.
class OrderBuyView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUp(const QString& agentId, const QString& agentName);
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnOrderResponse(const MessageResponse& response);

    Ref<Label> lblAgent{this, "orderAgent"};
    Ref<InputField> tbAmount{this, "orderAmount"};
    Ref<InputField> tbPhone{this, "orderPhone"};
    Ref<InputField> tbNote{this, "orderNote"};
    Ref<UIButton> btnAccept{this, "orderBuy"};
    OrderBuyDLApi orderBuyDLApi{this, &OrderBuyView::OnOrderResponse};
    RequestLock lock{this, {&btnAccept}};
    QString dlId;
};
