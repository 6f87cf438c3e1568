/*
 * Fetches a code when the popup comes up, counts its time down on each frame, and fetches the next
 * one when the time is over. The two flags keep the frames from touching the display before the
 * first code is in or while an answer is pending.
 */
#include "views/lobby/otp/otp_main_view.h"

#include "engine/clock.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/otp_http_api.h"

namespace {
// A code that comes with no time left is asked for again, but no sooner than this after it came.
constexpr double retrySeconds = 1;
} // namespace

QString OTPMainView::timeRemainingText(double seconds)
{
    return "Còn lại: " + QString::number(int(seconds)).rightJustified(2, '0') + " giây";
}

void OTPMainView::AwakeView()
{
    btnCopy->onClick.add(this, &OTPMainView::OnBtnCopyClicked);
    enableFrames();
}

void OTPMainView::onActivated()
{
    OTPStepView::onActivated();
    lblOTP->setText({});
    sldTimer->setValue(1);
    lblTimeRemaining->setText("Còn lại: - giây");
    timeRemaining = 0;
    hasCode = false;
    requestCode();
}

double OTPMainView::now()
{
    return double(Clock::Instance().realTicks()) / double(Clock::toTicks(1));
}

void OTPMainView::requestCode()
{
    isWaiting = true;
    OTPHTTPApi::SendRequest(OTPGetTokenRequest(), {this, &OTPMainView::OnGetTokenResponse}, false);
}

void OTPMainView::OnGetTokenResponse(const OTPGetTokenResponse& response)
{
    // Cleared before the visibility check, so that an answer to a hidden popup still ends the
    // waiting.
    isWaiting = false;
    if (!isVisible())
        return;
    if (response.errorCode != 0) {
        close();
        return ShowError(response.message);
    }
    lblOTP->setText(response.token);
    totalTime = double(response.totalTime) / 1000;
    timeRemaining = std::clamp(double(response.timeRemaining) / 1000, 0.0, totalTime);
    // Moves the start back to when the code's period began. With 30 seconds in total, 12 left and
    // a clock at 100, the start is 82, and at 105 the frame shows 30 - (105 - 82) = 7.
    startCountTime = now() - (totalTime - timeRemaining);
    answeredAt = now();
    hasCode = true;
}

void OTPMainView::onFrame(double)
{
    if (isWaiting || !hasCode)
        return;
    timeRemaining = std::max(0.0, totalTime - (now() - startCountTime));
    sldTimer->setValue(timeRemaining / totalTime);
    lblTimeRemaining->setText(timeRemainingText(timeRemaining));
    // max() above makes the zero exact, so the comparison holds once the time is over.
    if (timeRemaining == 0 && now() >= answeredAt + retrySeconds)
        requestCode();
}

void OTPMainView::OnBtnCopyClicked()
{
    platform().device->copyToClipboard(lblOTP->text());
    DialogManager::announce(LanguageManager::LoadKey("OTP_COPPY"));
}
