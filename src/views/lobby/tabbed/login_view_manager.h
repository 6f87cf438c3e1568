// The login popup of the tabbed lobby: a start panel that leads to the login form and the registration form.
#pragma once

#include "engine/widgets/label.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/validators.h"
#include "views/lobby/login/login_flow.h"

class LoginViewManager : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // What a verification of the phone number ends in.
    static void PhoneCheckSuccessResponse(const QString& phoneNumber);
    static void PhoneCheckFailResponse(const QString& message);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void ShowView(ViewBase* view);
    void InternalShowView(ViewBase* view);
    void OnBtnForgetPassClicked();

    Ref<ViewBase> mainView{this, "loginStart"};
    Ref<ViewBase> loginView{this, "loginForm"};
    Ref<ViewBase> registerView{this, "registerForm"};
    Ref<UIButton> btnBackToMain{this, "backToStart"};
    Ref<UIButton> btnLogin{this, "showLoginForm"};
    Ref<UIButton> btnRegister{this, "showRegisterForm"};
    Ref<UIButton> btnFastLogin{this, "deviceLogin"};
    Ref<UIButton> btnLoginFb{this, "socialLogin"};
    Ref<InputField> txtUsername{this, "recoveryName"};
    Ref<UIButton> btnForgetPass{this, "recoverBySms"};
    Ref<Label> txtVersion{this, "version"};

    LoginFlow login{this, {.asksForNameFirst = true}};
    Validators validators;
    ViewBase* currentView = nullptr;
};
