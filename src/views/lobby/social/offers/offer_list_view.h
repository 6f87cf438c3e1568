// The special offers and the new-user quests: a list of rows that reloads on each showing and after each claim.
#pragma once

#include "controllers/api/ofr.h"
#include "ui/lists/content_management.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "views/lobby/social/offers/offer_item_view.h"

class OfferListView : public ViewBase {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void AwakeView() override;
    void onActivated() override;

    virtual void sendList() = 0;
    virtual void sendClaim(int offerId) = 0;
    // The rows shown of a reply.
    virtual QList<OFR0_Response> shown(const QList<OFR0_Response>& rows) const { return rows; }

    // The controllers call these.
    void GetListSpecialOfferResponse(const QList<OFR0_Response>& rows);
    void ReceiveGiftOfferApiResponse(const OFR2_Response& response);
    void listRefused(const QString& code, int type, const ErrorMessage& error);

    void requestList();

    ContentManagement<OFR0_Response, OfferItemView> offers{this, "offerRows"};
    // The rows' buttons come and go, so a second claim is only ignored.
    RequestLock claimLock{this, {}};

private:
    void OnBtnReceiveClicked(int offerId);

    int offerId = 0; // the last claimed, which its answer is about
};
