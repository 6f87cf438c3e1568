// The bank desk's hotline, dialled at +84, and its page, under the bank forms.
#pragma once

#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class BankContacts : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // "tel://+84" and the number without its dots, blanks and one leading 0; empty for none.
    static QString hotlineAddress(QString hotline);

protected:
    void AwakeView() override;

private:
    Ref<UIButton> btnHotLine{this, "bankHotline"};
    Ref<UIButton> btnFanpage{this, "bankFanpage"};
};
