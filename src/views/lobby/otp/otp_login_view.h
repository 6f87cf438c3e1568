// The first step of linking: the account's password, checked by the OTP service.
#pragma once

#include "network/otp.h"
#include "views/common/validators.h"
#include "views/lobby/otp/otp_step_view.h"

class OTPLoginView : public OTPStepView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnLoginClicked();
    void OnLoginResponse(const OTPLoginResponse& response);

    Ref<InputField> txtPassword{this, "otpPassword"};
    Ref<UIButton> btnLogin{this, "otpLogin"};
    Validators validators;
};
