// The one-time code of a money form: the masked phone, the code by SMS, the authenticator's code with its time left,
// and the choice between them. The form sends both codes, the hidden one empty, and the server checks them.
#pragma once

#include "controllers/api/sms.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "network/otp.h"
#include "ui/labels/countdown.h"
#include "ui/views/ui_pop_up.h"

// The fetch button's caption while a fetched code is valid: "Get (29)".
class FetchTimer final : public Countdown {
public:
    using Countdown::Countdown;

    void start(qint64 seconds, Action callback) { countFrom(seconds, std::move(callback)); }

private:
    void showLeft(qint64 seconds) override;
};

class CodePanel : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    // The key of the type label for the authenticator.
    Q_PROPERTY(QString appTypeKey MEMBER m_appTypeKey)
    // Whether a change of type keeps what was typed.
    Q_PROPERTY(bool keepsCodes MEMBER m_keepsCodes)
    // Whether the type button switches at once, in place of offering the two kinds.
    Q_PROPERTY(bool togglesType MEMBER m_togglesType)

public:
    // As the form is shown: the phone line, and both codes emptied. The chosen type and a running timer stay.
    void refresh();
    // Of the panel that is shown, trimmed; the other is empty.
    QString smsCode() const;
    QString appCode() const;
    // Shows the form's error when the shown panel's code is blank.
    bool checkCode() const;

    void OnBtnSelectGetTypeToken() { chooseType(true); }
    void OnBtnSelectGetTypeSMS() { chooseType(false); }
    void OnBtnGetOTPSMSClicked();
    void OnBtnGetOTPClicked();
    void OnBtnDownloadOTPClicked();

protected:
    void AwakeView() override;

private:
    void chooseType(bool isApp);
    void onToken(const OTPGetTokenResponse& reply);
    void OnSMSOTPResponse(const SMS0_Response& response);

    Ref<Label> lblPhone{this, "otpPhone"};
    Ref<Label> lblGetOTPType{this, "otpTypeLabel"};
    Ref<UIButton> btnType{this, "otpType"};
    Ref<UIPopUp> popUpSelectOTPType{this, "otpChooser"};
    Ref<UIButton> btnBySms{this, "otpBySms"};
    Ref<UIButton> btnByApp{this, "otpByApp"};
    Ref<> objSMS{this, "otpSmsPanel"};
    Ref<> objOTP{this, "otpAppPanel"};
    Ref<InputField> tbOTP{this, "smsCode"};
    Ref<InputField> tbToken{this, "appCode"};
    Ref<UIButton> btnGetSms{this, "getSmsCode"};
    Ref<UIButton> btnGetOTPToken{this, "getAppCode"};
    Ref<UIButton> btnDownload{this, "downloadOtp"};
    FetchTimer lblGetOTPToken{this, "getAppCodeText"};

    GetOTPViaSMSApi getOTPViaSMSApi{this, &CodePanel::OnSMSOTPResponse};
    QString m_appTypeKey = "SAFE_RECEIVED_OTP_APP_OTP";
    bool m_keepsCodes = false;
    bool m_togglesType = false;
};
