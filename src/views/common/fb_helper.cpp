#include "views/common/fb_helper.h"

#include "config/client_configs.h"
#include "core/ienumerator_helper.h"
#include "core/log_manager.h"
#include "platform/platform.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

constexpr double connectionCheckInterval = 0.1;

Routine finishLogin(SocialNetwork::Result result, OwnedCallback<QString> onSuccess)
{
    // The SDK's own screen can interrupt the connection.
    co_await until([] { return NetworkProcessor::state() == NetWorkState::CONNECTED; }, connectionCheckInterval);
    if (!result.ok) {
        DialogManager::ShowNotification(LanguageManager::LoadKey("HOME_LOGIN_FACKEBOOK_ERROR"));
        co_return;
    }
    clientConfigs().FacebookId = result.userId;
    LogManager::LogNormal("Facebook Id: " + result.userId);
    if (result.value.isEmpty())
        DialogManager::ShowNotification("Đăng nhập Facebook không thành công, không lấy được access token.");
    else
        onSuccess(result.value);
}

} // namespace

void FBHelper::Login(OwnedCallback<QString> onSuccess)
{
    SocialNetwork& social = *platform().social;
    if (social.isLoggedIn()) {
        LogManager::LogError("FB is logged in");
        social.logOut();
    }
    social.logIn({"public_profile", "email", "user_friends"}, [onSuccess](const SocialNetwork::Result& result) {
        IEnumeratorHelper::Instance().start(finishLogin(result, onSuccess));
    });
}
