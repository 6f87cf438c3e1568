// The standard button: it shrinks when pressed, bounces on a click, and fires the click after the bounce.
#pragma once

#include "engine/widgets/control.h"

class UIButton : public Control {
    Q_OBJECT
    QML_ELEMENT
    // When false there is no animation and the click fires at once.
    Q_PROPERTY(bool isScaleWhenClicked MEMBER isScaleWhenClicked)

public:
    void SetEnableUIButton(bool enable) { setInteractable(enable); }
    virtual void CallClickedAction();

    Event<> onClick;

protected:
    void onCreated() override { normalScale = scale(); }
    void onDeactivated() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;

private:
    void easeScaleTo(double factor);
    Routine bounce();

    bool isScaleWhenClicked = true;
    bool isPlayingEffect = false;
    double normalScale = 1;
    Tween m_scaling;
};
