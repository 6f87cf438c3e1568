/*
 * Runs the one-time code part of a form, with one panel for SMS and one for the authenticator. No
 * field records the chosen type: the visibility of the two panels is that record, and both the
 * code getters and the type button read it. A form calls refresh when it is shown, checkCode
 * before it sends, and then takes both codes.
 */
#include "views/lobby/cash/code_panel.h"

#include "config/server_configs.h"
#include "engine/ancestor.h"
#include "hub/top_manager.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "ui/views/ui_page.h"
#include "views/common/otp_http_api.h"
#include "views/common/phone_mask.h"

// Two digits at least, so 9 seconds read "(09)" and 120 read "(120)".
void FetchTimer::showLeft(qint64 seconds)
{
    get()->setText(LanguageManager::LoadKey("OTP_GET") + " (" + QString::number(seconds).rightJustified(2, u'0') + ")");
}

void CodePanel::AwakeView()
{
    btnType->onClick.add(this, [this] {
        if (m_togglesType)
            chooseType(!objOTP->isVisible());
        else
            popUpSelectOTPType->ShowDialog();
    });
    btnBySms->onClick.add(this, &CodePanel::OnBtnSelectGetTypeSMS);
    btnByApp->onClick.add(this, &CodePanel::OnBtnSelectGetTypeToken);
    btnGetSms->onClick.add(this, &CodePanel::OnBtnGetOTPSMSClicked);
    btnGetOTPToken->onClick.add(this, &CodePanel::OnBtnGetOTPClicked);
    btnDownload->onClick.add(this, &CodePanel::OnBtnDownloadOTPClicked);
    lblGetOTPToken->setText(LanguageManager::LoadKey("OTP_GET"));
    // Starts on SMS, so that one panel is visible and the other hidden before a form reads a code.
    chooseType(false);
}

void CodePanel::refresh()
{
    // No user and no phone look the same here: the SMS button then offers to add a phone, and its
    // click handler tests the phone again to decide which of the two to do.
    const std::optional<User>& user = loggedInUser();
    const QString phone = user ? user->phone : QString();
    if (phone.isEmpty()) {
        lblPhone->setText(LanguageManager::LoadKey("SAFE_NO_REGISTER_OTP"));
        btnGetSms->setText(LanguageManager::LoadKey("SAFE_UPDATE_PHONE"));
    } else {
        lblPhone->setMarkup(formatText(LanguageManager::LoadKey("SAFE_PHONE_RECEIVED_OTP"), PhoneMask::markup),
                            PhoneMask::visibleEnd(phone));
        btnGetSms->setText(LanguageManager::LoadKey("OTP_GET"));
    }
    tbOTP->setText({});
    tbToken->setText({});
}

QString CodePanel::smsCode() const
{
    return objSMS->isVisible() ? tbOTP->text().trimmed() : QString(""); // "" and not null, which the server reads apart
}

QString CodePanel::appCode() const
{
    return objOTP->isVisible() ? tbToken->text().trimmed() : QString("");
}

bool CodePanel::checkCode() const
{
    // The codes come trimmed, so spaces alone count as blank. Only presence is tested; a wrong
    // code still goes to the server.
    if (!smsCode().isEmpty() || !appCode().isEmpty())
        return true;
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"),
                                    .content = LanguageManager::LoadKey("SHOP_ENTER_OTP")});
    return false;
}

void CodePanel::chooseType(bool isApp)
{
    // Without this, a code typed before a switch would reappear when the player switches back.
    if (!m_keepsCodes) {
        tbOTP->setText({});
        tbToken->setText({});
    }
    lblGetOTPType->setText(LanguageManager::LoadKey(isApp ? m_appTypeKey : QString("SAFE_RECEIVED_OTP_SMS")));
    objOTP->setVisible(isApp);
    objSMS->setVisible(!isApp);
    // The type can also change without the chooser, through the toggling button or at start, so it
    // may not be open.
    if (popUpSelectOTPType->isVisible())
        popUpSelectOTPType->HideDialog();
}

void CodePanel::OnBtnGetOTPSMSClicked()
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    if (user->phone.isEmpty()) {
        TopManager::ShowChangeUserPhone();
        // The page gives way to the phone dialog. A panel that stands outside a UIPage has nothing
        // to hide.
        if (auto* page = findAncestor<UIPage>(this))
            page->HidePage();
        return;
    }
    // Taken away in OnSMSOTPResponse.
    DialogManager::ShowLoading(true);
    getOTPViaSMSApi.sendRequest();
}

void CodePanel::OnSMSOTPResponse(const SMS0_Response& response)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(response.message);
}

void CodePanel::OnBtnGetOTPClicked()
{
    QuickGetOTPToken({this, [this](const OTPGetTokenResponse& reply) { onToken(reply); }});
}

void CodePanel::onToken(const OTPGetTokenResponse& reply)
{
    // An invalid reply leaves the typed code and the button as they were.
    if (!reply.valid())
        return;
    tbToken->setText(reply.token);
    btnGetOTPToken->SetEnableUIButton(false);
    // The times are in milliseconds and the countdown takes whole seconds: 29,600 left of 30,000
    // starts it at 29. The clamp keeps a reply outside the range from starting below zero or above
    // the code's full life. The button returns when the count ends.
    lblGetOTPToken.start(qint64(std::clamp(reply.timeRemaining, 0.0f, reply.totalTime) / 1000), [this] {
        btnGetOTPToken->SetEnableUIButton(true);
        lblGetOTPToken->setText(LanguageManager::LoadKey("OTP_GET"));
    });
}

void CodePanel::OnBtnDownloadOTPClicked()
{
    OpenUrlStatic::ApplicationOpenURL(serverConfigs().OTPLink);
}
