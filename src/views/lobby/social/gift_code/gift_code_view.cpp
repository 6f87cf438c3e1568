/*
 * Sends a typed code with an answered captcha and announces the gifts granted or the error. The
 * button and the submit of either field all lead to OnBtnSendClicked, which sends nothing while
 * sendLock is held.
 */
#include "views/lobby/social/gift_code/gift_code_view.h"

#include "config/server_configs.h"
#include "core/tracking_events.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void GiftCodeView::AwakeView()
{
    btnSend->onClick.add(this, &GiftCodeView::OnBtnSendClicked);
    tbGift->onSubmit.add(this, &GiftCodeView::OnBtnSendClicked);
    captcha->answerField()->onSubmit.add(this, &GiftCodeView::OnBtnSendClicked);
    sendLock.guard(giftApi);
}

void GiftCodeView::onActivated()
{
    UIPopUp::onActivated();
    TrackingEvents::Instance().Track("Open Giftcode", true);
}

void GiftCodeView::OnBtnSendClicked()
{
    // Checked before the captcha is spent, as a submit from a field can come while a request runs.
    if (sendLock.isLocked())
        return;
    const QString code = tbGift->text().trimmed();
    if (code.isEmpty())
        return DialogManager::announce(LanguageManager::LoadKey("GIFTCODE_NOT_SPACE"));
    // An empty code has returned before this, so it costs no captcha. The lock comes last: without
    // an answer it isn't taken, so an early return can't leave it held.
    const std::optional<AnsweredCaptcha> answered = captcha->spend();
    if (!answered || !sendLock.acquire())
        return;
    giftApi.sendRequest(code, answered->answer, answered->token);
}

void GiftCodeView::OnGiftResponse(const GIF0_Response& response)
{
    if (response.gifts.isEmpty())
        return;
    QString lines;
    for (const SPN::Gift& gift : response.gifts)
        lines += gift.GetDescription(serverConfigs().Gold, serverConfigs().Silver) + "\n";
    DialogManager::announce(formatText(LanguageManager::LoadKey("GIFTCODE_SUCCESS"), lines));
    // Cleared only once gifts were granted; an error leaves the code in the field.
    tbGift->setText({});
}

void GiftCodeView::OnGiftErrorResponse(const ErrorMessage& error)
{
    DialogManager::announce(error.message);
}
