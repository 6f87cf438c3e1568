// One of the stakes to choose from, usually in a UIToggleGroup. It is hidden unless its stake is above 0.
#pragma once

#include "core/string_class.h"
#include "ui/widgets/ui_toggle.h"

class BetButton : public UIToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUpView(Money value)
    {
        setText(StringClass::FormatMoney(value));
        setVisible(value > 0);
    }
};
