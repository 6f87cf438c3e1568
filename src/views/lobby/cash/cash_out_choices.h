// A choice of face values or options and what each costs, shared by the e-wallet and MetFone cash-out forms.
#pragma once

#include "controllers/api/cam.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "network/crt.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/card_rates.h"

class CashOutChoices : public ViewBase {
    Q_OBJECT

protected:
    void AwakeView() override;
    void onActivated() override;
    // Each choice's value and its cost in the main currency.
    virtual QList<std::pair<Money, Money>> choices() const = 0;
    virtual void chosen(int position) = 0;

    Refs<CardRate> dlObjects{this, "cardRate"};
    Refs<UIButton> lstTelPrice{this, "faceValue"};
    Ref<Label> txtTelPrice{this, "cardFaceValue"};
    int telPrice = -1;
};
