#include "views/lobby/cash/asia_weiluy_and_wing_cash_out_view.h"
#include "views/lobby/cash/asia_weiluy_charging_view.h"
#include "views/lobby/cash/balance_deposit_cashin_view.h"
#include "views/lobby/cash/form_error.h"
#include "views/lobby/cash/met_fone_cash_out_view.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/web_view_popup.h"
#include "ui/language_manager.h"
#include "views/common/phone_mask.h"

namespace {

// The common answer of the wallet's forms: a refusal in the error dialog; true when it was accepted.
bool accepted(const CamResponse& response)
{
    DialogManager::ShowLoading(false);
    if (response.code == 0)
        return true;
    DialogManager::ShowPopupDialog(
        {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = response.message});
    return false;
}

void showOutcome(const CamResponse& response)
{
    DialogManager::ShowLoading(false);
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey(response.code == 0 ? "ANNOUNCEMENT_TITLE_SUCCESS"
                                                                                         : "ANNOUNCEMENT_TITLE_ERROR"),
                                    .content = response.message});
}

} // namespace

void CashInPackages::AwakeView()
{
    for (int p = 0; p < rows.size(); ++p)
        rows[p]->onClick.add(this, [this, p] {
            if (p < m_packages.size())
                onBuy.fire(m_packages[p]);
        });
}

void CashInPackages::show(const QList<CamCashIn>& packages)
{
    m_packages = packages.mid(0, rows.size());
    for (int p = 0; p < rows.size(); ++p) {
        const bool shown = p < m_packages.size();
        rows[p]->setVisible(shown);
        if (!shown)
            continue;
        lbPrice[p]->setText(m_packages[p].price);
        lbSalePercent[p]->setText(m_packages[p].saleRate);
        lbNewGold[p]->setText(m_packages[p].coinNew);
        lbOldGold[p]->setText(m_packages[p].coinOld);
    }
}

void AsiaWeiluyChargingView::AwakeView()
{
    lock.guard(camEwalletChhargeApi);
    packages->onBuy.add(this, &AsiaWeiluyChargingView::buy);
}

void AsiaWeiluyChargingView::onActivated()
{
    ViewBase::onActivated();
    packages->show(cashInType == CamPaymentDefs::ASIA_WEILUY ? serverConfigs().AsiaWeiluy : serverConfigs().Wing);
}

void AsiaWeiluyChargingView::buy(const CamCashIn& package)
{
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    LogManager::LogNormal(formatText("RequestAwalletChargeApi: {0} - {1}", cashInType, package.amount));
    camEwalletChhargeApi.sendRequest(cashInType, package.amount);
}

void AsiaWeiluyChargingView::OnCAMResponse(const CAM1_Response& response)
{
    if (accepted(response))
        WebViewPopup::ShowWebView(response.url);
}

void BalanceDepositCashinView::AwakeView()
{
    lock.guard(camGetOTPBalanceApi);
    lock.guard(camBalanceDepositApi);
    packages->onBuy.add(this, &BalanceDepositCashinView::choose);
    btnContinue->onClick.add(this, &BalanceDepositCashinView::BtnClickContinue);
    btnConfirm->onClick.add(this, &BalanceDepositCashinView::BtnClickConfirmChargingBalance);
}

void BalanceDepositCashinView::onActivated()
{
    ViewBase::onActivated();
    showStep(objPackage);
    packages->show(serverConfigs().BalanceDeposit);
}

void BalanceDepositCashinView::showStep(QQuickItem* step)
{
    for (QQuickItem* each : {objPackage.get(), objInputPhone.get(), objInputOTP.get()})
        each->setVisible(each == step);
}

void BalanceDepositCashinView::choose(const CamCashIn& package)
{
    amount = package.amount;
    // A new package is a new deposit.
    sid.clear();
    showStep(objInputPhone);
    for (Label* label : txtAmount.all())
        label->setText(LanguageManager::LoadKey("SHOP_USD") + ": " + StringClass::FormatFormMoney(amount));
    for (Label* label : txtGold.all())
        label->setText(LanguageManager::LoadKey("SHOP_GEM") + ": " + package.coinNew);
    inputPhone->setText({});
    inputOTP->setText({});
}

void BalanceDepositCashinView::BtnClickContinue()
{
    if (amount < 0)
        return showFormError("SHOP_SELECT_PACKAGE");
    if (inputPhone->text().trimmed().isEmpty())
        return showFormError("SHOP_ENTER_PHONE_NUMBER");
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    camGetOTPBalanceApi.sendRequest(inputPhone->text(), amount);
}

void BalanceDepositCashinView::OnCAMOTPResponse(const CAM3_Response& response)
{
    if (!accepted(response))
        return;
    showStep(objInputOTP);
    // The phone that the code was sent to, as it was sent.
    txtPhone->setMarkup(formatText(LanguageManager::LoadKey("SHOP_SENDED_OTP_TO_PHONE"), PhoneMask::markup),
                        PhoneMask::visibleEnd(inputPhone->text().trimmed()));
    sid = response.sid;
}

void BalanceDepositCashinView::BtnClickConfirmChargingBalance()
{
    if (amount < 0)
        return showFormError("SHOP_SELECT_PACKAGE");
    if (inputOTP->text().trimmed().isEmpty())
        return showFormError("SHOP_ENTER_OTP");
    if (sid.isEmpty())
        return showFormError("SHOP_SESSION_INVALID");
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    camBalanceDepositApi.sendRequest(sid, inputOTP->text().trimmed());
}

