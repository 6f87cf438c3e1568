// The client of the OTP web service, and the quick way for a form to get a one-time code.
#pragma once

#include "engine/lifetime.h"
#include "network/otp.h"

namespace OTPHTTPApi {

// The error code of a reply that never came, or could not be read.
inline constexpr int unreachableCode = -1;

// The protected-storage key of the token that links this device.
inline const QString tokenKey = "OTPToken";

namespace detail {
OTPRequest deviceIdentity();
// The callback gets the body, or nothing when no usable answer came.
void post(const QString& path, const QByteArray& body, bool isShowLoading, std::function<void(QByteArray)> callback);
OTPResponseBase unreachable();
} // namespace detail

// The callback always gets a reply, unless the player logs out first: when the service is down, slow or answers
// nonsense, it is an error with a message of our own.
template <class Request>
void SendRequest(Request request, OwnedCallback<typename Request::Response> callback, bool isShowLoading = true)
{
    using Response = typename Request::Response;
    static_cast<OTPRequest&>(request) = detail::deviceIdentity();
    detail::post(Request::path, json::serialize(request), isShowLoading, [callback](const QByteArray& body) {
        std::optional<Response> reply = body.isEmpty() ? std::nullopt : json::parse<Response>(body);
        if constexpr (requires { reply->valid(); }) {
            if (reply && reply->errorCode == 0 && !reply->valid())
                reply.reset();
        }
        callback(reply ? *reply : Response{detail::unreachable()});
    });
}

} // namespace OTPHTTPApi

using OTPTokenCallback = OwnedCallback<OTPGetTokenResponse>;

// The screen behind QuickGetOTPToken; its argument is the OTPTokenCallback.
inline const QString quickOtpScreen = "quickOtp";

// Asks for the PIN and, when it is right, hands a fresh code to the callback. On a device that has yet to be linked the
// player is led through that instead, and the callback is not called.
void QuickGetOTPToken(OTPTokenCallback callback);
