/*
 * Confirms the code sent by SMS and stores the token that the service returns for this device. The
 * token is what OTPAppManager looks for on later openings to decide whether the password step is
 * needed at once.
 */
#include "views/lobby/otp/otp_verify_sms_view.h"

#include "core/log_manager.h"
#include "network/user.h"
#include "platform/platform.h"
#include "ui/language_manager.h"
#include "views/common/otp_http_api.h"
#include "views/common/phone_mask.h"

void OTPVerifySMSView::AwakeView()
{
    validators = {
        {[this] { return !trimmedText(txtSMSOTP).isEmpty(); }, LanguageManager::LoadKey("OTP_ERROR_ENTER_PASSWORD")}};
    btnVerify->onClick.add(this, &OTPVerifySMSView::OnBtnVerifySMSClicked);
    txtSMSOTP->onSubmit.add(this, &OTPVerifySMSView::OnBtnVerifySMSClicked);
}

void OTPVerifySMSView::onActivated()
{
    OTPStepView::onActivated();
    const std::optional<User>& user = loggedInUser();
    // The stars are fixed text, so they do not give away how long the number is. Without a user an
    // empty phone is passed.
    lblPhone->setMarkup("SĐT nhận mã xác nhận: <color=red>*******</color>{0}",
                        PhoneMask::visibleEnd(user ? user->phone : ""));
    txtSMSOTP->setText({});
}

void OTPVerifySMSView::OnBtnVerifySMSClicked()
{
    const std::optional<User>& user = loggedInUser();
    // The user may be gone since the popup came up, and the request needs the id.
    if (!user || !maySend(validators))
        return;
    OTPVerifySMSRequest request;
    request.userId = user->userId;
    request.otp = trimmedText(txtSMSOTP);
    OTPHTTPApi::SendRequest(request, {this, &OTPVerifySMSView::OnVerifySMSResponse});
}

void OTPVerifySMSView::OnVerifySMSResponse(const OTPVerifySMSResponse& response)
{
    if (response.errorCode != 0)
        return ShowError(response.message);
    // The token is the device's credential: protected storage only, and never in the log.
    platform().secrets->write(OTPHTTPApi::tokenKey, response.otpToken);
    LogManager::LogNormal("OTP device linked");
    // The token is stored by now, so a player who leaves before choosing a PIN is not sent to the
    // password step for lack of one.
    goTo(response.hasPin ? OtpStep::VerifyPin : OtpStep::CreatePin);
}
