// One card on offer in the card exchange: its face value.
#pragma once

#include "engine/widgets/label.h"
#include "network/cas.h"
#include "ui/widgets/ui_callback_button.h"

class CardExchangeView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const IAPCard& card, int index);

private:
    Ref<Label> name{this, "cardValue"};
};
