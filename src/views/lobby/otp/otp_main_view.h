// The current one-time code, the time it has left, and a button that copies it. A new code is fetched when it runs out.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "network/otp.h"
#include "views/lobby/otp/otp_step_view.h"

class OTPMainView : public OTPStepView {
    Q_OBJECT
    QML_ELEMENT

public:
    // "Còn lại: 09 giây" for 9.7 seconds.
    static QString timeRemainingText(double seconds);

protected:
    void AwakeView() override;
    void onActivated() override;
    void onFrame(double seconds) override;

private:
    void requestCode();
    void OnGetTokenResponse(const OTPGetTokenResponse& response);
    void OnBtnCopyClicked();
    // Seconds since the app started, the time of a pause included.
    static double now();

    Ref<Label> lblOTP{this, "otpCode"};
    Ref<ProgressBar> sldTimer{this, "otpTimer"};
    Ref<Label> lblTimeRemaining{this, "otpTimeRemaining"};
    Ref<UIButton> btnCopy{this, "otpCopy"};

    double totalTime = 0;
    double timeRemaining = 0;
    double startCountTime = 0;
    double answeredAt = 0;
    bool isWaiting = false; // for the service's answer, during which the countdown stands still
    bool hasCode = false;   // since the popup came up
};
