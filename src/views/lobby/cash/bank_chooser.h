// The choice of a bank from a list: its button always names the bank that a form will send.
#pragma once

#include "network/inf.h"
#include "ui/lists/content_management.h"
#include "ui/lists/drop_down_item_view.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class BankChooser : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void setBanks(const QList<Bank>& banks);
    // An id of no listed bank is kept, and the button says that none is chosen.
    void OnBankSelected(const QString& bankId);
    QString bankId() const { return m_bankId; }
    // The name of the bank of that id, the last if several share it; empty for none.
    static QString nameOf(const QList<Bank>& banks, const QString& bankId);

protected:
    void AwakeView() override;

private:
    void showChoice();

    Ref<UIButton> btnChoice{this, "bankChoice"};
    DropDownMenu<QString, DropDownItemView> popUpBank{this, "bankList"};
    QList<Bank> Banks;
    QString m_bankId;
};
