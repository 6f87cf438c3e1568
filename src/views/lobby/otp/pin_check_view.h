// A popup that asks for the PIN on the pad and has the OTP service check it as soon as the sixth digit is in.
#pragma once

#include "network/otp.h"
#include "views/common/pin_pad.h"
#include "views/lobby/otp/otp_step_view.h"

class PinCheckView : public OTPStepView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    // When the service has taken the PIN.
    virtual void OnPinAccepted() {}

private:
    void verify(const QString& pin);
    void OnVerifyPinResponse(const OTPVerifyPinResponse& response);

    Ref<PinPad> tglPins{this, "pinPad"};
};
