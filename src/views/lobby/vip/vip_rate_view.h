// One row of the VIP page's rates: a level and what one point is worth there.
#pragma once

#include "core/string_class.h"
#include "engine/widgets/label.h"
#include "network/vpp.h"

class VipRateView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const VPPInfo& info)
    {
        lblSTT->setText("VIP " + QString::number(info.level));
        lblRate->setText(StringClass::FormatFormMoney(Money(info.value)));
    }

private:
    Ref<Label> lblSTT{this, "vipRateLevel"};
    Ref<Label> lblRate{this, "vipRate"};
};
