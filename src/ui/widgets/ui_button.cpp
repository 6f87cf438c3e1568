#include "ui/widgets/ui_button.h"

#include "ui/effect_configs.h"

void UIButton::CallClickedAction()
{
    isPlayingEffect = false;
    onClick.fire();
}

void UIButton::onDeactivated()
{
    m_scaling.kill();
    isPlayingEffect = false;
    if (isScaleWhenClicked)
        setScale(normalScale);
}

void UIButton::OnPointerDown(const Pointer&)
{
    if (isScaleWhenClicked && !isPlayingEffect)
        easeScaleTo(EffectConfigs::ButtonClickMinScale);
}

void UIButton::OnPointerUp(const Pointer&)
{
    if (isScaleWhenClicked && !isPlayingEffect)
        easeScaleTo(1);
}

void UIButton::OnPointerClick(const Pointer&)
{
    if (isPlayingEffect)
        return;
    if (isScaleWhenClicked)
        start(bounce());
    else
        CallClickedAction();
}

void UIButton::easeScaleTo(double factor)
{
    m_scaling.kill();
    m_scaling = tween::scaleTo(this, normalScale * factor, EffectConfigs::ButtonClickEffectTime);
}

Routine UIButton::bounce()
{
    isPlayingEffect = true;
    setScale(normalScale * EffectConfigs::ButtonClickMinScale);
    easeScaleTo(EffectConfigs::ButtonClickMaxScale);
    co_await m_scaling;
    easeScaleTo(1);
    co_await m_scaling;
    isPlayingEffect = false;
    if (isInteractable())
        CallClickedAction();
}
