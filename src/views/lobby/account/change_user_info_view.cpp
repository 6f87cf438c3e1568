#include "views/lobby/account/change_user_info_view.h"

#include "config/client_configs.h"
#include "core/broadcast_manager.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/phone_mask.h"

namespace {

constexpr int longestPassword = 32;
} // namespace

QString ChangeUserInfoView::phoneHint(const QString& phone)
{
    return formatText(LanguageManager::LoadKey("CHANGEINFO_PHONE_RECEIVE_OTP"), PhoneMask::visibleEnd(phone));
}

void ChangeUserInfoView::AwakeView()
{
    const QString phoneOwner = LanguageManager::LoadKey("BAOMAT_TYPE_SDT");
    infoValidators = {NonNullValidator(txtPhone, phoneOwner), DigitValidator(txtPhone, phoneOwner)};
    const QString oldOwner = LanguageManager::LoadKey("BAOMAT_MKC");
    const QString newOwner = LanguageManager::LoadKey("BAOMAT_MKM");
    const QString retypeOwner = LanguageManager::LoadKey("BAOMAT_RE_MKM");
    passValidators = credentialValidators(txtOldPass, oldOwner, longestPassword) +
                     credentialValidators(txtPass, newOwner, longestPassword) +
                     Validators{NonNullValidator(txtPassReInput, retypeOwner),
                                CompairValueComparator(txtPass, txtPassReInput, newOwner, retypeOwner)};

    tabPassword->onValueChanged.add(this, [this](bool isOn) { objPassword->setVisible(isOn); });
    tabPhone->onValueChanged.add(this, [this](bool isOn) { objPhone->setVisible(isOn); });
    Screens::bind(btnOtp, ScreenName::otp);
    btnChangePass->onClick.add(this, &ChangeUserInfoView::OnBtnChangePassClicked);
    txtPassReInput->onSubmit.add(this, &ChangeUserInfoView::OnBtnChangePassClicked);
    btnChangePhone->onClick.add(this, &ChangeUserInfoView::OnBtnChangePhoneClicked);
    btnGetOTP->onClick.add(this, &ChangeUserInfoView::OnBtnGetOTPSMSClicked);
    passwordChange.onChanged.add(this, [this] {
        for (InputField* field : {txtOldPass.get(), txtPass.get(), txtPassReInput.get()})
            field->setText({});
    });
    showTab(PasswordTab);
}

void ChangeUserInfoView::onActivated()
{
    ViewBase::onActivated();
    refreshPhoneHint();
}

void ChangeUserInfoView::showTab(Tab tab)
{
    tabPassword->setOn(tab == PasswordTab);
    tabPhone->setOn(tab == PhoneTab);
    objPassword->setVisible(tab == PasswordTab);
    objPhone->setVisible(tab == PhoneTab);
}

void ChangeUserInfoView::refreshPhoneHint()
{
    for (InputField* field : {txtPhone.get(), txtOTP.get(), txtPass.get(), txtOldPass.get(), txtPassReInput.get()})
        field->setText({});
    const std::optional<User>& user = loggedInUser();
    const bool hasPhone = user && !user->phone.isEmpty();
    objChangePassHelp->setVisible(hasPhone);
    if (hasPhone)
        lblPhoneHelp->setText(phoneHint(user->phone));
}

void ChangeUserInfoView::OnBtnChangePassClicked()
{
    if (DialogManager::isLoading() || !passOrShowDialog(passValidators, LanguageManager::LoadKey("ANNOUNCEMENT")))
        return;
    passwordChange.send(txtOldPass->text(), txtPass->text());
}

void ChangeUserInfoView::OnBtnChangePhoneClicked()
{
    if (DialogManager::isLoading() || !passOrShowDialog(infoValidators, LanguageManager::LoadKey("ANNOUNCEMENT")))
        return;
    const std::optional<AnsweredCaptcha> captcha = captchaView->spend();
    if (!captcha)
        return;
    DialogManager::ShowLoading(true);
    changePhoneApi.sendRequest(txtPhone->text().trimmed(), txtOTP->text().trimmed(), captcha->answer, captcha->token,
                               countryPicker->phoneCode());
}

void ChangeUserInfoView::ChangePhoneResponse(const INF6_Response& response)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_SUCCESS"),
                            {this, [this, response] {
                                 if (std::optional<User>& user = loggedInUser())
                                     user->phone = response.phone;
                                 Broadcast::UpdateUserInfo();
                                 refreshPhoneHint();
                             }});
}

void ChangeUserInfoView::OnBtnGetOTPSMSClicked()
{
    const std::optional<User>& user = loggedInUser();
    if (user && !user->phone.isEmpty()) {
        getOTPViaSMSApi.sendRequest();
    } else if (const QString phone = txtPhone->text().trimmed(); !phone.isEmpty()) {
        getOTPByPhoneNumberApi.sendRequest(phone, countryPicker->phoneCode());
    } else {
        DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"),
                                        .content = LanguageManager::LoadKey("SHOP_ENTER_PHONE_NUMBER")});
    }
}

void ChangeUserInfoView::OnSMSOTPResponse(const SMS0_Response& response)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(response.message);
}

void ChangeUserInfoView::OnSMSOTPResponseError(const ErrorMessage& error)
{
    DialogManager::ShowLoading(false);
    if (error.code != ErrorMessage::notEnoughMoney) {
        DialogManager::announce(error.message);
        return;
    }
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = error.message,
        .okCallback = {&DialogManager::Instance(),
                       [] {
                           Screens::close(ScreenName::profile);
                           BroadcastManager<CashInRequest>::BroadcastMessage({});
                       }},
        .okText = LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING"),
        .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING_LATER"),
    });
}
