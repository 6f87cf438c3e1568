// The VIP page: the player's level and points, the levels and their rates, and the exchange of points for money.
#pragma once

#include "controllers/api/vpp.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/views/ui_pop_up.h"
#include "views/lobby/vip/vip_icon_view.h"
#include "views/lobby/vip/vip_rate_view.h"

class VipView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowChinhSach(bool isShow) { objChinhSach->setVisible(isShow); }
    // Clears the field and the preview first, so an amount typed earlier is not still there to be
    // sent.
    void OnShowExchangePanel();

protected:
    void AwakeView() override;
    // Stands in for the base's step: each opening asks for the status again.
    void onActivated() override;

private:
    void requestStatus();
    void OnVipPointResponse(const VPP0_Response& response);
    // Works out the preview only; nothing is sent from here.
    void OntxtVIPPointExchangeEdited(const QString& text);
    // Bound to the button and to the field's submit, so it checks the amount itself and does not
    // count on the preview.
    void OnBtnExchangeClicked();
    void OnExchangeResponse(const MessageResponse& response);

    Refs<VipIconView> lstVipIcon{this, "vipIcon"};
    Ref<> objChinhSach{this, "vipPolicy"};
    Ref<Label> lblCurrentVipLevel{this, "vipLevel"};
    Ref<Label> lblVipPointToNextLevel{this, "vipPointToNextLevel"};
    Ref<Label> lblTotalVipPoint{this, "vipTotalPoint"};
    // A reply sets this, lblTotalVPExchange and lblVPLeft to the same points; only lblVPLeft then
    // follows the typing.
    Ref<Label> lblCurrentVipPoint{this, "vipCurrentPoint"};
    Refs<VipRateView> lstRateView{this, "vipRateRow"};
    Ref<> objExchange{this, "vipExchange"};
    Ref<InputField> txtVPExchange{this, "vipExchangePoints"};
    Ref<Label> lblTotalVPExchange{this, "vipExchangeAvailable"};
    Ref<Label> lblMoneyGetExchange{this, "vipExchangeMoney"};
    Ref<Label> lblVPLeft{this, "vipExchangeLeft"};
    Ref<UIButton> btnShowExchange{this, "openVipExchange"};
    Ref<UIButton> btnExchange{this, "vipExchangeSend"};
    Ref<UIButton> btnCloseExchange{this, "closeVipExchange"};
    Ref<UIButton> btnShowPolicy{this, "openVipPolicy"};
    Ref<UIButton> btnClosePolicy{this, "closeVipPolicy"};

    GetVipPointApi getVipPointApi{this, &VipView::OnVipPointResponse};
    VipPointExchangeApi vipPointExchangeApi{this, &VipView::OnExchangeResponse};
    // The last status received, still default before the first reply. The preview and the check on
    // sending both take their limit from it, so they agree.
    VPP0_Response data;
};

// Has to run before anything opens ScreenName::vip.
void registerVipScreen();
