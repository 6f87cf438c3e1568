// The step that links a new device: the code that the OTP service sent to the player's phone by SMS.
#pragma once

#include "engine/widgets/label.h"
#include "network/otp.h"
#include "views/common/validators.h"
#include "views/lobby/otp/otp_step_view.h"

class OTPVerifySMSView : public OTPStepView {
    Q_OBJECT
    QML_ELEMENT

public:
    // The part of a phone that the step shows: its last three characters, or nothing of a shorter one.

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnVerifySMSClicked();
    void OnVerifySMSResponse(const OTPVerifySMSResponse& response);

    Ref<Label> lblPhone{this, "otpPhone"};
    Ref<InputField> txtSMSOTP{this, "otpSmsCode"};
    Ref<UIButton> btnVerify{this, "otpVerifySms"};
    Validators validators;
};
