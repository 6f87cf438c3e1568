// A control that is on or off: a check box, or, in a group, one of several tabs or choices.
#pragma once

#include "engine/widgets/control.h"

class Toggle : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
    // Of the exclusive toggles with one parent at most one is on, and a tap never turns it off.
    Q_PROPERTY(bool exclusive MEMBER m_exclusive)

public:
    bool isOn() const { return m_on; }
    void setOn(bool on);

    // On every change, by the player or by code.
    Event<bool> onValueChanged;
    // After a tap, changed or not.
    Event<> onClick;

signals:
    void isOnChanged();

protected:
    void OnPointerClick(const Pointer&) override;

private:
    bool m_on = false;
    bool m_exclusive = false;
};
