/*
 * Fills the popup from a request, pops it in, and on an answer fades it out and then runs that
 * button's callback. Both buttons, and a hide without an answer, go through hideThen, where
 * m_isHiding lets one answer through for a showing. The check box version wraps its callbacks so
 * that they read the toggle, and leaves the rest to ShowDialog.
 */
#include "ui/dialogs/popup_dialog.h"

#include "core/ienumerator_helper.h"
#include "ui/effect_configs.h"
#include "ui/language_manager.h"

namespace {
constexpr double smallScale = 0.3;
constexpr double fadeInTime = 0.4;
} // namespace

void PopupDialog::onCreated()
{
    // The members are read at the click, so connecting once serves whatever request is showing by
    // then.
    btnOK->onClick.add(this, [this] { hideThen(actionOkCallback); });
    btnCancel->onClick.add(this, [this] { hideThen(actionCancelCallback); });
}

int PopupDialog::ShowDialog(const DialogRequest& request)
{
    // Going inactive ends a button's bounce, so a tap that was meant for the last dialog does not answer this one.
    setVisible(false);
    tgDontShowAgain->setVisible(false);
    btnCancel->setVisible(request.dialogType == DialogType::OK_CANCEL);
    lbTitle->setText(request.title);
    lbContent->setText(request.content);
    btnOK->setText(request.okText.isEmpty() ? LanguageManager::LoadKey("ANNOUNCEMENT_CONFIRM_YES") : request.okText);
    btnCancel->setText(request.cancelText.isEmpty() ? LanguageManager::LoadKey("ANNOUNCEMENT_CANCEL")
                                                    : request.cancelText);
    actionOkCallback = request.okCallback;
    actionCancelCallback = request.cancelCallback;

    // The last step of a hide still under way would make this new showing invisible, so its tweens
    // end first.
    stopAnimation();
    m_isHiding = false;
    setOpacity(0);
    setVisible(true);
    dialog->setScale(smallScale);
    tween::scaleTo(dialog, 1, EffectConfigs::PopupPanelScaleTime).ease(Ease::OutBack);
    tween::fadeTo(this, 1, fadeInTime);
    // Once a fifth dialog has replaced the fourth, isShowing(4) is false.
    return ++m_shown;
}

void PopupDialog::ShowDialogWithCheckbox(const CheckboxDialogRequest& request)
{
    const auto withTick = [this](const OwnedCallback<bool>& callback) {
        return OwnedCallback<>(this, [this, callback] { callback(tgDontShowAgain->isOn()); });
    };
    ShowDialog({DialogType::OK_CANCEL, request.title, request.content, withTick(request.okCallback),
                withTick(request.cancelCallback), request.okText, request.cancelText});
    // Only after ShowDialog, which hides the box. Each showing starts without a tick.
    tgDontShowAgain->setOn(false);
    tgDontShowAgain->setVisible(true);
}

void PopupDialog::hideThen(Action callback)
{
    // The flag is set in the same step as it is tested, so a second tap during the 0.3 s of hiding
    // returns here and its callback is dropped.
    if (!isActive() || std::exchange(m_isHiding, true))
        return;
    stopAnimation();
    // An answer during the pop-in shrinks the dialog from full size, not from wherever the tweens
    // stood.
    setOpacity(1);
    dialog->setScale(1);
    tween::fadeTo(this, 0, EffectConfigs::PopupPanelScaleTime);
    tween::scaleTo(dialog, smallScale, EffectConfigs::PopupPanelScaleTime).ease(Ease::InBack).onComplete([this] {
        setVisible(false);
    });
    // Apart from the animation: the player's answer counts even if the next dialog comes before this one has gone.
    IEnumeratorHelper::Instance().start(delayed(EffectConfigs::PopupPanelScaleTime, std::move(callback)));
}

void PopupDialog::stopAnimation()
{
    // The fades run on the whole popup and the scaling on the inner dialog, so both are targets.
    tween::killAll(this);
    tween::killAll(dialog);
}
