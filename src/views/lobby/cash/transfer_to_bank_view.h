// Cash-out to a bank account, proven by a one-time code.
#pragma once

#include "controllers/api/bnk.h"
#include "engine/widgets/input_field.h"
#include "ui/request_lock.h"
#include "ui/views/ui_page.h"
#include "views/lobby/cash/bank_chooser.h"
#include "views/lobby/cash/code_panel.h"

class TransferToBankView : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultBankId MEMBER defaultBankId)

public:
    void OnBtnAcceptTransferClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    // Receives the reply of bankTransferConfirmApi; bankInfoApi is given no handler here.
    void BankTransferConfirmResponse(const BNK1_Response& response);

    Ref<BankChooser> bankChooser{this, "bankChooser"};
    Ref<InputField> tbBankNumber{this, "bankNumber"};
    Ref<InputField> tbBankAccountName{this, "bankHolder"};
    Ref<InputField> tbGold{this, "bankAmount"};
    Ref<InputField> tbDescription{this, "bankNote"};
    Ref<CodePanel> codePanel{this, "codePanel"};
    Ref<UIButton> btnAccept{this, "bankCashOut"};
    BankTransferInfoApi bankInfoApi{this};
    BankTransferConfirmApi bankTransferConfirmApi{this, &TransferToBankView::BankTransferConfirmResponse};
    // Declared after btnAccept, whose address it takes: members are built in this order and
    // destroyed in reverse, so the button reference exists as long as the lock does.
    RequestLock lock{this, {&btnAccept}};
    // Set from QML through the property above, which has no notify signal, so bindings are not
    // told of a later change.
    QString defaultBankId;
};
