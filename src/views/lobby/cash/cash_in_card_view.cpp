#include "views/lobby/cash/cash_in_card_view.h"

#include "config/server_configs.h"
#include "core/broadcast_manager.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/wallet_notices.h"
#include "views/lobby/cash/form_error.h"

namespace {

const QStringList carrierLabels{"Thẻ Viettel", "Thẻ Vinaphone", "Thẻ Mobifone", "Thẻ Gate"};

} // namespace

QString CashInCardView::carrierLabel(int carrier)
{
    return carrierLabels.value(carrier);
}

int CashInCardView::GetTelIndex(const QString& cardType)
{
    const QString name = cardType.toLower();
    if (name == u"viettel")
        return 0;
    if (name == u"vinaphone")
        return 1;
    if (name == u"mobifone")
        return 2;
    return 3;
}

void CashInCardView::AwakeView()
{
    lock.guard(camCardApi);
    for (int i = 0; i < lstTelService.size(); ++i)
        lstTelService[i]->onClick.add(this, [this, i] { OnTelChanged(i); });
    for (int p = 0; p < lstTelPrice.size(); ++p)
        lstTelPrice[p]->onClick.add(this, [this, p] { OnPriceChanged(p); });
    btnAccept->onClick.add(this, &CashInCardView::OnBtnAcceptClicked);
    tbCardSeri->onSubmit.add(this, &CashInCardView::OnBtnAcceptClicked);
    TrackingEvents::Instance().Track("ShopNT", true);
}

void CashInCardView::onActivated()
{
    ViewBase::onActivated();
    // The carriers come with the key exchange, which may be newer than this form.
    const QList<int> offered = CardRates::offered(serverConfigs().TeleconService.telServiceIn, carrierCount);
    for (int i = 0; i < lstTelService.size(); ++i)
        lstTelService[i]->setVisible(offered.contains(i));
    UpdateCurrentCard();
}

void CashInCardView::onDeactivated()
{
    cardItem.reset();
    ViewBase::onDeactivated();
}

void CashInCardView::SetCard(const Gift& gift)
{
    cardItem = gift;
    if (isActive())
        UpdateCurrentCard();
}

void CashInCardView::UpdateCurrentCard()
{
    for (Toggle* carrier : lstTelService.all())
        carrier->setOn(false);
    if (cardItem) {
        OnTelChanged(GetTelIndex(cardItem->cardType));
        const qsizetype position = currentTelPriceIn.faceValues.indexOf(Money(cardItem->value));
        if (position >= 0) {
            OnPriceChanged(int(position));
        } else {
            txtPrice->setText(LanguageManager::LoadKey("CASHIN_MOBILE_PRICE"));
            priceIndex = -1;
        }
        tbCardNumber->setText(cardItem->cardPin);
        tbCardSeri->setText(cardItem->cardSerial);
        return;
    }
    txtTel->setText(LanguageManager::LoadKey("CASHIN_MOBILE_NETWORD"));
    currentCode = -1;
    txtPrice->setText(LanguageManager::LoadKey("CASHIN_MOBILE_PRICE"));
    priceIndex = -1;
    showRates(dlObjects, lstTelPrice, {});
    tbCardNumber->setText({});
    tbCardSeri->setText({});
}

void CashInCardView::OnTelChanged(int carrier)
{
    currentCode = carrier;
    if (carrier >= 0 && carrier < carrierCount)
        txtTel->setText(carrierLabel(carrier));
    for (int i = 0; i < lstTelService.size(); ++i)
        lstTelService[i]->setOn(i == carrier);
    const TelecomService& tel = serverConfigs().TeleconService;
    currentTelPriceIn = CardRates::pricesOf(tel.telPriceIn, tel.telPriceInMultiplies, carrier, lstTelPrice.size());
    showRates(dlObjects, lstTelPrice, currentTelPriceIn);
    // The chosen position is kept, and names the new carrier's value there, if it has one.
    if (priceIndex >= currentTelPriceIn.faceValues.size()) {
        priceIndex = -1;
        txtPrice->setText(LanguageManager::LoadKey("CASHIN_MOBILE_PRICE"));
    } else if (priceIndex >= 0) {
        OnPriceChanged(priceIndex);
    }
}

void CashInCardView::OnPriceChanged(int position)
{
    if (position < 0 || position >= currentTelPriceIn.faceValues.size())
        return;
    priceIndex = position;
    txtPrice->setText(StringClass::FormatFormMoney(currentTelPriceIn.faceValues[position]));
}

void CashInCardView::OnBtnAcceptClicked()
{
    if (currentCode < 0 || currentCode >= carrierCount)
        return showFormError("CASHIN_SELECT_TYPE");
    if (priceIndex < 0)
        return showFormError("CASHIN_SELECT_PRICE");
    send(tbCardSeri->text(), tbCardNumber->text(), currentTelPriceIn.faceValues[priceIndex]);
}

void CashInCardView::CashinToEmail(const Gift& gift)
{
    send(gift.cardSerial, gift.cardPin, gift.value);
}

void CashInCardView::send(const QString& serial, const QString& code, Money faceValue)
{
    if (faceValue <= 0 || faceValue > std::numeric_limits<int>::max() || !lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    selectedPrice = faceValue;
    camCardApi.sendRequest(serial, code, int(faceValue));
}

void CashInCardView::OnCAMResponse(const CAM2_Response& response)
{
    DialogManager::ShowLoading(false);
    if (response.code != 0) {
        DialogManager::ShowPopupDialog(
            {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = response.message});
        return;
    }
    TrackingEvents::Instance().LogPurchase(response.price > 0 ? response.price : selectedPrice, "VND");
    DialogManager::ShowPopupDialog(
        {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_SUCCESS"),
         .content = formatText(LanguageManager::LoadKey("CASHIN_RECHARGE_SUCCESS"),
                               StringClass::FormatFormMoney(response.amount), serverConfigs().Gold)});
    BroadcastManager<TopUpCredited>::BroadcastMessage({response.amount, "card"});
}
