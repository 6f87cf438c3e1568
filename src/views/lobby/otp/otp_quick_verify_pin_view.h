// The PIN that hands a fresh code to a form that waits for one.
#pragma once

#include "views/common/otp_http_api.h"
#include "views/lobby/otp/pin_check_view.h"

class OTPQuickVerifyPINView : public PinCheckView {
    Q_OBJECT
    QML_ELEMENT

public:
    // The callback is kept until the next call.
    void ShowDialog(OTPTokenCallback callback);

protected:
    void OnPinAccepted() override;

private:
    void OnGetTokenResponse(const OTPGetTokenResponse& response);

    OTPTokenCallback getOTPTokenCallback;
};
