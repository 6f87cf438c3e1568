// The PIN that opens the code popup.
#pragma once

#include "views/lobby/otp/pin_check_view.h"

class OTPVerifyPINView : public PinCheckView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnPinAccepted() override { goTo(OtpStep::Main); }
};
