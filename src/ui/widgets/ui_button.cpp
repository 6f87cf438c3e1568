/*
 * Handles the press, release and click of a button. With scaling on, a click plays a bounce before
 * CallClickedAction(), and isPlayingEffect keeps further presses and clicks out until then; with
 * it off the action runs at once. The scale tweens share m_scaling, so a new one replaces the
 * last.
 */
#include "ui/widgets/ui_button.h"

#include "ui/sound/audio_manager.h"

void UIButton::CallClickedAction()
{
    isPlayingEffect = false;
    onClick.fire();
}

void UIButton::onDeactivated()
{
    // A button hidden in mid-bounce would otherwise come back at the wrong size.
    m_scaling.kill();
    isPlayingEffect = false;
    if (isScaleWhenClicked)
        setScale(normalScale);
}

void UIButton::OnPointerDown(const Pointer&)
{
    if (isScaleWhenClicked && !isPlayingEffect)
        easeScaleTo(m_feel.pressScale, m_feel.stepTime);
}

void UIButton::OnPointerUp(const Pointer&)
{
    if (isScaleWhenClicked && !isPlayingEffect)
        easeScaleTo(1, m_feel.releaseTime);
}

void UIButton::OnPointerClick(const Pointer&)
{
    if (isPlayingEffect)
        return;
    if (playsClick)
        AudioManager::PlaySound(SoundGroup::Sound, SoundType::ButtonClick);
    if (isScaleWhenClicked)
        start(bounce());
    else
        CallClickedAction();
}

void UIButton::easeScaleTo(double factor, double duration)
{
    m_scaling.kill();
    m_scaling = tween::scaleTo(this, normalScale * factor, duration);
}

Routine UIButton::bounce()
{
    isPlayingEffect = true;
    setScale(normalScale * m_feel.bounceFrom);
    easeScaleTo(m_feel.bounceTo, m_feel.stepTime);
    co_await m_scaling;
    easeScaleTo(1, m_feel.stepTime);
    co_await m_scaling;
    isPlayingEffect = false;
    // The button may have been disabled during the bounce, and then the click is dropped.
    if (isInteractable())
        CallClickedAction();
}
