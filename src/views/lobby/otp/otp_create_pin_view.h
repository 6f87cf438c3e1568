// The step that chooses the PIN, typed twice.
#pragma once

#include "network/otp.h"
#include "views/common/validators.h"
#include "views/lobby/otp/otp_step_view.h"

// The button and the Enter key of the second field end in the same handler, so both pass the same
// checks.
class OTPCreatePINView : public OTPStepView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnCreatePINClicked();
    void OnCreatePinResponse(const OTPCreatePinResponse& response);

    Ref<InputField> txtPin{this, "otpNewPin"};
    Ref<InputField> txtPinReInput{this, "otpNewPinAgain"};
    Ref<UIButton> btnCreate{this, "otpCreatePin"};
    // Filled once in AwakeView. The order counts: an empty field is reported before a mismatch.
    Validators validators;
};
