#include "views/lobby/tile/lobby_login_view.h"

#include "hub/top_manager.h"
#include "session/network_processor.h"
#include "views/lobby/login/saved_login.h"

void LobbyLoginView::AwakeView()
{
    btnFastLogin->onClick.add(this, [this] { login.withDevice(); });
    btnLoginFb->onClick.add(this, [this] { login.withSocialNetwork(); });
    Screens::bind(btnRegister, ScreenName::registration);
    btnRegister->onClick.add(this, [this] { loginPage->HidePage(); });
}

void LobbyLoginView::NormalLogin(const QString& userName, const QString& password, bool isSavePass)
{
    login.withAccount(userName.toLower(), password, isSavePass ? SavedPassword::Remember : SavedPassword::Forget);
}

void LobbyLoginView::OnBtnLogoutClicked()
{
    if (const std::optional<User>& user = loggedInUser())
        logOutApi.sendRequest(user->userId);
}

void LobbyLoginView::LogOutResponse(const OkResponse&)
{
    SavedLogin::forgetPassword();
    NetworkProcessor::LogoutPlayer();
}
