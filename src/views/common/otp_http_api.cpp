#include "views/common/otp_http_api.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "hub/screens.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

// Shorter than the loading indicator lasts, so that the form is never free while an answer may still come.
constexpr double timeoutSeconds = 9;

// The status counts only where the body would otherwise pass for a success.
bool isUsable(const HttpResponse& reply)
{
    if (!json::parseValue(reply.body).isObject())
        return false;
    return reply.ok() || json::parse<OTPResponseBase>(reply.body).value_or(OTPResponseBase()).errorCode != 0;
}

// No body is logged: they hold passwords, PINs, tokens and codes.
Routine exchange(QString url, QByteArray body, std::function<void(QByteArray)> callback)
{
    HttpOptions options{.timeout = timeoutSeconds};
    options.headers.insert("Authorization", "Basic " + serverConfigs().OTPAuth.toLatin1().toBase64());
    LogManager::LogNormal("OTP request url:" + url);
    const HttpResponse reply = co_await Http::postJson(url, body, options);
    LogManager::LogNormal("OTP response: " + (reply.ok() ? QString::number(reply.status) : reply.error));
    DialogManager::ShowLoading(false);
    callback(isUsable(reply) ? reply.body : QByteArray());
}

} // namespace

namespace OTPHTTPApi::detail {

OTPRequest deviceIdentity()
{
    const QString token = platform().secrets->read(tokenKey);
    return {token.isNull() ? "" : token, platform().device->facts().uniqueId};
}

void post(const QString& path, const QByteArray& body, bool isShowLoading, std::function<void(QByteArray)> callback)
{
    DialogManager::ShowLoading(isShowLoading);
    PlayerSession::Instance().start(exchange(serverConfigs().OTPDomain + path, body, std::move(callback)));
}

OTPResponseBase unreachable()
{
    return {unreachableCode, LanguageManager::LoadKey("OTP_ERROR_UNREACHABLE")};
}

} // namespace OTPHTTPApi::detail

void QuickGetOTPToken(OTPTokenCallback callback)
{
    Screens::open(quickOtpScreen, std::move(callback));
}
