// The packages of an e-wallet or mobile-money list, one tile each.
#pragma once

#include "controllers/api/cam.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "network/crt.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/card_rates.h"

class CashInPackages : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void show(const QList<CamCashIn>& packages);
    Event<CamCashIn> onBuy;

protected:
    void AwakeView() override;

private:
    Refs<UIButton> rows{this, "package"};
    Refs<Label> lbPrice{this, "packagePrice"};
    Refs<Label> lbSalePercent{this, "packageBonus"};
    Refs<Label> lbNewGold{this, "packageGold"};
    Refs<Label> lbOldGold{this, "packageGoldBefore"};
    QList<CamCashIn> m_packages;
};
