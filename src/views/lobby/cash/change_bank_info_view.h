// The player's own bank account in the profile, which the bank cash-out needs first.
#pragma once

#include "controllers/api/inf.h"
#include "engine/widgets/input_field.h"
#include "ui/request_lock.h"
#include "ui/views/ui_page.h"
#include "views/common/validators.h"
#include "views/lobby/cash/bank_chooser.h"

// Edits the account number, holder and branch that CashOutPage tests before a bank transfer: a
// single blank one brings the player here. The choice of bank itself is not part of that test.
class ChangeBankInfoView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnAcceptChangeBankInfoClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void UpdateInfoResponse(const OkResponse& response);

    Ref<BankChooser> bankChooser{this, "bankChooser"};
    Ref<InputField> txtBankAccountName{this, "bankHolder"};
    Ref<InputField> txtBankAccount{this, "bankNumber"};
    Ref<InputField> txtBankBranchName{this, "bankBranch"};
    Ref<UIButton> btnAccept{this, "saveBank"};
    UpdateInfoApi updateInfoApi{this, &ChangeBankInfoView::UpdateInfoResponse};
    BankInfoApi bankInfoApi{this};
    // Keep it below btnAccept, whose address it takes: members are constructed in the order of
    // their declaration.
    RequestLock lock{this, {&btnAccept}};
    Validators validators;
    INF2_Request updateInfo;
};
