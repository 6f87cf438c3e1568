// The registration page: a user name, a password typed twice and a captcha from the web service. A new account is
// logged in at once and remembered.
#pragma once

#include "ui/views/ui_page.h"
#include "views/common/captcha_view.h"
#include "views/common/validators.h"
#include "views/lobby/login/login_flow.h"

class LobbyRegisterView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnRegisterClicked();
    void OnBtnHotlineClicked();
    void OnBtnFacebookClicked();
    void HandleOkResponse(const OkResponse&);

    Ref<InputField> userNameTv{this, "registerUserName"};
    Ref<InputField> pwsdTv{this, "registerPassword"};
    Ref<InputField> rePwsdTv{this, "registerRePassword"};
    Ref<CaptchaView> captchaView{this, "registerCaptcha"};
    Ref<UIButton> btnRegister{this, "register"};
    Ref<UIButton> btnHotline{this, "registerHotline"};
    Ref<UIButton> btnFacebook{this, "registerFanpage"};

    Validators validators;
    RegisterApi registerApi{this, &LobbyRegisterView::HandleOkResponse};
    LoginFlow login{this, {.storesUserName = true}};
    LGI0_Request m_registered; // what was sent: the fields may be typed in while the reply is on its way
};
