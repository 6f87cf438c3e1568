#pragma once

#include "ui/views/ui_pop_up.h"

// Invites a player who has never topped up to the offers, or to the shop.
class PopUpKhuyenMaiOffer : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    Ref<UIButton> btnXemQua{this, "seeOffers"};
    Ref<UIButton> btnNapNgay{this, "topUpNow"};
};
