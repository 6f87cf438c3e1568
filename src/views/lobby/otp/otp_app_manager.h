// Makes the phone an authenticator of one-time codes: it leads the player through linking the device to the OTP
// service, and then shows the current code behind the PIN, or hands it to a form that waits for one.
#pragma once

#include "views/common/otp_http_api.h"
#include "views/lobby/otp/otp_create_pin_view.h"
#include "views/lobby/otp/otp_login_view.h"
#include "views/lobby/otp/otp_main_view.h"
#include "views/lobby/otp/otp_quick_verify_pin_view.h"
#include "views/lobby/otp/otp_verify_pin_view.h"
#include "views/lobby/otp/otp_verify_sms_view.h"

class OTPAppManager : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // For the player, with no form waiting.
    void CheckReconnect();
    // For a form: the callback gets a fresh code once the right PIN is in. A device that has still to be linked is led
    // through that first, and the form then gets nothing.
    void QuickGetOTPToken(OTPTokenCallback callback);

protected:
    void AwakeView() override;

private:
    void CallReconnect();
    // Whether the device is linked is known only once the stored secrets are in.
    Routine checkLink();
    void OnAuthenticateResponse(const OTPAuthenticateResponse& response);
    void show(OtpStep step);

    Ref<OTPLoginView> objLogin{this, "otpLoginStep"};
    Ref<OTPVerifySMSView> objVerifySMS{this, "otpSmsStep"};
    Ref<OTPCreatePINView> objCreatePin{this, "otpCreatePinStep"};
    Ref<OTPVerifyPINView> objVerifyPin{this, "otpPinStep"};
    Ref<OTPQuickVerifyPINView> objQuickVerifyPin{this, "otpQuickPinStep"};
    Ref<OTPMainView> objMainPin{this, "otpCodeStep"};
    OTPTokenCallback getOTPTokenCallback;
};

// The screens "otp" and "quickOtp".
void registerOtpScreens();
