// The tile lobby's ways in and out: it holds the login page and logs in by device or social network.
#pragma once

#include "views/lobby/login/login_view.h"

// It stays active while its page is hidden, so that it hears the reply to a logout.
class LobbyLoginView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    LoginView& page() const { return *loginPage; }

    // Unlike the page's form, this keeps the password's letter case.
    void NormalLogin(const QString& userName, const QString& password, bool isSavePass);
    void OnBtnLogoutClicked();

protected:
    void AwakeView() override;

private:
    void LogOutResponse(const OkResponse&);

    Ref<LoginView> loginPage{this, "loginPage"};
    Ref<UIButton> btnFastLogin{this, "fastLogin"};
    Ref<UIButton> btnLoginFb{this, "facebookLogin"};
    Ref<UIButton> btnRegister{this, "createAccount"};

    LoginFlow login{this};
    LogOutApi logOutApi{this, &LobbyLoginView::LogOutResponse};
};
