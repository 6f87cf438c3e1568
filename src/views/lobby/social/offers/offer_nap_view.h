// The new-user quests, as many as the page has room for.
#pragma once

#include "views/lobby/social/offers/offer_list_view.h"

class OfferNapView : public OfferListView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;
    void sendList() override { getUserQuestsApi.sendRequest(); }
    void sendClaim(int offerId) override { receiveUserQuestApi.sendRequest(offerId); }
    QList<OFR0_Response> shown(const QList<OFR0_Response>& rows) const override { return rows.mid(0, maxRows); }

private:
    // As many as the page has room for.
    static constexpr int maxRows = 6;

    GetUserQuestsApi getUserQuestsApi{this, &OfferNapView::GetListSpecialOfferResponse};
    ReceiveUserQuestApi receiveUserQuestApi{this, &OfferNapView::ReceiveGiftOfferApiResponse};
};
