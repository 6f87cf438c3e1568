/*
 * Runs the cycle that both kinds of offer list share: clear the rows, show loading, ask the
 * subclass to send, then replace the rows or show the failure. An answered claim starts the cycle
 * again.
 */
#include "views/lobby/social/offers/offer_list_view.h"

#include "core/tracking_events.h"
#include "ui/dialog_manager.h"

void OfferListView::AwakeView()
{
    offers->OnLoadData.add(this, &OfferListView::requestList);
    offers.OnBindChildView.add(this, [this](OfferItemView* row, const OFR0_Response&, int) {
        // Rows can be bound more than once; a second subscription would turn one tap into two
        // claims.
        if (!row->clickCallback.has(this))
            row->clickCallback.add(this, &OfferListView::OnBtnReceiveClicked);
    });
}

void OfferListView::onActivated()
{
    ViewBase::onActivated();
    requestList();
}

void OfferListView::requestList()
{
    offers->DespawnAll();
    offers->showLoading();
    sendList();
}

void OfferListView::GetListSpecialOfferResponse(const QList<OFR0_Response>& rows)
{
    offers.replace(shown(rows));
}

void OfferListView::listRefused(const QString& code, int type, const ErrorMessage& error)
{
    handleErrorMessage(code, type, error);
    offers->showFailed();
}

void OfferListView::OnBtnReceiveClicked(int id)
{
    if (!claimLock.acquire())
        return;
    // Kept for the answer, which is tracked by id: claiming offer 7 tracks "NhanQua7".
    offerId = id;
    sendClaim(id);
}

void OfferListView::ReceiveGiftOfferApiResponse(const OFR2_Response& response)
{
    TrackingEvents::Instance().Track("NhanQua" + QString::number(offerId));
    DialogManager::announce(response.message);
    requestList();
}
