/*
 * Runs the VIP page around one stored reply, data. Each opening and each answered exchange asks
 * for a new status, from which OnVipPointResponse fills the labels, level icons and rate rows. The
 * exchange panel works out its preview from the same reply and sends only the number of points.
 * The loading indicator goes up with each request and doubles as the lock against a second
 * exchange.
 */
#include "views/lobby/vip/vip_view.h"

#include "core/broadcast.h"
#include "core/log_manager.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/vip/vip_exchange.h"

void VipView::AwakeView()
{
    txtVPExchange->onValueChanged.add(this, &VipView::OntxtVIPPointExchangeEdited);
    txtVPExchange->onSubmit.add(this, &VipView::OnBtnExchangeClicked);
    btnExchange->onClick.add(this, &VipView::OnBtnExchangeClicked);
    btnShowExchange->onClick.add(this, &VipView::OnShowExchangePanel);
    btnCloseExchange->onClick.add(this, [this] { objExchange->setVisible(false); });
    btnShowPolicy->onClick.add(this, [this] { ShowChinhSach(true); });
    btnClosePolicy->onClick.add(this, [this] { ShowChinhSach(false); });
}

void VipView::onActivated()
{
    UIPopUp::onActivated();
    requestStatus();
}

void VipView::requestStatus()
{
    DialogManager::ShowLoading(true);
    getVipPointApi.sendRequest();
}

void VipView::OnVipPointResponse(const VPP0_Response& response)
{
    DialogManager::ShowLoading(false);
    data = response;
    lblCurrentVipLevel->setText("VIP " + QString::number(data.currentVip));
    lblVipPointToNextLevel->setText(QString::number(data.pointToNextLvl));
    lblTotalVipPoint->setText(QString::number(data.totalVipPoint));
    for (Label* label : {lblCurrentVipPoint.get(), lblTotalVPExchange.get(), lblVPLeft.get()})
        label->setText(QString::number(data.vipPoint));
    LogManager::LogNormal(formatText("Update Vip Response: {0}, Vip Point: {1}", data.currentVip, data.vipPoint));

    // The shared record is changed before the broadcast, so that listeners such as the lobby's VIP
    // label read the new points.
    if (std::optional<User>& user = loggedInUser()) {
        user->vip = data.currentVip;
        user->vipPoint = data.vipPoint;
    }
    Broadcast::UpdateUserInfo();

    // Icon 0 stands for level 1. At level 3, icons 0 and 1 are full, icon 2 is selected and later
    // ones are neither.
    for (int i = 0; i < lstVipIcon.size(); ++i)
        lstVipIcon[i]->SetData(i + 1 == data.currentVip, i + 1 < data.currentVip); // passed levels are full
    // Entry 0 is passed over, so row 0 shows info[1]; four entries fill at most three rows.
    for (int i = 0; i < lstRateView.size() && i + 1 < data.info.size(); ++i)
        lstRateView[i]->SetData(data.info[i + 1]);
}

void VipView::OnShowExchangePanel()
{
    txtVPExchange->setText({});
    // Called directly, so the preview is reset whether or not setText reports a change.
    OntxtVIPPointExchangeEdited({});
    objExchange->setVisible(true);
}

void VipView::OntxtVIPPointExchangeEdited(const QString& text)
{
    const int points = VipExchange::pointsOf(text).value_or(0);
    if (points <= 0 || points > data.vipPoint) {
        lblMoneyGetExchange->setText("0");
        lblVPLeft->setText(QString::number(data.vipPoint));
        return;
    }
    // "007" is rewritten as "7". The comparison also stops a loop if setText calls this handler
    // again.
    if (const QString asRead = QString::number(points); asRead != text)
        txtVPExchange->setText(asRead);
    lblMoneyGetExchange->setText(StringClass::FormatFormMoney(VipExchange::moneyFor(data, points)));
    lblVPLeft->setText(QString::number(data.vipPoint - points));
}

void VipView::OnBtnExchangeClicked()
{
    // The Enter key gets past the loading indicator, which stops taps.
    if (DialogManager::isLoading())
        return;
    if (txtVPExchange->text().isEmpty())
        return DialogManager::announce(LanguageManager::LoadKey("VIP_ERROR_EMPTY_FEILD_POINT"));
    const int points = VipExchange::pointsOf(txtVPExchange->text()).value_or(0);
    if (points <= 0)
        return;
    if (points > data.vipPoint)
        return DialogManager::announce(LanguageManager::LoadKey("VIP_ERROR_EXCEED"));
    DialogManager::ShowLoading(true); // and the points are not sent twice
    vipPointExchangeApi.sendRequest(points);
}

// The points in data date from before the exchange, so the status is asked for again.
void VipView::OnExchangeResponse(const MessageResponse& response)
{
    DialogManager::announce(response.message);
    objExchange->setVisible(false);
    requestStatus();
}

void registerVipScreen()
{
    Screens::add<VipView>(ScreenName::vip, [](VipView& view, const std::any&) {
        if (loggedInUser())
            view.ShowDialog();
    });
}
