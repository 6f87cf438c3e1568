// The registration form inside the tabbed lobby's login popup. Its captcha comes over the game connection as a text to
// retype, which is checked here before anything is sent.
#pragma once

#include "ui/view_base.h"
#include "views/common/captcha_view.h"
#include "views/common/validators.h"
#include "views/lobby/login/login_flow.h"

class RegisterView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    // The width over which the two columns slide in from either side.
    Q_PROPERTY(double parentWith MEMBER parentWith)

public:
    void Show(Action callback) override;
    void Hide(Action callback) override;

protected:
    void AwakeView() override;

private:
    void animateGroup(const QList<QQuickItem*>& buttons, const QList<double>& positions, Action callback);
    void register_();
    bool isFormValid();
    void handleOkResponse(const OkResponse&);

    Ref<InputField> userNameTv{this, "registerUserName"};
    Ref<InputField> pwsdTv{this, "registerPassword"};
    Ref<InputField> rePwsdTv{this, "registerRePassword"};
    Ref<CaptchaView> captchaView{this, "registerCaptcha"};
    Ref<UIButton> btnRegister{this, "register"};
    Refs<> leftButtons{this, "registerLeft"};
    Refs<> rightButtons{this, "registerRight"};

    QList<double> leftPos, rightPos, leftOutPos, rightOutPos;
    double parentWith = 1280;
    Validators validators;
    RegisterApi registerApi{this, &RegisterView::handleOkResponse};
    LoginFlow login{this, {.asksForNameFirst = true}};
    LGI0_Request m_registered;
};
