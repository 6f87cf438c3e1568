/*
 * Holds one captcha in m_captcha and sets the widgets to match it. It comes either from a
 * download, as a picture, or over the game connection, as a text, and m_overConnection picks both
 * the source and the widgets. Either way ends by storing a captcha and calling showState(false),
 * or in showFailure(), which leaves m_captcha alone. spend() takes the captcha out and at once
 * asks for the next.
 */
#include "views/common/captcha_view.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "platform/http.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/pictures/picture_cache.h"

#include <QQuickWindow>

namespace {
// A captcha is a few letters; anything longer is not one.
constexpr qsizetype longestText = 16;
} // namespace

void CaptchaView::AwakeView()
{
    btnResetCaptcha->onClick.add(this, &CaptchaView::OnBtnResetCaptchaClicked);
    riCaptchaBigger->setVisible(false);
    // The form of the larger copy is chosen here once, so overConnection has to be set before this
    // runs; showState() reads it afresh each time.
    riCaptchaBiggerPicture->setVisible(!m_overConnection);
    captchaBiggerTxt->setVisible(m_overConnection);
    objFailed->setVisible(false);
    showState(false);
    enableFrames();
}

void CaptchaView::onActivated()
{
    ViewBase::onActivated();
    OnBtnResetCaptchaClicked();
}

// The larger copy is there only while the answer is being typed.
void CaptchaView::onFrame(double)
{
    const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    // The focus may lie on an item within the field and not on the field itself.
    const bool isTyping = focused && (focused == tbCaptcha.get() || tbCaptcha->isAncestorOf(focused));
    const bool isShown = isTyping && m_captcha && !objLoading->isVisible();
    if (riCaptchaBigger->isVisible() != isShown)
        riCaptchaBigger->setVisible(isShown);
}

void CaptchaView::OnBtnResetCaptchaClicked()
{
    objFailed->setVisible(false);
    showState(true);
    if (m_overConnection) {
        tbCaptcha->setText({});
        captchaApi.sendRequest();
        return;
    }
    // Without this, the late answer of an earlier download could replace the captcha of the newer
    // one.
    m_download.stop();
    m_download = start(GetCaptcha());
}

std::optional<AnsweredCaptcha> CaptchaView::spend()
{
    if (!m_captcha) {
        DialogManager::ShowNotification(LanguageManager::LoadKey("CAPTCHA_WAIT"));
        // While the loading look is up a request is already under way, and asking again would only
        // start it over.
        if (!objLoading->isVisible())
            OnBtnResetCaptchaClicked();
        return std::nullopt;
    }
    // Braces evaluate from left to right, so the answer is read first, then the captcha is taken,
    // leaving none, so that its token is not handed out twice. Both must precede the request
    // below, which empties the field when it goes over the connection.
    const AnsweredCaptcha answered{answer(), std::exchange(m_captcha, std::nullopt)->token};
    OnBtnResetCaptchaClicked();
    return answered;
}

Routine CaptchaView::GetCaptcha()
{
    const HttpResponse reply = co_await Http::get(serverConfigs().CaptchaUrl);
    if (!reply.ok()) {
        LogManager::LogNormal("Captcha error: " + reply.error);
        showFailure();
        co_return;
    }
    // The body holds the answer, so it stays out of the log.
    const std::optional<Captcha> captcha = json::parse<Captcha>(reply.body);
    const QImage picture = captcha ? PictureCache::decode(QByteArray::fromBase64(captcha->data.toLatin1())) : QImage();
    // Everything is checked before m_captcha or a picture changes, so a bad answer cannot pair an
    // old picture with a new token.
    if (!captcha || captcha->token.isEmpty() || picture.isNull()) {
        LogManager::LogNormal("Captcha error: the answer is not a captcha");
        showFailure();
        co_return;
    }
    LogManager::LogNormal("Captcha Result: a new captcha");
    m_captcha = captcha;
    riCaptcha->setImage(picture);
    riCaptchaBiggerPicture->setImage(picture);
    showState(false);
}

void CaptchaView::handleCaptchaResponse(const Captcha& captcha)
{
    // Blanks count towards the length though not as a text: 16 characters pass, 17 are refused,
    // and so are blanks alone.
    if (captcha.token.isEmpty() || captcha.captcha.trimmed().isEmpty() || captcha.captcha.size() > longestText) {
        showFailure();
        return;
    }
    m_captcha = captcha;
    captchaTxt->setText(captcha.captcha);
    captchaBiggerTxt->setText(captcha.captcha);
    showState(false);
}

void CaptchaView::handleErrorMessage(const QString&, int, const ErrorMessage& errorMessage)
{
    LogManager::LogNormal("Captcha error: " + errorMessage.message);
    showFailure();
}

// What was on show before stays, if anything was.
void CaptchaView::showFailure()
{
    // After spend() there is no captcha to fall back on, so a failure then brings up the failure
    // mark instead of the notification.
    objFailed->setVisible(!m_captcha);
    if (m_captcha)
        DialogManager::ShowNotification(LanguageManager::LoadKey("CAPTCHA_NOT_RENEWED"));
    showState(false);
}

void CaptchaView::showState(bool isLoading)
{
    objLoading->setVisible(isLoading);
    // A captcha kept from before is hidden while loading, and a failed fetch uncovers it again
    // through showState(false).
    const bool isShown = !isLoading && m_captcha.has_value();
    riCaptcha->setVisible(isShown && !m_overConnection);
    captchaTxt->setVisible(isShown && m_overConnection);
}
