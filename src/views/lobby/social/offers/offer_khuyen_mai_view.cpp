/*
 * Wires the special offers' list and claim requests into the shared list: the claim lock, the
 * refusal path, and a tracking event sent before each reload.
 */
#include "views/lobby/social/offers/offer_khuyen_mai_view.h"

#include "core/tracking_events.h"

void OfferKhuyenMaiView::AwakeView()
{
    OfferListView::AwakeView();
    claimLock.guard(receiveGiftOfferApi);
    getListSpecialOfferApi.handlerError.add(this, [this](const ErrorMessage& error) {
        listRefused(getListSpecialOfferApi.code(), getListSpecialOfferApi.type(), error);
    });
}

void OfferKhuyenMaiView::onActivated()
{
    TrackingEvents::Instance().Track("Open Quest Gift", true);
    OfferListView::onActivated();
}
