/*
 * Sends each PIN entered on the pad to the service and leaves what follows to the derived popup's
 * OnPinAccepted.
 */
#include "views/lobby/otp/pin_check_view.h"

#include "views/common/otp_http_api.h"

void PinCheckView::AwakeView()
{
    tglPins->onEntered.add(this, &PinCheckView::verify);
}

void PinCheckView::verify(const QString& pin)
{
    OTPVerifyPinRequest request;
    request.pin = pin.trimmed();
    OTPHTTPApi::SendRequest(request, {this, &PinCheckView::OnVerifyPinResponse});
}

void PinCheckView::OnVerifyPinResponse(const OTPVerifyPinResponse& response)
{
    // A late answer must not move a player on who has already closed the popup.
    if (!isVisible())
        return;
    if (response.errorCode != 0) {
        tglPins->clear();
        return ShowError(response.message);
    }
    OnPinAccepted();
}
