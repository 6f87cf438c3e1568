/*
 * Wires the popup's two buttons: one opens the offers, the other broadcasts a cash-in request, and
 * both then close the popup.
 */
#include "views/lobby/social/offers/pop_up_khuyen_mai_offer.h"

#include "core/broadcast_manager.h"
#include "core/tracking_events.h"
#include "hub/top_manager.h"

void PopUpKhuyenMaiOffer::AwakeView()
{
    btnXemQua->onClick.add(this, [this] {
        TopManager::ShowOffer(0);
        HideDialog();
    });
    btnNapNgay->onClick.add(this, [this] {
        TrackingEvents::Instance().Track("Open Shop", true);
        BroadcastManager<CashInRequest>::BroadcastMessage({});
        HideDialog();
    });
    // Either screen is enough to keep the top-up button.
    btnNapNgay->setVisible(Screens::has(ScreenName::shop) || Screens::has(ScreenName::cashIn));
}
