// A button with a deeper, slower bounce than the standard one.
#pragma once

#include "ui/widgets/ui_button.h"

class UIMyButton : public UIButton {
    Q_OBJECT
    QML_ELEMENT

public:
    UIMyButton()
    {
        m_feel = {.pressScale = 0.9, .bounceFrom = 0.75, .bounceTo = 1.1, .stepTime = 0.15, .releaseTime = 0.9};
    }
};
