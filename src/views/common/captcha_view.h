// A captcha to answer: its picture or text, a larger copy while the answer is typed, a button for another one, and
// the answer field. Registration, the phone change, gift codes and the wallet embed it.
#pragma once

#include "controllers/api/lgi.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

// What goes into the request that a captcha guards.
struct AnsweredCaptcha {
    QString answer; // trimmed
    QString token;
};

// It fetches a captcha each time it becomes active. A failed fetch keeps the captcha that it had, and says so.
class CaptchaView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    // From the game connection in place of the web service. Such a captcha comes as a text to retype, and asking for
    // another one empties the answer.
    Q_PROPERTY(bool overConnection MEMBER m_overConnection)

public:
    // The previous captcha stays until the new one has come.
    void OnBtnResetCaptchaClicked();

    // The captcha on show, if one has come.
    const std::optional<Captcha>& captcha() const { return m_captcha; }
    QString answer() const { return tbCaptcha->text().trimmed(); }
    InputField* answerField() const { return tbCaptcha; }

    // Hands over the answer to the captcha on show, which is used up now, and asks for the next one. With none on show
    // it asks for one, tells the player to wait for it, and hands over nothing.
    std::optional<AnsweredCaptcha> spend();

    // The failure of a captcha over the connection is shown here, not in a dialog.
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage) override;

protected:
    void AwakeView() override;
    void onActivated() override;
    void onFrame(double) override;

private:
    Routine GetCaptcha();
    void handleCaptchaResponse(const Captcha& captcha);
    void showState(bool isLoading);
    void showFailure();

    Ref<InputField> tbCaptcha{this, "captchaAnswer"};
    Ref<Picture> riCaptcha{this, "captchaPicture"};
    Ref<Label> captchaTxt{this, "captchaText"};
    Ref<> riCaptchaBigger{this, "captchaBigger"};
    Ref<Picture> riCaptchaBiggerPicture{this, "captchaBiggerPicture"};
    Ref<Label> captchaBiggerTxt{this, "captchaBiggerText"};
    Ref<UIButton> btnResetCaptcha{this, "captchaRefresh"};
    Ref<> objLoading{this, "captchaLoading"};
    Ref<> objFailed{this, "captchaFailed"};

    CaptchaApi captchaApi{this, &CaptchaView::handleCaptchaResponse};
    std::optional<Captcha> m_captcha;
    RoutineHandle m_download;
    bool m_overConnection = false;
};
