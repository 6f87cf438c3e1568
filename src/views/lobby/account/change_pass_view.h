// A form for a new password where the current one may already be known, such as one that the server has just given.
#pragma once

#include "ui/views/ui_pop_up.h"
#include "views/common/validators.h"
#include "views/lobby/account/password_change.h"

class ChangePassView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetOldPass(const QString& text) { txtOldPass->setText(text); }
    void ClearInput();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnChangePassClicked();

    Ref<InputField> txtOldPass{this, "newPassOld"};
    Ref<InputField> txtNewPass{this, "newPassNew"};
    Ref<InputField> txtReinputNewPass{this, "newPassRetype"};
    Ref<UIButton> btnChangePass{this, "newPassSave"};

    Validators validators;
    PasswordChange passwordChange{this};
};
