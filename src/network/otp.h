// Messages of the OTP web service, which makes the client an authenticator. Each request names its path and reply.
#pragma once

#include "core/json.h"

// Common part of the requests below. Each derived struct names it as a base in its
// BOOST_DESCRIBE_STRUCT, which keeps these two fields reachable through reflection.
struct OTPRequest {
    QString otpToken; // proves that this device is linked
    QString deviceId;
};
BOOST_DESCRIBE_STRUCT(OTPRequest, (), (otpToken, deviceId))

struct OTPResponseBase {
    int errorCode{}; // 0 is success
    QString message;
};
// The PIN replies are plain aliases of this struct, so a field added here reaches them as well as
// the derived replies.
BOOST_DESCRIBE_STRUCT(OTPResponseBase, (), (errorCode, message))

struct OTPAuthenticateResponse : OTPResponseBase {
    bool hasPin{};
};
BOOST_DESCRIBE_STRUCT(OTPAuthenticateResponse, (OTPResponseBase), (hasPin))

struct OTPLoginResponse : OTPResponseBase {
    bool newDevice{};
    bool hasPin{};
};
BOOST_DESCRIBE_STRUCT(OTPLoginResponse, (OTPResponseBase), (newDevice, hasPin))

struct OTPVerifySMSResponse : OTPResponseBase {
    QString otpToken;
    bool hasPin{};

    // Looks at the token alone; errorCode is a separate test.
    bool valid() const { return !otpToken.isEmpty(); }
};
BOOST_DESCRIBE_STRUCT(OTPVerifySMSResponse, (OTPResponseBase), (otpToken, hasPin))

using OTPCreatePinResponse = OTPResponseBase;
using OTPVerifyPinResponse = OTPResponseBase;

struct OTPGetTokenResponse : OTPResponseBase {
    QString token;         // the one-time code
    float timeRemaining{}; // milliseconds, as is totalTime
    float totalTime{};

    // A code lives for seconds or minutes; a day is far beyond any.
    static constexpr float longestLife = 24 * 3600 * 1000;
    // The lower bound also lets the total serve as a divisor: 30000 passes, while 0, a negative or
    // 90000000 fails. NaN fails too, since its comparisons are false. timeRemaining is not tested.
    bool valid() const { return !token.isEmpty() && totalTime > 0 && totalTime <= longestLife; }
};
BOOST_DESCRIBE_STRUCT(OTPGetTokenResponse, (OTPResponseBase), (token, timeRemaining, totalTime))

struct OTPAuthenticateRequest : OTPRequest {
    // The path and Response are tied to the request type at compile time; neither is listed in the
    // description below, so they are not among its described fields.
    static constexpr auto path = "/system/otp/auth";
    using Response = OTPAuthenticateResponse;

    QString userId;
};
BOOST_DESCRIBE_STRUCT(OTPAuthenticateRequest, (OTPRequest), (userId))

struct OTPLoginRequest : OTPRequest {
    static constexpr auto path = "/system/otp/login";
    using Response = OTPLoginResponse;

    QString userName;
    QString userPassword;
};
BOOST_DESCRIBE_STRUCT(OTPLoginRequest, (OTPRequest), (userName, userPassword))

struct OTPVerifySMSRequest : OTPRequest {
    static constexpr auto path = "/system/otp/verifysms";
    using Response = OTPVerifySMSResponse;

    QString userId;
    QString otp;
};
BOOST_DESCRIBE_STRUCT(OTPVerifySMSRequest, (OTPRequest), (userId, otp))

struct OTPCreatePinRequest : OTPRequest {
    static constexpr auto path = "/system/otp/createpin";
    using Response = OTPCreatePinResponse;

    QString pin;
};
BOOST_DESCRIBE_STRUCT(OTPCreatePinRequest, (OTPRequest), (pin))

struct OTPVerifyPinRequest : OTPRequest {
    static constexpr auto path = "/system/otp/verifypin";
    using Response = OTPVerifyPinResponse;

    QString pin;
};
BOOST_DESCRIBE_STRUCT(OTPVerifyPinRequest, (OTPRequest), (pin))

struct OTPGetTokenRequest : OTPRequest {
    static constexpr auto path = "/system/otp/get";
    using Response = OTPGetTokenResponse;
};
// The member list is empty, yet the macro is still needed to record OTPRequest as the base that
// supplies the token and device id.
BOOST_DESCRIBE_STRUCT(OTPGetTokenRequest, (OTPRequest), ())
