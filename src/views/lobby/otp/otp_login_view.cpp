/*
 * Sends the user name of the logged-in player with the typed password, and lets the service's
 * answer choose the next step of linking.
 */
#include "views/lobby/otp/otp_login_view.h"

#include "network/user.h"
#include "ui/language_manager.h"
#include "views/common/otp_http_api.h"

void OTPLoginView::AwakeView()
{
    validators = {
        {[this] { return !trimmedText(txtPassword).isEmpty(); }, LanguageManager::LoadKey("OTP_ERROR_ENTER_PASSWORD")}};
    btnLogin->onClick.add(this, &OTPLoginView::OnBtnLoginClicked);
    txtPassword->onSubmit.add(this, &OTPLoginView::OnBtnLoginClicked);
}

void OTPLoginView::onActivated()
{
    OTPStepView::onActivated();
    txtPassword->setText({});
}

void OTPLoginView::OnBtnLoginClicked()
{
    const std::optional<User>& user = loggedInUser();
    // The user is checked first, so that without a login no message about the fields comes up.
    if (!user || !maySend(validators))
        return;
    // The service compares the password as it was typed.
    OTPLoginRequest request;
    request.userName = user->userName;
    request.userPassword = trimmedText(txtPassword);
    OTPHTTPApi::SendRequest(request, {this, &OTPLoginView::OnLoginResponse});
}

void OTPLoginView::OnLoginResponse(const OTPLoginResponse& response)
{
    if (response.errorCode != 0)
        return ShowError(response.message);
    // A new device outranks the PIN: with newDevice and hasPin both true the SMS step still comes
    // next, and its own answer then decides about the PIN.
    goTo(response.newDevice ? OtpStep::VerifySMS : response.hasPin ? OtpStep::VerifyPin : OtpStep::CreatePin);
}
