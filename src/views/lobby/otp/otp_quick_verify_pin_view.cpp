/*
 * Once the PIN is accepted, fetches a code and passes the whole response to the waiting form.
 * After an error the form hears nothing, and the popup closes either way.
 */
#include "views/lobby/otp/otp_quick_verify_pin_view.h"

void OTPQuickVerifyPINView::ShowDialog(OTPTokenCallback callback)
{
    getOTPTokenCallback = std::move(callback);
    UIPopUp::ShowDialog();
}

void OTPQuickVerifyPINView::OnPinAccepted()
{
    OTPHTTPApi::SendRequest(OTPGetTokenRequest(), {this, &OTPQuickVerifyPINView::OnGetTokenResponse}, false);
}

void OTPQuickVerifyPINView::OnGetTokenResponse(const OTPGetTokenResponse& response)
{
    if (response.errorCode != 0)
        ShowError(response.message);
    else
        getOTPTokenCallback(response);
    close();
}
