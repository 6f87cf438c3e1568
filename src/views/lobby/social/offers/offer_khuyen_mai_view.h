// The special offers, whose countdown says when one is over.
#pragma once

#include "views/lobby/social/offers/offer_list_view.h"

// Supplies the two requests that OfferListView leaves open, the list request with a fixed argument
// and the claim with the tapped offer's id. Both answers go to handlers inherited from the base,
// so none are written here.
class OfferKhuyenMaiView : public OfferListView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;
    void sendList() override { getListSpecialOfferApi.sendRequest(specialOffers); }
    void sendClaim(int offerId) override { receiveGiftOfferApi.sendRequest(offerId); }

private:
    static constexpr int specialOffers = 1;

    GetListSpecialOfferApi getListSpecialOfferApi{this, &OfferKhuyenMaiView::GetListSpecialOfferResponse};
    ReceiveGiftOfferApi receiveGiftOfferApi{this, &OfferKhuyenMaiView::ReceiveGiftOfferApiResponse};
};
