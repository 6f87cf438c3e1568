// A button that clicks at once and never changes its scale: the base of a list's row that can be tapped.
#pragma once

#include "ui/widgets/ui_button.h"

class UICallbackButton : public UIButton {
    Q_OBJECT
    QML_ELEMENT

public:
    UICallbackButton() { isScaleWhenClicked = false; }
};
