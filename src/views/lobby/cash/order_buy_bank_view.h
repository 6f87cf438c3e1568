// An order of the main currency paid by bank transfer.
#pragma once

#include "controllers/api/bnk.h"
#include "controllers/api/dli.h"
#include "engine/widgets/input_field.h"
#include "ui/request_lock.h"
#include "views/lobby/cash/bank_chooser.h"

// Collects the bank, the holder, the amount, a phone and a note. Bank details and the order itself
// go through separate requests.
class OrderBuyBankView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultBankId MEMBER defaultBankId)

public:
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;

private:
    void onOrdered(const MessageResponse& response);

    Ref<BankChooser> bankChooser{this, "bankChooser"};
    Ref<InputField> tbBankNumber{this, "bankNumber"};
    Ref<InputField> tbBankAccountName{this, "bankHolder"};
    Ref<InputField> tbAmount{this, "bankOrderAmount"};
    Ref<InputField> tbPhone{this, "bankOrderPhone"};
    Ref<InputField> tbNote{this, "bankOrderNote"};
    Ref<UIButton> btnAccept{this, "bankOrder"};
    // Unlike orderBuyBankApi, it is given no callback here.
    BankTransferInfoApi bankInfoApi{this};
    OrderBuyBankApi orderBuyBankApi{this, &OrderBuyBankView::onOrdered};
    RequestLock lock{this, {&btnAccept}};
    // Written from QML through the property of the same name. It is still empty while the
    // constructor runs, and having no notify signal, it does not tell bindings of a change.
    QString defaultBankId;
};
