// The top bar of a visitor: a login form in one line.
#pragma once

#include "ui/widgets/ui_button.h"
#include "views/common/validators.h"
#include "views/lobby/login/login_flow.h"

class TopNotLoggedView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnLoginClicked();

    Ref<InputField> tbUsername{this, "userName"};
    Ref<InputField> tbPassword{this, "password"};
    Ref<UIButton> btnLogin{this, "login"};
    Ref<UIButton> btnFacebookLogin{this, "socialLogin"};
    Ref<UIButton> btnRegister{this, "openLogin"};

    LoginFlow login{this, {.asksForNameFirst = true}};
    Validators validators;
};