void BalanceDepositCashinView::OnCAMBalanceDepositResponse(const CAM4_Response& response)
{
    if (!accepted(response))
        return;
    DialogManager::ShowPopupDialog(
        {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_SUCCESS"), .content = response.message});
    showStep(objPackage);
}

void CashOutChoices::AwakeView()
{
    for (int p = 0; p < lstTelPrice.size(); ++p)
        lstTelPrice[p]->onClick.add(this, [this, p] {
            if (p < choices().size()) {
                telPrice = p;
                chosen(p);
            }
        });
}

void CashOutChoices::onActivated()
{
    ViewBase::onActivated();
    telPrice = -1;
    const QList<std::pair<Money, Money>> all = choices();
    for (int p = 0; p < std::max(dlObjects.size(), lstTelPrice.size()); ++p) {
        const bool shown = p < all.size();
        const QString value = shown ? StringClass::FormatFormMoney(all[p].first) : QString();
        if (CardRate* row = dlObjects[p]) {
            row->setVisible(shown);
            if (shown)
                row->Setup(p, value, StringClass::FormatFormMoney(all[p].second));
        }
        if (UIButton* button = lstTelPrice[p]) {
            button->setVisible(shown);
            button->setText(value);
        }
    }
}

void MetFoneCashOutView::AwakeView()
{
    CashOutChoices::AwakeView();
    lock.guard(camCardCashOutApi);
    btnAccept->onClick.add(this, &MetFoneCashOutView::OnBtnAcceptClicked);
}

QList<std::pair<Money, Money>> MetFoneCashOutView::choices() const
{
    const TelecomService& tel = serverConfigs().TeleconService;
    const CardRates::Prices prices = CardRates::pricesOf(tel.telPriceOut, tel.telPriceOutMultiplies, 0, 8);
    QList<std::pair<Money, Money>> all;
    for (qsizetype p = 0; p < prices.faceValues.size(); ++p)
        all.append({prices.faceValues[p], CardRates::amountFor(prices.faceValues[p], prices.multipliers[p])});
    return all;
}

void MetFoneCashOutView::onActivated()
{
    CashOutChoices::onActivated();
    txtTelPrice->setText(LanguageManager::LoadKey("SHOP_USD"));
    lblGoldSpent->setText(formatText(LanguageManager::LoadKey("SHOP_PRICE_EXCHANGE"), "0 ", serverConfigs().Gold));
}

void MetFoneCashOutView::chosen(int position)
{
    const std::pair<Money, Money> choice = choices().value(position);
    txtTelPrice->setText(StringClass::FormatFormMoney(choice.first));
    lblGoldSpent->setText(formatText(LanguageManager::LoadKey("SHOP_PRICE_EXCHANGE"),
                                     StringClass::FormatFormMoney(choice.second) + " ", serverConfigs().Gold));
}

void MetFoneCashOutView::OnBtnAcceptClicked()
{
    const QList<std::pair<Money, Money>> all = choices();
    if (telPrice < 0 || telPrice >= all.size())
        return showFormError("CARD_VALUE_INVALID");
    if (all[telPrice].first > std::numeric_limits<int>::max() || !lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    camCardCashOutApi.sendRequest(0, "METFONE", int(all[telPrice].first));
}

void MetFoneCashOutView::onAnswer(const CamResponse& response)
{
    showOutcome(response);
}

void AsiaWeiluyAndWingCashOutView::AwakeView()
{
    CashOutChoices::AwakeView();
    lock.guard(camWalletCashOutApi);
    btnAccept->onClick.add(this, &AsiaWeiluyAndWingCashOutView::OnBtnAcceptClicked);
}

const QList<CamCashOut>& AsiaWeiluyAndWingCashOutView::options() const
{
    return cashInType == CamPaymentDefs::ASIA_WEILUY ? serverConfigs().AsiaWeiluyOut : serverConfigs().WingOut;
}

QList<std::pair<Money, Money>> AsiaWeiluyAndWingCashOutView::choices() const
{
    QList<std::pair<Money, Money>> all;
    for (const CamCashOut& option : options()) {
        if (option.price > 0 && option.price <= std::numeric_limits<int>::max() && option.amount >= 0)
            all.append({option.price, option.amount});
    }
    return all;
}

void AsiaWeiluyAndWingCashOutView::onActivated()
{
    CashOutChoices::onActivated();
    txtTelPrice->setText(LanguageManager::LoadKey("SHOP_GEM"));
    for (InputField* field : {inputAccountHolder.get(), inputPhone.get(), inputAccountNumber.get()})
        field->setText({});
}

void AsiaWeiluyAndWingCashOutView::chosen(int position)
{
    txtTelPrice->setText(StringClass::FormatFormMoney(choices().value(position).first));
}

void AsiaWeiluyAndWingCashOutView::OnBtnAcceptClicked()
{
    const QList<std::pair<Money, Money>> all = choices();
    if (telPrice < 0 || telPrice >= all.size())
        return showFormError("CARD_VALUE_INVALID");
    // A field that the layout switches off is not asked for.
    const auto blank = [](const InputField* field) { return field->isVisible() && field->text().trimmed().isEmpty(); };
    if (blank(inputAccountNumber))
        return showFormError("SHOP_ENTER_ACCOUNT");
    if (blank(inputAccountHolder))
        return showFormError("SHOP_SLECT_ACCOUNT_ERROR");
    if (blank(inputPhone))
        return showFormError("SHOP_ENTER_PHONE_NUMBER");
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    camWalletCashOutApi.sendRequest(cashInType, int(all[telPrice].first), inputAccountHolder->text().trimmed(),
                                    inputPhone->text().trimmed(), inputAccountNumber->text().trimmed());
}

void AsiaWeiluyAndWingCashOutView::onAnswer(const CamResponse& response)
{
    showOutcome(response);
}
