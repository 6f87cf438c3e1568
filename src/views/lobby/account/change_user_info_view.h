// The account's security: a new password, and the phone that receives codes, set with a code by SMS and a captcha.
#pragma once

#include "controllers/api/inf.h"
#include "controllers/api/sms.h"
#include "engine/widgets/toggle.h"
#include "views/common/captcha_view.h"
#include "views/common/country_picker.h"
#include "views/common/validators.h"
#include "views/lobby/account/password_change.h"

class ChangeUserInfoView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { PasswordTab, PhoneTab };
    void showTab(Tab tab);

    // The hint that names the phone which receives codes: its last three characters, or all of a shorter one.
    static QString phoneHint(const QString& phone);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void refreshPhoneHint();
    void OnBtnChangePassClicked();
    void OnBtnChangePhoneClicked();
    void OnBtnGetOTPSMSClicked();
    void ChangePhoneResponse(const INF6_Response& response);
    void OnSMSOTPResponse(const SMS0_Response& response);
    void OnSMSOTPResponseError(const ErrorMessage& error);

    Ref<Toggle> tabPassword{this, "securityPasswordTab"};
    Ref<Toggle> tabPhone{this, "securityPhoneTab"};
    Ref<> objPassword{this, "securityPassword"};
    Ref<> objPhone{this, "securityPhone"};
    Ref<UIButton> btnOtp{this, "securityOtp"};

    Ref<InputField> txtOldPass{this, "securityOldPassword"};
    Ref<InputField> txtPass{this, "securityNewPassword"};
    Ref<InputField> txtPassReInput{this, "securityRetypePassword"};
    Ref<UIButton> btnChangePass{this, "securitySavePassword"};

    Ref<> objChangePassHelp{this, "securityPhoneHelp"};
    Ref<Label> lblPhoneHelp{this, "securityPhoneHelpText"};
    Ref<CountryPicker> countryPicker{this, "securityCountry"};
    Ref<InputField> txtPhone{this, "securityPhoneNumber"};
    Ref<UIButton> btnGetOTP{this, "securityGetCode"};
    Ref<InputField> txtOTP{this, "securityCode"};
    Ref<CaptchaView> captchaView{this, "securityCaptcha"};
    Ref<UIButton> btnChangePhone{this, "securitySavePhone"};

    Validators passValidators;
    Validators infoValidators;
    PasswordChange passwordChange{this};
    ChangePhoneApi changePhoneApi{this, &ChangeUserInfoView::ChangePhoneResponse};
    GetOTPViaSMSApi getOTPViaSMSApi{this, &ChangeUserInfoView::OnSMSOTPResponse,
                                    &ChangeUserInfoView::OnSMSOTPResponseError};
    GetOTPByPhoneNumberApi getOTPByPhoneNumberApi{this, &ChangeUserInfoView::OnSMSOTPResponse,
                                                  &ChangeUserInfoView::OnSMSOTPResponseError};
};
