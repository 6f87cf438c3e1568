#include "views/lobby/tabbed/login_view_manager.h"

#include "config/server_configs.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"

void LoginViewManager::AwakeView()
{
    validators = credentialValidators(txtUsername, "Tên đăng nhập");
    txtVersion->setText("Version: " + serverConfigs().productVersion);
    btnBackToMain->onClick.add(this, [this] { ShowView(mainView); });
    btnLogin->onClick.add(this, [this] { ShowView(loginView); });
    btnRegister->onClick.add(this, [this] { ShowView(registerView); });
    btnFastLogin->onClick.add(this, [this] { login.withDevice("android"); });
    btnLoginFb->onClick.add(this, [this] { login.withSocialNetwork(); });
    btnForgetPass->onClick.add(this, &LoginViewManager::OnBtnForgetPassClicked);
}

void LoginViewManager::onActivated()
{
    UIPopUp::onActivated();
    InternalShowView(mainView);
}

void LoginViewManager::ShowView(ViewBase* view)
{
    if (ViewBase* leaving = std::exchange(currentView, view); leaving != view)
        leaving->Hide([this] { InternalShowView(currentView); });
}

void LoginViewManager::InternalShowView(ViewBase* view)
{
    // The chosen one too, so that it plays its Show however far its last Hide has got.
    for (ViewBase* inner : {mainView.get(), loginView.get(), registerView.get()})
        inner->setVisible(false);
    currentView = view;
    view->setVisible(true);
    btnBackToMain->setVisible(view != mainView);
}

void LoginViewManager::OnBtnForgetPassClicked()
{
    txtUsername->setText(txtUsername->text().trimmed());
    if (!passOrNotify(validators))
        return;
    if (const QStringList parts = serverConfigs().SmsMk.split('|'); parts.size() == 2)
        SMSUtils::SendSMS(parts[1], parts[0] + ' ' + txtUsername->text());
}

void LoginViewManager::PhoneCheckSuccessResponse(const QString& phoneNumber)
{
    DialogManager::ShowPopupDialog(
        {.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_SUCCESS"), .content = "Phone number: " + phoneNumber});
}

void LoginViewManager::PhoneCheckFailResponse(const QString& message)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_FAILE"),
                                    .content = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR") + ": " + message});
}
