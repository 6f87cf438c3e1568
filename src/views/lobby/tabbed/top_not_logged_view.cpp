#include "views/lobby/tabbed/top_not_logged_view.h"

#include "hub/lobby.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"

void TopNotLoggedView::AwakeView()
{
    validators = credentialValidators(tbUsername, "Tên đăng nhập") + credentialValidators(tbPassword, "Mật khẩu");
    btnLogin->onClick.add(this, &TopNotLoggedView::OnBtnLoginClicked);
    tbPassword->onSubmit.add(this, &TopNotLoggedView::OnBtnLoginClicked);
    btnFacebookLogin->onClick.add(this, [this] { login.withSocialNetwork(); });
    btnRegister->onClick.add(this, [] {
        if (auto* lobby = SceneManager::active<Lobby>())
            lobby->showLogin();
    });
}

void TopNotLoggedView::onActivated()
{
    ViewBase::onActivated();
    tbUsername->setText({});
    tbPassword->setText({});
}

void TopNotLoggedView::OnBtnLoginClicked()
{
    // The Enter key gets past the loading indicator, which stops taps.
    if (!DialogManager::isLoading() && passOrNotify(validators))
        login.withAccount(tbUsername->text().toLower(), tbPassword->text().toLower());
}
