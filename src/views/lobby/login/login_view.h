// The login page: user name and password, the password reset, and ways to get help.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/views/ui_page.h"
#include "views/common/country_picker.h"
#include "views/common/validators.h"
#include "views/lobby/login/login_flow.h"

class LoginView : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    // How far the two panels slide apart.
    Q_PROPERTY(int posTween MEMBER posTween)

public:
    void ShowLoginPopUp();
    void ShowResetPassPopUp();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void showPanel(bool isReset);
    void revealInputPanel();
    void OnBtnLoginClicked();
    void OnBtnResetPassClicked();
    void ResetPassResponse(const LGI9_Response& response);

    Ref<> objLogin{this, "objLogin"};
    Ref<> transFastLogin{this, "quickPanel"};
    Ref<> transInputLogin{this, "inputPanel"};
    Ref<InputField> userNameTv{this, "userName"};
    Ref<InputField> pwsdTv{this, "password"};
    Ref<Toggle> tgSavePass{this, "savePassword"};
    Ref<UIButton> btnLogin{this, "login"};
    Ref<UIButton> btnForgotPassword{this, "forgotPassword"};

    Ref<> objResetPass{this, "objResetPass"};
    Ref<InputField> userNameRP{this, "resetUserName"};
    Ref<InputField> phoneRP{this, "resetPhone"};
    Ref<CountryPicker> countryPicker{this, "resetCountry"};
    Ref<UIButton> btnResetPass{this, "resetPassword"};
    Ref<UIButton> btnBackToLogin{this, "backToLogin"};

    Ref<UIButton> btnHotline{this, "loginHotline"};
    Ref<UIButton> btnFacebook{this, "loginFanpage"};

    LoginFlow login{this};
    ResetPassApi resetPassApi{this, &LoginView::ResetPassResponse};
    Validators validators;
    Validators validatorsResetPass;
    int posTween = 475;
};
