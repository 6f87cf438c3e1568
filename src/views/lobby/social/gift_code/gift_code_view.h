// The redemption of a gift code under a captcha, and the list of what it granted.
#pragma once

#include "controllers/api/gif.h"
#include "engine/widgets/input_field.h"
#include "ui/request_lock.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/captcha_view.h"

class GiftCodeView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnSendClicked();
    void OnGiftResponse(const GIF0_Response& response);
    void OnGiftErrorResponse(const ErrorMessage& error);

    Ref<InputField> tbGift{this, "code"};
    Ref<CaptchaView> captcha{this, "giftCodeCaptcha"};
    Ref<UIButton> btnSend{this, "sendGiftCode"};

    GIFApi giftApi{this, &GiftCodeView::OnGiftResponse, &GiftCodeView::OnGiftErrorResponse};
    RequestLock sendLock{this, {&btnSend}};
};
