#include "views/lobby/login/login_flow.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "session/session_store.h"
#include "ui/active_object.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"
#include "views/common/fb_helper.h"
#include "views/lobby/login/saved_login.h"

namespace {

bool isSeatedAtXocDia(const User& user)
{
    return user.roomId > 0 && user.gameId.compare(GameHelper::GetGameId(GameEnum::XocDia), Qt::CaseInsensitive) == 0;
}

} // namespace

LoginFlow::LoginFlow(ViewBase* view, LoginOptions options)
    : m_options(options),
      loginApi(view, std::bind_front(&LoginFlow::onAccountAccepted, this)),
      fastLoginApi(view, std::bind_front(&LoginFlow::complete, this)),
      loginTokenApi(view, std::bind_front(&LoginFlow::onTokenAccepted, this))
{
}

void LoginFlow::withAccount(const QString& userName, const QString& password, SavedPassword saved)
{
    m_sent = {userName, password};
    m_savedPassword = saved;
    DialogManager::ShowLoading(true);
    loginApi.send(m_sent);
}

void LoginFlow::withDevice(const QString& suffix)
{
    DialogManager::ShowLoading(true);
    fastLoginApi.sendRequest(platform().device->facts().uniqueId + suffix);
}

void LoginFlow::withSocialNetwork()
{
    clientConfigs().IsCheckApplicationPause = false;
    FBHelper::Login({this, &LoginFlow::withToken});
}

void LoginFlow::withToken(const QString& accessToken)
{
    clientConfigs().CurrentFBAccessToken = accessToken;
    DialogManager::ShowLoading(true);
    loginTokenApi.sendRequest(accessToken, "facebook");
}

void LoginFlow::onAccountAccepted(const User& user)
{
    if (m_options.storesUserName)
        SavedLogin::setUserName(m_sent.userName);
    if (m_savedPassword == SavedPassword::Remember)
        SavedLogin::setPassword(m_sent.userPassword);
    else if (m_savedPassword == SavedPassword::Forget)
        SavedLogin::forgetPassword();
    complete(user);
}

void LoginFlow::onTokenAccepted(const User& user)
{
    complete(user);
    if (user.isRegister)
        logCompletedRegistration();
}

void LoginFlow::complete(const User& user)
{
    DialogManager::ShowLoading(false);
    logIn(user);
    if (m_options.appliesFlags) {
        if (user.activeConfig)
            serverConfigs().ActiveConfig = *user.activeConfig;
        ActiveObject::UpdateState(true);
    }
    SessionStore::save(user.sessionId);

    auto* lobby = SceneManager::active<Lobby>();
    if (lobby && m_options.returnsToTable && isSeatedAtXocDia(user) && Games::has({GameEnum::XocDia})) {
        clientConfigs().IsReconnected = true;
        clientConfigs().RoomId = user.roomId;
        lobby->switchScene("XocDia");
    } else if (m_options.asksForNameFirst && user.displayName.isEmpty() && Screens::has(ScreenName::displayName)) {
        TopManager::ShowPopUpUpdateName({this, [this] { showLobby(); }});
    } else {
        showLobby();
    }
}

void LoginFlow::showLobby()
{
    if (auto* lobby = SceneManager::active<Lobby>())
        lobby->refreshForUser();
    onLobbyShown.fire();
}

LGI0_Request sendRegistration(RegisterApi& api, const QString& userName, const QString& password,
                              const QString& captcha, const QString& captchaToken)
{
    LGI0_Request account{userName.toLower(), password.toLower()};
    DialogManager::ShowLoading(true);
    api.send({.userName = account.userName,
              .displayName = "",
              .userPassword = account.userPassword,
              .captcha = captcha,
              .token = captchaToken});
    return account;
}

void logCompletedRegistration()
{
    if (platform().social->isInitialized())
        platform().social->logAppEvent("fb_mobile_complete_registration", 1, {});
}
