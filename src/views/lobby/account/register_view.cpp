#include "views/lobby/account/register_view.h"

#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

constexpr int shortestPassword = 6;
constexpr int longestPassword = 32;
const QString userNameOwner = "Tên đăng nhập";
const QString passwordOwner = "Mật khẩu";

QList<double> xOf(const QList<QQuickItem*>& items)
{
    QList<double> positions;
    for (QQuickItem* item : items)
        positions.append(localPosition(item).x());
    return positions;
}

} // namespace

void RegisterView::AwakeView()
{
    validators = credentialValidators(userNameTv, userNameOwner) +
                 Validators{NonNullValidator(pwsdTv, passwordOwner), SpecialCharacterValidator(pwsdTv, passwordOwner),
                            CompairValueComparator(pwsdTv, rePwsdTv, passwordOwner, "Mật khẩu nhập lại"),
                            SizeValidator(pwsdTv, passwordOwner, shortestPassword, longestPassword),
                            NonNullValidator(captchaView->answerField(), "Captcha")};

    // Positions are of the centres, from the view's centre; each column waits just past its own edge.
    leftPos = xOf(leftButtons.all());
    rightPos = xOf(rightButtons.all());
    for (QQuickItem* button : leftButtons.all())
        leftOutPos.append(-(button->width() + parentWith) / 2);
    for (QQuickItem* button : rightButtons.all())
        rightOutPos.append((button->width() + parentWith) / 2);
    for (int i = 0; i < leftButtons.size(); ++i)
        setLocalPosition(leftButtons[i], {leftOutPos[i], localPosition(leftButtons[i]).y()});
    for (int i = 0; i < rightButtons.size(); ++i)
        setLocalPosition(rightButtons[i], {rightOutPos[i], localPosition(rightButtons[i]).y()});

    btnRegister->onClick.add(this, &RegisterView::register_);
    userNameTv->onSubmit.add(this, [this] { emit pwsdTv->focusRequested(); });
    pwsdTv->onSubmit.add(this, [this] { emit rePwsdTv->focusRequested(); });
    rePwsdTv->onSubmit.add(this, [this] { emit captchaView->answerField()->focusRequested(); });
    captchaView->answerField()->onSubmit.add(this, &RegisterView::register_);
}

void RegisterView::Show(Action callback)
{
    for (InputField* field : {userNameTv.get(), pwsdTv.get(), rePwsdTv.get()})
        field->setText({});
    animateGroup(leftButtons.all(), leftPos, {});
    animateGroup(rightButtons.all(), rightPos, std::move(callback));
}

void RegisterView::Hide(Action callback)
{
    animateGroup(leftButtons.all(), leftOutPos, {});
    animateGroup(rightButtons.all(), rightOutPos, std::move(callback));
}

void RegisterView::animateGroup(const QList<QQuickItem*>& buttons, const QList<double>& positions, Action callback)
{
    for (QQuickItem* button : buttons)
        tween::killAll(button);
    animateMoveXGroup(buttons, positions, std::move(callback));
}

void RegisterView::register_()
{
    if (DialogManager::isLoading())
        return;
    if (!isFormValid()) {
        captchaView->OnBtnResetCaptchaClicked();
        return;
    }
    // The captcha has been answered; the next attempt gets a new one.
    const std::optional<AnsweredCaptcha> captcha = captchaView->spend();
    if (!captcha)
        return;
    m_registered =
        sendRegistration(registerApi, userNameTv->text(), pwsdTv->text(), captcha->answer.toLower(), captcha->token);
}

bool RegisterView::isFormValid()
{
    std::optional<QString> failure = firstFailure(validators);
    if (!failure && userNameTv->text() == pwsdTv->text())
        failure = LanguageManager::LoadKey("HOME_REGISTER_MATCH_USERNAME_PASSWOD");
    const std::optional<Captcha>& captcha = captchaView->captcha();
    if (!failure && !(captcha && captcha->validate(captchaView->answer())))
        failure = "Captcha not be the same!";
    if (failure)
        DialogManager::ShowNotification(*failure);
    return !failure;
}

void RegisterView::handleOkResponse(const OkResponse&)
{
    login.withAccount(m_registered.userName, m_registered.userPassword);
}
