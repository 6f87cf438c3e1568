/*
 * Leads the player to the right OTP popup. Both entry points set or clear the waiting callback and
 * then share one path: a check for a logged-in user, a wait for the secret storage, a look for a
 * stored token, and a request that asks the service how this device stands. The answer picks the
 * popup, and from there the steps steer by firing onNext, which comes back to show().
 */
#include "views/lobby/otp/otp_app_manager.h"

#include "hub/screen_names.h"
#include "hub/top_manager.h"
#include "network/user.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/otp/pop_up_update_phone.h"

namespace {
constexpr double storagePollInterval = 0.1;
}

void OTPAppManager::AwakeView()
{
    // The list's type is spelled out because the members are of different types, from which a bare
    // braced list could not be deduced.
    for (OTPStepView* step : std::initializer_list<OTPStepView*>{objLogin, objVerifySMS, objCreatePin, objVerifyPin,
                                                                 objQuickVerifyPin, objMainPin})
        step->onNext.add(this, &OTPAppManager::show);
}

void OTPAppManager::CheckReconnect()
{
    // A callback left from an earlier form would make OnAuthenticateResponse open the quick PIN
    // popup and hand that form a code it no longer asked for.
    getOTPTokenCallback = {};
    CallReconnect();
}

void OTPAppManager::QuickGetOTPToken(OTPTokenCallback callback)
{
    getOTPTokenCallback = std::move(callback);
    CallReconnect();
}

void OTPAppManager::CallReconnect()
{
    if (!loggedInUser())
        return;
    setVisible(true);
    // Opening again while an earlier check still waits for the storage drops that check, so the
    // two do not both go on to send a request.
    stopAllRoutines();
    start(checkLink());
}

Routine OTPAppManager::checkLink()
{
    if (!platform().secrets->isLoaded()) {
        DialogManager::ShowLoading(true); // it gives up by itself, should the storage never answer
        co_await until([] { return platform().secrets->isLoaded(); }, storagePollInterval);
        DialogManager::ShowLoading(false);
    }
    // Looked up after the wait and not before it, since the player may have logged out in the
    // meantime.
    const std::optional<User>& user = loggedInUser();
    if (!user)
        co_return;
    // With no token stored the device cannot be linked, so the password step opens without asking
    // the service.
    if (platform().secrets->read(OTPHTTPApi::tokenKey).isEmpty())
        co_return show(OtpStep::Login);
    OTPAuthenticateRequest request;
    request.userId = user->userId;
    OTPHTTPApi::SendRequest(request, {this, &OTPAppManager::OnAuthenticateResponse});
}

void OTPAppManager::OnAuthenticateResponse(const OTPAuthenticateResponse& response)
{
    // The service cannot say whether the device is linked, so asking for the password would not help.
    if (response.errorCode == OTPHTTPApi::unreachableCode)
        return OTPStepView::ShowError(response.message);
    // Every error left at this point leads back to the password, which is why the unreachable case
    // has to be handled above.
    if (response.errorCode != 0)
        return show(OtpStep::Login);
    if (!response.hasPin)
        return show(OtpStep::CreatePin);
    // The quick popup is opened here and not through show(), because it needs the callback along
    // with it.
    if (getOTPTokenCallback)
        objQuickVerifyPin->ShowDialog(getOTPTokenCallback);
    else
        show(OtpStep::VerifyPin);
}

void OTPAppManager::show(OtpStep step)
{
    switch (step) {
    case OtpStep::Login:
        return objLogin->ShowDialog();
    case OtpStep::VerifySMS:
        return objVerifySMS->ShowDialog();
    case OtpStep::CreatePin:
        return objCreatePin->ShowDialog();
    case OtpStep::VerifyPin:
        return objVerifyPin->ShowDialog();
    case OtpStep::Main:
        return objMainPin->ShowDialog();
    }
}

namespace {

// The lobby's way in: a player without a phone is offered to add one, since the service sends its codes there.
void openForPlayer(OTPAppManager& manager)
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    // An empty phone is the only thing that holds the player back here; the quick screen goes
    // straight to the manager without this check.
    if (!user->phone.isEmpty())
        return manager.CheckReconnect();
    if (!Screens::has(ScreenName::changePhone))
        return DialogManager::announce(LanguageManager::LoadKey("ANNOUNCEMENT_UPDATE_PHONE_TO_USED_OTP"));
    DialogManager::ShowPopupDialog({.dialogType = DialogType::OK_CANCEL,
                                    .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                    .content = LanguageManager::LoadKey("ANNOUNCEMENT_UPDATE_PHONE_TO_USED_OTP"),
                                    .okCallback = {&manager, [] { TopManager::ShowChangeUserPhone(); }},
                                    .okText = LanguageManager::LoadKey("ANNOUNCEMENT_BTN_UPDATE_PHONE"),
                                    .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_CANCEL")});
}

} // namespace

void registerOtpScreens()
{
    // One manager class serves both names; they differ only in whether a callback comes along.
    Screens::add<OTPAppManager>(ScreenName::otp,
                                [](OTPAppManager& manager, const std::any&) { openForPlayer(manager); });
    Screens::add<OTPAppManager>(quickOtpScreen, [](OTPAppManager& manager, const std::any& callback) {
        manager.QuickGetOTPToken(argumentOr<OTPTokenCallback>(callback));
    });
    // Nothing opens it yet.
    Screens::add<PopUpUpdatePhone>(ScreenName::updatePhonePrompt, [](PopUpUpdatePhone& popup, const std::any&) {
        if (Screens::has(ScreenName::changePhone))
            popup.ShowDialog();
    });
}
