/*
 * Takes a device from password to one-time code. login() has an SMS sent if the device is not
 * linked to that account, verifySms() trades the SMS code for a token that links it, and
 * createPin() or verifyPin() unlocks the link, without which getToken() refuses. Later requests
 * find the link by token and device id together. Links belong to devices, but a PIN belongs to the
 * account and serves all its devices.
 */
#include "sandbox/services/otp_service.h"

#include "sandbox/services/sms_service.h"

#include <QUuid>

namespace sandbox {
namespace {

OTPResponseBase refusal(const QString& message)
{
    return {GameServer::refused, message};
}

const OTPResponseBase notLinked = refusal("This device is not linked");

} // namespace

OtpService::OtpService(Sandbox& sandbox) : Service(sandbox)
{
    route(&OtpService::authenticate);
    route(&OtpService::login);
    route(&OtpService::verifySms);
    route(&OtpService::createPin);
    route(&OtpService::verifyPin);
    route(&OtpService::getToken);
}

// The request type is deduced from the handler and supplies the path and the reply type.
// Credentials are checked before the body is parsed. A handler's refusal is sent as a record, just
// like a success; 401 and 400 are for requests that reach no handler.
template <class Request>
void OtpService::route(typename Request::Response (OtpService::*serve)(const Request&))
{
    sandbox.web.on(QString("otp") + Request::path, [this, serve](const WebCall& call) {
        if (call.headers.value("authorization") != "Basic " + Sandbox::otpAuth.toLatin1().toBase64())
            return call.reply("Unauthorized", 401);
        if (const std::optional<Request> request = json::parse<Request>(call.body))
            return call.replyRecord((this->*serve)(*request));
        call.reply("Bad request", 400);
    });
}

// The pointer leads into m_links, so do not keep it across an insertion there.
OtpService::Link* OtpService::linkOf(const OTPRequest& request)
{
    const auto link = m_links.find(request.otpToken);
    return link != m_links.end() && link->deviceId == request.deviceId ? &*link : nullptr;
}

QString OtpService::currentCode(const Account& account) const
{
    // The division numbers the 30-second windows: 60'000 to 89'999 ms all give 2 and thus the same
    // code. The secret is drawn for each service object, so codes differ between runs.
    const size_t hash = qHashMulti(m_secret, account.user.userId, sandbox.time.milliseconds() / codeLifeMs);
    // Gives 100'000 to 999'999, so a code has six digits without padding.
    return QString::number(100'000 + QRandomGenerator(quint32(hash)).bounded(900'000));
}

OTPAuthenticateResponse OtpService::authenticate(const OTPAuthenticateRequest& request)
{
    Link* link = linkOf(request);
    if (!link || link->account->user.userId != request.userId)
        return {notLinked};
    // Locks the link again, so the PIN must be entered before the next getToken().
    link->isUnlocked = false;
    return {{}, hasPin(link->account)};
}

OTPLoginResponse OtpService::login(const OTPLoginRequest& request)
{
    const Account* account = sandbox.accounts.byUserName(request.userName);
    if (!account || account->password != request.userPassword)
        return {refusal("The password is wrong")};
    if (account->user.phone.isEmpty())
        return {refusal("Your account has no phone number yet")};
    const Link* link = linkOf(request);
    // A device linked to another account counts as new too, and needs an SMS code for this one.
    const bool isNewDevice = !link || link->account != account;
    if (isNewDevice)
        sandbox.service<SmsService>().sendCode(*account, account->user.phone);
    return {{}, isNewDevice, hasPin(account)};
}

OTPVerifySMSResponse OtpService::verifySms(const OTPVerifySMSRequest& request)
{
    Account* account = sandbox.accounts.byUserId(request.userId);
    if (!account || !sandbox.service<SmsService>().redeem(*account, request.otp))
        return {refusal("The SMS code is wrong")};
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The new link starts locked, even if the account has a PIN.
    m_links.insert(token, {account, request.deviceId});
    return {{}, token, hasPin(account)};
}

OTPCreatePinResponse OtpService::createPin(const OTPCreatePinRequest& request)
{
    // \z matches at the very end only, whereas $ would also let a trailing newline through.
    static const QRegularExpression sixDigits(R"(\A[0-9]{6}\z)");
    Link* link = linkOf(request);
    if (!link)
        return notLinked;
    if (hasPin(link->account))
        return refusal("You have a PIN already");
    if (!sixDigits.match(request.pin).hasMatch())
        return refusal("A PIN has six digits");
    m_pins.insert(link->account, request.pin);
    link->isUnlocked = true;
    return {};
}

OTPVerifyPinResponse OtpService::verifyPin(const OTPVerifyPinRequest& request)
{
    Link* link = linkOf(request);
    if (!link)
        return notLinked;
    // A wrong PIN also locks a link that was unlocked. hasPin() is needed because value() returns
    // an empty string for an account without a PIN.
    link->isUnlocked = hasPin(link->account) && m_pins.value(link->account) == request.pin;
    return link->isUnlocked ? OTPVerifyPinResponse() : refusal("The PIN is wrong");
}

OTPGetTokenResponse OtpService::getToken(const OTPGetTokenRequest& request)
{
    const Link* link = linkOf(request);
    if (!link || !link->isUnlocked)
        return {refusal("Enter your PIN first")};
    // The time left runs from 30'000 down to 1 ms: at 61'000 ms it is 29'000.
    return {{}, currentCode(*link->account), float(codeLifeMs - sandbox.time.milliseconds() % codeLifeMs), codeLifeMs};
}

} // namespace sandbox
