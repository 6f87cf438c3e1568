// Six dots and a keypad for entering a PIN. It starts empty each time it becomes active.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/widgets/ui_button.h"

class PinPad : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int pinLength = 6;

    void clear() { show({}); }

    // When the last digit has been entered; there is no button to confirm.
    Event<QString> onEntered;

protected:
    void onCreated() override;
    void onActivated() override { clear(); }

private:
    void OnBtnNumnerClicked(const QString& digit);
    void OnBtnBackClicked() { show(currentPin.left(currentPin.size() - 1)); }
    void show(const QString& pin);

    Refs<UIButton> digits{this, "digit"};
    Refs<Toggle> tglPins{this, "pinDot"};
    Ref<UIButton> btnBack{this, "erase"};
    QString currentPin;
};
