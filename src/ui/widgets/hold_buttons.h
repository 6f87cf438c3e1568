// Buttons that do something more when they are held. A layout gives them a ButtonFace or a picture of its own.
#pragma once

#include "engine/widgets/control.h"

// Clicks on release, or fires the long press once it has been held for half a second.
class UILongPressButton : public Control {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Look look READ look NOTIFY lookChanged)

public:
    // LongPress stays until ResetButton, the next press or the next activation.
    enum Look { Normal, Press, LongPress };
    Q_ENUM(Look)

    Look look() const { return m_look; }
    void SetEnableButton(bool enable) { setInteractable(enable); }
    void ResetButton() { setLook(Normal); }

    Event<> onClick;
    Event<> onLongPress;

signals:
    void lookChanged();

protected:
    void onActivated() override { ResetButton(); }
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;

private:
    void setLook(Look look);

    Look m_look = Normal;
    bool m_wasShortPress = false;
    RoutineHandle m_timer;
};

// Clicks at once, and again and again, ever faster, until the finger leaves it.
class UIPressButton : public Control {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> onClick;

protected:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { m_repeating.stop(); }
    void OnPointerExit(const Pointer&) override { m_repeating.stop(); }

private:
    Routine repeat();

    RoutineHandle m_repeating;
};
