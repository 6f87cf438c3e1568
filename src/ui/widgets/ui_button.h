// The standard button: it shrinks when pressed, bounces on a click, and fires the click after the bounce.
#pragma once

#include "engine/widgets/control.h"
#include "ui/effect_configs.h"

class UIButton : public Control {
    Q_OBJECT
    QML_ELEMENT
    // When false there is no animation and the click fires at once.
    Q_PROPERTY(bool isScaleWhenClicked MEMBER isScaleWhenClicked)
    // When false the click makes no sound of its own, for a button whose feature plays one of its own.
    Q_PROPERTY(bool playsClick MEMBER playsClick)

public:
    void SetEnableUIButton(bool enable) { setInteractable(enable); }
    virtual void CallClickedAction();

    Event<> onClick;
    bool playsClick = true;

protected:
    void onCreated() override { normalScale = scale(); }
    void onDeactivated() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;

    // Scale factors and seconds.
    struct Feel {
        double pressScale = EffectConfigs::ButtonClickMinScale;
        double bounceFrom = EffectConfigs::ButtonClickMinScale;
        double bounceTo = EffectConfigs::ButtonClickMaxScale;
        double stepTime = EffectConfigs::ButtonClickEffectTime;
        double releaseTime = EffectConfigs::ButtonClickEffectTime;
    };
    Feel m_feel;
    bool isScaleWhenClicked = true;

private:
    void easeScaleTo(double factor, double duration);
    Routine bounce();

    bool isPlayingEffect = false;
    double normalScale = 1;
    Tween m_scaling;
};
