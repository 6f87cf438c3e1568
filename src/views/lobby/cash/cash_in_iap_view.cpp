#include "views/lobby/cash/cash_in_iap_view.h"

#include "core/string_class.h"
#include "views/lobby/cash/store_receipts.h"

void CashInIAPView::AwakeView()
{
    for (int p = 0; p < lstIAPObject.size(); ++p)
        lstIAPObject[p]->onClick.add(this, [p] { StoreReceipts::Instance().buy(p); });
}

void CashInIAPView::onActivated()
{
    ViewBase::onActivated();
    for (UIButton* slot : lstIAPObject.all())
        slot->setVisible(false);
    cardTypeApi.sendRequest();
}

void CashInIAPView::OnBtnIAPClicked(int position)
{
    StoreReceipts::Instance().buy(position);
}

void CashInIAPView::onProducts(const QList<CardType>& offers)
{
    QList<IAPProduct> products;
    for (const CardType& offer : offers) {
        if (offer.type == CardType::store && !offer.productId.isEmpty() && offer.price > 0 && offer.kim >= 0)
            products.append({offer.productId, offer.name, offer.price, offer.kim});
    }
    if (products.isEmpty())
        return;
    StoreReceipts::Instance().IABList = products;
    for (int p = 0; p < products.size() && p < lstIAPObject.size(); ++p) {
        lstIAPObject[p]->setVisible(true);
        lstIAPPrice[p]->setText(StringClass::FormatFormMoney(products[p].Money) + " VNĐ");
        lstIAPReceive[p]->setText(StringClass::FormatFormMoney(products[p].Receive));
    }
}
