#include "views/lobby/social/offers/offer_item_view.h"

#include "core/broadcast_manager.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/view_base.h"

void OfferItemView::onCreated()
{
    btnReceive->onClick.add(this, [this] { clickCallback.fire(data.offer_id); });
    btnCashIn->onClick.add(this, [] { BroadcastManager<CashInRequest>::BroadcastMessage({}); });
    btnCashIn->setVisible(Screens::has(ScreenName::shop) || Screens::has(ScreenName::cashIn));
}

void OfferItemView::SetData(const OFR0_Response& row, int index, const QString& outOfTime)
{
    data = row;
    btnReceive->setObjectName("claimOffer" + QString::number(index));
    lbTitle->setText(row.title);
    lbContent->setText(row.content);
    lbValue->setText(row.value);
    lbProcess->setText(row.current + "/" + row.total);
    btnReceive->SetEnableUIButton(row.status == OfferStatus::Claimable);
    btnReceive->setText(row.status == OfferStatus::Received ? "ĐÃ NHẬN" : QString());
    lbTimer.SetTimer(
        row.time_stamp, [this] { lbTimer.DisableTimer(); }, outOfTime);
}
