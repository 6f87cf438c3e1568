// The OTP web service: links devices by password and SMS, keeps PINs and makes one-time codes.
#pragma once

#include "network/otp.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class OtpService : public Service {
public:
    static constexpr int codeLifeMs = 30'000;

    explicit OtpService(Sandbox& sandbox);

    // The code that is valid for the player now.
    QString currentCode(const Account& account) const;

private:
    struct Link {
        Account* account = nullptr;
        QString deviceId;
        bool isUnlocked = false; // by the PIN, until the next flow begins
    };

    template <class Request>
    void route(typename Request::Response (OtpService::*serve)(const Request&));
    // Null when the device is not linked.
    Link* linkOf(const OTPRequest& request);
    bool hasPin(const Account* account) const { return m_pins.contains(account); }

    OTPAuthenticateResponse authenticate(const OTPAuthenticateRequest& request);
    OTPLoginResponse login(const OTPLoginRequest& request);
    OTPVerifySMSResponse verifySms(const OTPVerifySMSRequest& request);
    OTPCreatePinResponse createPin(const OTPCreatePinRequest& request);
    OTPVerifyPinResponse verifyPin(const OTPVerifyPinRequest& request);
    OTPGetTokenResponse getToken(const OTPGetTokenRequest& request);

    QHash<QString, Link> m_links; // by token
    QHash<const Account*, QString> m_pins;
    const quint32 m_secret = QRandomGenerator::global()->generate();
};

} // namespace sandbox
