#include "views/lobby/login/login_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "ui/dialog_manager.h"
#include "ui/links.h"
#include "views/lobby/login/saved_login.h"

namespace {

constexpr double tweenTime = 0.1;

} // namespace

void LoginView::AwakeView()
{
    validators = credentialValidators(userNameTv, "Account") + credentialValidators(pwsdTv, "Password");
    validatorsResetPass = {NonNullValidator(userNameRP, "Account"), SpecialCharacterValidator(userNameRP, "Account"),
                           NonNullValidator(phoneRP, "Phone number"),
                           SpecialCharacterValidator(phoneRP, "Phone number")};

    btnLogin->onClick.add(this, &LoginView::OnBtnLoginClicked);
    userNameTv->onSubmit.add(this, [this] { emit pwsdTv->focusRequested(); });
    pwsdTv->onSubmit.add(this, &LoginView::OnBtnLoginClicked);
    btnForgotPassword->onClick.add(this, [this] { showPanel(true); });
    btnBackToLogin->onClick.add(this, [this] { showPanel(false); });
    btnResetPass->onClick.add(this, &LoginView::OnBtnResetPassClicked);
    btnHotline->onClick.add(this, [] {
        const QString address = CallUtils::addressOf("+855", clientConfigs().Hotline);
        LogManager::LogNormal("Call: " + address);
        CallUtils::MakeACall(address);
    });
    btnFacebook->onClick.add(
        this, [] { OpenUrlStatic::ApplicationOpenURL(serverConfigs().WebConfig.value_or(HTTPConfig()).fbGroup); });
    login.onLobbyShown.add(this, [this] { HidePage(); });

    if (!clientConfigs().Hotline.isEmpty())
        btnHotline->setText(clientConfigs().Hotline);
}

void LoginView::onActivated()
{
    UIPage::onActivated();
    userNameTv->setText(SavedLogin::userName());
    pwsdTv->setText(SavedLogin::password());
    tgSavePass->setOn(!pwsdTv->text().isEmpty());
    showPanel(false);
    revealInputPanel();
}

void LoginView::ShowLoginPopUp()
{
    ShowPage();
    showPanel(false);
}

void LoginView::ShowResetPassPopUp()
{
    ShowPage();
    showPanel(true);
}

void LoginView::showPanel(bool isReset)
{
    objLogin->setVisible(!isReset);
    objResetPass->setVisible(isReset);
}

void LoginView::revealInputPanel()
{
    setOffset(transFastLogin, {});
    setOffset(transInputLogin, {});
    transInputLogin->setOpacity(0);
    tween::offsetTo(transFastLogin, QPointF(-posTween, 0), tweenTime);
    tween::offsetTo(transInputLogin, QPointF(posTween, 0), tweenTime);
    tween::fadeTo(transInputLogin, 1, tweenTime);
}

void LoginView::OnBtnLoginClicked()
{
    // The Enter key gets past the loading indicator, which stops taps.
    if (DialogManager::isLoading() || !passOrNotify(validators))
        return;
    const QString userName = userNameTv->text().toLower();
    SavedLogin::setUserName(userName);
    login.withAccount(userName, pwsdTv->text().toLower(),
                      tgSavePass->isOn() ? SavedPassword::Remember : SavedPassword::Forget);
}

void LoginView::OnBtnResetPassClicked()
{
    if (!passOrNotify(validatorsResetPass))
        return;
    DialogManager::ShowLoading(true);
    resetPassApi.sendRequest(userNameRP->text().trimmed(), phoneRP->text().trimmed(), countryPicker->phoneCode());
}

void LoginView::ResetPassResponse(const LGI9_Response& response)
{
    DialogManager::ShowLoading(false);
    showPanel(false);
    if (!response.message.isEmpty())
        DialogManager::announce(response.message);
}
