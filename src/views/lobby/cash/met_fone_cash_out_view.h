// Cash-out into a MetFone phone card.
#pragma once

#include "controllers/api/cam.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "network/crt.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/card_rates.h"
#include "views/lobby/cash/cash_out_choices.h"

// Builds on CashOutChoices, which leaves two hooks to this class: choices() supplies pairs of
// amounts, and chosen() receives the position picked.
class MetFoneCashOutView : public CashOutChoices {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;
    QList<std::pair<Money, Money>> choices() const override;
    void chosen(int position) override;

private:
    void onAnswer(const CamResponse& response);

    Ref<Label> lblGoldSpent{this, "cashOutCost"};
    Ref<UIButton> btnAccept{this, "metfoneCashOut"};
    CAMCardCashOutApi camCardCashOutApi{this, &MetFoneCashOutView::onAnswer};
    // Bound to the accept button alone. It names btnAccept, so the button is declared before it,
    // as members are constructed in order of declaration.
    RequestLock lock{this, {&btnAccept}};
};
