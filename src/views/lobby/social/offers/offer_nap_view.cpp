/*
 * Ties the new-user quest requests to the shared list's claim lock and refusal handling, and
 * tracks each opening before the base reloads the rows.
 */
#include "views/lobby/social/offers/offer_nap_view.h"

#include "core/tracking_events.h"

void OfferNapView::AwakeView()
{
    OfferListView::AwakeView();
    claimLock.guard(receiveUserQuestApi);
    getUserQuestsApi.handlerError.add(this, [this](const ErrorMessage& error) {
        listRefused(getUserQuestsApi.code(), getUserQuestsApi.type(), error);
    });
}

void OfferNapView::onActivated()
{
    TrackingEvents::Instance().Track("Open First Gift", true);
    OfferListView::onActivated();
}
