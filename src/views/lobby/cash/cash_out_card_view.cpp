#include "views/lobby/cash/cash_out_card_view.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/cash/form_error.h"

namespace {

const QStringList labels{"Viettel", "Vinaphone", "Mobifone", "Gate"};
const QStringList wireNames{"viettel", "vinaphone", "mobifone", "gate"};

} // namespace

QString CashOutCardView::wireName(int carrier)
{
    return wireNames.value(carrier, wireNames.first());
}

void CashOutCardView::AwakeView()
{
    lock.guard(cashOutAPI);
    for (int i = 0; i < lstTelService.size(); ++i)
        lstTelService[i]->onClick.add(this, [this, i] { OnTelNameChanged(i); });
    for (int p = 0; p < lstTelPrice.size(); ++p)
        lstTelPrice[p]->onClick.add(this, [this, p] { OnTelPriceChanged(p); });
    btnAccept->onClick.add(this, &CashOutCardView::OnBtnAcceptClicked);
}

void CashOutCardView::onActivated()
{
    ViewBase::onActivated();
    const QList<int> offered = CardRates::offered(serverConfigs().TeleconService.telServiceOut, carrierCount);
    for (int i = 0; i < lstTelService.size(); ++i) {
        lstTelService[i]->setVisible(offered.contains(i));
        lstTelService[i]->setOn(false);
    }
    txtTelName->setText(LanguageManager::LoadKey("CASHIN_MOBILE_NETWORD"));
    telNameIndex = -1;
    txtTelPrice->setText(LanguageManager::LoadKey("CASHIN_MOBILE_PRICE"));
    telPrice = -1;
    showRates(dlObjects, lstTelPrice, {});
    showCost("0");
    codePanel->refresh();
}

void CashOutCardView::showCost(const QString& cost)
{
    lblGoldSpent->setMarkup(
        formatText(LanguageManager::LoadKey("SHOP_PRICE_EXCHANGE"), "<color=#ffff00>{0}</color> ", "{1}"), cost,
        serverConfigs().Gold);
}

void CashOutCardView::OnTelNameChanged(int carrier)
{
    telNameIndex = carrier;
    if (carrier >= 0 && carrier < carrierCount)
        txtTelName->setText(labels[carrier]);
    for (int i = 0; i < lstTelService.size(); ++i)
        lstTelService[i]->setOn(i == carrier);
    const TelecomService& tel = serverConfigs().TeleconService;
    currentTelPriceOut = CardRates::pricesOf(tel.telPriceOut, tel.telPriceOutMultiplies, carrier, lstTelPrice.size());
    showRates(dlObjects, lstTelPrice, currentTelPriceOut);
    if (telPrice >= currentTelPriceOut.faceValues.size()) {
        telPrice = -1;
        txtTelPrice->setText(LanguageManager::LoadKey("CASHIN_MOBILE_PRICE"));
        showCost("0");
    } else if (telPrice >= 0) {
        OnTelPriceChanged(telPrice);
    }
}

void CashOutCardView::OnTelPriceChanged(int position)
{
    if (position < 0 || position >= currentTelPriceOut.faceValues.size())
        return;
    telPrice = position;
    const Money value = currentTelPriceOut.faceValues[position];
    txtTelPrice->setText(StringClass::FormatFormMoney(value));
    showCost(StringClass::FormatFormMoney(CardRates::amountFor(value, currentTelPriceOut.multipliers[position])));
}

void CashOutCardView::OnBtnAcceptClicked()
{
    if (telNameIndex < 0)
        return showFormError("CASHIN_SELECT_TYPE");
    if (telPrice < 0)
        return showFormError("CASHIN_SELECT_PRICE");
    if (!codePanel->checkCode())
        return;
    const Money value = currentTelPriceOut.faceValues[telPrice];
    if (value > std::numeric_limits<int>::max() || !lock.acquire())
        return;
    CashOutConfirmRequest request{.cardType = wireName(telNameIndex),
                                  .cardValue = int(value),
                                  .otp = codePanel->smsCode(),
                                  .token = codePanel->appCode()};
    request.userId = loggedInUser() ? loggedInUser()->userId : QString();
    cashOutAPI.send(request);
}

void CashOutCardView::CashOutResponse(const CashOutConfirmRespone& response)
{
    DialogManager::announce(response.message);
}
