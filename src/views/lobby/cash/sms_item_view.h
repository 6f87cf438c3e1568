// One SMS package of the list: what it brings the player and what the SMS costs.
#pragma once

#include "engine/widgets/label.h"
#include "network/crt.h"
#include "ui/widgets/ui_callback_button.h"

class SmsItemView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const SmsType& package, int index);

private:
    Ref<Label> value{this, "smsPackageValue"};
    Ref<Label> money{this, "smsPackagePrice"};
};
