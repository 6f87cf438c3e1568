// One exchange package: its price in the main currency, and the second currency it gives.
#pragma once

#include "engine/widgets/label.h"
#include "network/tra.h"
#include "ui/widgets/ui_callback_button.h"

class CashInExchangeItemView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const MenhGia& package, int index);

private:
    Ref<Label> money{this, "packageMoney"};
    Ref<Label> moneyKhoa{this, "packageValue"};
};
