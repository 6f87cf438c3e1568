#include "views/lobby/account/lobby_register_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"

namespace {
constexpr int longestUserName = 12;
} // namespace

void LobbyRegisterView::AwakeView()
{
    validators = credentialValidators(userNameTv, "Account", longestUserName) +
                 credentialValidators(pwsdTv, "Password") +
                 Validators{CompairValueComparator(pwsdTv, rePwsdTv, "Password", "Retype password")};

    btnRegister->onClick.add(this, &LobbyRegisterView::OnBtnRegisterClicked);
    userNameTv->onSubmit.add(this, [this] { emit pwsdTv->focusRequested(); });
    pwsdTv->onSubmit.add(this, [this] { emit rePwsdTv->focusRequested(); });
    rePwsdTv->onSubmit.add(this, [this] { emit captchaView->answerField()->focusRequested(); });
    captchaView->answerField()->onSubmit.add(this, &LobbyRegisterView::OnBtnRegisterClicked);
    btnHotline->onClick.add(this, &LobbyRegisterView::OnBtnHotlineClicked);
    btnFacebook->onClick.add(this, &LobbyRegisterView::OnBtnFacebookClicked);
    login.onLobbyShown.add(this, [this] { HidePage(); });

    if (!clientConfigs().Hotline.isEmpty())
        btnHotline->setText(clientConfigs().Hotline);
}

void LobbyRegisterView::onActivated()
{
    UIPage::onActivated();
    for (InputField* field : {userNameTv.get(), pwsdTv.get(), rePwsdTv.get(), captchaView->answerField()})
        field->setText({});
}

void LobbyRegisterView::OnBtnRegisterClicked()
{
    // The Enter key gets past the loading indicator, which stops taps.
    if (DialogManager::isLoading() || !passOrNotify(validators))
        return;
    if (userNameTv->text() == pwsdTv->text()) {
        DialogManager::ShowNotification("Account and password must not be equal");
        return;
    }
    const std::optional<AnsweredCaptcha> captcha = captchaView->spend();
    if (!captcha)
        return;
    m_registered = sendRegistration(registerApi, userNameTv->text(), pwsdTv->text(), captcha->answer, captcha->token);
}

void LobbyRegisterView::HandleOkResponse(const OkResponse&)
{
    DialogManager::announce(LanguageManager::LoadKey("HOME_REGISTER_SUCCESS"));
    login.withAccount(m_registered.userName, m_registered.userPassword, SavedPassword::Remember);
    logCompletedRegistration();
}

void LobbyRegisterView::OnBtnHotlineClicked()
{
    const QString address = CallUtils::addressOf("+855", clientConfigs().Hotline);
    LogManager::LogNormal("Call: " + address);
    CallUtils::MakeACall(address);
}

void LobbyRegisterView::OnBtnFacebookClicked()
{
    const QString address = serverConfigs().WebConfig.value_or(HTTPConfig()).fbGroup;
    LogManager::LogNormal("Open FBLink: " + address);
    OpenUrlStatic::ApplicationOpenURL(address);
}
