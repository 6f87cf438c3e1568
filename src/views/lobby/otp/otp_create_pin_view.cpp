/*
 * Takes a new PIN in two fields, has the validators compare them, and sends it to the OTP service.
 * Success leads on to the code popup; an error leaves this one open for another try.
 */
#include "views/lobby/otp/otp_create_pin_view.h"

#include "ui/language_manager.h"
#include "views/common/otp_http_api.h"

void OTPCreatePINView::AwakeView()
{
    // The service itself says what a PIN must be.
    validators = {
        {[this] { return !trimmedText(txtPin).isEmpty(); }, LanguageManager::LoadKey("OTP_ERROR_INPUT_PIN")},
        {[this] { return !trimmedText(txtPinReInput).isEmpty(); }, LanguageManager::LoadKey("OTP_ERROR_REINPUT_PIN")},
        {[this] { return trimmedText(txtPin) == trimmedText(txtPinReInput); },
         LanguageManager::LoadKey("OTP_ERROR_PIN_REPIN")}};
    btnCreate->onClick.add(this, &OTPCreatePINView::OnBtnCreatePINClicked);
    txtPinReInput->onSubmit.add(this, &OTPCreatePINView::OnBtnCreatePINClicked);
}

void OTPCreatePINView::onActivated()
{
    OTPStepView::onActivated();
    // Wiped at each showing, so that a PIN typed earlier does not reappear.
    txtPin->setText({});
    txtPinReInput->setText({});
}

void OTPCreatePINView::OnBtnCreatePINClicked()
{
    if (!maySend(validators))
        return;
    OTPCreatePinRequest request;
    // Trimmed as in the validators: "1234 " and "1234" pass as equal, and "1234" is sent.
    request.pin = trimmedText(txtPin);
    OTPHTTPApi::SendRequest(request, {this, &OTPCreatePINView::OnCreatePinResponse});
}

void OTPCreatePINView::OnCreatePinResponse(const OTPCreatePinResponse& response)
{
    if (response.errorCode != 0)
        return ShowError(response.message);
    goTo(OtpStep::Main);
}
