// The server's notice of a gift: its title and the amount of its first gift.
#pragma once

#include "engine/widgets/label.h"
#include "network/mis.h"
#include "ui/views/ui_pop_up.h"

class PopUpGift : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetupData(const GiftPush& push);

private:
    Ref<Label> lblTitle{this, "giftMessage"};
    Ref<Label> lblAmount{this, "giftAmount"};
};
